#pragma once

#include <string>

#include "content/vocabulary.h"

namespace tormalune {

class Lang_Manager_Cntr;

/// The cosmetics that are bought. `Skin` is a costume.
TORMALUNE_NAMED_ENUM(CosmeticKind, Hat, Hair, Skin)

inline constexpr int kHatCount = 100;
inline constexpr int kHairCount = 23;

struct CosmeticInfo {
  std::string Name;
  /// In diamonds; 0 for number 0.
  int Price = 0;
};

/// The highest number of a kind for a skin type; number 0 is always the unit's own look.
int CosmeticMaxNo(CosmeticKind kind, UnitSkinType skin_type);
/// 0 for a number outside the catalogue.
int CosmeticPrice(CosmeticKind kind, UnitSkinType skin_type, int no);
/// The bonus, in percent, that owning the item gives every unit of the skin type.
float CosmeticBonusPercent(CosmeticKind kind, UnitSkinType skin_type, int no);
/// A number outside the catalogue answers as number 0 does.
CosmeticInfo GetCosmeticInfo(const Lang_Manager_Cntr& lang, CosmeticKind kind, UnitSkinType skin_type, int no);

namespace Common {

/// The highest costume number; 0 for the empty skin type.
int GetSkinMaxCount(UnitSkinType skin_type);

}  // namespace Common
}  // namespace tormalune
