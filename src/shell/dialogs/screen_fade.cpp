/*
 * Fades a veil by its own alpha. A fade begun before the last has ended jumps to its full starting
 * alpha, as Begin resets it.
 */
#include "shell/dialogs/screen_fade.h"

#include "platform/tween.h"
#include "shell/ui/basics.h"

namespace tormalune {

ScreenFade::ScreenFade(Scene& scene, std::string name) : ColorFill(scene, std::move(name)) {
  ui::FillWindow(*this);
  Hide();
}

void ScreenFade::Lower(Color veil, float seconds) {
  Begin(veil, true);
  tween::FadeTo(*this, 1, seconds).RealTime();
}

void ScreenFade::Lift(Color veil, float seconds) {
  Begin(veil, false);
  tween::FadeTo(*this, 0, seconds).RealTime().OnComplete([this] { Hide(); });
}

void ScreenFade::Begin(Color veil, bool lowering) {
  // A Lift cut short must not hide the veil during the new fade.
  tween::Kill(*this);
  color = veil.WithAlpha(lowering ? 0 : 1);
  blocks_taps = lowering;
  Show();
}

}  // namespace tormalune
