/*
 * Ties the names of hairs, hats and horns to the shape files that draw them and to the paints
 * those shapes use. FindPartArt strips a folder such as "1.hair/" from a full name and searches
 * the table behind it for the rest; the skin builder then cuts the row's shapes apart at the
 * spaces. A hair row is put together from a shared style and a shared palette, so an edit to
 * either shows in each row that uses it. The strings are literals, so views of them stay valid for
 * the whole program.
 */
#pragma once

#include "appearance/parts/part_row.h"

namespace tormalune::parts {

// The main paint is the hair, the second its sheen and the accent its ribbons.
inline constexpr PartColors kRedLocks{0xE0503C, 0xFF9F78, 0, kGold};
// The values go by position: main, second, trim, accent. The 0 holds the place of trim; without it
// kNight would become the trim and the accent would fall back to 0. The paints under and leather
// are not given and stay 0.
inline constexpr PartColors kRubyLocks{0xD0344F, 0xFF8A96, 0, kNight};
inline constexpr PartColors kPinkLocks{0xFF8FBC, 0xFFD6E8, 0, kSnow};
inline constexpr PartColors kBlossomLocks{0xFBD3E4, 0xFFFFFF, 0, kCrimson};
inline constexpr PartColors kBrownLocks{0xB0602F, 0xEBA060, 0, kTeal};
inline constexpr PartColors kChestnutLocks{0x7C4A38, 0xBD8A68, 0, kCrimson};
/// Raven rather than violet, which would melt into the dungeon's walls.
inline constexpr PartColors kBlackLocks{0x36445A, 0xA4CCE4, 0, kCrimson};
inline constexpr PartColors kBlueBlackLocks{0x3C4888, 0x8496E0, 0, kScarlet};
inline constexpr PartColors kAshLocks{0x788898, 0xCCDCE4, 0, kWisp};
inline constexpr PartColors kGreyLocks{0xB4B8C8, 0xF0F2F8, 0, kMoss};
// In each of these palettes no channel of the sheen is darker than that of the hair. Here the hair
// is almost white already, so the sheen sits at the limit of 0xFFFFFF and stands out by only 17
// steps of red, 21 of green and 9 of blue.
inline constexpr PartColors kWhiteLocks{0xEEEAF6, 0xFFFFFF, 0, kCrimson};
inline constexpr PartColors kIvoryLocks{0xF8E8C0, 0xFFFFFF, 0, kLeaf};
inline constexpr PartColors kBlondeLocks{0xFFD674, 0xFFF6CF, 0, kBlue};
inline constexpr PartColors kSkyLocks{0x5CC0EC, 0xC8F4FF, 0, kGold};
inline constexpr PartColors kIceLocks{0xB4E2F8, 0xFFFFFF, 0, kBlue};
inline constexpr PartColors kBlueLocks{0x4684E6, 0xA4D2FF, 0, kGold};
inline constexpr PartColors kGreenLocks{0x48BC78, 0xB4F5B8, 0, kGold};
inline constexpr PartColors kLavenderLocks{0xD8C8FA, 0xFFFFFF, 0, kPink};
inline constexpr PartColors kPurpleLocks{0x9A5FC0, 0xDCAAF5, 0, kGold};
inline constexpr PartColors kOrangeLocks{0xFF8040, 0xFFC890, 0, kJade};
inline constexpr PartColors kSwampLocks{0x4C7872, 0x92BCAC, 0, kBone};

// A style lists its shapes with exactly one space between them, and the text before each slash
// names the slot to fill. This one yields hair/spiky for the slot hair and hair_back/short for
// hair_back. Each shape fills its own slot only, so a style without its second half would leave
// the back of the head without hair. A double space would produce an empty shape name, which
// belongs to no slot.
inline constexpr std::string_view kSworderHair = "hair/spiky hair_back/short";
inline constexpr std::string_view kGreatsworderHair = "hair/swept hair_back/long";
inline constexpr std::string_view kHammererHair = "hair/wisps hair_back/twins";
inline constexpr std::string_view kAxerHair = "hair/mane hair_back/wild";
// Only the pair is peculiar to a style. The front hair/choppy also serves kThiefHair, and
// hair_back/bob also serves kMaidHair, so a change to either shape file reaches those styles too.
inline constexpr std::string_view kKnightHair = "hair/choppy hair_back/bob";
inline constexpr std::string_view kGunnerHair = "hair/swept hair_back/ringlet";
inline constexpr std::string_view kWhitemageHair = "hair/part hair_back/long";
inline constexpr std::string_view kBlackmageHair = "hair/blunt hair_back/straight";
inline constexpr std::string_view kLancerHair = "hair/part hair_back/pony";
inline constexpr std::string_view kThiefHair = "hair/choppy hair_back/tie";
inline constexpr std::string_view kArcherHair = "hair/side hair_back/braid";
inline constexpr std::string_view kSorcererHair = "hair/curtain hair_back/feathers";
inline constexpr std::string_view kPrincessHair = "hair/bob hair_back/drills";
inline constexpr std::string_view kWeddingHair = "hair/side hair_back/bun";
inline constexpr std::string_view kHanbokHair = "hair/curtain hair_back/ribbon_braid";
// The folder is part of a shape's name, so hair/bob and hair_back/bob are two files for two slots,
// not one shape used twice.
inline constexpr std::string_view kMaidHair = "hair/bob hair_back/bob";
inline constexpr std::string_view kBraidedHair = "hair/blunt hair_back/braids";
inline constexpr std::string_view kNurseHair = "hair/part hair_back/low_bun";
inline constexpr std::string_view kIdleHair = "hair/bob hair_back/twins";
inline constexpr std::string_view kRabbitHair = "hair/wisps hair_back/wavy";
inline constexpr std::string_view kSchoolHair = "hair/bob hair_back/low_twins";
inline constexpr std::string_view kChinaHair = "hair/blunt hair_back/buns";
inline constexpr std::string_view kSwimsuitHair = "hair/wisps hair_back/short_pony";
inline constexpr std::string_view kAliceHair = "hair/blunt hair_back/wavy";
inline constexpr std::string_view kHeroHair = "hair/mane hair_back/flick";

// Names are compared exactly, case included, so a spelling such as "archer_hair_Ivory" is a key
// that must stay as callers write it. The search stops at the first match, so a second row of the
// same name would never be reached. The colour word in a name does not settle the palette:
// sworder_hair_red takes kRedLocks, gunner_hair_red takes kRubyLocks. Asking for
// "1.hair/hero_hair" leaves "hero_hair", which gives hair/mane, hair_back/flick and a main paint
// of 0xFFD674.
inline constexpr PartRow kHairs[] = {
    {"sworder_hair_red", kSworderHair, kRedLocks},
    {"sworder_hair_pink", kSworderHair, kPinkLocks},
    {"sworder_hair_black", kSworderHair, kBlackLocks},
    {"sworder_hair_blue", kSworderHair, kBlueLocks},
    {"greatsworder_hair_lightsky", kGreatsworderHair, kIceLocks},
    {"greatsworder_vampire", kGreatsworderHair, kWhiteLocks},
    {"greatsworder_undead", kGreatsworderHair, kAshLocks},
    {"greatsworder_dragon", kGreatsworderHair, kPurpleLocks},
    {"hammerer_hair_pink", kHammererHair, kPinkLocks},
    {"hammerer_vampire_hair", kHammererHair, kPurpleLocks},
    {"hammerer_undead_hair", kHammererHair, kGreyLocks},
    {"hammerer_dragon_hair", kHammererHair, kOrangeLocks},
    {"axer_hair_brown", kAxerHair, kBrownLocks},
    {"axer_vampire_hair", kAxerHair, kRubyLocks},
    {"axer_undead_hair", kAxerHair, kWhiteLocks},
    {"axer_dragon_hair", kAxerHair, kBlondeLocks},
    {"shieldsworder2_hair_sky", kKnightHair, kSkyLocks},
    {"shieldsworder2_hair_red", kKnightHair, kRubyLocks},
    {"shieldsworder2_hair_dark", kKnightHair, kBlackLocks},
    {"shieldsworder2_hair_green", kKnightHair, kGreenLocks},
    {"gunner_hair_black", kGunnerHair, kBlackLocks},
    {"gunner_hair_red", kGunnerHair, kRubyLocks},
    {"gunner_hair_greyblack", kGunnerHair, kAshLocks},
    {"gunner_hair_green", kGunnerHair, kGreenLocks},
    {"whitemage_hair", kWhitemageHair, kBlondeLocks},
    {"whitemage_hair_red", kWhitemageHair, kRubyLocks},
    {"whitemage_hair_black", kWhitemageHair, kBlackLocks},
    {"whitemage_hair_blue", kWhitemageHair, kBlueLocks},
    {"blackmage_hair_red", kBlackmageHair, kRedLocks},
    {"blackmage_hair_whitepupple", kBlackmageHair, kLavenderLocks},
    {"blackmage_hair_black", kBlackmageHair, kBlackLocks},
    {"blackmage_hair_yellow", kBlackmageHair, kBlondeLocks},
    {"lancer_hair_sky", kLancerHair, kSkyLocks},
    {"lancer_vampire_hair", kLancerHair, kBlondeLocks},
    {"lancer_undead_hair", kLancerHair, kPurpleLocks},
    {"lancer_dragon_hair", kLancerHair, kOrangeLocks},
    {"thief_hair_blueblack", kThiefHair, kBlueBlackLocks},
    {"thief_vampire_hair", kThiefHair, kWhiteLocks},
    {"thief_undead_hair", kThiefHair, kSwampLocks},
    {"thief_dragon_hair", kThiefHair, kSkyLocks},
    {"archer_hair_Ivory", kArcherHair, kIvoryLocks},
    {"archer_hair_whitepink", kArcherHair, kBlossomLocks},
    {"archer_hair_grey", kArcherHair, kGreyLocks},
    {"archer_hair_pink", kArcherHair, kPinkLocks},
    {"sorcerer_hair_glod", kSorcererHair, kBlondeLocks},
    {"sorcerer_hair_whitepupple", kSorcererHair, kLavenderLocks},
    {"sorcerer_hair_grey", kSorcererHair, kGreyLocks},
    {"sorcerer_hair_green", kSorcererHair, kGreenLocks},
    {"pincess_hair_purplewhite", kPrincessHair, kLavenderLocks},
    {"pincess_hair_white", kPrincessHair, kWhiteLocks},
    {"pincess_hair_black", kPrincessHair, kBlackLocks},
    {"pincess_hair_red", kPrincessHair, kRedLocks},
    {"cos_wedding_hair", kWeddingHair, kBlondeLocks},
    {"cos_wedding_hair_sliver", kWeddingHair, kWhiteLocks},
    {"cos_hanbok_hair", kHanbokHair, kChestnutLocks},
    {"cos_hanbok_hair_black", kHanbokHair, kBlackLocks},
    {"cos_maid_hair", kMaidHair, kBrownLocks},
    {"cos_maid_hair_blue", kMaidHair, kSkyLocks},
    {"cos_maid_hair2_black", kBraidedHair, kBlackLocks},
    {"cos_maid_hair2_white", kBraidedHair, kWhiteLocks},
    {"cos_nurse_hair", kNurseHair, kPinkLocks},
    {"cos_nurse_hair_pupple", kNurseHair, kPurpleLocks},
    {"cos_idle_hair", kIdleHair, kPinkLocks},
    {"cos_idle_hair_blue", kIdleHair, kSkyLocks},
    {"cos_rabbit_hair", kRabbitHair, kIvoryLocks},
    {"cos_rabbit_hair_black", kRabbitHair, kBlackLocks},
    {"cos_school_hair", kSchoolHair, kChestnutLocks},
    {"cos_school_hair_yellow", kSchoolHair, kBlondeLocks},
    {"cos_china_hair", kChinaHair, kBlackLocks},
    {"cos_china_hair_blue", kChinaHair, kBlueLocks},
    {"cos_swimsuit_hair", kSwimsuitHair, kOrangeLocks},
    {"cos_swimsuit_hair_pink", kSwimsuitHair, kPinkLocks},
    {"cos_alice_hair", kAliceHair, kBlondeLocks},
    {"cos_alice_hair_blue", kAliceHair, kSkyLocks},
    {"hero_hair", kHeroHair, kBlondeLocks},
};

// Both "3.hat/" and "3.4/" lead to this table, so each row can be found under either folder with
// the same art. The slot comes from the shape and not from the table: greatsworder_pin names
// pin/wing for the slot pin, and cos_wedding_hat fills hat and veil together. Only shapes are cut
// at spaces, so the space in "hat_purple roses" is simply part of the key. Zeros keep later paints
// in place, as in priness_hat, which gives only trim and accent.
inline constexpr PartRow kHats[] = {
    {"hat_helmet2", "hat/helmet", {kSteel, 0, kGold, kBlue}},
    {"hat_helmet2_red", "hat/helmet", {kCrimson, 0, kGold, kSnow}},
    {"hat_helmet2_dark", "hat/helmet", {0x6A7090, 0, kBrass, kMoss}},
    {"hat_helmet2_blue", "hat/helmet", {0x5C9CF0, 0, kGold, kScarlet}},
    {"hat_blackmage", "hat/witch", {kViolet, 0, 0, kPink}},
    {"hat_blackmage_black", "hat/witch", {0x3A5C64, 0, 0, kWisp}},
    {"hat_purple roses", "hat/roses", {kViolet, 0, kGold, kLilac}},
    {"hat_redroses", "hat/roses", {kCharcoal, 0, kGold, kScarlet}},
    {"hat_blackroses", "hat/roses", {0xA89C84, 0, kBone, 0x5C5474}},
    {"hat_blueroses", "hat/roses", {kNavy, 0, kGold, kSky}},
    {"greatsworder_pin", "pin/wing", {kSnow, 0, kGold, kBlue}},
    {"greatsworder_pin_red", "pin/wing", {kCrimson, 0, kGold, kNight}},
    {"greatsworder_pin_black", "pin/wing", {0x5C5474, 0, kBrass, kWisp}},
    {"greatsworder_pin_blue", "pin/wing", {kSky, 0, kGold, kScarlet}},
    {"priness_hat", "hat/crown", {0, 0, kGold, kCrimson}},
    {"priness_hat2", "hat/tiara", {0, 0, kGold, kPink}},
    {"priness_pin", "pin/jewel", {0, 0, kGold, kPink}},
    {"hat_butterfly", "hat/butterfly", {kScarlet, 0, kGold, kCream}},
    {"hat_butterfly_yellow", "hat/butterfly", {kGold, 0, kCream, kBlue}},
    {"hat_flower", "hat/flower", {kRose, 0, kGold}},
    {"hat_flower_pupple", "hat/flower", {kLilac, 0, kGold}},
    {"hat_idle", "hat/idol", {kPink, 0, kGold}},
    {"hat_idle_yellow", "hat/idol", {kGold, 0, kSky}},
    {"hat_maid", "hat/maid", {kCharcoal}},
    {"hat_maid_blue", "hat/maid", {kBlue}},
    {"hat_nurse", "hat/nurse", {kSnow, 0, 0, kPink}},
    {"hat_nurse_green", "hat/nurse", {0xC8F5DC, 0, 0, kMoss}},
    {"hat_rabbit", "hat/rabbit", {kSnow, 0, 0, kRose}},
    {"hat_rabbit_black", "hat/rabbit", {kCharcoal, 0, 0, kRose}},
    {"cos_wedding_hat", "hat/wreath veil/veil", {kSnow, 0, kSteel, kRose}},
    {"cos_wedding_hat_black", "hat/wreath veil/veil", {kCharcoal, 0, kSteel, kCrimson}},
    {"hat_alice", "hat/big_bow", {kSky}},
    {"hat_alice_pink", "hat/big_bow", {kRose}},
};

// Each row sets main alone. The other five paints stay 0, which MakePartPicture still passes on as
// a colour, so a horn shape that named trim would be painted 0x000000. Shapes are shared here too:
// horn/devil serves horn_pupple2, horn_red and horn_thief.
inline constexpr PartRow kHorns[] = {
    {"horn_axer", "horn/bull", {kCream}},         {"horn_blue", "horn/swept", {0x6AAEF5}},
    {"horn_darkbrowo", "horn/ram", {0x7C5444}},   {"horn_greatsworder", "horn/antler", {kSteel}},
    {"horn_green", "horn/antler", {kLeaf}},       {"horn_pupple", "horn/ram", {0x9A6AE0}},
    {"horn_pupple2", "horn/devil", {kLilac}},     {"horn_red", "horn/devil", {kScarlet}},
    {"horn_shieldsworder", "horn/bull", {kTeal}}, {"horn_thief", "horn/devil", {kSlate}},
    {"horn_yellow", "horn/swept", {0xFFD674}},
};

}  // namespace tormalune::parts
