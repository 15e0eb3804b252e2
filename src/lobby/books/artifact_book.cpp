/*
 * Shows the artifact list in pages of a fixed set of slots. The constructor builds the slots once,
 * and turning a page fills the same ones again for other artifacts. A slot's index and the current
 * page together give the place in the list, both for drawing and for a tap. What the store says of
 * an artifact's discovery decides how its slot looks and whether a tap opens its description.
 */
#include "lobby/books/artifact_book.h"

#include <algorithm>

#include "content/colors.h"
#include "core/artifact_checks.h"
#include "core/keys.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr int kSlotsPerPage = 90;
// Rounds up, so that a last page that is partly filled still counts: 90 artifacts make one page,
// while 91 make (91 + 89) / 90 = 2.
constexpr int kPageCount = (static_cast<int>(arti_All_List.size()) + kSlotsPerPage - 1) / kSlotsPerPage;
constexpr ui::Grid kSlots{.first = {-567, 258}, .step = {81, 91}, .columns = 15};
constexpr float kUndiscoveredOpacity = 0.35f;

}  // namespace

ArtifactBook::ArtifactBook(Menu_Manager_Cntr& menu)
    : LobbyScreen(menu),
      screen_(ui::AddScreen(ui::AddCanvas(scene(), "Canvas_ArtifactBook", ui::Layer::Screen), "Screen_ArtifactBook",
                            {.key = "Screen_ArtifactBook_1"})) {
  Image& page = ui::AddPanel(screen_, "Inven", {.at = {0, -30}, .size = {1256, 636}});
  for (int index = 0; index < kSlotsPerPage; ++index) AddSlot(page, index);
  pager_ = &ui::AddPager(screen_, "Page", {.at = {0, -307}, .on_turn = [this](int step) { ArtifactBookPage(step); }});
  system().OnBack(BackOrder::ArtifactBook, screen_, [this] { screen_.Hide(); });
}

void ArtifactBook::AddSlot(Node& page, int index) {
  Button& button = ui::AddTapArea(page, NumberedKey("Slot_", index + 1), {.at = kSlots.At(index), .size = {78, 88}},
                                  [this, index] { ClickArtifactBookIcon(index); });
  button.shows_press = true;
  Image& frame = ui::AddImage(button, "Img_Frame", {.at = {0, 9}, .size = {70, 70}, .fit = Fit::Stretch});
  slots_.push_back({.button = &button,
                    .frame = &frame,
                    .picture = &ui::AddImage(frame, "Img", {.size = {56, 56}}),
                    .number = &ui::AddText(button, "Txt_Name", {.at = {0, -35}, .style = ui::kCaption})});
}

std::size_t ArtifactBook::EntryOf(int index) const {
  // Pages count from 1 and slots from 0: slot 5 of page 2 is entry 1 * 90 + 5 = 95.
  return static_cast<std::size_t>((ShowingArtifactBookPage - 1) * kSlotsPerPage + index);
}

void ArtifactBook::OpenArtifactBook() {
  pager_->SetPage(ShowingArtifactBookPage, kPageCount);
  int index = 0;
  // The slots were added in the order of their index, so counting along gives each its own entry.
  for (const Slot& slot : slots_) {
    const std::size_t entry = EntryOf(index++);
    slot.button->SetVisible(entry < arti_All_List.size());
    // On the last page the entry may lie past the end of the list, so the slot must be skipped
    // before the list is read.
    if (!slot.button->visible()) continue;
    const ArtifactCode code = arti_All_List[entry];
    const bool discovered = keys::ArtifactBook(code).Get(store());
    slot.frame->SetSprite(discovered ? "Sprite/UI/Kit/Card" : "Sprite/UI/Kit/Inset");
    slot.picture->SetSprite(discovered ? ArtifactIconPath(code) : std::string(ui::art::kQuestion));
    slot.picture->opacity = discovered ? 1 : kUndiscoveredOpacity;
    slot.number->SetText(NumberedKey("No.", static_cast<int>(entry) + 1));
    slot.number->color = discovered ? ui::kGold : ui::kDim;
  }
  screen_.Show();
}

void ArtifactBook::ArtifactBookPage(int step) {
  // At either end the page stays as it is and is merely drawn again.
  ShowingArtifactBookPage = std::clamp(ShowingArtifactBookPage + step, 1, kPageCount);
  OpenArtifactBook();
}

void ArtifactBook::ClickArtifactBookIcon(int index) {
  // The entry is worked out at the tap, since the same button stands for another artifact on each
  // page. It has no range check of its own and relies on surplus slots being hidden.
  const ArtifactCode code = arti_All_List[EntryOf(index)];
  if (!keys::ArtifactBook(code).Get(store())) return system().ShowMessage("Menu_Manager_195");
  const ArtifactInfo artifact = Common::GetArtifactInfoByCode(store(), lang(), code);
  system().OpenSystemImgMessage(
      {.title = lang().getText("Menu_Manager_194"),
       .message = Common::TextColorTag(artifact.Name, Common::GetColorCode("Legend")) + "\n" + artifact.Desc,
       .sprite = ArtifactIconPath(code),
       .twinkle = false});
}

}  // namespace tormalune
