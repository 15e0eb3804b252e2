#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tormalune {

/// The cosmetic numbers of a unit. 0 means "nothing chosen", or the unit's own costume.
struct Cosmetics {
  int HatNo = 0;
  int HairNo = 0;
  int SkinNo = 0;
  int CapeNo = 0;
  int WingNo = 0;
  int HornNo = 0;
  int TailNo = 0;
};

/// Names of look parts, in the order in which they are merged: a later part replaces an earlier
/// one wherever both fill the same slot.
using PartNames = std::vector<std::string>;

/// Hair, face and costume of `skin_type` (`<Tribe>_<Class>` or `<Tribe>_Princess`) in the costume
/// `SkinNo`. The default hair and headgear give way to a chosen hair or hat. Empty when the type
/// is not one of `tribe` or has no such costume.
PartNames CostumeParts(std::string_view tribe, std::string_view skin_type, Cosmetics cosmetics);

/// The chosen hat, hair, cape, wings, horn and tail, which go on top of the costume.
PartNames ChosenParts(Cosmetics cosmetics);

}  // namespace tormalune
