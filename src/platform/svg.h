#pragma once

#include <string>
#include <string_view>

#include "platform/assets.h"

// The little that the game needs to know of SVG in order to join shapes into pictures. Errors are std::runtime_error.

namespace tormalune {

/// Reads the view box, the border and the elements of an SVG file's text.
Picture ParseSvg(std::string_view document);

/// The elements of an icon with that outline, given in the icon set's own 512-pixel box.
Picture IconPicture(std::string_view path_data);

/// Writes gradients' coordinates in the one form that the rasteriser reads as shares of the shape's box.
std::string NormaliseGradients(std::string_view elements);

/// The elements of one layer: placed, painted, and with ids that clash with no other layer's.
/// Names that the palette lacks are left for an outer recipe to fill.
std::string PlaceLayer(std::string_view elements, const ArtLayer& layer, int layer_index);

/// Fills `$ink`; throws if any other paint is still open.
std::string FinishPaints(std::string_view elements);

}  // namespace tormalune
