/*
 * Gives each box key its grade, stored count and icon path, treating the artifact key apart
 * because its value is no grade.
 */
#include "stage/box_keys.h"

#include "core/keys.h"

namespace tormalune {

int BoxKeyGrade(BoxKeyType key) { return key == BoxKeyType::ArtifactKey_1 ? kMaxItemGrade : static_cast<int>(key); }

IntKey BoxKeyCount(BoxKeyType key) {
  return key == BoxKeyType::ArtifactKey_1 ? keys::ArtifactKey_1_Count() : keys::WeaponKeyCount(BoxKeyGrade(key));
}

std::string BoxKeyIconPath(BoxKeyType key) { return "Sprite/UI/Icon/Box/" + ToString(key); }

}  // namespace tormalune
