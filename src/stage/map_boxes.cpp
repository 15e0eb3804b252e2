#include "stage/map_boxes.h"

#include "content/colors.h"
#include "core/artifact_checks.h"
#include "core/keys.h"
#include "shell/items/item_texts.h"
#include "stage/stage_manager.h"

namespace tormalune {
namespace {

constexpr int kArtifactBoxPool = 1;

/// The type of the confirmation that opens the box.
std::string OpeningOf(const BoxDetail& box) { return "Open" + box.BoxType(); }

}  // namespace

MapBoxes::MapBoxes(Stage_Manager_Cntr& stage) : StageConcern(stage) {
  for (int grade = 1; grade <= kMaxItemGrade; ++grade) {
    system().OnConfirm(OpeningOf({MapBoxCode::WeaponBox, grade}), [this, grade] { OpenWeaponBox(grade); });
  }
  system().OnConfirm(OpeningOf({MapBoxCode::ArtifactBox, 1}), [this] { OpenArtifactBox(); });
  system().OnConfirm(
      "GetArtifact",
      [this] {
        keys::StageData_ArtifactOffer().Set(store(), ArtifactCode::None);
        stage_.artifacts.GetArtifact(std::exchange(CurrentArtifactBoxCode, ArtifactCode::None));
      },
      [this] {
        keys::StageData_ArtifactOffer().Set(store(), ArtifactCode::None);
        CurrentArtifactBoxCode = ArtifactCode::None;
      });
}

void MapBoxes::OfferLeftArtifact() {
  const ArtifactCode code = keys::StageData_ArtifactOffer().Get(store());
  if (code != ArtifactCode::None) OfferArtifact(code);
}

void MapBoxes::Meet(const BoxDetail& box) {
  stage_.events().DoingEventCode = MapEventCode::None;
  if (box.BoxCode == MapBoxCode::WeaponBox) {
    MeetWeaponBox(box);
  } else {
    MeetArtifactBox(box);
  }
}

void MapBoxes::MeetWeaponBox(const BoxDetail& box) {
  const int grade = box.BoxPower;
  const std::string grade_name = Common::GetGradeName(lang(), grade);
  if (!Common::CheckBoxKeyHave(store(), box.BoxType())) {
    return stage_.doll.Say(lang().Format("Stage_Manager_43", grade_name));
  }
  const bool opens_unasked = keys::KeyMode().Get(store()) != 0;
  if (opens_unasked) return OpenWeaponBox(grade);

  const std::string question = lang().Format("Stage_Manager_41", ColoredGradeName(lang(), grade));
  const std::string price = Common::TextColorTag(lang().Format("Stage_Manager_42", grade_name), "Red");
  system().OpenConfirm(OpeningOf(box), question + "\n" + price, false);
}

void MapBoxes::MeetArtifactBox(const BoxDetail& box) {
  if (!Common::CheckBoxKeyHave(store(), box.BoxType())) return stage_.doll.Say(getText("Stage_Manager_44"));
  if (!Common::CheckMaxArtiCount(store())) return stage_.doll.Say(getText("Stage_Manager_45"));

  const std::string question = lang().Format("Stage_Manager_41", getText("Stage_Manager_46"));
  system().OpenConfirm(OpeningOf(box), question + "\n" + Common::TextColorTag(getText("Stage_Manager_47"), "Red"));
}

void MapBoxes::OpenWeaponBox(int grade) {
  stage_.bars.KeyChange(WeaponKeyOfGrade(grade), -1);
  PlaySound("BoxOpen");
  OpenWeaponBoxByGrade(grade);
}

void MapBoxes::OpenArtifactBox() {
  const ArtifactCode code = stage_.events().GetRandomArtiCode(kArtifactBoxPool);
  if (code == ArtifactCode::None) return system().ShowMessage("Event_NothingToOffer");
  stage_.bars.KeyChange(BoxKeyType::ArtifactKey_1, -1);
  PlaySound("BoxOpen");
  OfferArtifact(code);
}

void MapBoxes::OpenWeaponBoxByGrade(int BoxGrade) {
  stage_.weapon_card.OpenFoundWeapon(stage_.items.GetRandomWeaponByGrade(WeaponDraw::Any, BoxGrade));
}

void MapBoxes::OfferArtifact(ArtifactCode code, const std::string& first_line) {
  // Whatever paid for it is already spent, so the offer is kept until it is answered.
  CurrentArtifactBoxCode = code;
  keys::StageData_ArtifactOffer().Set(store(), code);
  const std::string question = "[" + lang().Format("System_Manager_8", ArtifactName(lang(), code)) + "]";
  const std::string offer = Common::TextColorTag(question, "Green") + "\n" + stage_.artifacts.ColoredDescription(code);
  system().OpenImageConfirm("GetArtifact", {.title = getText("System_Manager_7"),
                                            .message = first_line.empty() ? offer : first_line + "\n" + offer,
                                            .sprite = ArtifactIconPath(code)});
}

}  // namespace tormalune
