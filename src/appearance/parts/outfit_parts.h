/*
 * Keeps costumes and their shoes in one table, where a row joins two names, a cut and a palette.
 * FindPartArt walks kOutfits and tests a full name against each row twice: under "0.costume/" with
 * the costume's name, which leads to the costume shapes, and under "4.shoes/" with the name of the
 * shoes, which leads to theirs. Either way the row's one palette comes back, so the two parts
 * match in colour though they are asked for separately. Cuts stand apart from the rows because
 * rows that share one differ only in names and paints.
 */
#pragma once

#include "appearance/parts/part_row.h"

namespace tormalune::parts {

/// The shapes of a costume and of its shoes.
struct Cut {
  // Shapes with one space between them, each for the slot named before its slash. The list may be
  // of any length, and a slot that no shape names gets no picture from the costume.
  std::string_view costume;
  // If the skeleton has no slot named "shoes", AddShape gives the same picture to shoesA and
  // shoesB, so one shape is enough for both feet.
  std::string_view shoes;
};

/// A costume and the shoes that go with it, which share their colours.
struct OutfitRow {
  // Both names are string views set by position. Swapping them would still compile, but the
  // costume would then be found only under "4.shoes/" and the shoes only under "0.costume/".
  std::string_view costume;
  // Empty where the costume has no shoes of its own. IsIn never matches an empty leaf, so no name
  // under "4.shoes/" can find such a row, and the shoes of its cut go unread, as with
  // lancer_vampire.
  std::string_view shoes;
  Cut cut;
  // In the order main, second, trim, accent, under, leather. A row may stop early and leave the
  // rest at 0, but a paint skipped in the middle needs its 0: the whitemage row writes 0 for under
  // so that 0xC98F58 lands in leather.
  PartColors colors;
};

inline constexpr Cut kSworderCut{"top/sworder hem/tunic sleeve/pauldron cuff/bracer pants/dark pack/scarf",
                                 "shoes/boots"};
inline constexpr Cut kArcherCut{"top/archer hem/leaves sleeve/second cuff/bracer pants/dark pack/quiver",
                                "shoes/furred"};
// Here cape/ is a folder of shapes and so names a slot. It is not the "cape/" that begins the
// names of parts, and no row of kCapes is consulted for it.
inline constexpr Cut kKnightCut{"top/knight hem/tassets sleeve/plate cuff/gauntlet pants/dark cape/mantle",
                                "shoes/greaves"};
inline constexpr Cut kWitchCut{"top/witch hem/witch sleeve/main cuff/bell pants/dark", "shoes/pointed"};
inline constexpr Cut kClericCut{"top/cleric hem/robe sleeve/second cuff/pale_bell pants/pale", "shoes/boots"};
inline constexpr Cut kGunnerCut{"top/gunner hem/coat sleeve/epaulette cuff/turned pants/pale", "shoes/laced"};
inline constexpr Cut kThiefCut{"top/thief hem/sash sleeve/dark cuff/dark pants/baggy pack/streamer", "shoes/wraps"};
// The shape shoes/greaves also serves kKnightCut and kHeroCut, so a change to that file shows on
// the shoes of all three.
inline constexpr Cut kWarlordCut{"top/warlord hem/warcoat sleeve/spiked cuff/gauntlet pants/dark", "shoes/greaves"};
inline constexpr Cut kLancerCut{"top/lancer hem/tabard sleeve/scale cuff/gilt pants/dark", "shoes/scaled"};
inline constexpr Cut kRaiderCut{"top/raider hem/pelt sleeve/fur cuff/wrap pants/baggy cape/rags", "shoes/furred"};
inline constexpr Cut kShamanCut{"top/shaman hem/fringed sleeve/striped cuff/bangles pants/dark", "shoes/wraps"};
inline constexpr Cut kSmithCut{"top/smith hem/apron sleeve/shirt cuff/mitt pants/baggy", "shoes/heavy"};
inline constexpr Cut kPrincessCut{"top/princess hem/gown sleeve/gown cuff/glove pants/pale", "shoes/heels"};
// No cuff is named, so this costume puts nothing in a cuff slot. The same goes for kNurseCut,
// kSchoolCut and kSwimsuitCut.
inline constexpr Cut kChinaCut{"top/qipao hem/qipao sleeve/short pants/pale", "shoes/slippers"};
inline constexpr Cut kHanbokCut{"top/hanbok hem/hanbok sleeve/striped cuff/pale_bell pants/pale", "shoes/slippers"};
inline constexpr Cut kIdolCut{"top/idol hem/ruffles sleeve/puff cuff/frill pants/pale", "shoes/laced"};
inline constexpr Cut kMaidCut{"top/maid hem/maid sleeve/puff cuff/frill pants/pale", "shoes/strapped"};
inline constexpr Cut kNurseCut{"top/nurse hem/smock sleeve/shirt pants/pale", "shoes/strapped"};
inline constexpr Cut kRabbitCut{"top/rabbit hem/fluff sleeve/main cuff/furry pants/fluffy", "shoes/paws"};
inline constexpr Cut kSchoolCut{"top/sailor hem/pleats sleeve/shirt pants/dark", "shoes/strapped"};
// Both rows with this cut leave the name of the shoes empty as well, so the empty shape list is
// never handed out. If one of them were given a name, the shoes would be found, yet AddLookPart
// would add no picture and still return true.
inline constexpr Cut kSwimsuitCut{"top/swimsuit hem/float sleeve/short pants/trunks", ""};
// Differs from kPrincessCut in top and hem alone; sleeves, cuffs, pants and shoes are the same
// files.
inline constexpr Cut kWeddingCut{"top/bride hem/bridal sleeve/gown cuff/glove pants/pale", "shoes/heels"};
inline constexpr Cut kHeroCut{"top/hero hem/hero sleeve/pauldron cuff/gauntlet pants/dark pack/scarf", "shoes/greaves"};
// Differs from kMaidCut only in its hem, so an edit to top/maid, for one, alters both.
inline constexpr Cut kAliceCut{"top/maid hem/alice sleeve/puff cuff/frill pants/pale", "shoes/strapped"};

// Names are matched letter for letter, and the name of the shoes cannot be worked out from that of
// the costume: shieldsworder2_vampire goes with shieldsworder_vampire, and cos_china_blue with
// cos_china_shoes_blue. Each row whose cut has pants/dark or pants/baggy sets the fifth paint,
// under; rows that leave it at 0 have pants/pale, pants/fluffy or pants/trunks, so look at that
// paint before giving a row another cut. As an example, "4.shoes/hero_shoes" returns shoes/greaves
// with kSnow as main and kHide as leather.
inline constexpr OutfitRow kOutfits[] = {
    {"sworder", "sworder_shoes", kSworderCut, {kBlue, kCream, kGold, kScarlet, kSlate, kHide}},
    {"sworder_vampire", "sworder_vampire_shoes", kSworderCut, {kWine, kSnow, kSteel, kLilac, kNight, kSlate}},
    {"sworder_undead", "sworder_undead_shoes", kSworderCut, {0x8C96A8, kBone, kBrass, 0xB0405C, kCharcoal, 0x6F4638}},
    {"sworder_dragon", "sworder_dragon_shoes", kSworderCut, {kAmber, kCream, kGold, kTeal, kSlate, 0x7A3548}},
    {"archer", "archer_shoes", kArcherCut, {kLeaf, kCream, kGold, kScarlet, 0x5B4A44, 0xB87A48}},
    {"archer_vampire", "archer_vampire_shoes", kArcherCut, {kCrimson, kSnow, kGold, kLilac, kNight, 0x9A4C8C}},
    {"archer_undead", "archer_undead_shoes", kArcherCut, {kMoss, kBone, kBone, 0xC9506A, 0x4D4468, 0x6F4638}},
    {"archer_dragun", "archer_dragon_shoes", kArcherCut, {kTeal, kCream, kGold, kAmber, kSlate, 0xB0603C}},
    {"shieldsworder2", "shieldsworder_shoes", kKnightCut, {0x2F6FD0, kSteel, kGold, kBlue, 0x6C7CA4, kHide}},
    {"shieldsworder2_vampire",
     "shieldsworder_vampire",
     kKnightCut,
     {kCrimson, 0xC8B8D8, kGold, kCrimson, kSlate, kNight}},
    {"shieldsworder2_undead", "shieldsworder_undead", kKnightCut, {kMoss, 0x9CA8BC, kBrass, kWisp, kCharcoal, kHide}},
    {"shieldsworder2_dragun", "shieldsworder_dragon", kKnightCut, {kScarlet, 0x8CC0FA, kGold, kScarlet, kNavy, kHide}},
    {"blackmage", "blackmage_shoes", kWitchCut, {kViolet, 0xFFD3EC, kGold, kPink, kNight, 0x4A3378}},
    {"blackmage_vampire", "blackmage_vampire_shoes", kWitchCut, {kWine, kSnow, kGold, kLilac, kNight, kSlate}},
    {"blackmage_undead", "blackmage_undead_shoes", kWitchCut, {0x2FA094, 0xD8FAE4, kWisp, kLilac, kNight, 0x9C84C8}},
    {"blackmage_dragun", "blackmage_dragon_shoes", kWitchCut, {kNavy, 0xFFE0B0, kGold, kAmber, kNight, 0x7A3548}},
    {"whitemage", "whitemage_shoes", kClericCut, {kTeal, kSnow, kGold, 0xFF7D96, 0, 0xC98F58}},
    {"whitemage_vampire", "whitemage_vimpire_shoes", kClericCut, {kCrimson, kSnow, kGold, kNight, 0, kWine}},
    {"whitemage_undead", "whitemage_undead_shoes", kClericCut, {0x6A5C90, 0xDCDCD0, kBrass, kMoss, 0, 0x6F5C58}},
    {"whitemage_dragon", "whitemage_dragon_shoes", kClericCut, {kBlue, kSnow, kGold, kAmber, 0, kBlue}},
    {"gunner", "gunner_shoes", kGunnerCut, {kViolet, 0xECE2F2, kGold, kTeal, kNight, 0x43345E}},
    {"gunner_vampire", "gunner_vampire_shoes", kGunnerCut, {kCrimson, 0xECE2F2, kGold, kTeal, kNight, 0x43345E}},
    {"gunner_undead", "gunner_undead_shoes", kGunnerCut, {0x3F8C84, kBone, kBone, kWisp, kNight, 0x6F4638}},
    {"gunner_dragun", "gunner_dragon_shoes", kGunnerCut, {0x2F6FD0, kCream, kGold, kScarlet, kNight, kHide}},
    {"thief", "thief_shoes", kThiefCut, {0x4660B8, 0xB8C0DC, kSteel, kSky, kSlate, kHide}},
    {"thief_vampire", "thief_vampire_shoes", kThiefCut, {kWine, 0xD8C8DC, kSteel, kPink, kNight, 0x5C4478}},
    {"thief_undead", "thief_undead_shoes", kThiefCut, {0x7C8498, kBone, kBrass, kLeaf, kNight, 0x6F4638}},
    {"thief_dragon", "thief_dragon_shoes", kThiefCut, {kJade, kCream, kGold, kAmber, kSlate, 0x7A3548}},
    {"greatsworder", "greatsworder_shoes", kWarlordCut, {kNavy, 0xB9C8E2, kGold, kSky, kSlate, kHide}},
    {"greatsworder_vampire",
     "greatsworder_vampire_shoes",
     kWarlordCut,
     {kCrimson, 0x6C6088, kGold, kNight, kNight, kNight}},
    {"greatsworder_undead",
     "greatsworder_undead_shoes",
     kWarlordCut,
     {0x9C3C5C, kIron, kBrass, kWisp, kCharcoal, 0x6F4638}},
    {"greatsworder_dragun",
     "greatsworder_dragon_shoes",
     kWarlordCut,
     {kViolet, kGold, kCream, kScarlet, kSlate, 0x7A3548}},
    {"lancer", "lancer_shoes", kLancerCut, {0x4C9CE0, kSnow, kSteel, kScarlet, kSlate, kHide}},
    {"lancer_vampire", "", kLancerCut, {kViolet, kSnow, kGold, kCrimson, kNight, kNight}},
    {"lancer_undead", "lancer_undead_shoes", kLancerCut, {0x4C9488, kBone, kBrass, kWisp, kCharcoal, 0x6F4638}},
    {"lancer_dragun", "lancer_dragon_shoes", kLancerCut, {kJade, kCream, kGold, 0xE8483F, 0x43345E, 0x7A3548}},
    {"axer", "axer_shoes", kRaiderCut, {0xD9803C, 0xF0DCB8, kGold, kMoss, 0x5B4A44, kHide}},
    {"axer_vampire", "axer_vampire_shoes", kRaiderCut, {kSlate, kSnow, kSteel, kCrimson, kNight, 0x7A3548}},
    {"axer_undead", "axer_undead_shoes", kRaiderCut, {0x7C84A4, 0xC8AC8C, kBrass, 0x9C3C5C, kCharcoal, kHide}},
    {"axer_dragun", "axer_dragon_shoes", kRaiderCut, {kScarlet, kCream, kGold, kNavy, kSlate, kHide}},
    {"sorcerer", "sorcerer_shoes", kShamanCut, {0xE0703C, 0xF5DCA8, kGold, kTeal, kSlate, kHide}},
    {"sorcerer_vampire", "sorcerer_vampire_shoes", kShamanCut, {0x8454D0, 0xE4D4F0, kRose, kCrimson, kNight, kSlate}},
    {"sorcerer_undead", "sorcerer_undead_shoes", kShamanCut, {kMoss, 0xB8A888, kBone, kLilac, kCharcoal, 0x6F4638}},
    {"sorcerer_dragun", "sorcerer_dragon_shoes", kShamanCut, {kCrimson, 0xFFE0A0, kGold, kSky, kSlate, 0x7A3548}},
    {"hammerer", "hammerer_shoes", kSmithCut, {0xF5A83C, kCream, kSteel, kScarlet, kNavy, kHide}},
    {"hammerer_vampire", "hammerer_vampire_shoes", kSmithCut, {kCrimson, kSnow, kGold, kViolet, kNight, kSlate}},
    {"hammerer_undead", "hammerer_undead_shoes", kSmithCut, {0x7C8C5C, kBone, kBrass, kLilac, kCharcoal, 0x6F4638}},
    {"hammerer_dragun", "hammerer_dragon_shoes", kSmithCut, {kTeal, kCream, kGold, kScarlet, kSlate, 0xB0603C}},
    {"pincess", "pincess_shoes", kPrincessCut, {kRose, kSnow, kGold, kLilac, 0, kPink}},
    {"pincess_vampire", "pincess_vampire_shoes", kPrincessCut, {kCrimson, 0x4A3868, kGold, kRose, 0, kNight}},
    {"pincess_undead", "pincess_undead_shoes", kPrincessCut, {0x3F9C90, 0xE0ECDC, kGold, kLilac, 0, kCharcoal}},
    {"pincess_dragun", "pincess_dragon_shoes", kPrincessCut, {kGold, kCream, kScarlet, kTeal, 0, kScarlet}},
    {"cos_china", "cos_china_shoes", kChinaCut, {kScarlet, kCream, kGold, kSnow, 0, kScarlet}},
    {"cos_china_blue", "cos_china_shoes_blue", kChinaCut, {kBlue, kSnow, kGold, kPink, 0, kNavy}},
    {"cos_hanbok", "cos_hanbok_shoes", kHanbokCut, {0xFF7D96, 0xFFF0B0, kTeal, kCrimson, 0, kCrimson}},
    {"cos_hanbok_black", "cos_hanbok_shoes_black", kHanbokCut, {kCharcoal, kSnow, kLilac, kViolet, 0, kViolet}},
    {"cos_idle", "cos_idle_shoes", kIdolCut, {kPink, kSnow, kGold, kLilac, 0, kSnow}},
    {"cos_idle_yellow", "cos_idle_shoes_yellow", kIdolCut, {kGold, kSnow, kAmber, kSky, 0, kSnow}},
    {"cos_maid", "cos_maid_shoes", kMaidCut, {kCharcoal, kSnow, 0, kCrimson, 0, kNight}},
    {"cos_maid_blue", "cos_maid_shoes_blue", kMaidCut, {kBlue, kSnow, 0, kGold, 0, kNavy}},
    {"cos_nurse", "cos_nurse_shoes", kNurseCut, {0xFFC4D8, kSnow, 0, kPink, 0, kRose}},
    {"cos_nurse_green", "cos_nurse_shoes_green", kNurseCut, {0x9CE4C0, kSnow, 0, kMoss, 0, kMoss}},
    {"cos_rabbit", "cos_rabbit_shoes", kRabbitCut, {kSnow, 0xFFD6E4, 0, kScarlet}},
    {"cos_rabbit_black", "cos_rabbit_shoes_black", kRabbitCut, {kCharcoal, kSnow, 0, kPink}},
    {"cos_school", "cos_school_shoes", kSchoolCut, {kNavy, kSnow, 0, kScarlet, kSlate, kHide}},
    {"cos_school_sky", "cos_school_shoes_white", kSchoolCut, {kSky, kSnow, 0, kGold, kNavy, kSnow}},
    {"cos_swimsuit", "", kSwimsuitCut, {kScarlet, kSnow, kSnow, kGold}},
    {"cos_swimsuit_blue", "", kSwimsuitCut, {kBlue, kSnow, kSnow, kPink}},
    {"cos_wedding", "cos_wedding_shoes", kWeddingCut, {kSnow, 0xECE4FA, kGold, kRose, 0, kSnow}},
    {"cos_wedding_black", "cos_wedding_shoes_black", kWeddingCut, {kCharcoal, 0x7A6C9C, kSteel, kCrimson, 0, kNight}},
    {"hero", "hero_shoes", kHeroCut, {kSnow, 0x5C9CF0, kGold, kScarlet, kNavy, kHide}},
    {"cos_alice", "cos_alice_shoes", kAliceCut, {kSky, kSnow, 0, kScarlet, 0, kNight}},
    {"cos_alice_pink", "cos_alice_shoes_pink", kAliceCut, {kRose, kSnow, 0, kCrimson, 0, kWine}},
};

}  // namespace tormalune::parts
