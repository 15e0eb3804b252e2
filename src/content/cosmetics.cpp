/*
 * Prices and names the hats, hairs and costumes, and derives a percentage bonus from the price.
 * Hats and hairs have fixed numbers, but what a costume number means depends on the skin type.
 * CostumeOf decodes it by walking the costumes this skin type can have, and GetSkinMaxCount counts
 * the same ones, so a change to either must be made in both.
 */
#include "content/cosmetics.h"

#include "content/lang_manager.h"

namespace tormalune {
namespace {

/// Each hat shape comes in four colours, numbered one after the other.
constexpr int kColorsPerHat = 4;
constexpr int kHatShapePrices[kHatCount / kColorsPerHat] = {10, 10, 10, 15, 15, 15, 20, 20, 20, 25, 25, 25, 30,
                                                            30, 30, 40, 40, 40, 50, 50, 60, 60, 80, 80, 100};

constexpr int kHairPrices[kHairCount] = {80, 80, 60, 60, 60, 60, 60, 60, 60, 60, 70, 70,
                                         70, 70, 50, 50, 70, 70, 50, 50, 90, 90, 100};

// The bonus grows with the price: a hat of 100 gives 2 percent, a costume of 150 gives 3.75.
constexpr float kHatOrHairPercentPerDiamond = 0.02f;
constexpr float kCostumePercentPerDiamond = 0.025f;

/// A costume set: the same whichever number a skin type has it under.
struct Costume {
  std::string_view name;
  int price = 0;
  /// For a class's costume, the class, which its name quotes.
  UnitClass unit_class = UnitClass::None;
};

constexpr Costume kOwnLook = {"Own", 0};
constexpr Costume kPrincessDress = {"Princess", 100};
constexpr Costume kVariant = {"Variant", 40};
constexpr int kClassCostumePrice = 50;
// These take the last numbers of every skin type, in this order. Inserting one in the middle
// renumbers those after it.
constexpr Costume kThemedCostumes[] = {
    {"China", 80},  {"ChinaBlue", 80}, {"Hanbok", 80},    {"HanbokBlack", 80},  {"Idol", 80},     {"IdolYellow", 80},
    {"Maid", 80},   {"MaidBlue", 80},  {"Nurse", 80},     {"NurseGreen", 80},   {"Rabbit", 80},   {"RabbitBlack", 80},
    {"School", 60}, {"SchoolSky", 60}, {"Swimsuit", 60},  {"SwimsuitBlue", 60}, {"Wedding", 100}, {"WeddingBlack", 100},
    {"Hero", 150},  {"Alice", 120},    {"AlicePink", 120}};

/// The variant adds a dragon's horns and tail, which the dragons have already.
bool HasVariant(UnitSkinType skin_type) {
  return skin_type.tribe != UnitTribe::Dragon && skin_type.tribe != UnitTribe::Other;
}

/// Costumes are numbered: the own look, the princess dress, the variant, the other classes' costumes, the themed ones.
Costume CostumeOf(UnitSkinType skin_type, int no) {
  // The range check also keeps the final table index within bounds.
  if (no < 1 || no > Common::GetSkinMaxCount(skin_type)) return kOwnLook;
  // `next` is the number of the next costume on offer. It must advance only for costumes that this
  // skin type has, which is why the condition stands before `next++`. With a variant the class
  // costumes start at 3, without one at 2.
  int next = 1;
  if (no == next++) return kPrincessDress;
  if (HasVariant(skin_type) && no == next++) return kVariant;
  for (const UnitClass unit_class : kCostumeClassOrder) {
    // A unit's own class costume is passed over without using up a number; a princess has none to
    // pass over.
    const bool own = !skin_type.princess && unit_class == skin_type.unit_class;
    if (!own && no == next++) return {"Class", kClassCostumePrice, unit_class};
  }
  // By now `next` is the first themed number, so that number gives index 0.
  return kThemedCostumes[no - next];
}

}  // namespace

int CosmeticMaxNo(CosmeticKind kind, UnitSkinType skin_type) {
  switch (kind) {
    case CosmeticKind::Hat: return kHatCount;
    case CosmeticKind::Hair: return kHairCount;
    case CosmeticKind::Skin: return Common::GetSkinMaxCount(skin_type);
    case CosmeticKind::None: break;
  }
  return 0;
}

int CosmeticPrice(CosmeticKind kind, UnitSkinType skin_type, int no) {
  // Number 0 and unknown numbers cost nothing, which also makes their bonus 0.
  if (no < 1 || no > CosmeticMaxNo(kind, skin_type)) return 0;
  // Hats 1 to 4 share the first price, and hat 13 gives (13 - 1) / 4 = 3, the fourth shape, at 15.
  if (kind == CosmeticKind::Hat) return kHatShapePrices[(no - 1) / kColorsPerHat];
  if (kind == CosmeticKind::Hair) return kHairPrices[no - 1];
  return CostumeOf(skin_type, no).price;
}

float CosmeticBonusPercent(CosmeticKind kind, UnitSkinType skin_type, int no) {
  const float rate = kind == CosmeticKind::Skin ? kCostumePercentPerDiamond : kHatOrHairPercentPerDiamond;
  return static_cast<float>(CosmeticPrice(kind, skin_type, no)) * rate;
}

CosmeticInfo GetCosmeticInfo(const Lang_Manager_Cntr& lang, CosmeticKind kind, UnitSkinType skin_type, int no) {
  if (kind == CosmeticKind::Skin) {
    const Costume costume = CostumeOf(skin_type, no);
    const std::string class_name = Common::GetUnitClassName(lang, costume.unit_class);
    return {lang.Format("CostumeName_" + std::string(costume.name), class_name), costume.price};
  }
  // Number 0 has a name of its own, and numbers out of range borrow it. Costumes need no such
  // step, because CostumeOf falls back to the own look.
  if (no < 0 || no > CosmeticMaxNo(kind, skin_type)) no = 0;
  return {lang.getText(ToString(kind) + "Name_" + NumberText(no)), CosmeticPrice(kind, skin_type, no)};
}

int Common::GetSkinMaxCount(UnitSkinType skin_type) {
  if (skin_type.empty()) return 0;
  const int class_costumes = static_cast<int>(kCostumeClassOrder.size()) - (skin_type.princess ? 0 : 1);
  // The leading 1 is the princess dress. The own look is number 0 and is not counted.
  return 1 + (HasVariant(skin_type) ? 1 : 0) + class_costumes + static_cast<int>(std::size(kThemedCostumes));
}

}  // namespace tormalune
