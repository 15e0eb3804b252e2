#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/weapon_types.h"
#include "platform/recipe.h"
#include "platform/skeleton_data.h"

namespace tormalune {

/// Where the pictures of look parts are found: this, a shape, "@" and the name of the part that colours it.
inline constexpr std::string_view kPartPicturePrefix = "Sprite/Figure/";

enum class WeaponHand { Front, Back };

/// The name of the skin that puts a weapon into a hand; no skin has the name that an empty code gives.
std::string WeaponSkinName(WeaponHand hand, WeaponCode code);

/// The skin of a look part, a numbered hat or a held weapon.
std::optional<Skin> MakePartSkin(const SkeletonData& data, std::string_view name);

/// The picture whose path goes on with `name` after kPartPicturePrefix.
std::optional<Recipe> MakePartPicture(std::string_view name);

}  // namespace tormalune
