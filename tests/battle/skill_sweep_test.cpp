/*
 * Casts the scripted skills of each class from both sides, from every formation slot and on five
 * kinds of battlefield, and checks that each skill ends and strands no effect in the scene.
 * ExpectCleanRun does one such run: it picks a target, lets Prepare upset the field, casts, steps
 * the game until the caster is idle, then waits and searches the node tree. One BattleGame serves
 * all the runs of a class, so it is reloaded and arranged anew before each.
 */
#include "battle/battle_fixture.h"
#include "battle/skills/skill_registry.h"
#include "core/keys.h"
#include "effects/effect_object.h"

namespace tormalune {
namespace {

constexpr int kMostSteps = 600;
/// The longest effect, the orbital laser, has gone by then.
constexpr float kAftermath = 4.1f;

enum class Field {
  Full,
  /// The user stands alone against one foe at the back, and its chosen target has gone.
  Sparse,
  /// The target falls as the skill begins, and any hit fells a foe.
  Dying,
  /// The user's first weapon hit is parried, and the counter blow fells it.
  Thorny,
  /// The user falls the moment the skill has ended, with its second stage still to come.
  Doomed,
};

std::vector<SkillCode> ScriptedSkillsOf(UnitClass unit_class) {
  std::vector<SkillCode> codes;
  for (const SkillCode code : AllOf<SkillCode>()) {
    // The name must begin with the class and an underscore, so Sworder takes Sworder_Slash but not
    // ShieldSworder_ReturnDamage.
    if (FindSkillScript(code) && EnumText(code).starts_with(ToString(unit_class) + "_")) codes.push_back(code);
  }
  return codes;
}

void TakeOffField(Unit_Cntr& unit) {
  if (unit.IsPlayer()) {
    unit.allies().Vacate(unit);
    unit.Destroy();
  } else {
    unit.battle().enemy_manager().UnCallEnemy(unit);
  }
}

void Prepare(Field field, Unit_Cntr& user) {
  for (Unit_Cntr* ally : user.allies().Units()) {
    if (field == Field::Sparse && ally != &user) TakeOffField(*ally);
  }
  for (Unit_Cntr* foe : user.foes().Units()) {
    if (field == Field::Dying) foe->HP = 1;
    if (field == Field::Thorny) {
      foe->buffs.AddBuff({.code = Boon::WeaponDefence});
      foe->buffs.AddBuff({.code = SkillCode::ShieldSworder_ReturnDamage, .level = 10});
      // With a single hit point left, even the weakest returned blow fells the user.
      user.HP = 1;
    }
    if (field == Field::Sparse && foe->Position != kBack) TakeOffField(*foe);
  }
}

// Walks the tree depth first and stops at an effect, so effects nested in another are not listed.
// Pooled ones are kept for reuse and do not count as stranded.
void CollectPlayingEffects(const Node& node, std::vector<std::string>& names) {
  if (const auto* effect = dynamic_cast<const EffectObject*>(&node)) {
    if (!effect->pooled) names.push_back(effect->name());
    return;
  }
  for (const auto& child : node.children()) CollectPlayingEffects(*child, names);
}

void ExpectCleanRun(BattleGame& game, SkillCode code, Unit_Cntr& caster, Field field) {
  const Ref<Unit_Cntr> user(caster);
  const bool helps = SkillValuesAt(code, 1).Area == SkillArea::Ally;
  // Chosen before Prepare runs, so that under Sparse the skill is cast at a unit that has just
  // been taken away. A middle caster aims at the front, the others at the middle, so nobody
  // targets itself.
  const Ref<Unit_Cntr> target(
      (helps ? caster.allies() : caster.foes()).At(caster.Position == kMiddle ? kFront : kMiddle));
  Prepare(field, caster);
  game.Cast(caster, code, 3, target.get());
  if (field == Field::Dying) target->fate.Die(nullptr);

  // The user may fall while its skill runs, as under Thorny, so the reference is tested before it
  // is followed.
  const auto busy = [&] { return user && user->skills.IsBusy(); };
  for (int step = 0; step < kMostSteps && busy(); ++step) game.Step();
  EXPECT_FALSE(busy());
  EXPECT_FALSE(game.battle().EnemyTeamAttackUnit);
  if (field == Field::Doomed) user->fate.Die(nullptr);

  game.Wait(kAftermath);
  // Lasting buffs are lifted before the search, so that what they still show is not taken for a
  // leftover.
  for (const Side side : {Side::Player, Side::Enemy}) {
    for (Unit_Cntr* unit : game.battle().side(side).Units()) unit->buffs.RemoveBuffAll();
  }
  std::vector<std::string> stranded;
  CollectPlayingEffects(game.scene().world(), stranded);
  EXPECT_THAT(stranded, ::testing::IsEmpty());
}

TEST(SkillRegistry, HasAScriptForEveryActiveSkill) {
  int scripts = 0;
  for (const SkillCode code : AllOf<SkillCode>()) {
    scripts += FindSkillScript(code) ? 1 : 0;
    EXPECT_TRUE(FindSkillScript(code) || SkillValuesAt(code, 1).APType == SkillKind::Passive) << ToString(code);
  }
  // The loop lets a passive skill go without a script, so only this exact total notices when a
  // passive one loses its own.
  EXPECT_EQ(scripts, 98);
}

class SkillSweepSoak : public ::testing::TestWithParam<UnitClass> {};

TEST_P(SkillSweepSoak, EverySkillEndsAndLeavesNothingBehind) {
  const TestLine line(kPartySize, {GetParam()});
  BattleGame game(line);
  for (const SkillCode code : ScriptedSkillsOf(GetParam())) {
    for (const Side side : {Side::Player, Side::Enemy}) {
      for (const FormationPosition slot : kFormationSlots) {
        for (const Field field : {Field::Full, Field::Sparse, Field::Dying, Field::Thorny, Field::Doomed}) {
          SCOPED_TRACE(::testing::Message() << ToString(code) << ", side " << static_cast<int>(side) << ", slot "
                                            << static_cast<int>(slot) << ", field " << static_cast<int>(field));
          // Must come before Reload, or the stage data stored by the last run would still be there
          // to read.
          keys::StageData_MapDetail().Delete(game.store());
          game.Reload();
          game.Arrange(line);
          ExpectCleanRun(game, code, *game.battle().side(side).At(slot), field);
        }
      }
    }
  }
  game.ExpectNothingMissing();
}

INSTANTIATE_TEST_SUITE_P(Classes, SkillSweepSoak, ::testing::ValuesIn(AllOf<UnitClass>()),
                         [](const auto& test) { return ToString(test.param); });

}  // namespace
}  // namespace tormalune
