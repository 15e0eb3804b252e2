/*
 * Plays skills from both sides of a battle and checks their damage, hit counts, buffs and the
 * number of steps for which they keep the user busy. SkillField does the staging: Play casts and
 * steps the game until the user is free, and a wait of kAftermath then lets second stages finish.
 * The parameterised tests run once for the party and once for the enemy, and those that need clean
 * losses or hit counts call Renew before each case. The plain tests after them follow interplays
 * of buffs, skill slots and artifacts, often letting state carry over from one cast to the next.
 */
#include <array>

#include "appearance/figure.h"
#include "battle/battle_fixture.h"
#include "core/keys.h"

namespace tormalune {
namespace {

using enum SkillCode;
using ::testing::FloatNear;
using ::testing::Pointwise;

constexpr Side kParty = Side::Player;
constexpr Side kEnemy = Side::Enemy;
/// Long enough for any second stage to run out.
constexpr float kAftermath = 2.5f;

using PerSlot = std::array<float, kPartySize>;

/// Three plain units a side, with 100 damage each.
class SkillField : public BattleGame {
 public:
  // Arrange runs in the constructor, so a test can cast at once. A shorter line, such as a lone
  // Gunner, leaves party slots empty.
  explicit SkillField(const TestLine& party = {{}, {}, {}}) : BattleGame(party) { Arrange(); }

  // Puts the battle back to its start between the cases of a table. The saved map detail goes
  // before the reload, so that the reload cannot pick up the last case's, and the sound history
  // goes last, so that Hits counts from zero. Tests fetch their units, and make them immune, again
  // after this call.
  void Renew() {
    keys::StageData_MapDetail().Delete(store());
    Reload();
    Arrange();
    audio().ClearHistory();
  }

  // The slot must be filled, since its unit is dereferenced unchecked. Losses and Holders read all
  // three slots, so they need a side with three units.
  Unit_Cntr& At(Side side, FormationPosition slot) const { return *battle().side(side).At(slot); }

  /// Keeps ailments and pushes from blurring the damage that a side takes.
  void MakeImmune(Side side) const {
    // Raises each resistance by 200 on the unit's class stats, then has the buffs checked again
    // after the change. Without this, a shock laid by an early hit would raise the later ones and
    // spoil the round numbers in the tables.
    for (Unit_Cntr* unit : battle().side(side).Units()) {
      for (const Stat resistance : kResistances) unit->unitClass.AddStat(resistance, 200);
      unit->buffs.CheckBuff();
    }
  }

  /// Casts a skill and answers the steps for which it keeps its user busy.
  int Play(Unit_Cntr& user, SkillCode code, int level = 1, Unit_Cntr* target = nullptr) {
    Cast(user, code, level, target);
    return Finish(user);
  }
  // Counts steps until the user is free. The limit of 1000 lies far above the longest expected
  // skill, 423 steps, so a skill that never ends fails the comparison instead of hanging the test.
  int Finish(const Unit_Cntr& user) {
    int steps = 0;
    for (; user.skills.IsBusy() && steps < 1000; ++steps) Step();
    return steps;
  }

  PerSlot Losses(Side side) const {
    return {HpLost(At(side, kFront)), HpLost(At(side, kMiddle)), HpLost(At(side, kBack))};
  }
  // Counts hits by the sound they play, over both sides and all foes together, since the history
  // was last cleared.
  int Hits() const { return audio().TimesPlayed("Sound/Effect/Sword_Hurt"); }

  /// The slots whose units hold the buff, as in "F.B".
  std::string Holders(Side side, BuffCode code) const {
    // Starts with all three letters and blanks those without the buff. The slot's enum value is
    // the index, so front, middle and back must stay 0, 1 and 2.
    std::string slots = "FMB";
    for (const FormationPosition slot : kFormationSlots) {
      if (!At(side, slot).HasBuff(code)) slots[static_cast<std::size_t>(slot)] = '.';
    }
    return slots;
  }
};

// Compares slot by slot within 0.5 HP, which absorbs the rounding of many small float hits but
// still shows a missing one.
auto Are(const PerSlot& losses) { return Pointwise(FloatNear(0.5f), losses); }

std::string Label(SkillCode code, Side side) {
  return ToString(code) + (side == kParty ? " of the party" : " of an enemy");
}

// One row of the damage table: a cast of a skill at a level from a slot, and what the other side
// must have suffered once its second stage is over.
struct AttackCase {
  SkillCode code;
  int level;
  // The slot can decide both reach and strength: ThunderBreak at level 2 deals 300 to one foe from
  // the front, 350 to each of two from the middle and 400 to each of three from the back.
  FormationPosition from;
  PerSlot damage;
  // Summed over all foes: the 30 of Cyclone are ten on each of three foes, at 45 HP a hit for
  // level 5.
  int hits;
  // Steps until the user is free again, not until the last damage. Skills with a second stage may
  // go on hitting after it.
  int steps;
  /// Left out, the case holds for both sides.
  std::optional<Side> only = std::nullopt;
};

// clang-format off
constexpr AttackCase kAttacks[] = {
    {ShieldSworder_Slash,       5, kBack,   {150, 0, 0},         1,  19},
    {ShieldSworder_ShieldStun,  2, kFront,  {180, 0, 0},         1,  19, kParty},
    {ShieldSworder_ShieldStun,  2, kFront,  {130, 0, 0},         1,  19, kEnemy},
    {ShieldSworder_ShockWave,   2, kFront,  {240, 0, 0},         1,  40},
    {ShieldSworder_ShockWave,   2, kBack,   {340, 0, 0},         1,  40},
    {ShieldSworder_RoateShield, 1, kFront,  {0, 0, 0},           0,  331},

    {GreatSworder_Slash,        2, kMiddle, {180, 0, 0},         1,  19},
    {GreatSworder_SlashDown,    2, kBack,   {250, 0, 0},         6,  75},
    {GreatSworder_Cyclone,      5, kBack,   {450, 450, 450},     30, 43},
    {GreatSworder_Combo,        2, kFront,  {400, 0, 0},         7,  61},
    {GreatSworder_ShieldBreak,  1, kFront,  {120, 0, 0},         1,  35},
    {GreatSworder_ShieldBreak,  1, kBack,   {320, 0, 0},         1,  35},
    {GreatSworder_EarthQuake,   4, kMiddle, {210, 210, 210},     3,  34},

    {BlackMage_BloodBomb,       5, kBack,   {300, 300, 300},     30, 37},
    {BlackMage_PoisonSpit,      5, kBack,   {0, 0, 0},           0,  25},
    {BlackMage_ManyPoison,      5, kBack,   {0, 0, 0},           0,  43},
    {BlackMage_BloodSpear,      2, kBack,   {300, 300, 300},     15, 67},
    {BlackMage_PoisonSnake,     2, kBack,   {0, 0, 0},           0,  43},

    {Archer_ShotArrow,          3, kBack,   {130, 0, 0},         1,  19},
    {Archer_Shot5Arrow,         5, kBack,   {450, 0, 0},         5,  65},
    {Archer_IceArrow,           3, kBack,   {130, 0, 0},         1,  16},
    {Archer_BloodArrow,         3, kBack,   {130, 0, 0},         1,  16},
    {Archer_FireArrow,          3, kBack,   {130, 0, 0},         1,  16},

    {Gunner_GunShot1,           4, kBack,   {140, 0, 0},         1,  44, kParty},
    {Gunner_GunShot1,           4, kBack,   {140, 0, 0},         1,  62, kEnemy},
    {Gunner_GunShot3,           4, kBack,   {420, 0, 0},         3,  63, kParty},
    {Gunner_GunShot3,           4, kBack,   {420, 0, 0},         3,  99, kEnemy},
    {Gunner_BloodGasShot,       4, kBack,   {140, 0, 0},         1,  62},
    {Gunner_IceGasShot,         4, kBack,   {140, 0, 0},         1,  62},
    {Gunner_ContinueShot,       10, kBack,  {1800, 0, 0},        30, 423},

    {Shaman_ElecBall,           10, kBack,  {300, 300, 300},     30, 43},
    {Shaman_Orbital,            2, kBack,   {600, 600, 600},     30, 43},
    {Shaman_Flame,              5, kFront,  {300, 300, 300},     15, 55},
    {Shaman_Flame,              5, kMiddle, {300, 300, 0},       10, 55},
    {Shaman_IceFlame,           10, kBack,  {300, 0, 0},         5,  55},
    {Shaman_Slash,              5, kBack,   {150, 0, 0},         1,  19},
    {WhiteMage_Slash,           5, kBack,   {150, 0, 0},         1,  19},

    {Thief_Sting,               4, kMiddle, {140, 0, 0},         1,  19, kParty},
    {Thief_Sting,               4, kMiddle, {70, 0, 0},          1,  19, kEnemy},
    {Thief_BleedingSting,       4, kMiddle, {140, 0, 0},         1,  19},
    {Thief_StingCombo,          2, kBack,   {300, 0, 0},         5,  55, kParty},
    {Thief_StingCombo,          2, kBack,   {300, 0, 0},         5,  51, kEnemy},

    {Spearer_Sting,             2, kBack,   {180, 0, 0},         1,  37},
    {Spearer_BleedingSting,     2, kBack,   {240, 0, 0},         1,  37},
    {Spearer_ScrewSting,        5, kBack,   {450, 450, 0},       10, 52},
    {Spearer_MagicSpear,        2, kBack,   {600, 600, 600},     15, 103},
    {Spearer_StingCombo,        5, kBack,   {600, 300, 0},       7,  98},
    {Spearer_DieSpear,          1, kBack,   {550, 550, 550},     3,  60},
    {Spearer_BigSlash_Fire,     3, kBack,   {260, 260, 260},     3,  19},

    {Axer_Slash,                2, kBack,   {180, 0, 0},         1,  19},
    {Axer_SlashDown,            1, kBack,   {230, 0, 0},         3,  45},
    {Axer_ThunderBreak,         2, kFront,  {300, 0, 0},         1,  35},
    {Axer_ThunderBreak,         2, kMiddle, {350, 350, 0},       2,  36},
    {Axer_ThunderBreak,         2, kBack,   {400, 400, 400},     3,  36},
    {Axer_EarthQuake,           3, kBack,   {130, 130, 130},     3,  46},

    {Hammerer_Slash,            3, kBack,   {130, 0, 0},         1,  19},
    {Hammerer_Push,             3, kBack,   {260, 0, 0},         1,  37},
    {Hammerer_Combo,            3, kBack,   {460, 0, 0},         7,  73, kParty},
    {Hammerer_Combo,            3, kBack,   {280, 0, 0},         4,  46, kEnemy},
    {Hammerer_WeaponBreak,      3, kBack,   {260, 0, 0},         1,  40},
    {Hammerer_LastAttack,       2, kBack,   {600, 0, 0},         1,  55},
};
// clang-format on

class SkillScriptsOf : public ::testing::TestWithParam<Side> {
 protected:
  // Must be declared before other_, which is derived from it, because members are initialised in
  // order of declaration.
  const Side own_ = GetParam();
  const Side other_ = Opposite(own_);
  SkillField game_;
};

// Runs each TEST_P twice, with own_ as the party and then as the enemy. Each run builds its own
// fixture, so nothing passes from one side to the other.
INSTANTIATE_TEST_SUITE_P(BothSides, SkillScriptsOf, ::testing::Values(kParty, kEnemy));

TEST_P(SkillScriptsOf, DealTheirDamageInTheirTime) {
  for (const AttackCase& c : kAttacks) {
    // An empty optional equals neither side, so a row without a side runs in both passes. A row
    // marked for one side is skipped in the other's pass.
    if (c.only == other_) continue;
    SCOPED_TRACE(Label(c.code, own_));
    game_.Renew();
    game_.MakeImmune(other_);
    EXPECT_EQ(game_.Play(game_.At(own_, c.from), c.code, c.level), c.steps);
    // The step count is taken before this wait and the losses after it, so that the busy time and
    // the full damage can be checked from the same cast.
    game_.Wait(kAftermath);
    EXPECT_THAT(game_.Losses(other_), Are(c.damage));
    EXPECT_EQ(game_.Hits(), c.hits);
  }
}

// One row of the buff table. The two strings are in the form that Holders returns, so a row also
// states which units must stay without the buff.
struct BuffCase {
  SkillCode code;
  FormationPosition from;
  /// Who holds the buff afterwards. A chosen target stands at the back.
  const char* allies;
  const char* foes;
  int steps;
  /// Left out, the skill's own.
  BuffCode buff = {};
};

// clang-format off
constexpr BuffCase kBuffs[] = {
    {ShieldSworder_ProtectShield, kFront,  "FMB", "...", 39},
    {ShieldSworder_InvinShield,   kFront,  "FMB", "...", 39},
    {GreatSworder_SelfATKUp,      kMiddle, ".M.", "...", 39},
    {GreatSworder_OverPower,      kMiddle, ".M.", "...", 39},
    {GreatSworder_LastPower,      kMiddle, ".M.", "...", 39, UnitStatus::Tired},
    {GreatSworder_ShieldBreak,    kFront,  "...", "F..", 35},
    {BlackMage_DemonContract,     kBack,   "..B", "...", 25},
    {BlackMage_PoisonSpit,        kBack,   "...", "F..", 25, UnitStatus::Poison},
    {BlackMage_ManyPoison,        kBack,   "...", "FMB", 43, UnitStatus::Poison},
    {BlackMage_BloodSpear,        kBack,   "...", "FMB", 67, UnitStatus::Bleeding},
    {BlackMage_HeartBreak,        kBack,   "...", "..B", 85},
    {Archer_SelfSPDUp,            kBack,   "..B", "...", 46},
    {Archer_TargetArrow,          kBack,   "...", "..B", 49},
    {Archer_MultyArrow,           kBack,   "..B", "...", 39},
    {Gunner_BloodGasShot,         kBack,   "...", "F..", 62},
    {Gunner_IceGasShot,           kBack,   "...", "F..", 62},
    {Gunner_AllCriticalUp,        kBack,   "FMB", "...", 39},
    {Shaman_Orbital,              kBack,   "...", "FMB", 43, UnitStatus::Elec},
    {Shaman_FloorBuffRed,         kFront,  "F..", "...", 52},
    {Shaman_FloorBuffBlue,        kFront,  "F..", "...", 52},
    {Shaman_FloorBuffGreen,       kFront,  "F..", "...", 52},
    {WhiteMage_AngelContract,     kFront,  "F..", "...", 25},
    {WhiteMage_OneRegenEnergy,    kFront,  "..B", "...", 31},
    {WhiteMage_AllRegenEnergy,    kFront,  "FMB", "...", 31},
    {Thief_PoisonWeapon,          kFront,  "F..", "...", 6},
    {Thief_TargetDagger,          kFront,  "...", "..B", 49},
    {Axer_Immortality,            kFront,  "FM.", "...", 37},
    {Axer_Immortality,            kMiddle, "FMB", "...", 37},
    {Axer_RageBomb,               kMiddle, ".M.", "...", 38},
    {Axer_AllRageBomb,            kBack,   ".MB", "...", 38},
    {Hammerer_ElecWeapon,         kFront,  "F..", "...", 6},
    {Hammerer_WeaponBreak,        kFront,  "...", "F..", 40},
};
// clang-format on

TEST_P(SkillScriptsOf, LayTheirBuffs) {
  for (const BuffCase& c : kBuffs) {
    SCOPED_TRACE(Label(c.code, own_));
    game_.Renew();
    // A skill aimed at an ally gets the back unit of the user's own side, and the rest get the
    // back foe. The target is passed for each row, even where the skill picks its own, as with
    // PoisonSpit, which still poisons the front foe.
    Unit_Cntr& target = game_.At(SkillValuesAt(c.code, 1).Area == SkillArea::Ally ? own_ : other_, kBack);
    // The other side is not made immune here, unlike in the damage test, because rows such as
    // Poison and Bleeding need the ailment to take hold.
    EXPECT_EQ(game_.Play(game_.At(own_, c.from), c.code, 10, &target), c.steps);
    game_.Wait(kAftermath);
    // Rows that name no buff expect one with the skill's own code. The others name an ailment or
    // an after-effect, such as Tired for LastPower.
    const BuffCode buff = c.buff.empty() ? c.code : c.buff;
    EXPECT_EQ(game_.Holders(own_, buff), c.allies);
    EXPECT_EQ(game_.Holders(other_, buff), c.foes);
  }
}

// These three spells go to the party whichever side casts them, so in the enemy's pass the foe's
// front unit blesses its opponents and its own side stays without. The casts follow each other
// without Renew, and the bleeding is checked once, after the last.
TEST_P(SkillScriptsOf, BlessThePartyAloneWithThreeSpells) {
  for (const SkillCode code : {ShieldSworder_CrystalShield, WhiteMage_AllRegUp, Shaman_BloodLust}) {
    SCOPED_TRACE(Label(code, own_));
    game_.Play(game_.At(own_, kFront), code);
    game_.Wait(1);
    EXPECT_EQ(game_.Holders(kParty, code), "FMB");
    EXPECT_EQ(game_.Holders(kEnemy, code), "...");
  }
  EXPECT_EQ(game_.Holders(kParty, UnitStatus::Bleeding), "FMB");
}

// Moves the user back in mid-skill and checks that foes now out of reach take nothing more. Flame
// shows it best: at level 5 a hit takes 60, and three hits are one round on all three foes. After
// the move the back foe stays at 60, while the front two go on to five hits, or 300 each.
TEST_P(SkillScriptsOf, StopHittingOutOfReach) {
  const struct {
    SkillCode code;
    int pushed_after_hits;
    PerSlot damage;
  } cases[] = {
      {GreatSworder_SlashDown, 2, {130, 0, 0}}, {GreatSworder_Combo, 2, {150, 0, 0}},
      {Axer_SlashDown, 1, {150, 0, 0}},         {Hammerer_Combo, 2, {160, 0, 0}},
      {Thief_StingCombo, 2, {150, 0, 0}},       {Spearer_ScrewSting, 2, {180, 90, 0}},
      {Spearer_StingCombo, 1, {360, 0, 0}},     {Shaman_Flame, 3, {300, 300, 60}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Label(c.code, own_));
    game_.Renew();
    game_.MakeImmune(other_);
    Unit_Cntr& user = game_.At(own_, kFront);
    game_.Cast(user, c.code, 5);
    while (user.skills.IsBusy() && game_.Hits() < c.pushed_after_hits) game_.Step();
    // Comes straight after the step that brought the awaited hit, so the number of hits before the
    // move is fixed by the case and not by a time.
    user.Move(MoveDirection::Back);
    game_.Wait(kAftermath);
    EXPECT_THAT(game_.Losses(other_), Are(c.damage));
  }
}

// The foes beside the middle one serve as the yardstick. With a passive, the afflicted foe takes
// 1.3 times as much, as in 165 against 214.5, but MagicSpear gains nothing from AttackWound and
// stays at 550. BloodBomb doubles 220 to 440 and uses up the bleeding, and PoisonSnake harms only
// the poisoned foe.
TEST_P(SkillScriptsOf, PreyOnAilments) {
  // The middle foe has the ailment, but with no icon to count it down or to drain its HP.
  const struct {
    SkillCode code;
    SkillCode passive;
    UnitStatus ailment;
    PerSlot damage;
    bool consumed;
  } cases[] = {
      {GreatSworder_EarthQuake, GreatSworder_FindStun, UnitStatus::Stun, {165, 214.5f, 165}, false},
      {GreatSworder_Cyclone, GreatSworder_FindStun, UnitStatus::Stun, {330, 429, 330}, false},
      {Spearer_DieSpear, Spearer_AttackWound, UnitStatus::Bleeding, {550, 715, 550}, false},
      {Spearer_MagicSpear, Spearer_AttackWound, UnitStatus::Bleeding, {550, 550, 550}, false},
      {BlackMage_BloodBomb, None, UnitStatus::Bleeding, {220, 440, 220}, true},
      {BlackMage_PoisonSnake, None, UnitStatus::Poison, {0, 275, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Label(c.code, own_));
    game_.Renew();
    game_.MakeImmune(other_);
    Unit_Cntr& user = game_.At(own_, kFront);
    user.buffs.AddBuff({.code = c.passive, .level = 10});
    // Goes straight into the held buffs, past the resistances that MakeImmune has just raised and
    // past whatever else AddBuff would set up.
    game_.At(other_, kMiddle).held_buffs.push_back({.code = c.ailment});
    game_.Play(user, c.code);
    game_.Wait(kAftermath);
    EXPECT_THAT(game_.Losses(other_), Are(c.damage));
    // Holders also proves that the skill's own ailment did not spread: MagicSpear must leave the
    // middle foe as the only one bleeding.
    EXPECT_EQ(game_.Holders(other_, c.ailment), c.consumed ? "..." : ".M.");
  }
}

// Lays four red curses on one unit. At level 7 the cleansing of all leaves one of them on a party
// member but none on an enemy, so the two sides reckon it differently. The single cleansing must
// then clear what is left, and the unit must have outlived its HeartBreak.
TEST_P(SkillScriptsOf, CleanseByAmountOrByLevel) {
  Unit_Cntr& ally = game_.At(own_, kBack);
  for (const SkillCode curse : {Archer_TargetArrow, Thief_TargetDagger, Hammerer_WeaponBreak, BlackMage_HeartBreak}) {
    ally.buffs.AddBuff({.code = curse, .duration = 20, .color = BuffColor::Red});
  }
  game_.Play(game_.At(own_, kFront), WhiteMage_AllCleaning, 7);
  EXPECT_EQ(ally.held_buffs.size(), own_ == kParty ? 1 : 0);
  game_.Play(game_.At(own_, kFront), WhiteMage_OneCleaning, 1, &ally);
  EXPECT_TRUE(ally.held_buffs.empty());
  EXPECT_FALSE(ally.Die_Status);
}

TEST_P(SkillScriptsOf, ThrowTheirEffectsAtTheOtherSide) {
  const std::pair<SkillCode, const char*> cases[] = {
      {GreatSworder_EarthQuake, "Ani_EarthQuake"},
      {GreatSworder_Cyclone, "Ani_Cyclone"},
      {BlackMage_BloodSpear, "Ani_BloodSpear"},
      {Shaman_Orbital, "Ani_Orbital"},
      {Spearer_DieSpear, "Ani_DieSpear"},
      {Archer_IceArrow, "Ani_Hit_5"},
      {Axer_ThunderBreak, "Ani_Laser"},
      {Shaman_Flame, "Ani_RedFlame"},
  };
  for (const auto& [code, effect] : cases) {
    SCOPED_TRACE(Label(code, own_));
    // There is no Renew here, so the wait gives the effects and second stages of the case before
    // time to go, and the search does not find an old node.
    game_.Wait(4);
    Unit_Cntr& user = game_.At(own_, kFront);
    game_.Cast(user, code);
    while (user.skills.IsBusy() && !game_.IsShown(effect)) game_.Step();
    // Multiplying by the facing folds both sides into one check: the effect's x must have the same
    // sign as the direction in which the user looks.
    EXPECT_GT(game_.Shown(effect).WorldPosition().x * user.look.facing(), 0);
  }
}

// Casts each skill at level 1 with a sure critical in hand. A slash of 110 becomes 165, and
// Cyclone goes from 330 to 495, both times 1.5. ShotArrow and Hammerer_Slash stay at 110, so they
// must not make use of the critical.
TEST(SkillScripts, PassASureCriticalOnlyToSomeHits) {
  const std::pair<SkillCode, float> cases[] = {
      {ShieldSworder_Slash, 165}, {ShieldSworder_ShieldStun, 165}, {GreatSworder_Cyclone, 495},
      {Archer_ShotArrow, 110},    {Shaman_ElecBall, 247.5f},       {Hammerer_Slash, 110},
  };
  SkillField game;
  for (const auto& [code, damage] : cases) {
    SCOPED_TRACE(ToString(code));
    game.Renew();
    game.MakeImmune(kEnemy);
    game.Ally().buffs.AddBuff({.code = Sworder_NextCritical, .amount = 1});
    game.Play(game.Ally(), code);
    game.Wait(kAftermath);
    EXPECT_NEAR(HpLost(game.Foe()), damage, 0.5f);
  }
}

// Starts two other skills while the pulses of Orbital may still be running, and expects their
// damage unchanged. The foes are left open to shock on purpose: at level 2 a pulse takes 60, then
// 72 once they are shocked, so 60 + 9 * 72 = 708.
TEST(SkillScripts, KeepASecondStageTrueToItsOwnSkill) {
  SkillField game;
  game.Play(game.Ally(kBack), Shaman_Orbital, 2);
  game.Play(game.Ally(kBack), Thief_FireWeapon);
  game.Cast(game.Ally(kBack), ShieldSworder_RoateShield);
  game.Wait(kAftermath);
  // The first pulse shocks, and the other nine are a fifth harder for it.
  EXPECT_THAT(game.Losses(kEnemy), Are({708, 708, 708}));
}

TEST(SkillScripts, WidenAnArchersVolley) {
  SkillField game;
  game.Ally().buffs.AddBuff({.code = Archer_MultyArrow});
  game.Play(game.Ally(), Archer_ShotArrow);
  EXPECT_THAT(game.Losses(kEnemy), Are({110, 110, 0}));

  // Losses add up from here on, as the field is not renewed. The second shot reaches all three
  // foes, one more than with the buff alone. The foe's shot then hits a single unit, so the
  // artifact must serve the party only.
  game.Hold(ArtifactCode::ShadowArrow);
  game.Play(game.Ally(), Archer_ShotArrow);
  EXPECT_THAT(game.Losses(kEnemy), Are({220, 220, 110}));
  game.Play(game.Foe(), Archer_ShotArrow);
  EXPECT_THAT(game.Losses(kParty), Are({110, 0, 0}));
}

TEST(SkillScripts, SprayUpToTheLastLivingFoeAndWowWithTheTenthBullet) {
  SkillField game;
  // With the back foe gone, the bullets have only the front and middle foes to land on, and the
  // back slot is not read again.
  game.battle().enemy_manager().UnCallEnemy(game.Foe(kBack));
  game.Ally().buffs.AddBuff({.code = Gunner_WowShot, .level = 5});
  EXPECT_EQ(game.Play(game.Ally(), Gunner_GunShot10, 10), 82);
  EXPECT_GT(HpLost(game.Foe(kFront)), 0);
  EXPECT_GT(HpLost(game.Foe(kMiddle)), 0);
  // Only the sum is checked, since the split between the two foes is left open. Nine bullets take
  // 100 each and the tenth 250 * 1.5 = 375, together 1275.
  EXPECT_NEAR(HpLost(game.Foe(kFront)) + HpLost(game.Foe(kMiddle)), 9 * 100 + 250 * 1.5f, 0.5f);
  EXPECT_EQ(game.Ally().FindBuff(Gunner_WowShot)->Count, 0);
}

// The buff table shows both shots laying their buff on a front foe that survives. Here the foe has
// 1 HP and dies of the shot, so neither the buff nor the gas effect may appear on it.
TEST(SkillScripts, GasNoFoeThatTheShotKilled) {
  const struct {
    SkillCode code;
    std::string_view gas;
  } cases[] = {{Gunner_BloodGasShot, "Ani_BloodShot"}, {Gunner_IceGasShot, "Ani_IceShot"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToString(c.code));
    SkillField game;
    Unit_Cntr& front = game.Foe();
    front.HP = 1;
    game.Play(game.Ally(kBack), c.code, 10);
    EXPECT_TRUE(front.Die_Status);
    EXPECT_FALSE(front.HasBuff(c.code));
    EXPECT_FALSE(front.look.HasEffect(c.gas));
  }
}

TEST(SkillScripts, ReloadUpToTheSlotsOwnCapAndStoreIt) {
  SkillField game({{UnitClass::Gunner, {7, 8, 10}}});
  SkillSlot& burst = game.Ally().skills.Slot(1);
  // The cap of this slot is one above the Count in the skill's table at level 1, so a reload that
  // used the table's value would stop one short.
  const int cap = SkillValuesAt(Gunner_ContinueShot, 1).Count + 1;
  // One below the cap, so the first reload fills the slot and the second has no room left. The
  // save below brings the store in line, and both reloads must leave the cap in the slot and in
  // the store.
  burst.Count = cap - 1;
  game.Ally().SaveUnitStageStatus(StageValue::SkillCounts);
  for (int reload = 0; reload < 2; ++reload) {
    game.Play(game.Ally(), Gunner_ReadyContinueShot);
    EXPECT_EQ(burst.Count, cap);
    EXPECT_EQ(UnitKeys(1).SetSkill_Count(1).Get(game.store()), cap);
  }
}

TEST(SkillScripts, LiftEveryFloorForNothing) {
  SkillField game({{UnitClass::Shaman, {5, 6}}});
  Unit_Cntr& shaman = game.Ally();
  const int uses = shaman.skills.Slot(2).Count;
  const int cost = shaman.skills.Slot(2).NeedBehavior;
  // Exactly enough for two paid casts, although four follow. Ending at 0 Behavior with slot 2 down
  // by a single use shows that the second press of each slot lifts its floor without payment.
  shaman.Behavior = 2 * cost;
  for (const int slot_no : {1, 2, 1, 2}) {
    // The same slots are pressed twice in a row of four, so cooldowns are cleared each time or
    // they could refuse the repeat. A refused press would leave the user idle and Finish would
    // return 0.
    game.battle().ResetSkillCoolTime();
    shaman.skills.Skill(slot_no);
    EXPECT_GT(game.Finish(shaman), 0);
  }
  EXPECT_FALSE(shaman.HasBuff(Shaman_FloorBuffRed) || shaman.HasBuff(Shaman_FloorBuffBlue));
  EXPECT_FALSE(shaman.look.HasEffect("Ani_FloorBuffBlue"));
  EXPECT_EQ(shaman.Behavior, 0);
  EXPECT_EQ(shaman.skills.Slot(2).Count, uses - 1);
  // The price must be back in the slot once the floor is lifted, or the next laying would come
  // free as well.
  EXPECT_EQ(shaman.skills.Slot(2).NeedBehavior, cost);
}

TEST(SkillScripts, GiveMoreFromAStrongerHealer) {
  SkillField game;
  Unit_Cntr& healer = game.Ally();
  Unit_Cntr& ally = game.Ally(kBack);
  healer.unitClass.Damage = 250;
  healer.buffs.AddBuff({.code = WhiteMage_AngelContract, .level = 10});
  // At a twentieth of its HP the healer has little to give, yet the heal is not cut down for it.
  // The cost stops at 1 HP instead of killing.
  healer.HP = healer.Max_HP * 0.05f;
  ally.HP = 1;
  game.Play(healer, WhiteMage_SacrificeHeal, 10, &ally);
  EXPECT_EQ(healer.HP, 1);
  // The base of 39% of Max_HP is raised by 1.3 to 50.7%, added to the 1 HP that the ally had.
  EXPECT_NEAR(ally.HP, 1 + ally.Max_HP * 0.39f * 1.3f, 0.5f);

  game.Play(healer, WhiteMage_AllRegenEnergy, 3);
  game.Play(healer, WhiteMage_AllRegUp, 3);
  // Both spells are cast at level 3, but the buffs arrive at levels 5 and 7, so a stronger healer
  // also raises what it lays on others.
  EXPECT_EQ(ally.FindBuff(WhiteMage_AllRegenEnergy)->LV, 5);
  EXPECT_EQ(ally.FindBuff(WhiteMage_AllRegUp)->LV, 7);
}

TEST(SkillScripts, ShareAnUpgradedContractWithAllButWhiteMages) {
  SkillField game({{UnitClass::BlackMage}, {UnitClass::WhiteMage}, {}});
  game.Ally().buffs.AddBuff({.code = BlackMage_DemonContractUp, .level = 1});
  // The second pact is cast while the first is in place. Two holders must still show two wing
  // effects, not four.
  for (int pact = 0; pact < 2; ++pact) {
    game.Play(game.Ally(), BlackMage_DemonContract);
    game.Wait(kAftermath);
  }
  EXPECT_EQ(game.Holders(kParty, BlackMage_DemonContract), "F.B");
  EXPECT_EQ(game.AllShown("Ani_DemonWing").size(), 2);
}

TEST(SkillScripts, CoatAThiefsDaggersWithOneElementAtATime) {
  SkillField game({{UnitClass::Thief}});
  Unit_Cntr& thief = game.Ally();
  game.Play(thief, Thief_PoisonWeapon);
  game.Play(thief, Thief_IceWeapon);
  EXPECT_FALSE(thief.HasBuff(Thief_PoisonWeapon));
  // The tint is checked as well as the buff, because the new coat must also replace the colour of
  // the old one on the weapon.
  EXPECT_EQ(thief.look.figure().WeaponTint(), Common::getColor(ColorKind::Freezing));
  game.Play(thief, Thief_Sting);
  EXPECT_EQ(game.Holders(kEnemy, UnitStatus::Freezing), "F..");
  EXPECT_EQ(game.Holders(kEnemy, UnitStatus::Poison), "...");
}

TEST(SkillScripts, SharpenAThiefAgainstTheLastFoe) {
  BattleGame game;
  // Arranges a single foe, which is therefore the last one from the first hit on.
  game.Arrange({{}});
  game.Ally().buffs.AddBuff({.code = Thief_BattleMotion, .level = 10});
  game.Ally().buffs.AddBuff({.code = Thief_AttackInstinct, .level = 2, .amount = 50});
  game.Cast(game.Ally(), Thief_StingCombo);
  game.Wait(1);
  EXPECT_NEAR(HpLost(game.Foe()), 160 + 80 + 80, 0.5f);
  EXPECT_EQ(game.Ally().FindBuff(Thief_AttackInstinct)->Count, 6);
}

TEST(SkillScripts, BuildAndSpendRage) {
  SkillField game;
  Unit_Cntr& axer = game.Ally();
  // Looks the buff up on each call, so no pointer is held while casts add or drop buffs. The buff
  // itself must survive at a Count of 0, since the result is read unchecked.
  const auto rage = [&] { return axer.FindBuff(Axer_Rage)->Count; };
  axer.buffs.AddBuff({.code = Axer_Rage, .level = 1, .amount = 5});
  game.Play(axer, Axer_SlashDown);
  game.Play(axer, Axer_ThunderBreak);
  // SlashDown hits three times and ThunderBreak from the front once, so four hits at an Amount of
  // 5 make 20.
  EXPECT_EQ(rage(), 20);

  axer.HP = 1;
  game.Play(axer, Axer_AngerToBlood, 5);
  EXPECT_NEAR(axer.HP, 1 + axer.Max_HP * 0.3f, 0.5f);
  game.Play(axer, Axer_Slash);
  game.Play(axer, Axer_AllRageBomb);
  // One slash has earned 5 again since the heal, and that is the Amount handed to the ally, while
  // the axer's own count falls to 0.
  EXPECT_EQ(game.Ally(kMiddle).FindBuff(Axer_AllRageBomb)->Amount, 5);
  EXPECT_EQ(rage(), 0);
}

TEST(SkillScripts, ThunderBreakFromOutsideTheFormationStrikesNobody) {
  SkillField game;
  Unit_Cntr& axer = game.Ally();
  // Set directly, since Ready is not one of the three formation slots. The skill's reach grows
  // from front to back, and from here it must come out as no foe at all.
  axer.Position = FormationPosition::Ready;
  game.MakeImmune(kEnemy);
  game.Play(axer, Axer_ThunderBreak);
  game.Wait(kAftermath);
  EXPECT_THAT(game.Losses(kEnemy), Are({0, 0, 0}));
  EXPECT_EQ(game.Hits(), 0);
}

TEST(SkillScripts, DrainTheShockedWithinReach) {
  SkillField game;
  Unit_Cntr& hammerer = game.Ally(kMiddle);
  hammerer.Behavior = 0;
  for (Unit_Cntr* foe : game.battle().enemies().Units()) foe->statuses.Elec(10);
  EXPECT_EQ(game.Play(hammerer, Hammerer_ElecAbsorption, 2), 85);
  // Two foes pay, since the hammerer reaches only that far from the middle, and the back foe keeps
  // its shock. Amount is cut to a whole number before doubling, so the gain is counted whole for
  // each foe.
  EXPECT_EQ(hammerer.Behavior, 2 * static_cast<int>(SkillValuesAt(Hammerer_ElecAbsorption, 2).Amount));
  EXPECT_EQ(game.Holders(kEnemy, UnitStatus::Elec), "..B");
}

}  // namespace
}  // namespace tormalune
