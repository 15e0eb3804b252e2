/*
 * Registers a fixed table of tinted icons with the assets, all under one path prefix. The table is
 * constant, so a new icon needs only a new row.
 */
#include "online/online_art.h"

#include "platform/assets.h"

namespace tormalune {
namespace {

constexpr Color kPaleGold = Color::Hex(0xFFF3B0);
constexpr Color kDeepGold = Color::Hex(0xF59A23);

// The four laurels share one icon and differ only in their two colours.
constexpr IconRow kMarks[] = {
    {"Laurels_1", "icon:laurels", kPaleGold, kDeepGold},
    {"Laurels_2", "icon:laurels", kWhite, Color::Hex(0x8FA2C8)},
    {"Laurels_3", "icon:laurels", Color::Hex(0xFFC9A0), Color::Hex(0xB8622E)},
    {"Laurels", "icon:laurels", Color::Hex(0x7565AB), Color::Hex(0x54468A)},
    {"Depth", "icon:3d-stairs", kWhite, Color::Hex(0x7FE0D2)},
    {"Podium", "icon:podium-winner", kPaleGold, kDeepGold},
    {"Medal", "icon:star-medal", kPaleGold, kDeepGold},
    {"Envelope", "icon:envelope", kPaleGold, kDeepGold},
};

}  // namespace

void AddOnlineArt(Assets& assets) { assets.AddIcons("Sprite/Online/", kMarks); }

}  // namespace tormalune
