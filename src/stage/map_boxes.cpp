/*
 * Lets the party open boxes and carries an artifact offer through to its answer. Meet checks for
 * the key and then asks, or for weapons may open at once; the key is spent only in the opening
 * methods. A weapon goes straight to the weapon card, while an artifact becomes an offer, held in
 * CurrentArtifactBoxCode and in the store until AnswerOffer clears both. After a restart
 * OfferLeftArtifact rebuilds the question from the store.
 */
#include "stage/map_boxes.h"

#include "content/colors.h"
#include "core/artifact_checks.h"
#include "core/keys.h"
#include "platform/translations.h"
#include "shell/items/item_texts.h"
#include "stage/stage_manager.h"

namespace tormalune {
namespace {

constexpr int kArtifactBoxPool = 1;

/// The type of the confirmation that opens the box.
std::string OpeningOf(const BoxDetail& box) { return "Open" + box.BoxType(); }

}  // namespace

MapBoxes::MapBoxes(Stage_Manager_Cntr& stage) : StageConcern(stage) {
  // The confirmation's name contains the box type, so each grade needs a handler of its own.
  // MeetWeaponBox builds the same name from the box it meets.
  for (int grade = 1; grade <= kMaxItemGrade; ++grade) {
    system().OnConfirm(OpeningOf({MapBoxCode::WeaponBox, grade}), [this, grade] { OpenWeaponBox(grade); });
  }
  system().OnConfirm(OpeningOf({MapBoxCode::ArtifactBox, 1}), [this] { OpenArtifactBox(); });
  // Both answers end the offer. On yes, AnswerOffer runs first as the argument and its result goes
  // into the bag; on no, the result is dropped.
  system().OnConfirm(
      "GetArtifact", [this] { stage_.artifacts.GetArtifact(AnswerOffer()); }, [this] { AnswerOffer(); });
}

ArtifactCode MapBoxes::AnswerOffer() {
  keys::StageData_ArtifactOffer().Set(store(), ArtifactCode::None);
  keys::StageData_ArtifactOfferLine().Set(store(), "");
  // Returns the offered code and leaves None behind, so the same offer cannot be handed out twice.
  return std::exchange(CurrentArtifactBoxCode, ArtifactCode::None);
}

void MapBoxes::OfferLeftArtifact() {
  // Read from the store, because the member starts as None after a restart.
  const ArtifactCode code = keys::StageData_ArtifactOffer().Get(store());
  if (code == ArtifactCode::None) return;
  // The event that made the offer is gone with the restart, but the words it said with it are kept. An older save, or
  // a key that no language has, offers the artifact alone, as a box does.
  const std::string line_key = keys::StageData_ArtifactOfferLine().Get(store());
  OfferArtifact(code, services().translations.Has(line_key) ? line_key : "");
}

void MapBoxes::Meet(const BoxDetail& box) {
  // A box is no event, so a code left by an earlier one is taken back.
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
  // Any KeyMode other than 0 skips the question and spends the key at once.
  const bool opens_unasked = keys::KeyMode().Get(store()) != 0;
  if (opens_unasked) return OpenWeaponBox(grade);

  const std::string question = lang().Format("Stage_Manager_41", ColoredGradeName(lang(), grade));
  const std::string price = Common::TextColorTag(lang().Format("Stage_Manager_42", grade_name), "Red");
  system().OpenConfirm(OpeningOf(box), question + "\n" + price, false);
}

void MapBoxes::MeetArtifactBox(const BoxDetail& box) {
  if (!Common::CheckBoxKeyHave(store(), box.BoxType())) return stage_.doll.Say(getText("Stage_Manager_44"));
  // Room in the bag is checked before the question, because GetArtifact expects whoever adds an
  // artifact to have done so.
  if (!Common::CheckMaxArtiCount(store())) return stage_.doll.Say(getText("Stage_Manager_45"));

  const std::string question = lang().Format("Stage_Manager_41", getText("Stage_Manager_46"));
  system().OpenConfirm(OpeningOf(box), question + "\n" + Common::TextColorTag(getText("Stage_Manager_47"), "Red"));
}

void MapBoxes::OpenWeaponBox(int grade) {
  // The key is paid here, so the asked and the unasked way cost the same. OpenWeaponBoxByGrade by
  // itself takes no key.
  stage_.bars.KeyChange(WeaponKeyOfGrade(grade), -1);
  PlaySound("BoxOpen");
  OpenWeaponBoxByGrade(grade);
}

void MapBoxes::OpenArtifactBox() {
  // The artifact is drawn before the key is taken, so when there is nothing to offer the player
  // keeps the key.
  const ArtifactCode code = stage_.events().GetRandomArtiCode(kArtifactBoxPool);
  if (code == ArtifactCode::None) return system().ShowMessage("Event_NothingToOffer");
  stage_.bars.KeyChange(BoxKeyType::ArtifactKey_1, -1);
  PlaySound("BoxOpen");
  OfferArtifact(code);
}

void MapBoxes::OpenWeaponBoxByGrade(int BoxGrade) {
  stage_.weapon_card.OpenFoundWeapon(stage_.items.GetRandomWeaponByGrade(WeaponDraw::Any, BoxGrade));
}

void MapBoxes::OfferArtifact(ArtifactCode code, std::string_view first_line_key) {
  // Whatever paid for it is already spent, so the offer is kept until it is answered, with the words that made it.
  CurrentArtifactBoxCode = code;
  keys::StageData_ArtifactOffer().Set(store(), code);
  // The key is stored rather than the text, so an offer made again looks its line up afresh in the
  // language then in use.
  keys::StageData_ArtifactOfferLine().Set(store(), std::string(first_line_key));
  const std::string question = "[" + lang().Format("System_Manager_8", ArtifactName(lang(), code)) + "]";
  const std::string offer = Common::TextColorTag(question, "Green") + "\n" + stage_.artifacts.ColoredDescription(code);
  system().OpenImageConfirm("GetArtifact",
                            {.title = getText("System_Manager_7"),
                             .message = first_line_key.empty() ? offer : getText(first_line_key) + "\n" + offer,
                             .sprite = ArtifactIconPath(code)});
}

}  // namespace tormalune
