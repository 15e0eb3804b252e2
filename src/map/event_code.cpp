/*
 * Converts event codes to their saved spelling and back. ParseEventCode compares the text with
 * ToString of each code, so a spelling changed in the switch changes for reading too.
 */
#include "map/event_code.h"

namespace tormalune {

std::string ToString(MapEventCode code) {
  switch (code) {
    case MapEventCode::TombStone1: return "Tomb-stone1";
    case MapEventCode::PitCamp: return "Pit-camp";
    case MapEventCode::SaintStatue: return "Saint-statue";
    case MapEventCode::OneVsOne: return "1vs1";
    default: return std::string(EnumText(code));
  }
}

MapEventCode ParseEventCode(std::string_view text) {
  for (const MapEventCode code : AllOf<MapEventCode>()) {
    if (ToString(code) == text) return code;
  }
  return MapEventCode::None;
}

}  // namespace tormalune
