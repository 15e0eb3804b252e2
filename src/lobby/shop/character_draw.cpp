/*
 * Deals characters from a pool of entries kept in the store, and plays the reveal of the dealt
 * unit on the illustration viewer. DrawCharacter reads the entry at a stored cursor, saves the
 * unit and moves the cursor on, so the draw is settled before anything is animated. CharacterDraw
 * then sets up the viewer and starts the colour fades and the spin of the circle. The reveal ends
 * in GetRandomUnitOnComplete, reached either when the spin has run its time or through the
 * viewer's skip_reveal.
 */
#include "lobby/shop/character_draw.h"

#include <algorithm>

#include "core/keys.h"
#include "lobby/units/illust_viewer.h"
#include "lobby/units/roster_rules.h"
#include "lobby/widgets/plain_stars.h"
#include "shell/behaviours.h"
#include "shell/ui/displays.h"

namespace tormalune {
namespace {

constexpr int kPoolSize = Data_Manager_Cntr::RandomUnitDataCount;

constexpr float kRevealSeconds = 5;
constexpr float kSecondsPerStar = 1;
// Twenty full turns, spread over the whole reveal.
constexpr float kSpinDegrees = 7200;
constexpr Color kSilhouette = Color::Bytes(0, 0, 0);
constexpr Color kUnlitName = Color::Bytes(21, 13, 13);

// Entries count from 1 up to and including kPoolSize. The range is checked first, so no grade or
// skin type is looked up for a cursor outside the pool.
bool IsSoundEntry(const Store& store, int entry) {
  if (entry < 1 || entry > kPoolSize) return false;
  const int grade = keys::RandomCharacterGrade(entry).Get(store);
  return grade >= 1 && grade <= kMaxItemGrade &&
         std::ranges::count(AllSkinTypes(), keys::RandomCharacterSkinType(entry).Get(store)) > 0;
}

void RollPool(Store& store, Data_Manager_Cntr& data) {
  data.MakeRandomCharacterData();
  keys::RandomCharacter_No().Set(store, 1);
}

// InExpo keeps the node close to `from` for most of the time: halfway through, only about 3% of
// the change has happened.
void FadeIn(Node& node, Color from, Color to, float seconds) {
  node.color = from;
  tween::ColorTo(node, to, seconds).SetEase(Ease::InExpo);
}

// The tween has to go first, or it would write its own colour over this one as it runs on.
void LightAtOnce(Node& node, Color color) {
  tween::Kill(node);
  node.color = color;
}

}  // namespace

Unit DrawCharacter(Store& store, Data_Manager_Cntr& data, const Lang_Manager_Cntr& lang) {
  const IntKey cursor = keys::RandomCharacter_No();
  // One bad entry discards the rest of the pool with it. The cursor is read again below because
  // RollPool puts it back to 1.
  if (!IsSoundEntry(store, cursor.Get(store))) RollPool(store, data);

  const int entry = cursor.Get(store);
  const UnitSkinType skin_type = keys::RandomCharacterSkinType(entry).Get(store);
  const Unit unit = Unit::Newcomer(NumberForNewcomer(store), skin_type, keys::RandomCharacterGrade(entry).Get(store),
                                   Common::GetSkinTypeName(lang, skin_type));
  SaveNewcomer(store, unit);

  // After the last entry the cursor would leave the pool, so the next pool is rolled right away.
  if (entry == kPoolSize) {
    RollPool(store, data);
  } else {
    cursor.Add(store, 1);
  }
  return unit;
}

void CharacterDraw::GetRandomUnit() {
  RandomUnit = DrawCharacter(store(), menu().shell().data, lang());
  revealing_ = true;
  IllustViewer& viewer = menu().illust();
  // Opening resets the viewer, with the notice hidden, the hint shown and the name lit, so the
  // changes below must come after it.
  viewer.OpenFullIllust(RandomUnit.SkinType, RandomUnit.Grade);
  viewer.layout().recruit_notice->SetVisible(RandomUnit.UnitNo >= Data_Manager_Cntr::FirstRecruitNo);
  viewer.skip_reveal = [this] { GetRandomUnitOnComplete(); };
  // A tap during the reveal only ends it; the hint comes with the fighter's colours.
  viewer.layout().hint->Hide();
  viewer.ShowNameLit(false);
  StartReveal();
  sound().DrumSFXOn();
}

void CharacterDraw::StartReveal() {
  const IllustViewerLayout& view = menu().illust().layout();
  // Gold is kept for the end.
  ShowSilverStars(*view.stars, RandomUnit.Grade);
  float seconds = 0;
  // The sum is raised before it is passed on. The stars start together, but the first takes 1
  // second, the second 2 and the fifth 5, so they light up one after another.
  for (const auto& star : view.stars->children()) FadeIn(*star, kSilhouette, kWhite, seconds += kSecondsPerStar);
  FadeIn(*view.name, kUnlitName, IllustViewer::kNameColor, kRevealSeconds);
  FadeIn(*view.picture, kSilhouette, kWhite, kRevealSeconds);

  // Rotation_Cntr is off the circle while the tween below sets its rotation; the end of the reveal
  // attaches it again.
  view.circle->Detach<Rotation_Cntr>();
  tween::Progress(*view.circle, kRevealSeconds, [circle = view.circle](float t) {
    circle->rotation = kSpinDegrees * t;
  }).OnComplete([this] { GetRandomUnitOnComplete(); });
}

// Sets the final look outright instead of building on the tweens, so it gives the same result at
// any moment of the reveal.
void CharacterDraw::GetRandomUnitOnComplete() {
  revealing_ = false;
  // From here on a tap closes the viewer again.
  menu().illust().skip_reveal = {};
  const IllustViewerLayout& view = menu().illust().layout();
  for (const auto& star : view.stars->children()) LightAtOnce(*star, kWhite);
  ShowPlainGrade(*view.stars, RandomUnit.Grade);
  LightAtOnce(*view.name, IllustViewer::kNameColor);
  // Keeps the colour the name has at this moment, so the name is given its final colour first.
  menu().illust().ShowNameLit(true);
  LightAtOnce(*view.picture, kWhite);
  view.sparks->Show();
  view.hint->Show();

  // A spin that was cut short must not reach its end, and finish the reveal again.
  tween::Kill(*view.circle);
  view.circle->Attach<Rotation_Cntr>();
  sound().CallClipByName(NumberedKey("Grade_", RandomUnit.Grade));
  sound().DrumSFXOff();
}

}  // namespace tormalune
