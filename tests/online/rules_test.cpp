/*
 * Checks the rules of coupons, version checks and rankings as plain functions over a Store and
 * literal data, with no server or scene. The ranking tests cover which node a locale reads, which
 * slot a new result takes, and how the JSON of the slots is parsed.
 */
#include <climits>

#include "core/keys.h"
#include "core/unit_keys.h"
#include "online/codes.h"
#include "online/ranking.h"
#include "support/test_game.h"

namespace tormalune {
namespace {

TEST(Coupon, SkipsEmptyPiecesAndStopsAtTheLimits) {
  Store store;
  store.SetInt("Gold", INT_MAX - 1);
  store.SetInt("Debt", INT_MIN + 1);
  // The used list holds an empty piece and "AB". Code "A" is still new, so codes are compared
  // whole and not as parts of the text.
  keys::UsedCouponCode().Set(store, ",AB");
  EXPECT_EQ(RedeemCoupon(store, {.CODE = "A", .DEV_DATA = "Gold#5**Debt#-5*New#3*"}), CouponOutcome::Redeemed);
  EXPECT_EQ(store.GetInt("Gold"), INT_MAX);
  EXPECT_EQ(store.GetInt("Debt"), INT_MIN);
  EXPECT_EQ(store.GetInt("New"), 3);
  // The code alone decides here: the first redemption has recorded it.
  EXPECT_EQ(RedeemCoupon(store, {.CODE = "A"}), CouponOutcome::AlreadyUsed);
}

TEST(VersionCheck, ComparesTheEditionsOwnField) {
  // Against version 70, "71" means an update, "70" and "65" are both current, and "0" means
  // suspended. A field that is no number gives no status, and neither does an unknown edition.
  const GameInfo info{"71", "70", "65", "0", "soon"};
  EXPECT_EQ(CompareVersion(info, "Production", 70), VersionStatus::UpdateAvailable);
  EXPECT_EQ(CompareVersion(info, "Beta", 70), VersionStatus::Current);
  EXPECT_EQ(CompareVersion(info, "GoogleFree", 70), VersionStatus::Current);
  EXPECT_EQ(CompareVersion(info, "Apple", 70), VersionStatus::Suspended);
  EXPECT_EQ(CompareVersion(info, "AppleFree", 70), std::nullopt);
  EXPECT_EQ(CompareVersion(info, "Other", 70), std::nullopt);
}

TEST(RankingRules, TheNodeFollowsTheDevicesLanguage) {
  for (const auto& [locale, node] : {std::pair{"ko_KR", "Rank"},
                                     {"ja", "Rank-JP"},
                                     {"zh_TW", "Rank-CH"},
                                     {"zh", "Rank-EN"},
                                     {"fr_FR", "Rank-EN"},
                                     {"", "Rank-EN"}}) {
    EXPECT_EQ(RankNodeOfLocale(locale), node) << locale;
  }
}

TEST(RankingRules, APostTakesTheOwnSlotOrElseTheFirstOfTheLowest) {
  // Data3 and Data2 share the lowest floor, 80. A newcomer with 120 takes Data3, which stands
  // first in the list although its number is higher; with 80 he beats nobody.
  const Ranking ranking = {{"Data4", 100, "me"}, {"Data1", 90, "x"}, {"Data3", 80, "y"}, {"Data2", 80, "z"}};
  Store store;
  for (int no = 1; no <= kPartySize; ++no) {
    keys::PositionUnitNo(no).Set(store, no);
    UnitKeys(no).SkinType().Set(store, {UnitTribe::Human, UnitClass::Thief});
  }
  const auto slot_for = [&](const std::string& id, int floor) {
    keys::SERVER_ID().Set(store, id);
    keys::Diamond_Floor().Set(store, floor);
    // No post turns into an empty slot, so "" below means that nothing would be sent.
    return MakeRankPost(store, ranking).value_or(RankSlot{}).CODE;
  };
  EXPECT_EQ(slot_for("new", 120), "Data3");
  EXPECT_EQ(slot_for("new", 80), "");
  EXPECT_EQ(slot_for("me", 150), "Data4");
  EXPECT_EQ(slot_for("me", 100), "");
  EXPECT_EQ(slot_for("", 150), "");
  // With one of the party's positions empty, the floor of 120 that won a slot above no longer
  // does.
  keys::PositionUnitNo(3).Set(store, 0);
  EXPECT_EQ(slot_for("new", 120), "");
}

TEST(RankingRules, AMissingSlotFailsTheWholeLoadAndABadFieldReadsAsEmpty) {
  std::string slots = "{";
  // Stops one short of the count, so that each case below supplies its own last slot.
  for (int no = 1; no < kRankSlotCount; ++no) slots += NumberedKey("\"Data", no, "\":{},");
  EXPECT_TRUE(ParseRanking(slots + R"("Data50":{}})"));
  for (const char* last : {R"("Data51":{}})", R"("Data50":7})", ""}) {
    EXPECT_FALSE(ParseRanking(slots + last)) << last;
  }
  // Besides wrong types and signs, the list has 2147483648, one more than an int holds, and the
  // largest unsigned 64-bit number; a careless conversion could wrap either.
  for (const char* floor : {R"("x")", "-3", "1e300", "2.5", "2147483648", "18446744073709551615", "[1]"}) {
    const std::optional<Ranking> ranking =
        ParseRanking(slots + R"("Data50":{"FLOOR":)" + floor + R"(,"Name":7,"UNIT1_Grade":-1}})");
    ASSERT_TRUE(ranking) << floor;
    EXPECT_EQ(ranking->back().FLOOR, 0) << floor;
    EXPECT_EQ(ranking->back().Name, "") << floor;
    EXPECT_EQ(ranking->back().units[0].Grade, 0) << floor;
  }
  // Data50 is written last yet comes out in front, because its floor beats the zeros of the
  // others.
  EXPECT_EQ(ParseRanking(slots + R"("Data50":{"FLOOR":2147483647}})")->front().FLOOR, 2147483647);
}

}  // namespace
}  // namespace tormalune
