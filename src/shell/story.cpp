/*
 * Holds the table of story lines and draws the box that tells them. StoryLines picks the run of
 * lines for a scene and day, and StoryBox::Tell types out one of them beside its speaker's
 * portrait. Taps and the end of the typing go back to the caller, which decides what is told next.
 */
#include "shell/story.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/data_manager.h"
#include "core/keys.h"
#include "core/unit_keys.h"
#include "shell/behaviours.h"

namespace tormalune {
namespace {

using enum StorySpeaker;

// Lines of the same scene and day must stand next to each other, in the order of telling, because
// StoryLines returns one unbroken run.
constexpr auto kStory = std::to_array<StoryLine>({
    {"Home", 1, Keeper, "Story_Home_1_1"},
    {"Home", 1, Leader, "Story_Home_1_2"},
    {"Home", 1, Keeper, "Story_Home_1_3"},
    {"Stage", 1, Leader, "Story_Stage_1_1"},
    {"Stage", 1, Keeper, "Story_Stage_1_2"},
    {"Home", 2, Keeper, "Story_Home_2_1"},
    {"Home", 2, Leader, "Story_Home_2_2"},
    {"Stage", 2, Leader, "Story_Stage_2_1"},
    {"Stage", 2, Keeper, "Story_Stage_2_2"},
    {"Home", 3, Leader, "Story_Home_3_1"},
    {"Home", 3, Keeper, "Story_Home_3_2"},
    {"Home", 5, Leader, "Story_Home_5_1"},
    {"Home", 5, Keeper, "Story_Home_5_2"},
    {"Home", 5, Leader, "Story_Home_5_3"},
});

constexpr std::string_view kKeeperPortrait = "Sprite/Portrait/Vampire_WhiteMage";
constexpr float kSecondsPerLetter = 0.025f;

// The first fighter of the party speaks for it; with the party empty, the first of the roster, and nobody with no
// fighter at all.
std::optional<UnitKeys> PartyLeader(const Store& store) {
  // Positions and fighter numbers both count from 1. A position whose number belongs to no fighter
  // in use is passed over.
  for (int position = 1; position <= kPartySize; ++position) {
    const UnitKeys member(keys::PositionUnitNo(position).Get(store));
    if (member.InUse(store)) return member;
  }
  for (int unit_no = 1; unit_no <= Data_Manager_Cntr::Max_UnitCount; ++unit_no) {
    if (UnitKeys(unit_no).InUse(store)) return UnitKeys(unit_no);
  }
  return std::nullopt;
}

}  // namespace

// For "Home" on day 5 this gives the last three lines. For "Stage" on day 3 nothing matches, so
// both ends of the span are the table's end and it is empty.
std::span<const StoryLine> StoryLines(std::string_view scene, int day) {
  const auto belongs = [&](const StoryLine& line) { return line.scene == scene && line.day == day; };
  const auto first = std::find_if(kStory.begin(), kStory.end(), belongs);
  return {first, std::find_if_not(first, kStory.end(), belongs)};
}

StoryBox::StoryBox(Scene& scene, std::string name, Action on_tap) : Node(scene, std::move(name)) {
  ui::AddShade(*this, 0.35f);
  Node& box = ui::AddPanel(*this, "Panel", {.at = {0, -254}, .size = {1040, 176}, .anchor = ui::kBottom});
  Node& frame = ui::AddPanel(box, "Frame", {.at = {-428, 0}, .size = {140, 140}, .style = ui::PanelStyle::Slot});
  ui::AddGlow(frame, "Glow", {}, {140, 140}, ui::kTeal.WithAlpha(0.6f));
  portrait_ = &ui::AddImage(frame, "Img_Portrait", {.size = {132, 132}});
  speaker_ = &ui::AddText(box, "Txt_Name",
                          {.at = {-336, 52}, .style = ui::kHeading, .align = Align::Left, .color = ui::kGold});
  words_ = &ui::AddText(box, "Txt_Line",
                        {.at = {-336, -20},
                         .size = {790, 100},
                         .style = ui::kHeading,
                         .align = Align::Left,
                         .vertical_align = VerticalAlign::Top});
  SetTwinkle(
      ui::AddImage(box, "Img_Next", {.at = {478, -54}, .size = {26, 26}, .sprite = ui::art::kDown, .color = ui::kGold}),
      true);
  // A message shown in the middle of the story takes the touch lock away with it; the story must still go on.
  ui::FillWindow(ui::AddTapArea(*this, "Btn_NextLine", {}, std::move(on_tap)));
  ui::PopIn(box);
}

void StoryBox::Tell(const StoryLine& line, Action on_typed) {
  if (line.speaker == Keeper) {
    portrait_->SetSprite(kKeeperPortrait);
    speaker_->SetText(ui::TextOf(*this, "Story_Keeper"));
  } else {
    // Looked up anew for each line, so the portrait and name follow the party as it stands now.
    const std::optional<UnitKeys> leader = PartyLeader(store());
    portrait_->SetSprite("Sprite/Portrait/" +
                         (leader ? ToString(leader->SkinType().Get(store())) : std::string("EmptyUnit")));
    speaker_->SetPlainText(leader ? leader->Name().Get(store()) : "");
  }
  ui::PopIn(*portrait_);

  const std::string_view words = ui::TextOf(*this, line.key);
  words_->SetText(words);
  // The typing of the line before must not go on writing into the same text.
  typing_.Kill();
  // The count is taken after SetText, so it is that of the new line: 40 letters take 1 second.
  typing_ = tween::TypeText(*words_, words, kSecondsPerLetter * static_cast<float>(words_->LetterCount()));
  typing_.RealTime().OnComplete(std::move(on_typed));
}

}  // namespace tormalune
