/*
 * Checks the game's lists of skills, items, artifacts and cosmetics against their texts, icons and
 * rules. The tests in CataloguesInEveryLanguage run once per language and demand that names exist,
 * are filled in and differ within a list; those on Catalogues set the language themselves and
 * compare exact wording and number signs. The remaining tests need no game and check the shipped
 * text files, how skill numbers map to codes, the values at each level, and the artifact pools. A
 * text or picture that cannot be found is noted along the way and reported by
 * ExpectNothingMissing, so a test that only looks things up must end with that call.
 */
#include <regex>
#include <set>

#include "content/armor_sets.h"
#include "content/artifacts.h"
#include "content/colors.h"
#include "content/cosmetics.h"
#include "content/lang_manager.h"
#include "content/skills.h"
#include "platform/assets.h"
#include "platform/json_file.h"
#include "platform/paths.h"
#include "platform/translations.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class Catalogues : public ::testing::Test {
 protected:
  // Declared before lang_, which is built from its services and must be destroyed before it.
  TestGame game_;
  Lang_Manager_Cntr lang_{game_.services().translations};
};

class CataloguesInEveryLanguage : public Catalogues, public ::testing::WithParamInterface<std::string_view> {
 protected:
  void SetUp() override { lang_.SetLanguage(GetParam()); }
  // Runs after each test, so a key that a language lacks fails the very test that asked for it.
  void TearDown() override { game_.ExpectNothingMissing(); }

  // A brace left in a text means that a placeholder was not filled in.
  static void ExpectFinished(const std::string& text) {
    EXPECT_NE(text, "");
    EXPECT_THAT(text, Not(HasSubstr("{")));
  }

  /// Names of one catalogue must tell its entries apart.
  void ExpectNewName(const std::string& name) {
    ExpectFinished(name);
    EXPECT_TRUE(names_.insert(name).second) << name;
  }

  // Starts empty for each test, as the fixture is built anew. Inside one test it gathers all the
  // lists checked there, unless the test clears it.
  std::set<std::string> names_;
};

INSTANTIATE_TEST_SUITE_P(, CataloguesInEveryLanguage, ::testing::ValuesIn(kLanguageCodes));

TEST_P(CataloguesInEveryLanguage, NameTheVocabulary) {
  for (const UnitSkinType skin_type : AllSkinTypes()) {
    ExpectNewName(Common::GetSkinTypeName(lang_, skin_type));
    // Tribe and class names come up again with each skin type that shares them, so they are only
    // checked for being filled in, not for being new.
    ExpectFinished(Common::GetUnitTribeName(lang_, skin_type.tribe));
    ExpectFinished(Common::GetUnitClassName(lang_, skin_type.unit_class));
  }
  for (const Stat stat : AllOf<Stat>()) ExpectNewName(Common::GetOptionName(lang_, stat));
  for (const WeaponType type : AllOf<WeaponType>()) ExpectNewName(Common::GetWeaponTypeName(lang_, type));
  for (int grade = 1; grade <= kMaxItemGrade; ++grade) ExpectNewName(Common::GetGradeName(lang_, grade));
}

TEST_P(CataloguesInEveryLanguage, NameEveryItemAndSet) {
  for (const WeaponType type : AllOf<WeaponType>()) {
    const int pictures = Common::IsAttackWeapon(type) ? kAttackPictureCount : kArmorPictureCount;
    for (int no = 1; no <= pictures; ++no) ExpectNewName(lang_.getText(ToString(WeaponCode{type, no})));
  }
  // A set ignores repeats, so this counts distinct names. It stands before the set names are
  // added, which go into the same collection and so must also differ from every item's name.
  EXPECT_EQ(names_.size(), 1284);

  for (const ArmorMaterial material : AllOf<ArmorMaterial>()) {
    for (int no = 1; no <= kArmorPictureCount; ++no) {
      ExpectNewName(Common::GetSetName(lang_, {material, no}));
      for (const int pieces : kSetPieceCounts) EXPECT_GT(getSetOption({material, no}, pieces).value, 0);
    }
  }
}

TEST_P(CataloguesInEveryLanguage, DescribeEverySkill) {
  for (const SkillCode code : AllOf<SkillCode>()) {
    SCOPED_TRACE(ToString(code));
    ExpectFinished(SkillName(lang_, code));
    ExpectFinished(SkillDesc(lang_, code, 1));
    // A level shows either in the description or in a shorter cool time. The check below works
    // both ways: a skill that can rise must show it, and one with a single level must read the
    // same at level 5.
    const bool level_up_shows = SkillDesc(lang_, code, 1) != SkillDesc(lang_, code, 5) ||
                                SkillValuesAt(code, 5).CoolTime < SkillValuesAt(code, 1).CoolTime;
    EXPECT_EQ(level_up_shows, SkillValuesAt(code, 1).Max_LV > 1);
  }
}

TEST_P(CataloguesInEveryLanguage, DescribeEveryArtifact) {
  for (const ArtifactCode code : arti_All_List) {
    SCOPED_TRACE(ToString(code));
    ExpectNewName(ArtifactName(lang_, code));
    // Described with no state of a run, as the book would need it: the text must be complete even
    // when all its counters are at their defaults.
    ExpectFinished(ArtifactDesc(lang_, code, {}));
  }
}

TEST_P(CataloguesInEveryLanguage, NameAndPriceEveryCosmetic) {
  for (const char* text : {"Human_Thief", "Vampire_Princess", "Dragon_Gunner", "Dragon_Princess"}) {
    const UnitSkinType skin_type = UnitSkinType::Parse(text);
    for (const CosmeticKind kind : AllOf<CosmeticKind>()) {
      // Cleared for each kind and skin type, because the same costume may well be offered to
      // several of them.
      names_.clear();
      for (int no = 0; no <= CosmeticMaxNo(kind, skin_type); ++no) {
        const CosmeticInfo info = GetCosmeticInfo(lang_, kind, skin_type, no);
        ExpectNewName(info.Name);
        // Number 0 is the only free entry, so a later one without a price fails just as a priced
        // first one does.
        EXPECT_EQ(info.Price == 0, no == 0) << info.Name;
      }
    }
  }
}

TEST_F(Catalogues, HaveAnIconForEveryEntry) {
  Assets& assets = game_.services().assets;
  // The result is dropped on purpose: a lookup that fails is noted by the game and reported at the
  // end.
  for (const SkillCode code : AllOf<SkillCode>()) assets.Find(SkillIconPath(code));
  for (const ArtifactCode code : arti_All_List) assets.Find(ArtifactIconPath(code));
  for (const UnitClass unit_class : AllOf<UnitClass>()) assets.Find("Sprite/UI/Icon/Class/" + ToString(unit_class));
  game_.ExpectNothingMissing();
}

TEST_F(Catalogues, QuoteTheNumbersOfTheMoment) {
  lang_.SetLanguage("en-US");
  EXPECT_THAT(SkillDesc(lang_, SkillCode::Sworder_Slash, 3), HasSubstr("130%"));
  EXPECT_THAT(SkillDesc(lang_, SkillCode::GreatSworder_FindStun, 1), HasSubstr("16.5%"));
  // The two kill counters differ, so a text that quoted the wrong one would show 2 instead of 9.
  EXPECT_THAT(ArtifactDesc(lang_, ArtifactCode::ElecGoldPocket, {.floor = 37, .poison_kills = 2, .elec_kills = 9}),
              ::testing::AllOf(HasSubstr("137 gold"), HasSubstr("9/25")));
  // Both the share of one tomb and the total are quoted: 4 * 1.5% = 6%.
  EXPECT_THAT(ArtifactDesc(lang_, ArtifactCode::UndeadLeaderHelmet, {.tombs = 4}),
              ::testing::AllOf(HasSubstr("Undead: Attack +1.5%"), HasSubstr("now 6%")));
}

TEST_F(Catalogues, WriteAFloorAsTheLanguageDoes) {
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"en-US", "35F"}, {"ko", "35층"}, {"ja", "35階"}, {"zh-TW", "35層"}, {"ru", "35 эт."}, {"vi", "35 tầng"}};
  for (const auto& [language, floor] : kCases) {
    lang_.SetLanguage(language);
    EXPECT_EQ(Common::FloorText(lang_, 35), floor);
  }
}

TEST_F(Catalogues, WriteNumbersAsTheLanguageDoes) {
  const struct {
    std::string_view language, skill, seconds, change, grouped;
  } kCases[] = {
      {"en-US", "16.5%", "5.5 s", "(+1.3)", "284,650"}, {"ko", "16.5%", "5.5초", "(+1.3)", "284,650"},
      {"ja", "16.5%", "5.5秒", "(+1.3)", "284,650"},    {"zh-CN", "16.5%", "5.5秒", "(+1.3)", "284,650"},
      {"zh-TW", "16.5%", "5.5秒", "(+1.3)", "284,650"}, {"ru", "16,5%", "5,5 с", "(+1,3)", "284\u00A0650"},
      {"vi", "16,5%", "5,5 giây", "(+1,3)", "284.650"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    lang_.SetLanguage(c.language);
    EXPECT_THAT(SkillDesc(lang_, SkillCode::GreatSworder_FindStun, 1), HasSubstr(c.skill));
    EXPECT_EQ(lang_.Format("Battle_Seconds", 5.5f), c.seconds);
    // The change is rounded to one decimal. 1.25 has an exact binary form and lies right between
    // two results, so this also fixes that a half is rounded up to 1.3 and not to the even 1.2.
    EXPECT_EQ(Common::ShowChangeValue(lang_, 1.25f), "<Color=Green>" + std::string(c.change) + "</Color>");
    EXPECT_EQ(GroupedText(284650, lang_.Numbers()), c.grouped);
    // Whole numbers have no decimal sign, and nothing else of a text changes.
    EXPECT_EQ(lang_.Format("Battle_Seconds", 12), Format(lang_.getText("Battle_Seconds"), 12));
  }
  lang_.SetLanguage("ru");
  EXPECT_EQ(Common::ShowChangeValue(lang_, -2), "<Color=Red>(-2)</Color>");
  // A change that rounds to 0.0 gives an empty text, not a coloured zero.
  EXPECT_EQ(Common::ShowChangeValue(lang_, -0.04f), "");
  // Groups are counted from the right, so the first may be shorter than three digits, and no sign
  // stands between the minus and the first digit.
  EXPECT_EQ(GroupedText(-2147483647, lang_.Numbers()), "-2\u00A0147\u00A0483\u00A0647");
  // Number keeps all three decimals, where ShowChangeValue would round to one.
  EXPECT_EQ(lang_.Number(0.125f), "0,125");
}

// A number written into a text by hand must look like the ones that the game fills in beside it.
TEST(ShippedTexts, WriteDecimalsWithTheLanguagesSign) {
  // Matches a point or comma between two digits, whatever it was meant for. A thousands sign typed
  // by hand, as in 1,000 in an English text, is therefore reported too: such numbers are better
  // filled in by the game.
  const std::regex kDecimal(R"(\d([.,])\d)");
  for (const GameLanguage& language : kGameLanguages) {
    for (const auto& file :
         std::filesystem::directory_iterator(DataFolder() + "/assets/lang/" + std::string(language.locale))) {
      const nlohmann::json texts = ReadJsonObject(file.path());
      for (auto text = texts.begin(); text != texts.end(); ++text) {
        // Kept in a named string, because the iterator below points into it. A value that is not a
        // string makes get throw, so each file has to be one flat object of texts.
        const std::string written = text->get<std::string>();
        for (std::sregex_iterator found(written.begin(), written.end(), kDecimal), end; found != end; ++found) {
          EXPECT_EQ((*found)[1].str(), language.numbers.decimal_sign)
              << language.locale << " " << text.key() << ": " << written;
        }
      }
    }
  }
}

TEST_F(Catalogues, KeyCostumesBySet) {
  lang_.SetLanguage("en-US");
  // The number counts within the list of one skin type, so the same costume can stand at different
  // places: the Gunner Outfit is 7 for a Human_Archer and 8 for a Human_Thief. In the same way, 12
  // means another costume for a Dragon_Shaman than for a Dragon_Princess.
  const struct {
    const char* skin_type;
    int no;
    const char* name;
  } cases[] = {
      {"Human_Archer", 7, "Gunner Outfit"},           {"Human_Thief", 8, "Gunner Outfit"},
      {"Undead_Hammerer", 13, "Shaman Outfit"},       {"Undead_Princess", 3, "Fencer Outfit"},
      {"Dragon_Shaman", 12, "Hammerer Outfit"},       {"Dragon_Princess", 12, "Shaman Outfit"},
      {"Human_Gunner", 34, "Pink Storybook Dress"},   {"Human_Princess", 35, "Pink Storybook Dress"},
      {"Dragon_Sworder", 33, "Pink Storybook Dress"}, {"Dragon_Sworder", 34, "Own Outfit"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetCosmeticInfo(lang_, CosmeticKind::Skin, UnitSkinType::Parse(c.skin_type), c.no).Name, c.name);
  }
  EXPECT_EQ(Common::GetSkinMaxCount(UnitSkinType::Parse("Other_Princess")), 34);
  // A default skin type stands for no unit and has no costumes, so the count is 0 and not an
  // error.
  EXPECT_EQ(Common::GetSkinMaxCount({}), 0);
}

TEST(Skills, NumberEveryCodeForSomeUnit) {
  std::set<SkillCode> reached;
  for (const UnitSkinType skin : AllSkinTypes()) {
    const int count = Common::GetMaxSkillCount(skin.unit_class);
    EXPECT_EQ(count, skin.unit_class == UnitClass::ShieldSworder ? 11 : 10);
    // Runs past both ends on purpose: 0 and all numbers above the class's count must give None, so
    // 11 is valid for a ShieldSworder only.
    for (int no = 0; no <= 12; ++no) {
      const SkillCode code = SkillCodeOf(skin.tribe, skin.unit_class, no, skin.princess);
      EXPECT_EQ(code != SkillCode::None, no >= 1 && no <= count);
      if (code != SkillCode::None) reached.insert(code);
    }
  }
  EXPECT_FALSE(reached.contains(SkillCode::ShieldSworder_RoateShield));
  // Every code but ShieldSworder_RoateShield belongs to some unit. None is not among the counted
  // values, or the difference would have to be 2.
  EXPECT_EQ(reached.size(), kEnumCount<SkillCode> - 1);
}

TEST(Skills, DifferByTribeAndForAPrincess) {
  // One number can stand for several codes: the tribe decides at Spearer 10 between bleeding,
  // poison and freezing, and a princess has a ninth skill of her own. A change to these rules
  // would hand existing units other skills, so typical cases are spelled out.
  const struct {
    const char* skin_type;
    int no;
    const char* code;
  } cases[] = {
      {"Undead_Sworder", 9, "Sworder_TripleSlash"},
      {"Dragon_Sworder", 9, "Sworder_TripleElecSlash"},
      {"Vampire_Princess", 9, "Sworder_WindBlade"},
      {"Human_GreatSworder", 4, "GreatSworder_Cyclone"},
      {"Undead_GreatSworder", 4, "GreatSworder_Combo"},
      {"Undead_Axer", 4, "Axer_Immortality"},
      {"Human_Axer", 4, "Axer_AngerToBlood"},
      {"Vampire_Spearer", 10, "Spearer_BigSlash_Bleeding"},
      {"Undead_Spearer", 10, "Spearer_BigSlash_Poison"},
      {"Other_Spearer", 10, "Spearer_BigSlash_Freezing"},
  };
  for (const auto& c : cases) {
    const UnitSkinType skin = UnitSkinType::Parse(c.skin_type);
    EXPECT_EQ(ToString(SkillCodeOf(skin.tribe, skin.unit_class, c.no, skin.princess)), c.code);
  }
}

TEST(Skills, StayUsableAtEveryLevel) {
  int passives = 0;
  int targeted = 0;
  for (const SkillCode code : AllOf<SkillCode>()) {
    SCOPED_TRACE(ToString(code));
    passives += Common::CheckPassiveBuff(EnumText(code)) ? 1 : 0;
    targeted += Common::CheckTargettingSkill(code) ? 1 : 0;
    // Artifacts add up to two levels.
    for (int level = 1; level <= SkillValuesAt(code, 1).Max_LV + 2; ++level) {
      const SkillValues skill = SkillValuesAt(code, level);
      if (skill.APType == SkillKind::Passive) {
        // A passive costs nothing, and 9999 stands for uses and a duration that do not run out.
        EXPECT_THAT((std::array{skill.Need_Behavior, skill.Count}), ::testing::ElementsAre(0, 9999));
        EXPECT_EQ(skill.Duration, 9999);
      } else {
        EXPECT_GE(skill.Count, 1);
        EXPECT_GE(skill.CoolTime, 1);
        EXPECT_LE(skill.Need_Behavior, 10);
        // A duration is either absent or lasts at least a second; a fraction in between is
        // refused.
        EXPECT_TRUE(skill.Duration == 0 || skill.Duration >= 1);
      }
    }
  }
  EXPECT_EQ(passives, 32);
  EXPECT_TRUE(Common::CheckPassiveBuff("WhiteMage_AntiStun"));
  EXPECT_EQ(targeted, 6);
  EXPECT_EQ(SkillValuesAt(SkillCode::WhiteMage_AllCleaning, 7).Amount, 3);
  // A shield of 0 hits would never break.
  EXPECT_GE(SkillValuesAt(SkillCode::ShieldSworder_ProtectShield, 0).Amount, 1);
}

TEST(Skills, SortTheirBuffsByName) {
  const std::set<std::string_view> targeted = {"Archer_TargetArrow",      "BlackMage_HeartBreak",
                                               "WhiteMage_OneCleaning",   "WhiteMage_OneRegenEnergy",
                                               "WhiteMage_SacrificeHeal", "Thief_TargetDagger"};
  const std::set<std::string_view> passive = {"Archer_BattleMotion",
                                              "Archer_BornSPD",
                                              "Axer_BattleMotion",
                                              "Axer_Berserker",
                                              "Axer_Rage",
                                              "BlackMage_AntiBleeding",
                                              "BlackMage_AntiPoison",
                                              "BlackMage_DemonContractUp",
                                              "GreatSworder_BattleMotion",
                                              "GreatSworder_FindStun",
                                              "Gunner_BattleMotion",
                                              "Gunner_WowShot",
                                              "Hammerer_BattleMotion",
                                              "Hammerer_UpgradePush",
                                              "Hammerer_WeaponDefence",
                                              "Shaman_FloorBuffUp",
                                              "ShieldSworder_BattleMotion",
                                              "ShieldSworder_HPUp",
                                              "ShieldSworder_RandomProtectShield",
                                              "ShieldSworder_ReturnDamage",
                                              "ShieldSworder_ReturnIce",
                                              "Spearer_AttackWound",
                                              "Spearer_FireMagicSpear",
                                              "Spearer_IceMagicSpear",
                                              "Sworder_BattleMotion",
                                              "Sworder_BulletDefence",
                                              "Sworder_SelfDEFUp",
                                              "Thief_AttackInstinct",
                                              "Thief_BattleMotion",
                                              "Thief_ElementalChange",
                                              "WhiteMage_AngelContractUp",
                                              "WhiteMage_AntiFreezing",
                                              "WhiteMage_AntiStun"};
  // A set swallows a name entered twice, so the size is checked before the list is relied on.
  ASSERT_EQ(passive.size(), 33);
  for (const SkillCode code : AllOf<SkillCode>()) {
    SCOPED_TRACE(ToString(code));
    EXPECT_EQ(Common::CheckTargettingSkill(code), targeted.contains(EnumText(code)));
    EXPECT_EQ(Common::CheckPassiveBuff(EnumText(code)), passive.contains(EnumText(code)));
  }
  // The loop only asks about names that are codes. The list has 33 names and the test above counts
  // 32 passive codes, so one is never asked for there, and this name is checked by its text.
  EXPECT_TRUE(Common::CheckPassiveBuff("WhiteMage_AntiStun"));
  EXPECT_FALSE(Common::CheckPassiveBuff("Feather1"));

  // The groups overlap: these four are passive as well, while Axer_Berserker is passive without
  // stacking.
  for (const char* stacked : {"Gunner_WowShot", "Thief_ElementalChange", "Thief_AttackInstinct", "Axer_Rage"}) {
    EXPECT_TRUE(Common::CheckStackBuff(stacked)) << stacked;
  }
  EXPECT_FALSE(Common::CheckStackBuff("Axer_Berserker"));
  // Stage buffs are known by plain names without a class in front, and Feather1 shows that they
  // are not passive ones.
  for (const char* stage : {"CriticalMoreBuff", "STRegenMoreBuff", "Feather1", "Feather2", "EXPMoreBuff",
                            "DefenceMoreBuff", "DefenceKit", "DamageMoreBuff"}) {
    EXPECT_TRUE(Common::CheckStageBuff(stage)) << stage;
  }
  EXPECT_FALSE(Common::CheckStageBuff("Sworder_SelfDEFUp"));
}

TEST(Skills, GiveEveryNewcomerAnAttackThatNeverRunsOut) {
  for (const UnitClass unit_class : AllOf<UnitClass>()) {
    const SkillValues first =
        SkillValuesAt(SkillCodeOf(UnitTribe::Human, unit_class, BasicSkillsOf(unit_class)[0], false), 1);
    EXPECT_EQ(first.Count, kUnlimitedUses) << ToString(unit_class);
    EXPECT_THAT(first.Area, ::testing::AnyOf(SkillArea::Front, SkillArea::Enemies));
  }
}

TEST(Artifacts, FillTheBookAndThePools) {
  using enum ArtifactCode;
  EXPECT_EQ(arti_All_List.size(), 179);
  for (const auto& [pool, size, first, last] :
       {std::tuple{1, 142U, NecroBook, WaterPowder}, std::tuple{2, 13U, CrazeMushroom, TombMasterKey},
        std::tuple{3, 8U, SandClock, TimeBomb}, std::tuple{4, 20U, CrazeMushroom, TimeBomb}}) {
    // Stops the test on a wrong size, because front and back of an empty pool must not be read.
    ASSERT_EQ(ArtifactPool(pool).size(), size);
    // The first and last entries pin the order as well as the content. Pool 4 starts as pool 2
    // does and ends as pool 3 does, yet holds 20 entries where those two have 13 + 8 = 21.
    EXPECT_EQ(ArtifactPool(pool).front(), first);
    EXPECT_EQ(ArtifactPool(pool).back(), last);
  }
  // Copies the pool into a vector for the matchers. Both calls have to refer to the same storage,
  // since the begin of one is paired with the end of the other.
  const auto pool = [](int no) { return std::vector(ArtifactPool(no).begin(), ArtifactPool(no).end()); };
  EXPECT_THAT(pool(1), Not(Contains(DoublePendant)));
  EXPECT_THAT(pool(4), Not(Contains(AnotherHeart)));
}

}  // namespace
}  // namespace tormalune
