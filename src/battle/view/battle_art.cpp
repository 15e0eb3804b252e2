/*
 * Registers two sources of battle sprites with the assets: a fixed row for the hourglass, and a
 * function that makes a buff's tile on request. The function turns the end of the sprite's name
 * back into a buff code, looks that up in a constant table, and combines the icon and hue it
 * finds. Buff icons rely on this by asking for the common prefix followed by their code's text.
 */
#include "battle/view/battle_art.h"

#include <algorithm>

#include "battle/rules/buff_code.h"
#include "content/content_art.h"
#include "content/icon_tables.h"
#include "platform/assets.h"

namespace tormalune {
namespace {

// Derives the four colours of a tile from two: white, the top colour halfway to white, then the
// top and bottom as given. A top channel of 0xF0 (240) becomes about 247 in the second colour.
constexpr IconHue OnTile(int top, int bottom) {
  return {kWhite, Lerp(Color::Hex(top), kWhite, 0.5f), Color::Hex(top), Color::Hex(bottom)};
}

constexpr IconHue kRed = OnTile(0xF0566A, 0xA82040);
constexpr IconHue kOrange = OnTile(0xF5A040, 0xC2601A);
constexpr IconHue kYellow = OnTile(0xE8C030, 0xA87A14);
constexpr IconHue kGreen = OnTile(0x5FCF6A, 0x1F8A48);
constexpr IconHue kTeal = OnTile(0x35CFC0, 0x178078);
constexpr IconHue kBlue = OnTile(0x5AB4FF, 0x2A62C8);
constexpr IconHue kViolet = OnTile(0xB070E8, 0x6A34A8);
constexpr IconHue kGrey = OnTile(0x9A94B0, 0x565070);

// One kind of buff and its looks. BuffCode can be made from a UnitStatus, a Boon or an
// ArtifactCode, which lets a single table hold all three.
struct BuffPicture {
  BuffCode code;
  // Views a string literal, which lives as long as the program, so rows can be constant and handed
  // on freely.
  std::string_view icon;
  // Icon and hue work as a pair: FloorBuffBlue and AllSPDUp share the sprint icon and differ only
  // in hue. Rings for front, middle and back share both, so their tiles look the same.
  IconHue hue;
};

// A buff that raises a stat takes that stat's colour: orange for damage, blue for defence, teal for speed.
constexpr BuffPicture kBuffPictures[] = {
    {UnitStatus::Stun, "icon:knocked-out-stars", kYellow},
    {UnitStatus::Freezing, "icon:snowflake-2", kBlue},
    {UnitStatus::Fire, "icon:flame", kRed},
    {UnitStatus::Poison, "icon:poison-bottle", kGreen},
    {UnitStatus::Bleeding, "icon:drop", kRed},
    {UnitStatus::Elec, "icon:electric", kViolet},
    {UnitStatus::Tired, "icon:night-sleep", kGrey},
    {Boon::WeaponDefence, "icon:sword-clash", kBlue},
    {Boon::FloorBuffRed, "icon:biceps", kRed},
    {Boon::FloorBuffBlue, "icon:sprint", kBlue},
    {Boon::FloorBuffGreen, "icon:health-normal", kGreen},
    {Boon::AllSPDUp, "icon:sprint", kTeal},
    {Boon::CriticalMoreBuff, "icon:eye-target", kYellow},
    {Boon::STRegenMoreBuff, "icon:wingfoot", kTeal},
    {Boon::EXPMoreBuff, "icon:open-book", kViolet},
    {Boon::DefenceMoreBuff, "icon:checked-shield", kBlue},
    {Boon::DamageMoreBuff, "icon:broadsword", kOrange},
    {Boon::WhiteMage_AntiStun, "icon:visored-helm", kYellow},
    {ArtifactCode::FrontAttackRing, "icon:power-ring", kOrange},
    {ArtifactCode::MiddleAttackRing, "icon:power-ring", kOrange},
    {ArtifactCode::BackAttackRing, "icon:power-ring", kOrange},
    {ArtifactCode::FrontDefenceRing, "icon:diamond-ring", kBlue},
    {ArtifactCode::MiddleDefenceRing, "icon:diamond-ring", kBlue},
    {ArtifactCode::BackDefenceRing, "icon:diamond-ring", kBlue},
    {ArtifactCode::FrontSpeedRing, "icon:swirl-ring", kTeal},
    {ArtifactCode::MiddleSpeedRing, "icon:swirl-ring", kTeal},
    {ArtifactCode::BackSpeedRing, "icon:swirl-ring", kTeal},
    {ArtifactCode::ComboRing, "icon:linked-rings", kOrange},
    {ArtifactCode::HornTrumpet, "icon:hunting-horn", kOrange},
    {ArtifactCode::DashBoots, "icon:boot-kick", kOrange},
    {ArtifactCode::BackStepBoots, "icon:metal-boot", kBlue},
    {ArtifactCode::Feather1, "icon:feather", kTeal},
    {ArtifactCode::Feather2, "icon:two-feathers", kTeal},
    {ArtifactCode::DefenceKit, "icon:breastplate", kBlue},
};

// The name is joined to the folder given in AddBattleArt, which makes the Sprite/Battle/Hourglass
// that the clock's plaque asks for.
constexpr IconRow kMarks[] = {{"Hourglass", "icon:hourglass", Color::Hex(0xFFF3B0), Color::Hex(0xF59A23)}};

}  // namespace

void AddBattleArt(Assets& assets) {
  assets.AddIcons("Sprite/Battle/", kMarks);
  // Captures nothing, since the table is a constant with static lifetime; it can therefore be
  // called long after this function has returned.
  assets.AddRecipes("Sprite/UI/Icon/Skill/Skill_", [](std::string_view name) -> std::optional<Recipe> {
    // Compares parsed codes rather than texts. The search runs from the top, so if a code were
    // listed twice, the first row would win.
    const auto* row = std::ranges::find(kBuffPictures, BuffCode::Parse(name), &BuffPicture::code);
    // A code without a row gets no recipe, instead of some default tile.
    if (row == std::end(kBuffPictures)) return std::nullopt;
    // For example, the text of UnitStatus::Poison leads to the poison bottle on a green tile.
    return SkillTileRecipe(row->icon, row->hue);
  });
}

}  // namespace tormalune
