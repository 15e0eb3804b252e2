#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

namespace tormalune {

/// A named colour. In a shape, `$name` stands for it, and `$name-light` and `$name-dark` for its highlight and
/// shade. `$ink`, the outline colour, needs no entry.
struct Paint {
  std::string name;
  Color color;
};
using Palette = std::vector<Paint>;

/// One layer of a picture. Coordinates are SVG's: pixels, y down.
struct ArtLayer {
  /// One of three things:
  /// - a resource path: an SVG file under assets/ (without ".svg"), or a picture that another recipe makes;
  /// - an icon, as its name after "icon" and a colon: 100 pixels wide around the origin, outlined, shaded from the
  ///   paint "light" to "dark". Spell the whole in one literal, for the build looks for it to extract the icon;
  /// - SVG elements, starting with "<". They have no size of their own, so the recipe needs a view.
  std::string art;
  Palette palette;
  Affine transform;
  float opacity = 1;
};

/// How a picture is made: its layers from the bottom up.
struct Recipe {
  std::vector<ArtLayer> layers;
  Rect view;      ///< The area that it shows; left empty, what the layers' own view boxes cover.
  Insets border;  ///< For nine-slicing. In a file it is `data-border="left top right bottom"` on the svg element.
};

/// A row of the simplest recipe table: one icon or shape with the paints "light" and "dark".
struct IconRow {
  std::string_view name;
  std::string_view art;
  Color light = kWhite;
  Color dark = Color::Hex(0xB9AED6);
};

}  // namespace tormalune
