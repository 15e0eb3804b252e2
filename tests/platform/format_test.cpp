/*
 * Checks how numbers become text and are read back, how placeholders in a pattern are filled, and
 * how Korean particles are fitted to the word before them. Each test runs a small table of inputs
 * and exact expected texts, with no state shared between tests. Two rounding rules are held apart
 * here: pictures send halves away from zero, while RoundToNearest sends them to even.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/korean.h"

namespace tormalune {
namespace {

TEST(FormatTest, AFloatsDefaultTextHasSevenSignificantDigits) {
  // The exponent form starts below 0.0001 and once the whole part needs more than seven digits:
  // 9999999 stays plain, 12345678 becomes 1.234568E+07.
  const std::pair<float, const char*> kCases[] = {
      {0.5f, "0.5"},
      {2, "2"},
      {1.0f / 3, "0.3333333"},
      {123.456789f, "123.4568"},
      {0.0001f, "0.0001"},
      {0.00001f, "1E-05"},
      {9999999, "9999999"},
      {12345678, "1.234568E+07"},
      {-0.0f, "0"},
      {-12.5f, "-12.5"},
  };
  for (const auto& [value, text] : kCases) {
    EXPECT_EQ(NumberText(value), text);
    EXPECT_EQ(Format("{0}", value), text);
  }
}

TEST(FormatTest, PicturesRoundHalvesAwayFromZeroAndNeverPrintMinusZero) {
  // The float 1.005f lies just below 1.005 and still gives 1.01, so halves are judged on the short
  // decimal digits, not on the exact binary value.
  const struct {
    const char* pattern;
    float value;
    const char* text;
  } kCases[] = {
      {"{0:0.#}", 120, "120"},   {"{0:0.#}", 0.25f, "0.3"},       {"{0:0.#}", -0.25f, "-0.3"},
      {"{0:0.#}", 0.35f, "0.4"}, {"{0:0.#}", 99.95f, "100"},      {"{0:0.#}", -0.04f, "0"},
      {"{0:0.#}", 1e-20f, "0"},  {"{0:0.#}", 1e9f, "1000000000"}, {"{0:0.##}", 1.005f, "1.01"},
      {"{0:0.##}", 2.5f, "2.5"}, {"{0:0.##}", 0.05f, "0.05"},     {"{0:0}", 2.5f, "3"},
      {"{0:00}", 7, "07"},       {"{0:0.0}", 3, "3.0"},           {"{0:0.#}", 0, "0"},
  };
  for (const auto& [pattern, value, text] : kCases) EXPECT_EQ(Format(pattern, value), text) << pattern << value;
  // Integers keep all their digits, and the minus sign does not count towards the picture's width.
  EXPECT_EQ(Format("{0:0.#} {1:000}", INT_MIN, -5), "-2147483648 -005");
  EXPECT_EQ(DecimalText(12.345f, 2), "12.35");
}

TEST(FormatTest, OnlyThePatternsOwnPlaceholdersAreFilled) {
  EXPECT_EQ(Format("{1} {0} {1}", "a", 2), "2 a 2");
  // A filled-in value is not scanned again, so the {1} it holds stays as text.
  EXPECT_EQ(Format("{0} meets {1}", std::string("{1}"), "Ada"), "{1} meets Ada");
  EXPECT_EQ(Format("} {2} {x} {} {-1} { {0} {", 5), "} {2} {x} {} {-1} { 5 {");
}

TEST(FormatTest, GroupingSeparatesThousands) {
  EXPECT_EQ(GroupedText(999), "999");
  EXPECT_EQ(GroupedText(-284650), "-284,650");
  EXPECT_EQ(GroupedText(2147483647), "2,147,483,647");
  // The second mark is the one that separates groups.
  EXPECT_EQ(GroupedText(-1000, {",", "."}), "-1.000");
}

TEST(FormatTest, ParsingTakesAWholeNumberOrNothing) {
  EXPECT_EQ(ParseInt(" +42\n"), 42);
  EXPECT_EQ(ParseInt("-2147483648"), INT_MIN);
  EXPECT_EQ(ParseFloat("1E-05"), 0.00001f);
  EXPECT_EQ(ParseFloat("1.234568E+07"), 12345680.0f);
  // The last text is one more than INT_MAX: it is refused, not wrapped.
  for (const char* text : {"", " ", "+", "+-1", "1.5", "12x", "1 2", "2147483648"})
    EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"", ".", "nan", "inf", "1e99", "0x10", "1.5.2"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(FormatTest, NearestSendsHalvesToEvenAndSaturates) {
  const std::pair<float, int> kCases[] = {{0.5f, 0},  {1.5f, 2},       {2.5f, 2},        {-2.5f, -2},
                                          {2.51f, 3}, {3e9f, INT_MAX}, {-3e9f, INT_MIN}, {NAN, 0}};
  for (const auto& [value, nearest] : kCases) EXPECT_EQ(RoundToNearest(value), nearest) << value;
}

TEST(KoreanTest, AParticleFitsTheWordBeforeIt) {
  // The last sound decides, past closing quotes, brackets and tags. Digits count as read aloud: 7
  // is "chil", whose final l takes 로, as 활 does.
  const std::pair<const char*, const char*> kCases[] = {
      {"[검(을)를 획득하였습니다.]", "[검을 획득하였습니다.]"},
      {"방패(을)를 든 상인(이)가", "방패를 든 상인이"},
      {"늑대(과)와 용(은)는", "늑대와 용은"},
      {"활(으)로 창(으)로 도끼(으)로", "활로 창으로 도끼로"},
      {"<color=#FF8000>[성검]</color>(을)를", "<color=#FF8000>[성검]</color>을"},
      {"'반지'(이)가", "'반지'가"},
      {"10(을)를 5(을)를 7(으)로", "10을 5를 7로"},
      {"(을)를", "를"},
      {"Sword (rare) 120(+5)", "Sword (rare) 120(+5)"},
  };
  for (const auto& [marked, fitted] : kCases) EXPECT_EQ(SelectKoreanParticles(marked), fitted);
}

}  // namespace
}  // namespace tormalune
