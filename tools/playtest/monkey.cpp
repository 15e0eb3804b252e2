#include "playtest/monkey.h"

#include <array>

#include "platform/random.h"
#include "platform/widgets.h"

namespace tormalune {
namespace {

constexpr double kPatienceSeconds = 60;
constexpr int kTriesForAButton = 12;
constexpr std::array<std::string_view, 9> kTexts = {
    "Monkey", "7", "", " ", "a#b*c^d:e", "../x/y", "<color=red>{0}</color>", "가나다あいう漢字Жж", "\xff\xfe\t\n"};

// Differs whenever an object has come into view or left it.
std::size_t Fingerprint(Playtest& game) {
  std::size_t print = 0;
  for (const PlacedNode& placed : game.Screen()) print = print * 31 + std::hash<std::string>()(placed.node->name());
  return print;
}

void TapAnywhere(Playtest& game, Random& chance) {
  const Vec2 window = game.engine().viewport().pixels;
  game.TapAt({chance.Range(0.0f, window.x), chance.Range(0.0f, window.y)});
}

// Most of what is shown may lie under a dialog, so the later tries go to what is on top.
void TapAButton(Playtest& game, Random& chance) {
  std::vector<Node*> buttons;
  for (const PlacedNode& placed : game.Screen()) {
    if (placed.node->IsTappable()) buttons.push_back(placed.node);
  }
  for (int tries = 0; tries < kTriesForAButton && !buttons.empty(); ++tries) {
    const auto picked = buttons.begin() + chance.Range(0, static_cast<int>(buttons.size()));
    if (game.TryTap(**picked)) return;
    buttons.erase(buttons.begin(), picked + 1);
  }
  TapAnywhere(game, chance);
}

}  // namespace

void RunMonkey(Playtest& game, Random& chance, int taps) {
  double answered = game.clock().RealSeconds();
  for (int tap = 0; tap < taps; ++tap) {
    const std::size_t before = Fingerprint(game);
    if (game.scene().focus() && chance.Range(0, 2) == 0) game.Type(chance.Pick(kTexts));
    if (chance.Range(0, 25) == 0) game.Back();
    if (chance.Range(0, 8) == 0) {
      TapAnywhere(game, chance);
    } else {
      TapAButton(game, chance);
    }

    if (Fingerprint(game) != before) answered = game.clock().RealSeconds();
    if (game.clock().RealSeconds() - answered > kPatienceSeconds) {
      throw PlaytestFailure("nothing has answered for a minute in the scene " + game.scene().name());
    }
    // Mostly in a hurry, which is where the faults are, and now and then letting things play out.
    const int most_steps = chance.Range(0, 20) == 0 ? 2 * kStepsPerSecond : kStepsPerSecond / 4;
    game.Step(chance.Range(0, most_steps));
  }
}

}  // namespace tormalune
