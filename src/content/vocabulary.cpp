/*
 * Turns skin types into text and back, lists those a player can own, and tells which stats take a
 * percent sign. Parse and ToString share one form, a tribe and a role joined by an underscore, so
 * what one writes the other can read.
 */
#include "content/vocabulary.h"

namespace tormalune {
namespace {

constexpr std::string_view kPrincess = "Princess";

}  // namespace

UnitSkinType UnitSkinType::Parse(std::string_view text) {
  const std::size_t split = text.find('_');
  if (split == std::string_view::npos) return {};
  const auto tribe = ParseEnum<UnitTribe>(text.substr(0, split));
  if (tribe == UnitTribe::None) return {};

  const std::string_view role = text.substr(split + 1);
  // Princess is not a UnitClass, so it has to be caught before the role is parsed as a class,
  // which would give None and an empty skin type.
  if (role == kPrincess) return Princess(tribe);
  const auto unit_class = ParseEnum<UnitClass>(role);
  return unit_class == UnitClass::None ? UnitSkinType{} : UnitSkinType{tribe, unit_class};
}

std::string ToString(UnitSkinType skin_type) {
  if (skin_type.empty()) return {};
  return ToString(skin_type.tribe).append("_").append(skin_type.princess ? kPrincess : EnumText(skin_type.unit_class));
}

// The size is 4 tribes times 13 looks, a princess and 12 classes. It must change together with the
// tribes below or kCostumeClassOrder, since the loop writes without checking for the end.
std::array<UnitSkinType, 52> AllSkinTypes() {
  std::array<UnitSkinType, 52> all;
  auto next = all.begin();
  for (const UnitTribe tribe : {UnitTribe::Human, UnitTribe::Vampire, UnitTribe::Undead, UnitTribe::Dragon}) {
    *next++ = UnitSkinType::Princess(tribe);
    for (const UnitClass unit_class : kCostumeClassOrder) *next++ = {tribe, unit_class};
  }
  return all;
}

std::string Common::PercentCheck(Stat option) {
  using enum Stat;
  switch (option) {
    case None:
    case Damage:
    case Defence:
    case Max_HP:
    case ST_Regen:
    case Walk_Count:
    case Start_Behavior:
    case Max_Behavior: return "";
    // A stat counts as a percentage unless it is listed above, so a new flat stat needs its own
    // case.
    default: return "%";
  }
}

}  // namespace tormalune
