#pragma once

#include <string_view>

#include "appearance/composer/composer.h"
#include "platform/skeleton_data.h"

namespace tormalune {

/// The whole look of a unit: its tribe's composition, then the parts that the player chose. A costume, hair or hat
/// number that the catalogue lacks counts as 0.
Skin ComposeUnitSkin(const SkeletonData& SD, std::string_view strSkinType, Cosmetics cosmetics);

namespace Common {

// Each makes a new "UnitSkin" of hair, face and costume; it is empty for a skin type or costume that the tribe lacks.
Skin HumanSkinCombine(const SkeletonData& SD, std::string_view strSkinType, Cosmetics cosmetics);
Skin VampireSkinCombine(const SkeletonData& SD, std::string_view strSkinType, Cosmetics cosmetics);
Skin UndeadSkinCombine(const SkeletonData& SD, std::string_view strSkinType, Cosmetics cosmetics);
Skin DragonSkinCombine(const SkeletonData& SD, std::string_view strSkinType, Cosmetics cosmetics);
/// No unit is of this tribe, and ComposeUnitSkin does not ask it.
Skin OtherSkinCombine(const SkeletonData& SD, std::string_view strSkinType, Cosmetics cosmetics);

}  // namespace Common
}  // namespace tormalune
