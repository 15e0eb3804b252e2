#include "appearance/skin_combine.h"

#include "content/cosmetics.h"

namespace tormalune {
namespace {

Skin Merged(const SkeletonData& data, const PartNames& parts, Skin skin = {}) {
  for (const std::string& part : parts) skin.Merge(data.FindSkin(part));
  return skin;
}

Skin TribeSkin(const SkeletonData& data, std::string_view skin_type, Cosmetics cosmetics) {
  if (skin_type.starts_with("Vampire")) return Common::VampireSkinCombine(data, skin_type, cosmetics);
  if (skin_type.starts_with("Undead")) return Common::UndeadSkinCombine(data, skin_type, cosmetics);
  if (skin_type.starts_with("Dragon")) return Common::DragonSkinCombine(data, skin_type, cosmetics);
  return Common::HumanSkinCombine(data, skin_type, cosmetics);
}

/// A damaged save can hold a costume, hair or hat number that the catalogue lacks. The unit then wears its own
/// instead of nothing, so that it never stands there without a body, bald, or with its costume's hat taken away.
Cosmetics InCatalogue(std::string_view skin_type, Cosmetics cosmetics) {
  const UnitSkinType type = UnitSkinType::Parse(skin_type);
  const auto own_if_unknown = [&](int& no, CosmeticKind kind) {
    if (no < 0 || no > CosmeticMaxNo(kind, type)) no = 0;
  };
  own_if_unknown(cosmetics.SkinNo, CosmeticKind::Skin);
  own_if_unknown(cosmetics.HairNo, CosmeticKind::Hair);
  own_if_unknown(cosmetics.HatNo, CosmeticKind::Hat);
  return cosmetics;
}

}  // namespace

Skin ComposeUnitSkin(const SkeletonData& SD, std::string_view strSkinType, Cosmetics cosmetics) {
  cosmetics = InCatalogue(strSkinType, cosmetics);
  return Merged(SD, ChosenParts(cosmetics), TribeSkin(SD, strSkinType, cosmetics));
}

namespace Common {

Skin HumanSkinCombine(const SkeletonData& SD, std::string_view strSkinType, Cosmetics cosmetics) {
  return Merged(SD, CostumeParts("Human", strSkinType, cosmetics));
}

Skin VampireSkinCombine(const SkeletonData& SD, std::string_view strSkinType, Cosmetics cosmetics) {
  return Merged(SD, CostumeParts("Vampire", strSkinType, cosmetics));
}

Skin UndeadSkinCombine(const SkeletonData& SD, std::string_view strSkinType, Cosmetics cosmetics) {
  return Merged(SD, CostumeParts("Undead", strSkinType, cosmetics));
}

Skin DragonSkinCombine(const SkeletonData& SD, std::string_view strSkinType, Cosmetics cosmetics) {
  return Merged(SD, CostumeParts("Dragon", strSkinType, cosmetics));
}

Skin OtherSkinCombine(const SkeletonData& SD, std::string_view strSkinType, Cosmetics cosmetics) {
  return Merged(SD, CostumeParts("Other", strSkinType, cosmetics));
}

}  // namespace Common
}  // namespace tormalune
