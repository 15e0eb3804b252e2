#include "shell/title_manager.h"

#include "core/keys.h"
#include "platform/settings.h"
#include "platform/tween.h"
#include "shell/behaviours.h"
#include "shell/shell.h"
#include "shell/ui/backdrop.h"

namespace tormalune {
namespace {

constexpr float kFadeInSeconds = 1;
constexpr float kCloudGraceSeconds = 3;
// A first start waits this long in all for a cloud copy, which a slow network brings within seconds. A server that
// connects and then falls silent is given up on by each request only after 25 s, and a sign-in and two reads may
// queue behind one another; the player goes on offline instead, and the copy stays for a load by hand.
constexpr double kLongestCloudWaitSeconds = 12;
constexpr float kLogoY = 232;
constexpr float kPromptLeastAlpha = 0.5f;
constexpr float kPromptBreathSeconds = 0.9f;
constexpr std::string_view kGameStart = "GameStart";

}  // namespace

Title_Manager_Cntr::Title_Manager_Cntr(Scene& scene, Shell& shell) : Actor(scene), shell_(shell) {
  Node& backdrop = ui::AddCanvas(scene, "Canvas_Backdrop", ui::Layer::Backdrop);
  ui::AddHall(backdrop, "Hall").position.y = -118;
  stage_ = &backdrop.Add("Team");

  canvas_ = &ui::AddCanvas(scene, "Canvas_Title", ui::Layer::Base);
  AddLogo();
  prompt_ = &ui::AddText(*canvas_, "Txt_Start", {.at = {0, -322}, .key = "Title_TapToStart", .style = ui::kDisplay});
  // It breathes down to half, as blinking labels do, and keeps its outline whole so that it reads on the floor.
  prompt_->HoldOutline(true);
  tween::FadeTo(*prompt_, kPromptLeastAlpha, kPromptBreathSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(kLoopForever, LoopMode::Yoyo);
  const std::string version = shell.lang.Format("Title_Version", services().settings.game_version);
  ui::AddText(
      *canvas_, "Txt_Version",
      {.at = {624, -338}, .text = version, .style = ui::kCaption, .align = Align::Right, .anchor = ui::kBottomRight});
  ui::FillWindow(ui::AddTapArea(*canvas_, "Btn_Start", {}, [this] {
    if (!IsRunning(kGameStart)) GameStart();
  }));
}

void Title_Manager_Cntr::AddLogo() {
  Node& logo = ui::AddGroup(*canvas_, "Logo", {.at = {0, kLogoY}});
  ui::AddGlow(logo, "Glow", {0, 10}, {1200, 300}, ui::kTeal.WithAlpha(0.3f));
  ui::AddImage(logo, "Img_Logo", {.at = {0, 24}, .sprite = "Sprite/Title/Logo"});
  ui::AddImage(logo, "Band",
               {.at = {0, -80}, .size = {440, 40}, .sprite = "Sprite/UI/Kit/Banner", .fit = Fit::Stretch});
  ui::AddText(logo, "Txt_Tagline",
              {.at = {0, -80}, .size = {370, 40}, .key = "Title_Tagline", .style = ui::kOnArt, .color = ui::kTeal});
  tween::LocalMoveY(logo, kLogoY + 8, 2.6f).SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopMode::Yoyo);
}

void Title_Manager_Cntr::Start() {
  shell_.system.BlackOnOff(false, kFadeInSeconds);
  shell_.sound.PlayMusic("Title", kFadeInSeconds);
  if (account_) account_->LogIn();
}

void Title_Manager_Cntr::GameStart() {
  if (leaving_) return;
  Stop(kGameStart);
  if (keys::SERVER_ID().Exists(store())) {
    leaving_ = true;
    canvas_->Hide();
    shell_.sound.CallClipByName("Title_Start");
    shell_.system.FadeToScene("Home");
    return;
  }
  if (account_) account_->LoadFromCloud_Step_2(false);
  if (keys::SERVER_ID().Exists(store())) return;
  shell_.data.MakeServerID();
  prompt_->SetText(shell_.lang.getText("Title_Preparing"));
  Actor::Start(kGameStart, AwaitCloud());
}

Routine Title_Manager_Cntr::AwaitCloud() {
  const double deadline = clock().GameSeconds() + kLongestCloudWaitSeconds;
  co_await Wait(kCloudGraceSeconds);
  while (account_ && account_->IsLoadingFromCloud()) {
    if (clock().GameSeconds() >= deadline) account_->GiveUpLoadingFromCloud();
    co_await Wait(0);
  }
  // A load that failed has said so, and the lobby's fade would take the message with it unread.
  shell_.system.AfterMessageTap([this] { GameStart(); });
}

}  // namespace tormalune
