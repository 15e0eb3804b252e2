/*
 * Shows a card over everything and reports back through two actions, one when the progress bar has
 * run its time and one on closing. The nodes are built at the first Present and reused after that.
 * Close works on screen_, so Build has to come before it.
 */
#include "online/screens/advert_card.h"

#include "platform/tween.h"
#include "shell/system_manager.h"
#include "shell/ui/backdrop.h"
#include "shell/ui/kit.h"

namespace tormalune {

AdvertCard::AdvertCard(System_Manager_Cntr& system) : Actor(system.scene()), system_(system) {}

void AdvertCard::Present(Action watched, Action closed) {
  if (!screen_) Build();
  // Ends an earlier showing first, with its tween and its closed action; were closed_ set before
  // this, the new action would be called at once.
  Close();
  closed_ = std::move(closed);
  progress_->SetVisible(watched != nullptr);
  if (watched) {
    tween::Progress(*this, kWatchSeconds, [this](float share) { progress_->SetValue(share); })
        .SetEase(Ease::Linear)
        .RealTime()
        .OnComplete(std::move(watched));
  }
  screen_->Show();
}

void AdvertCard::Close() {
  tween::Kill(*this);
  screen_->Hide();
  // closed_ is emptied before the call, so an action that presents or closes the card again does
  // not run twice.
  if (const Action closed = std::exchange(closed_, {})) closed();
}

void AdvertCard::Build() {
  screen_ = &ui::AddCanvas(scene(), "Canvas_Advert", ui::Layer::Fade, 10).Add("Screen_Advert");
  ui::AddWall(*screen_);
  ui::AddShade(*screen_, 0.4f);
  Image& card = ui::AddPanel(*screen_, "Card", {.size = {1000, 520}});
  ui::AddText(card, "Txt_Label", {.at = {0, 218}, .key = "Online_Advert", .style = ui::kCaption});
  ui::AddGlow(card, "Glow", {0, 60}, {940, 300}, ui::kTeal.WithAlpha(0.3f));
  ui::AddImage(card, "Img_Logo", {.at = {0, 60}, .size = {780, 220}, .sprite = "Sprite/Title/Logo"});
  ui::AddText(card, "Txt_Pitch",
              {.at = {0, -110}, .size = {880, 90}, .key = "Online_AdvertPitch", .style = ui::kTitle});
  progress_ = &ui::AddBar(card, "Progress", {.at = {0, -200}, .size = {520, 24}, .color = ui::BarColor::Gold});

  const Action close = [this] { Close(); };
  ui::AddButton(
      card, "Btn_Close",
      {.at = {484, 244}, .size = {60, 60}, .style = ui::ButtonStyle::Danger, .icon = ui::art::kClose, .on_tap = close});
  system_.OnBack(BackOrder::ServiceScreen, *screen_, close);
}

}  // namespace tormalune
