/*
 * Plays small battles through taps, direct casts and waits, and checks what the player then sees
 * and pays: refusals and remarks in balloons, target marks, action points, cool times, the skill
 * menu and the camera's zoom. Most tests build a BattleGame with chosen classes and skill numbers,
 * arrange the fighters, set fields of a unit or slot by hand to reach a rare state, then act and
 * compare. Where a change is animated, the test has to wait before it looks. RemarkLook turns
 * shown nodes into window rects, so that overlaps can be measured instead of judged by eye.
 */
#include "battle/battle_fixture.h"
#include "battle/flow/battle_clock.h"
#include "battle/view/skill_menu.h"
#include "core/keys.h"
#include "platform/camera.h"
#include "platform/translations.h"
#include "shell/speech_bubble.h"

namespace tormalune {
namespace {

using enum SkillCode;

// Calls the regeneration step directly instead of letting the clock run, so a test can name the
// exact tick on which a gauge fills.
void Tick(Unit_Cntr& unit, int ticks) {
  for (int i = 0; i < ticks; ++i) unit.StRegen();
}

TEST(SkillUse, RefusalsAreSpokenInOrderAndAUseIsPaidAndStored) {
  BattleGame game({{UnitClass::Sworder, {1, 3, 10}}});
  Unit_Cntr& unit = game.Ally();
  SkillSlot& slot = unit.skills.Slot(2);
  const auto expect_refusal = [&](int slot_no, std::string_view key) {
    game.TapSkill(unit, slot_no);
    EXPECT_EQ(unit.Find<SpeechBubble>("ChatBubble")->said(), game.services().translations.Get(key));
    EXPECT_FALSE(unit.skills.IsBusy());
  };
  // Everything that can refuse the skill is set up at once and then lifted piece by piece, so each
  // message proves which check comes first: fighters not arranged, no uses left, too few action
  // points, and last a cool time still running.
  slot.Count = 0;
  slot.FillAmount = 0;
  unit.Behavior = 0;
  expect_refusal(2, "Add_113");
  game.Arrange();
  expect_refusal(2, "Add_114");
  slot.Count = 2;
  expect_refusal(2, "Add_116");
  unit.Behavior = 9;
  expect_refusal(2, "Add_115");
  // The third slot holds skill 10, a passive one, which cannot be used by a tap however many
  // points the unit has.
  expect_refusal(3, "Battle_Manager_2");

  slot.FillAmount = 1;
  game.TapSkill(unit, 2);
  EXPECT_EQ(unit.skills.doing().Code, Sworder_BloodSlash);
  EXPECT_EQ(slot.FillAmount, 0);
  // Points and uses are written to the store as soon as the skill starts, not when it ends. Of the
  // 2 uses set above, 1 is left.
  EXPECT_EQ(UnitKeys(1).Behavior().Get(game.store()), 9 - slot.NeedBehavior);
  EXPECT_EQ(UnitKeys(1).SetSkill_Count(2).Get(game.store()), 1);
  game.TapSkill(unit, 1);
  // The unlimited count is a marker and is not counted down by a use.
  EXPECT_EQ(unit.skills.Slot(1).Count, kUnlimitedUses);
  game.Wait(1);
  // The foe has lost 116.6 in all, the damage of the second skill alone, so nothing of the first
  // one landed.
  EXPECT_NEAR(HpLost(game.Foe()), 106 * 1.1f, 0.01f) << "the second skill cuts the first off";
}

// The window rects of a battle's shown objects, and whether a remark leaves every fighter's bars uncovered.
class RemarkLook {
 public:
  explicit RemarkLook(BattleGame& game) : game_(game) {}

  // Fails the test if the node is not on screen, and then returns an empty rect instead of reading
  // past the end. An empty rect overlaps nothing, so that failure is the only sign of the missing
  // node.
  Rect RectOf(Node& node) {
    const auto placed = std::ranges::find(game_.Screen(), &node, &PlacedNode::node);
    EXPECT_NE(placed, game_.Screen().end()) << node.Path();
    return placed == game_.Screen().end() ? Rect{} : game_.WindowRect(*placed);
  }

  /// The plate and the action-point gauge of every fighter on both sides that the balloons cover.
  std::vector<std::string> CoveredBars() {
    std::vector<std::string> covered;
    for (Node* balloon : game_.AllShown("Balloon")) {
      // Body and tail are measured apart, because one rect around both would also take in the
      // empty corners beside the tail. A bar under both is listed twice, which does no harm where
      // the list has to be empty.
      for (const char* part : {"Body", "Tail"}) {
        const Rect drawn = RectOf(*balloon->Find(part));
        for (const BattleSide* side : {&game_.battle().party(), &game_.battle().enemies()}) {
          for (const Unit_Cntr* unit : side->Units()) {
            for (const char* bars : {"MainCanvas/Plate", "MainCanvas/Slider_Behavior"}) {
              const std::string path = unit->name() + "/" + bars;
              if (!drawn.Intersection(RectOf(game_.Shown(path))).IsEmpty()) covered.push_back(path);
            }
          }
        }
      }
    }
    return covered;
  }

 private:
  // Not owned: the game has to outlive this object.
  BattleGame& game_;
};

bool IsSpeaking(const Unit_Cntr& unit) { return unit.Find<SpeechBubble>("ChatBubble")->IsSpeaking(); }

TEST(SkillUse, ARemarkOfAnyLengthLeavesEveryFightersBarsUncoveredAndStaysByItsSpeaker) {
  // One line, a line that wraps, and three lines.
  const char* const kRemarks[] = {"Add_115", "Battle_Manager_2", "ArtifactDesc_AllSkillScroll", "Battle_SkillFacts"};
  for (const char* language : {"en-US", "ru"}) {
    for (const FormationPosition slot : kFormationSlots) {
      for (const char* remark : kRemarks) {
        SCOPED_TRACE(testing::Message() << language << " slot " << static_cast<int>(slot) << " " << remark);
        // A new game for each case, so that no balloon of an earlier remark is still up.
        BattleGame game;
        game.services().translations.SetLanguage(language);
        game.Arrange();
        RemarkLook look(game);
        Unit_Cntr& speaker = game.Ally(slot);
        speaker.look.Say(remark);
        game.Wait(0.5f);  // Until the balloon has popped in.
        // Stops here if no balloon is up, since CoveredBars would then find nothing covered and
        // pass without having tested anything.
        ASSERT_TRUE(IsSpeaking(speaker));
        EXPECT_THAT(look.CoveredBars(), testing::IsEmpty());
        // It still points at its own speaker's head.
        const Rect tail = look.RectOf(game.Shown("Balloon/Tail"));
        const Rect figure = look.RectOf(game.Shown(speaker.name() + "/Btn_Unit"));
        EXPECT_TRUE(figure.Contains(tail.Centre())) << "tail " << tail.Centre().x << "," << tail.Centre().y;
        game.ExpectNothingMissing();
      }
    }
  }
}

TEST(SkillUse, ANewRemarkClosesTheOlderRemarksItWouldCover) {
  BattleGame game;
  game.Arrange();
  RemarkLook look(game);
  // Waits after each remark, so that its balloon has its full size before the next unit speaks or
  // a rect is measured.
  const auto say = [&game](Unit_Cntr& unit) {
    unit.look.Say("Add_115");
    game.Wait(0.5f);
  };

  // The front and the back stand far enough apart to speak at once.
  say(game.Ally(kFront));
  say(game.Ally(kBack));
  EXPECT_TRUE(IsSpeaking(game.Ally(kFront)));
  EXPECT_EQ(game.AllShown("Balloon/Body").size(), 2);
  EXPECT_THAT(look.CoveredBars(), testing::IsEmpty());

  // The middle's balloon would cover both, so they give way to it.
  say(game.Ally(kMiddle));
  EXPECT_FALSE(IsSpeaking(game.Ally(kFront)));
  EXPECT_FALSE(IsSpeaking(game.Ally(kBack)));
  EXPECT_TRUE(IsSpeaking(game.Ally(kMiddle)));
  EXPECT_THAT(look.CoveredBars(), testing::IsEmpty());
}

TEST(SkillUse, ATargetedSkillAsksForItsTargetEveryTime) {
  BattleGame game({{}, {UnitClass::WhiteMage, {8}}, {}});
  // With this artifact the skill can be used twice in a row, so the last tap is not refused for
  // its cool time.
  game.Hold(ArtifactCode::NoSkillCoolRing);
  game.Arrange();
  Unit_Cntr& healer = game.Ally(kMiddle);
  healer.Behavior = 10;
  const int cost = healer.skills.Slot(1).NeedBehavior;

  game.TapSkill(healer, 1);
  EXPECT_TRUE(game.Ally().bars.IsTargetMarked());
  // The healer cannot choose herself: only the others are marked.
  EXPECT_FALSE(healer.bars.IsTargetMarked());
  game.Tap("Btn_SkillCancel");
  EXPECT_FALSE(game.IsShown("Img_Target"));
  // Asking for a target costs nothing. The points are paid when a marked unit is tapped, so
  // cancelling has nothing to give back.
  EXPECT_EQ(healer.Behavior, 10);

  game.TapSkill(healer, 1);
  game.Tap("Unit_3/Btn_Unit");
  EXPECT_EQ(healer.Behavior, 10 - cost);
  EXPECT_FALSE(game.IsShown("Btn_SkillCancel"));
  game.TapSkill(healer, 1);
  // The second use is only waiting for its target, so the cost has been taken once and not twice.
  EXPECT_EQ(healer.Behavior, 10 - cost);
  EXPECT_TRUE(game.Ally(kBack).bars.IsTargetMarked());
}

TEST(SkillUse, AnAimedArtifactTakesOnlyAMarkedUnit) {
  BattleGame game;
  game.run().artifact_aimed = true;
  // The slot given here is the one left without a mark, so unit 1 is no valid target while unit 2
  // is.
  game.battle().TargetMarkOnOff(Side::Player, true, kFront);
  game.Tap("Unit_1/Btn_Unit");
  EXPECT_EQ(game.run().artifact_target, nullptr);
  game.Tap("Unit_2/Btn_Unit");
  EXPECT_EQ(game.run().artifact_target, &game.Ally(kMiddle));
  // While an artifact is aimed, a tap on a fighter chooses a target and does not open its skill
  // menu.
  EXPECT_EQ(game.battle().skill_menu().SkillMenuUnit(), nullptr);
}

TEST(SkillUse, TicksFillTheGaugesAndMaximumStressDrains) {
  BattleGame game({{UnitClass::Sworder, {1, 3}}});
  game.Arrange();
  Unit_Cntr& unit = game.Ally();
  unit.Behavior = 0;
  // A tick is worth 0.2 seconds of cool time, so 5 seconds take 25 ticks: after 24 the slot stands
  // at about 0.96, and the next one fills it.
  unit.skills.Slot(1) = {.CoolTime = 5, .FillAmount = 0};
  // A cool time of 0 must count as ready, without a division by it.
  unit.skills.Slot(2) = {.CoolTime = 0, .FillAmount = 0};
  Tick(unit, 24);
  EXPECT_LT(unit.skills.Slot(1).FillAmount, 1);
  EXPECT_EQ(unit.skills.Slot(2).FillAmount, 1);
  Tick(unit, 1);
  EXPECT_GE(unit.skills.Slot(1).FillAmount, 1);
  Tick(unit, 25);
  EXPECT_EQ(unit.Behavior, 0);

  // From here on the unit is at maximum stress: a tick takes 600 HP and the gauge no longer grows.
  // The first leaves 1000 - 600 = 400. The next would go below zero, but the drain stops at 1 and
  // never kills.
  unit.statuses.Tired(9);
  unit.Stress = 100;
  unit.HP = 1000;
  Tick(unit, 1);
  EXPECT_EQ(unit.Behavior, 1) << "a full gauge still turns into a point";
  EXPECT_FLOAT_EQ(unit.HP, 400);
  Tick(unit, 2);
  EXPECT_EQ(unit.ST, 0);
  EXPECT_EQ(unit.HP, 1);
}

TEST(SkillUse, TheActionPointGaugeGrowsHalfAgainAsFastInSuddenDeath) {
  BattleGame game;
  game.Arrange();
  Unit_Cntr& unit = game.Ally();
  unit.Behavior = 0;
  unit.ST_Regen = 10;
  // A regeneration of 10 adds 20 a tick, so 50 ticks reach the full 1000 exactly.
  Tick(unit, 50);
  EXPECT_FLOAT_EQ(unit.ST, 1000);
  EXPECT_EQ(unit.Behavior, 0) << "the point comes on the tick after the gauge is full";
  Tick(unit, 1);
  EXPECT_EQ(unit.Behavior, 1);
  EXPECT_EQ(unit.ST, 0);

  game.battle().battle_clock().BattleTimeOver_YN = true;
  // Sudden death raises the step from 20 to 30: 33 ticks give 990, just short of full, and the
  // 34th gives 1020. The count starts from the 0 checked above.
  Tick(unit, 33);
  EXPECT_LT(unit.ST, 1000);
  Tick(unit, 1);
  EXPECT_GE(unit.ST, 1000);
}

TEST(SkillUse, BuffsAndPassivesChangeCostsAndUses) {
  BattleGame game({{UnitClass::Sworder, {9}}, {UnitClass::Gunner, {1, 7, 10}}, {UnitClass::Shaman, {5, 6}}});
  const int extra_uses = static_cast<int>(SkillValuesAt(Gunner_BattleMotion, 1).Amount);
  EXPECT_EQ(game.Ally(kMiddle).skills.Slot(1).Count, kUnlimitedUses);
  // The passive in the third slot raises the limited uses of the second, while the unlimited first
  // slot keeps its marker value unchanged.
  EXPECT_EQ(game.Ally(kMiddle).skills.Slot(2).Count, SkillValuesAt(Gunner_ContinueShot, 1).Count + extra_uses);

  const SkillValues plain = SkillValuesAt(Sworder_TripleSlash, 1);
  // A reference, so the checks below read the slot as the buff changes it and changes it back.
  const SkillSlot& slot = game.Ally().skills.Slot(1);
  game.Ally().buffs.AddBuff({.code = Sworder_ComboSword, .level = 5, .duration = 1});
  EXPECT_EQ(slot.NeedBehavior, plain.Need_Behavior - 2);
  EXPECT_FLOAT_EQ(slot.CoolTime, plain.CoolTime / 4);
  game.Wait(1.2f);
  EXPECT_EQ(slot.NeedBehavior, plain.Need_Behavior);
  // Compared exactly: when the buff ends, the plain values have to come back without a rounding
  // error.
  EXPECT_EQ(slot.CoolTime, plain.CoolTime);

  Unit_Cntr& shaman = game.Ally(kBack);
  shaman.buffs.AddBuff({.code = Shaman_FloorBuffRed});
  shaman.buffs.AddBuff({.code = Shaman_FloorBuffBlue});
  // Both floors are laid and one is lifted. Only the lifted one costs points again, so the price
  // follows each floor's own buff.
  shaman.buffs.RemoveBuff(Shaman_FloorBuffRed);
  EXPECT_GT(shaman.skills.Slot(1).NeedBehavior, 0);
  EXPECT_EQ(shaman.skills.Slot(2).NeedBehavior, 0) << "a floor that is still laid is free to lift";
}

TEST(SkillMenu, ShowsTheUnitUntilItFalls) {
  BattleGame game({{}, {UnitClass::Sworder, {3, 10}}});
  game.Arrange();
  Unit_Cntr& unit = game.Ally(kMiddle);
  // The slots array counts from 0 while Slot() and the card names count from 1, so slots[0] is
  // what Skill_1 shows.
  unit.skills.slots[0].CoolTime = 10;
  unit.skills.slots[0].FillAmount = 0.25f;
  unit.skills.slots[0].Count = 0;
  unit.skills.slots[0].MaxCount = 3;
  game.Tap("Unit_2/Btn_Unit");
  game.Wait(0.2f);
  unit.vitals.GetEXP(12);
  // A quarter of the 10 seconds has passed, which leaves 10 * (1 - 0.25) = 7.5.
  EXPECT_EQ(game.TextOf("Skill_1/Card/Img_Skill/Img_CoolTime/Txt_CoolTime"), "7.5");
  EXPECT_EQ(game.TextOf("Skill_1/Card/Img_SkillCount/Txt_Value"), "0/3");
  EXPECT_EQ(game.TextOf("Skill_2/Card/Slider_Behavior/Txt_Value"), "P");
  EXPECT_FALSE(game.IsShown("Skill_3/Card"));
  // The experience was gained after the menu had opened, so the open menu has to keep its text up
  // to date.
  EXPECT_EQ(game.TextOf("Txt_EXP"), "EXP : 12 / 280");
  EXPECT_TRUE(game.IsShown("Unit_2/Cursor"));

  game.battle().Battle_Status = BattleStatus::None;
  unit.fate.Die(nullptr);
  game.Wait(1.5f);
  EXPECT_EQ(game.battle().skill_menu().SkillMenuUnit(), nullptr);
  EXPECT_FALSE(game.IsShown("Screen_UnitSkill"));
}

TEST(SkillMenu, FitsTheLongestNameThatCanBeTyped) {
  BattleGame game;
  game.Arrange();
  game.Ally().unitClass.Name = "龍龍龍龍龍龍龍龍龍龍龍龍龍龍龍";
  game.Tap("Unit_1/Btn_Unit");
  game.Wait(0.2f);
  game.ExpectNothingMissing();
}

TEST(SkillMenu, LosingTheMarksGivesUpAnAimedArtifact) {
  BattleGame game;
  game.Arrange();
  game.Tap("Unit_2/Btn_Unit");
  game.run().artifact_aimed = true;
  game.battle().TargetMarkOnOff(Side::Player, true);
  game.Ally(kMiddle).fate.Die(nullptr);
  game.Wait(0.2f);
  // The marks went with the unit whose menu was open. If the artifact were still aimed, this tap
  // would be taken as a choice of target and no menu would open.
  game.Tap("Unit_1/Btn_Unit");
  game.Wait(0.2f);
  EXPECT_EQ(game.battle().skill_menu().SkillMenuUnit(), &game.Ally());
}

TEST(SkillMenu, DescriptionsPauseABattleAndEverySkillFitsInEveryLanguage) {
  BattleGame game({{UnitClass::Sworder, {1}}});
  game.Arrange();
  Unit_Cntr& unit = game.Ally();
  game.Tap("Unit_1/Btn_Unit");
  game.Wait(0.2f);
  const auto codes = AllOf<SkillCode>();
  for (const std::string_view language : kLanguageCodes) {
    game.services().translations.SetLanguage(language);
    for (std::size_t first = 0; first < codes.size(); first += kSkillSlotCount) {
      // Puts the next page of codes into the slots. The last page wraps round to the first codes
      // so that no slot keeps an old one: with 10 codes and 4 slots it would show 8, 9, 0 and 1.
      for (std::size_t i = first; SkillSlot & slot : unit.skills.slots) {
        slot.Code = codes[i++ % codes.size()];
        slot.APType = SkillValuesAt(slot.Code, 1).APType;
      }
      // The slots were overwritten behind the menu's back, so it has to be told to read them
      // again.
      game.battle().skill_menu().SkillMenuUpdate();
      game.Tap("Btn_SkillDesc");
      ASSERT_EQ(game.clock().time_scale(), 0);
      // Has to run while the window is open. What it notes is reported by ExpectNothingMissing at
      // the end of the test.
      game.NoteClippedTexts();
      game.Back();
      game.Step(2);
      ASSERT_EQ(game.clock().time_scale(), 1);
    }
  }
  game.ExpectNothingMissing();
}

// They only describe, and hold the battle still: a tap beside them closes them, as the cross and the back key do, and
// reaches nothing under them; a tap on them does not.
TEST(SkillMenu, DescriptionsCloseOnATapBesideThemAndNotOnOne) {
  BattleGame game({{UnitClass::Sworder, {1}}, {UnitClass::Archer, {1}}, {UnitClass::WhiteMage, {1}}});
  game.Arrange();
  game.Tap("Unit_1/Btn_Unit");
  game.Wait(0.2f);
  // Remembered to compare with later: a tap that went through the window to another fighter would
  // change the menu's unit.
  Unit_Cntr* const shown = game.battle().skill_menu().SkillMenuUnit();
  // Over the back fighter, left of the window; and on its rows.
  const Vec2 beside{60, 400};
  for (const Vec2 window : {Vec2{1280, 720}, Vec2{2340, 1080}}) {
    game.engine().Resize(window);
    const Vec2 middle = window / 2;
    game.Tap("Btn_SkillDesc");
    for (const Vec2 on : {middle, middle + Vec2{300, 200}, middle - Vec2{400, 0}}) {
      game.TapAt(on);
      game.Step(2);
      EXPECT_TRUE(game.IsShown("Screen_SkillInfo")) << on.x << ", " << on.y;
      EXPECT_EQ(game.clock().time_scale(), 0);
    }
    game.TapAt(window.x > 2000 ? Vec2{300, 400} : beside);
    game.Step(2);
    EXPECT_FALSE(game.IsShown("Screen_SkillInfo")) << window.x;
    EXPECT_EQ(game.clock().time_scale(), 1);
    EXPECT_EQ(game.battle().skill_menu().SkillMenuUnit(), shown) << "the tap reached the fighter beneath";
  }
}

TEST(BattleCamera, ZoomsInForAPlayersSkillAndAlwaysComesBack) {
  BattleGame game({{UnitClass::Sworder, {1, 2}}});
  game.Arrange();
  const Camera& camera = game.scene().camera();
  const float normal = keys::ZoomVolume().Get(game.store());
  EXPECT_NEAR(camera.position.x, 0, 0.1f);
  // A foe's skill must leave the zoom alone, even when it is one that players use as well.
  game.Cast(game.Foe(), Sworder_Slash);
  game.Wait(0.2f);
  EXPECT_EQ(camera.orthographic_size, normal);

  game.Ally().Behavior = 10;
  game.TapSkill(game.Ally(), 1);
  game.Wait(0.2f);
  EXPECT_FLOAT_EQ(camera.orthographic_size, normal - 0.5f);
  game.Wait(0.5f);
  EXPECT_EQ(camera.orthographic_size, normal);

  game.TapSkill(game.Ally(), 2);
  game.Step(2);
  // The stun breaks the skill off after two steps, so the camera has to come back without the
  // skill reaching its normal end.
  game.Ally().statuses.Stun(1);
  game.Wait(0.5f);
  EXPECT_EQ(camera.orthographic_size, normal);
}

}  // namespace
}  // namespace tormalune
