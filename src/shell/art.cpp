/*
 * Names the shell's icons in a table built at compile time, each with a light and a dark colour,
 * and hands the table to Assets under one path prefix.
 */
#include "shell/art.h"

#include <array>

#include "platform/assets.h"

namespace tormalune {
namespace {

// Both colours are plain ints, so swapping them still compiles; the lighter comes first in each
// row below.
constexpr IconRow Tinted(std::string_view name, std::string_view icon, int light, int dark) {
  return {name, icon, Color::Hex(light), Color::Hex(dark)};
}

constexpr std::array kShellIcons = {
    Tinted("Tip/Anvil", "icon:anvil-impact", 0xFFFFFF, 0x8FA2C8),
    Tinted("Tip/Book", "icon:spell-book", 0xFFD3F6, 0xC85CF0),
    Tinted("Tip/CampFire", "icon:campfire", 0xFFF09A, 0xFF6A2A),
    Tinted("Tip/Tomb", "icon:tombstone", 0xFFFFFF, 0x827A9E),
    Tinted("Tip/Boss", "icon:crowned-skull", 0xFFB3A0, 0xEC3F4F),
    Tinted("Tip/Swords", "icon:crossed-swords", 0xFFFFFF, 0x8FA2C8),
    Tinted("Tip/Leader", "icon:crown", 0xFFF3B0, 0xF59A23),
    Tinted("Tip/Hourglass", "icon:hourglass", 0xFFF3B0, 0xF59A23),
    Tinted("Tip/Stress", "icon:brain", 0xFFD3F6, 0xA850E8),
    Tinted("Tip/Eye", "icon:eye-target", 0xFFB3A0, 0xEC3F4F),
    Tinted("Tip/Scroll", "icon:scroll-unfurled", 0xFFF4DC, 0xD9A066),
    Tinted("Tip/LevelUp", "icon:upgrade", 0xD6FFA8, 0x35BF62),
    Tinted("Tip/Shield", "icon:checked-shield", 0xC4F3FF, 0x3A92F0),
    Tinted("Tip/Buff", "icon:biceps", 0xFFF3B0, 0xF59A23),

    Tinted("Status/Stun", "icon:knocked-out-stars", 0xFFF9B0, 0xF5C023),
    Tinted("Status/Freezing", "icon:snowflake-2", 0xE0FAFF, 0x3A92F0),
    Tinted("Status/Bleeding", "icon:drop", 0xFFB3A0, 0xEC3F4F),
    Tinted("Status/Poison", "icon:poison-bottle", 0xD6FFA8, 0x35BF62),
    Tinted("Status/Fire", "icon:flame", 0xFFF09A, 0xFF6A2A),
    Tinted("Status/Elec", "icon:electric", 0xD0FFF2, 0x22BFAE),
    Tinted("Status/Push", "icon:push", 0xFFFFFF, 0x8FA2C8),
    Tinted("Status/Tired", "icon:night-sleep", 0xFFD3F6, 0xA850E8),

    Tinted("Mark/Attack", "icon:broadsword", 0xFFFFFF, 0x8FA2C8),
    Tinted("Mark/Defence", "icon:checked-shield", 0xC4F3FF, 0x3A92F0),
    Tinted("Mark/Depth", "icon:3d-stairs", 0xFFFFFF, 0x7FE0D2),
    Tinted("Mark/Tribe", "icon:vertical-banner", 0xFFB3A0, 0xEC3F4F),

    Tinted("Option/Music", "icon:musical-notes", 0xFFF3B0, 0xF59A23),
    Tinted("Option/Sound", "icon:speaker", 0xFFF3B0, 0xF59A23),
    Tinted("Option/Zoom", "icon:magnifying-glass", 0xFFF3B0, 0xF59A23),
    Tinted("Option/Language", "icon:world", 0xFFFFFF, 0xC4F3FF),
};

}  // namespace

void AddShellArt(Assets& assets) { assets.AddIcons("Sprite/UI/", kShellIcons); }

}  // namespace tormalune
