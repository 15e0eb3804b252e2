/*
 * Converts the state of a run to text and back. Floors and stage buffs are lists of records, each
 * with a head that says whose record it is, while the other texts are flat named fields. Readers
 * expect damaged input: numbers are parsed as optionals, and what fails a check is skipped or
 * replaced by a default. Writer and reader of a pair share their field names and separators, so
 * they have to change together.
 */
#include "stage/save_strings.h"

#include <algorithm>
#include <optional>

#include "content/skills.h"
#include "core/data_manager.h"
#include "map/saved_fields.h"
#include "platform/format.h"

namespace tormalune {
namespace {

constexpr char kHeadEnd = '`';
constexpr char kRecordEnd = '~';

// Both members are views into the text being read, so a record must not outlive that text.
struct SavedRecord {
  /// The words of the head, which "_" joins.
  std::vector<std::string_view> head;
  std::string_view body;
};

// A buff record for unit 7 starts with UnitNo_7_Buff, then the head mark, the fields and the
// closing mark. Nothing is escaped, so neither mark may occur in a head or body.
std::string RecordText(const std::string& head, const std::string& body) { return head + kHeadEnd + body + kRecordEnd; }

/// The records whose head is `first_word` and two more words.
std::vector<SavedRecord> ReadRecords(std::string_view text, std::string_view first_word) {
  std::vector<SavedRecord> records;
  for (const std::string_view piece : SplitAt(text, kRecordEnd)) {
    const auto halves = SplitAt(piece, kHeadEnd);
    const auto head = SplitAt(halves[0], '_');
    // A piece without exactly one head mark is dropped, and so is a head that has not exactly
    // three words.
    if (halves.size() == 2 && head.size() == 3 && head[0] == first_word) records.push_back({head, halves[1]});
  }
  return records;
}

std::optional<MapCell> ParseCell(std::string_view row, std::string_view column) {
  // A word that is no number becomes -1, so unreadable and out-of-range coordinates are both
  // refused by the IsOnMap test.
  const MapCell cell{ParseInt(row).value_or(-1), ParseInt(column).value_or(-1)};
  return cell.IsOnMap() ? std::optional(cell) : std::nullopt;
}

}  // namespace

std::string FloorDetailsText(const FloorDetails& details) {
  std::string text;
  for (const MapCell cell : kMapCells) text += RecordText("MapDetail_" + cell.TileNo(), MapDetailText(details[cell]));
  return text;
}

FloorDetails ParseFloorDetails(std::string_view text) {
  FloorDetails details;
  for (const SavedRecord& record : ReadRecords(text, "MapDetail")) {
    // A cell without a usable record keeps its default detail; if a cell occurs twice, the later
    // record wins.
    if (const auto cell = ParseCell(record.head[1], record.head[2])) details[*cell] = ParseMapDetail(record.body);
  }
  return details;
}

std::string DollPositionText(MapCell cell) { return Format("DollPosition:{0}:{1}^", cell.row, cell.column); }

MapCell ParseDollPosition(std::string_view text) {
  // The field's value holds a separator of its own: row 2, column 5 is stored as 2:5 and split
  // here into two numbers.
  const auto numbers = SplitAt(SavedFields(text).Text("DollPosition"), ':');
  return numbers.size() == 2 ? ParseCell(numbers[0], numbers[1]).value_or(kStartCell) : kStartCell;
}

std::string StageBuffsText(std::span<const SavedStageBuff> buffs) {
  std::string text;
  for (const SavedStageBuff& buff : buffs) {
    const std::string body = SavedFields::Join(
        {{"Code", buff.Code}, {"Duration", NumberText(buff.Duration)}, {"Fill", NumberText(buff.Fill)}});
    text += RecordText(Format("UnitNo_{0}_Buff", buff.UnitNo), body);
  }
  return text;
}

std::vector<SavedStageBuff> ParseStageBuffs(std::string_view text) {
  std::vector<SavedStageBuff> buffs;
  for (const SavedRecord& record : ReadRecords(text, "UnitNo")) {
    const SavedFields fields(record.body);
    const auto unit_no = ParseInt(record.head[1]);
    const auto duration = ParseFloat(fields.Text("Duration"));
    const auto fill = ParseFloat(fields.Text("Fill"));
    const std::string_view code = fields.Text("Code");
    // A duration of zero or less discards the buff, while a fill outside 0 to 1 is only clamped,
    // so 1.4 becomes 1.
    if (!unit_no || !duration || *duration <= 0 || !fill || !Common::CheckStageBuff(code)) continue;
    buffs.push_back({*unit_no, std::string(code), *duration, std::clamp(*fill, 0.0f, 1.0f)});
  }
  return buffs;
}

std::string EventBattleText(const SavedEventBattle& battle) {
  // An undecided battle is written with an empty result, which the reader turns back into no
  // value.
  const std::string_view result = !battle.Result ? "" : battle.Result == BattleResult::Win ? "Win" : "Loss";
  return SavedFields::Join({{"EventBattle", ToString(battle.Code)},
                            {"Result", std::string(result)},
                            {"Stake", std::to_string(battle.Stake)},
                            {"Artifact", ToString(battle.Artifact)}});
}

SavedEventBattle ParseEventBattle(std::string_view text) {
  const SavedFields fields(text);
  const std::string_view result = fields.Text("Result");
  return {.Code = ParseEventCode(fields.Text("EventBattle")),
          .Result = result == "Win"    ? std::optional(BattleResult::Win)
                    : result == "Loss" ? std::optional(BattleResult::Loss)
                                       : std::nullopt,
          .Stake = std::max(fields.Int("Stake"), 0),
          .Artifact = ParseEnum<ArtifactCode>(fields.Text("Artifact"))};
}

std::string FoundWeaponText(const Weapon& weapon) {
  return SavedFields::Join({{"FoundWeapon", weapon.Slot.name()}, {"Code", ToString(weapon.Code)}});
}

std::optional<SavedFoundWeapon> ParseFoundWeapon(std::string_view text) {
  const SavedFields fields(text);
  const WeaponCode code = WeaponCode::Parse(fields.Text("Code"));
  const auto words = SplitAt(fields.Text("FoundWeapon"), '_');
  // The slot number is the last word of the name, as in TempInven_3; a name of one word has none
  // and is refused below.
  const std::optional<int> slot_no = words.size() > 1 ? ParseInt(words.back()) : std::nullopt;
  if (code.empty() || !slot_no || *slot_no < 1) return std::nullopt;
  // Only where a find is put away: never a piece that a unit wears.
  if (words.size() == 2 && words[0] == "TempInven") return SavedFoundWeapon{WeaponSlot::TempInven(*slot_no), code};
  // Every name that is not Inven with a type and a number ends as None here, so the next line
  // refuses worn slots too.
  const auto type = words.size() == 3 && words[0] == "Inven" ? ParseEnum<WeaponType>(words[1]) : WeaponType::None;
  if (type == WeaponType::None || *slot_no > Data_Manager_Cntr::Max_InvenSize) return std::nullopt;
  return SavedFoundWeapon{WeaponSlot::Inven(type, *slot_no), code};
}

}  // namespace tormalune
