#include <cstdlib>

#include "battle/battle_fixture.h"
#include "platform/text.h"
#include "platform/translations.h"

namespace tormalune {
namespace {

/// Where the floating texts stand in the window, as drawn.
std::vector<Rect> ShownTexts(BattleGame& game) {
  std::vector<Rect> areas;
  for (const PlacedNode& placed : game.Screen()) {
    const auto* text = dynamic_cast<const Text*>(placed.node);
    if (!text || text->name() != "Text_Damage_Value") continue;
    const Vec2 size = text->Measure();
    const Rect local{-size.x / 2, -size.y / 2, size.x, size.y};
    areas.push_back((game.engine().viewport().CanvasToWindow() * placed.to_canvas).Bounds(local));
  }
  return areas;
}

/// How high the letters of the floating texts are drawn in the window, as their font would have them.
std::vector<float> LetterHeights(BattleGame& game) {
  std::vector<float> heights;
  for (const PlacedNode& placed : game.Screen()) {
    const auto* text = dynamic_cast<const Text*>(placed.node);
    if (!text || text->name() != "Text_Damage_Value") continue;
    const Rect line{0, 0, 1, text->style().size};
    heights.push_back((game.engine().viewport().CanvasToWindow() * placed.to_canvas).Bounds(line).height);
  }
  return heights;
}

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

// Three notices at once on one fighter, and the same long one on each of its neighbours, in the language whose notices
// run longest.
TEST(FloatingTexts, NeverCoverEachOther) {
  BattleGame game;
  game.services().translations.SetLanguage("ru");
  game.Fight();
  for (const FormationPosition slot : kFormationSlots)
    game.Ally(slot).bars.ShowText("Freezing_Reg", ColorKind::Freezing);
  game.Ally().bars.ShowText("Add_118", ColorKind::Bleeding);
  game.Ally().bars.ShowText("Move_Reg", ColorKind::White);
  game.Foe().bars.ShowText("Freezing_Reg", ColorKind::Freezing);
  game.Wait(0.3f);
  if (const char* folder = std::getenv("TORMALUNE_SHOTS")) game.Shot(std::string(folder) + "/floating_texts.png");

  const std::vector<Rect> texts = ShownTexts(game);
  ASSERT_EQ(texts.size(), 6);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) EXPECT_FALSE(Overlap(texts[i], texts[j])) << i << " and " << j;
  }
}

// The longest artifact name of any language shrinks no further than the least size of a text.
TEST(FloatingTexts, StayLargeEnoughToRead) {
  BattleGame game;
  game.services().translations.SetLanguage("ru");
  game.Fight();
  game.Ally().bars.ArtifactDamageValue(ArtifactCode::SkillReFillGem2);
  game.Ally(kMiddle).bars.ShowText("Freezing_Reg", ColorKind::Freezing);
  game.Wait(0.3f);
  const std::vector<float> heights = LetterHeights(game);
  ASSERT_EQ(heights.size(), 2);
  for (const float height : heights) EXPECT_GE(height, 18);
}

}  // namespace
}  // namespace tormalune
