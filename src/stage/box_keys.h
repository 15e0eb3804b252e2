#pragma once

#include <string>

#include "core/store_key.h"

namespace tormalune {

/// The keys that open boxes. A weapon key's value is its grade.
TORMALUNE_NAMED_ENUM(BoxKeyType, WeaponKey_1, WeaponKey_2, WeaponKey_3, WeaponKey_4, WeaponKey_5, ArtifactKey_1)

constexpr BoxKeyType WeaponKeyOfGrade(int grade) { return static_cast<BoxKeyType>(grade); }
/// The grade that a key is coloured as; the artifact key counts as a legend.
int BoxKeyGrade(BoxKeyType key);
/// Where the run's number of such keys is stored.
IntKey BoxKeyCount(BoxKeyType key);
std::string BoxKeyIconPath(BoxKeyType key);

}  // namespace tormalune
