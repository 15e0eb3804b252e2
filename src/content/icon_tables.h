#pragma once

#include <span>
#include <string_view>

#include "content/artifact_code.h"
#include "content/skill_code.h"
#include "content/vocabulary.h"
#include "platform/color.h"

namespace tormalune {

/// The colours of an icon, and of the tile behind it where it has one.
struct IconHue {
  Color light;
  Color dark;
  Color tile_light;
  Color tile_dark;
};

template <typename Code>
struct CatalogueIcon {
  Code code;
  std::string_view icon;
  IconHue hue;
  /// A small icon in the corner, which tells the members of a family apart.
  std::string_view badge;
};

std::span<const CatalogueIcon<UnitClass>> ClassIcons();
std::span<const CatalogueIcon<SkillCode>> SkillIcons();
std::span<const CatalogueIcon<ArtifactCode>> ArtifactIcons();

}  // namespace tormalune
