/*
 * Defines the row that the part tables are made of and the colours they share, as 0xRRGGBB. A
 * change to a shared colour repaints each row that names it.
 */
#pragma once

#include <string_view>

#include "appearance/parts/part_library.h"

namespace tormalune::parts {

/// A part by its name within its folder.
struct PartRow {
  std::string_view name;
  std::string_view shapes;
  // May be left out or cut short, and the paints not given are 0: {kCharcoal} sets main alone.
  // Name and shapes have the same type and go by position, so a swapped pair would compile and
  // never be found by its name.
  PartColors colors = {};
};

// The colours that many parts share.
inline constexpr int kGold = 0xFFC847;
inline constexpr int kSteel = 0xDBE6F5;
inline constexpr int kIron = 0x8793AD;
inline constexpr int kBone = 0xE8E0C8;
inline constexpr int kBrass = 0xC9833F;
inline constexpr int kCream = 0xFFF4DC;
inline constexpr int kSnow = 0xFFFAF0;
inline constexpr int kHide = 0x8F5636;
inline constexpr int kNight = 0x35264F;
inline constexpr int kSlate = 0x454066;
inline constexpr int kCharcoal = 0x524E64;
inline constexpr int kScarlet = 0xEC4646;
inline constexpr int kCrimson = 0xCF3450;
inline constexpr int kWine = 0x8E2748;
inline constexpr int kPink = 0xFF5FA8;
inline constexpr int kRose = 0xFF9FC0;
inline constexpr int kViolet = 0x6D48C4;
inline constexpr int kLilac = 0xB98AF0;
inline constexpr int kBlue = 0x3A82E0;
inline constexpr int kNavy = 0x34468F;
inline constexpr int kSky = 0x7CC8F5;
inline constexpr int kTeal = 0x2FBFAE;
inline constexpr int kJade = 0x1F8F8A;
inline constexpr int kMoss = 0x3F9C7C;
inline constexpr int kLeaf = 0x5DB54E;
inline constexpr int kWisp = 0x8DFFD0;
inline constexpr int kAmber = 0xFF9A3C;

}  // namespace tormalune::parts
