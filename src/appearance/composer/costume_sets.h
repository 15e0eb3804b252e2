/*
 * Holds the costume tables as compile-time constants: one class table and one princess set for
 * each of four tribes, and a list that every tribe shares. The tribe rows in tables.cpp point at
 * the class tables and copy the princess sets, with the tribe "Other" reusing the human ones,
 * while the shared list goes out through SharedCostumes. In a class table the position of a row
 * decides which class it dresses, so the order matters as much as the content. A field that a row
 * doesn't name keeps the CostumeSet default, which is "no part" except for the breast.
 */
#pragma once

#include "appearance/composer/tables.h"

namespace tormalune::wardrobe {

// The base bodies, named after what the costume covers.
inline constexpr std::string_view kBare = "*_nude";
// Once `*` is replaced, this reads "human_nude_foot_X" for Human but "dragun_nude_foot_X" for
// Dragon, whose body word is spelled unlike its tribe name. The hanbok and school costumes use it.
inline constexpr std::string_view kNoFeet = "*_nude_foot_X";
// The hero and both alice sets use this body. The Thief patches for costumes 32 to 34 look for its
// finished name, such as "body/human_nude_legD_X", so a new spelling here must be carried over to
// those patches or they no longer match.
inline constexpr std::string_view kNoShins = "*_nude_legD_X";
// The human, vampire and dragon thief rows spell out a `legU` body in full instead of using this
// constant, because the pattern doesn't yield their names: for Dragon it would give
// "dragun_nude_legU_X", not "dragon_nude_legU_X".
inline constexpr std::string_view kNoThighs = "*_nude_legU_X";
// Takes the place of the default "*_breast" in the shieldsworder2 row of each tribe's table.
inline constexpr std::string_view kArmouredBreast = "*_breast_nomove";

// Thirteen rows, twelve classes and then the Princess. TribeLooks binds the table to a span of
// exactly kClassCount + 1 entries, so a missing or extra row fails to compile, but two swapped
// rows compile and dress the wrong classes. The tribe "Other" uses this table too, so a change
// here reaches both tribes.
inline constexpr CostumeSet kHumanCostumes[] = {
    {.costume = "sworder", .body = kNoShins, .shoes = "sworder_shoes", .front = {"earring/earring_small_orangered"}},
    {.costume = "archer", .body = kNoThighs, .shoes = "archer_shoes"},
    {.costume = "shieldsworder2", .body = kNoShins, .shoes = "shieldsworder_shoes", .hats = {"hat_helmet2"}, .front = {"earring/earring_lozenge"}, .breast = kArmouredBreast},
    {.costume = "blackmage", .body = kNoShins, .shoes = "blackmage_shoes", .hats = {"hat_blackmage"}},
    {.costume = "whitemage", .body = kNoThighs, .shoes = "whitemage_shoes"},
    {.costume = "gunner", .body = kNoShins, .shoes = "gunner_shoes", .hats = {"hat_purple roses"}, .front = {"eye_acc/eye_acc_purple roses", "earring/earring_purple roses"}},
    {.costume = "thief", .body = "human_ude_legU_X", .shoes = "thief_shoes", .front = {"face_acc/mask_thief"}},
    {.costume = "greatsworder", .body = kNoShins, .shoes = "greatsworder_shoes", .hats = {"greatsworder_pin"}},
    {.costume = "lancer", .body = kNoThighs, .shoes = "lancer_shoes"},
    {.costume = "axer", .body = kNoShins, .shoes = "axer_shoes"},
    {.costume = "sorcerer", .body = kBare, .shoes = "sorcerer_shoes"},
    {.costume = "hammerer", .body = kNoThighs, .shoes = "hammerer_shoes"},
    {.costume = "pincess", .body = kNoShins, .shoes = "pincess_shoes", .hats = {"priness_hat", "priness_pin"}},
};

// Same row order as the human table. The gunner puts its eye accessory in `late`, so it is merged
// after the body instead of before the face; a patch in tables.cpp then moves it in front of the
// head for costume 0 alone. The thief keeps the human body name, which has no `*` and so isn't
// turned into a vampire one.
inline constexpr CostumeSet kVampireCostumes[] = {
    {.costume = "sworder_vampire", .body = kNoShins, .shoes = "sworder_vampire_shoes", .front = {"earring/earring_small_red"}},
    {.costume = "archer_vampire", .body = kNoThighs, .shoes = "archer_vampire_shoes"},
    {.costume = "shieldsworder2_vampire", .body = kNoShins, .shoes = "shieldsworder_vampire", .hats = {"hat_helmet2_red"}, .front = {"earring/earring_lozenge_red"}, .breast = kArmouredBreast},
    {.costume = "blackmage_vampire", .body = kNoShins, .shoes = "blackmage_vampire_shoes", .hats = {"hat_blackmage"}},
    {.costume = "whitemage_vampire", .body = kNoThighs, .shoes = "whitemage_vimpire_shoes"},
    {.costume = "gunner_vampire", .body = kNoShins, .shoes = "gunner_vampire_shoes", .hats = {"hat_redroses"}, .late = "eye_acc/eye_acc_redroses"},
    {.costume = "thief_vampire", .body = "human_ude_legU_X", .shoes = "thief_vampire_shoes", .front = {"face_acc/mask_thief_vampire"}},
    {.costume = "greatsworder_vampire", .body = kNoShins, .shoes = "greatsworder_vampire_shoes", .hats = {"greatsworder_pin_red"}},
    {.costume = "lancer_vampire", .body = kNoThighs, .shoes = "lancer_shoes"},
    {.costume = "axer_vampire", .body = kNoShins, .shoes = "axer_vampire_shoes"},
    {.costume = "sorcerer_vampire", .body = kBare, .shoes = "sorcerer_vampire_shoes"},
    {.costume = "hammerer_vampire", .body = kNoThighs, .shoes = "hammerer_vampire_shoes"},
    {.costume = "pincess_vampire", .body = kNoShins, .shoes = "pincess_vampire_shoes", .hats = {"priness_hat", "priness_pin"}},
};

// Same row order as the human table, but not the same bodies: the thief uses kNoShins here, where
// the other three tables name a `legU` body. The gunner lists its earring ahead of its eye
// accessory, the reverse of the human row, so take care when copying `front` from one table to
// another.
inline constexpr CostumeSet kUndeadCostumes[] = {
    {.costume = "sworder_undead", .body = kNoShins, .shoes = "sworder_undead_shoes", .front = {"earring/earring_small_orangered"}},
    {.costume = "archer_undead", .body = kNoThighs, .shoes = "archer_undead_shoes"},
    {.costume = "shieldsworder2_undead", .body = kNoShins, .shoes = "shieldsworder_undead", .hats = {"hat_helmet2_dark"}, .front = {"earring/earring_lozenge_dark"}, .breast = kArmouredBreast},
    {.costume = "blackmage_undead", .body = kNoShins, .shoes = "blackmage_undead_shoes", .hats = {"hat_blackmage_black"}},
    {.costume = "whitemage_undead", .body = kNoThighs, .shoes = "whitemage_undead_shoes"},
    {.costume = "gunner_undead", .body = kNoShins, .shoes = "gunner_undead_shoes", .hats = {"hat_blackroses"}, .front = {"earring/earring_blackroses", "eye_acc/eye_acc_blackroses"}},
    {.costume = "thief_undead", .body = kNoShins, .shoes = "thief_undead_shoes", .front = {"face_acc/mask_thief_undead"}},
    {.costume = "greatsworder_undead", .body = kNoShins, .shoes = "greatsworder_undead_shoes", .hats = {"greatsworder_pin_black"}},
    {.costume = "lancer_undead", .body = kNoThighs, .shoes = "lancer_undead_shoes"},
    {.costume = "axer_undead", .body = kNoShins, .shoes = "axer_undead_shoes"},
    {.costume = "sorcerer_undead", .body = kBare, .shoes = "sorcerer_undead_shoes"},
    {.costume = "hammerer_undead", .body = kNoThighs, .shoes = "hammerer_undead_shoes"},
    {.costume = "pincess_undead", .body = kNoShins, .shoes = "pincess_undead_shoes", .hats = {"priness_hat", "priness_pin"}},
};

// The costume names end in "_dragon" for some rows and "_dragun" for others, while the shoes all
// use "_dragon". Each name therefore has to be written out and can't be built from the class and
// the tribe's body word. The Princess wears "priness_hat2" already in her own look, where the
// other three tables give her "priness_hat".
inline constexpr CostumeSet kDragonCostumes[] = {
    {.costume = "sworder_dragon", .body = kNoShins, .shoes = "sworder_dragon_shoes", .front = {"earring/earring_small_orangepink"}},
    {.costume = "archer_dragun", .body = kNoThighs, .shoes = "archer_dragon_shoes"},
    {.costume = "shieldsworder2_dragun", .body = kNoShins, .shoes = "shieldsworder_dragon", .hats = {"hat_helmet2_blue"}, .front = {"earring/earring_lozenge_pupple"}, .breast = kArmouredBreast},
    {.costume = "blackmage_dragun", .body = kNoShins, .shoes = "blackmage_dragon_shoes", .hats = {"hat_blackmage"}},
    {.costume = "whitemage_dragon", .body = kNoThighs, .shoes = "whitemage_dragon_shoes"},
    {.costume = "gunner_dragun", .body = kNoShins, .shoes = "gunner_dragon_shoes", .hats = {"hat_blueroses"}, .front = {"earring/earring_blueroses", "eye_acc/eye_acc_blueroses"}},
    {.costume = "thief_dragon", .body = "dragon_nude_legU_X", .shoes = "thief_dragon_shoes", .front = {"face_acc/mask_thief_dragon"}},
    {.costume = "greatsworder_dragun", .body = kNoShins, .shoes = "greatsworder_dragon_shoes", .hats = {"greatsworder_pin_blue"}},
    {.costume = "lancer_dragun", .body = kNoThighs, .shoes = "lancer_dragon_shoes"},
    {.costume = "axer_dragun", .body = kNoShins, .shoes = "axer_dragon_shoes"},
    {.costume = "sorcerer_dragun", .body = kBare, .shoes = "sorcerer_dragon_shoes"},
    {.costume = "hammerer_dragun", .body = kNoThighs, .shoes = "hammerer_dragon_shoes"},
    {.costume = "pincess_dragun", .body = kNoShins, .shoes = "pincess_dragon_shoes", .hats = {"priness_hat2", "priness_pin"}},
};

// Shares body, costume and shoes with the last row of kHumanCostumes, but changes the hat and adds
// horn, wings and tail. Human and Other both use it. Their skin types name no wings, so nothing
// replaces "wing_bat_blue".
inline constexpr CostumeSet kHumanPrincessSet = {.costume = "pincess", .body = kNoShins, .shoes = "pincess_shoes", .hats = {"priness_hat2"}, .horn = "horn_thief", .wings = "wing_bat_blue", .tail = "dragon_tail_thief"};
// Names no wings, and no row of kVampireTypes does either, so this set is worn without them. It is
// also the one princess set that lists the pin next to the hat.
inline constexpr CostumeSet kVampirePrincessSet = {.costume = "pincess_vampire", .body = kNoShins, .shoes = "pincess_vampire_shoes", .hats = {"priness_hat2", "priness_pin"}, .horn = "horn_red", .tail = "dragon_tail_red"};
// The horn named here is replaced for Sworder and Archer by a patch on costume 1 in tables.cpp;
// the other types keep "horn_thief".
inline constexpr CostumeSet kUndeadPrincessSet = {.costume = "pincess_undead", .body = kNoShins, .shoes = "pincess_undead_shoes", .hats = {"priness_hat2"}, .horn = "horn_thief", .wings = "wing_bat_slanting_pupple", .tail = "dragon_tail_thief"};
// Has no horn, wings or tail of its own. The wings come from the skin type, since each row of
// kDragonTypes names a pair, and four types get the hat pin through kDragonPatches.
inline constexpr CostumeSet kDragonPrincessSet = {.costume = "pincess_dragun", .body = kNoShins, .shoes = "pincess_dragon_shoes", .hats = {"priness_hat2"}};

// Position carries meaning here: entries 0 to 17 are the themes counted by kThemeCount, 18 is the
// hero, and 19 and 20 are the alice sets. The list is handed out as a span without a fixed size,
// so the compiler won't notice a new theme that isn't also added to kThemeCount. Rows of
// kOtherTypes refer to themes by the `costume` text, so renaming one means changing it there as
// well. The two swimsuits name neither shoes nor hat, which leaves both empty.
inline constexpr CostumeSet kSharedCostumes[] = {
    {.costume = "cos_china", .body = kBare, .shoes = "cos_china_shoes", .hats = {"hat_butterfly"}},
    {.costume = "cos_china_blue", .body = kBare, .shoes = "cos_china_shoes_blue", .hats = {"hat_butterfly_yellow"}},
    {.costume = "cos_hanbok", .body = kNoFeet, .shoes = "cos_hanbok_shoes", .hats = {"hat_flower"}},
    {.costume = "cos_hanbok_black", .body = kNoFeet, .shoes = "cos_hanbok_shoes_black", .hats = {"hat_flower_pupple"}},
    {.costume = "cos_idle", .body = kNoShins, .shoes = "cos_idle_shoes", .hats = {"hat_idle"}, .front = {"earring/earring_idle", "tattoo_face/tattoo_face_hart"}, .overlay = "face_acc/face_acc_bubblegum", .tattoo = "tattoo_body_hart"},
    {.costume = "cos_idle_yellow", .body = kNoShins, .shoes = "cos_idle_shoes_yellow", .hats = {"hat_idle_yellow"}, .front = {"earring/earring_idle", "tattoo_face/tattoo_face_hart"}, .overlay = "face_acc/face_acc_bubblegum", .tattoo = "tattoo_body_hart"},
    {.costume = "cos_maid", .body = kNoShins, .shoes = "cos_maid_shoes", .hats = {"hat_maid"}},
    {.costume = "cos_maid_blue", .body = kNoShins, .shoes = "cos_maid_shoes_blue", .hats = {"hat_maid_blue"}},
    {.costume = "cos_nurse", .body = kBare, .shoes = "cos_nurse_shoes", .hats = {"hat_nurse"}},
    {.costume = "cos_nurse_green", .body = kBare, .shoes = "cos_nurse_shoes_green", .hats = {"hat_nurse_green"}},
    {.costume = "cos_rabbit", .body = kNoThighs, .shoes = "cos_rabbit_shoes", .hats = {"hat_rabbit"}},
    {.costume = "cos_rabbit_black", .body = kNoThighs, .shoes = "cos_rabbit_shoes_black", .hats = {"hat_rabbit_black"}},
    {.costume = "cos_school", .body = kNoFeet, .shoes = "cos_school_shoes"},
    {.costume = "cos_school_sky", .body = kNoFeet, .shoes = "cos_school_shoes_white"},
    {.costume = "cos_swimsuit", .body = kBare},
    {.costume = "cos_swimsuit_blue", .body = kBare},
    {.costume = "cos_wedding", .body = kNoThighs, .shoes = "cos_wedding_shoes", .hats = {"cos_wedding_hat"}},
    {.costume = "cos_wedding_black", .body = kNoThighs, .shoes = "cos_wedding_shoes_black", .hats = {"cos_wedding_hat_black"}},
    {.costume = "hero", .body = kNoShins, .shoes = "hero_shoes"},
    {.costume = "cos_alice", .body = kNoShins, .shoes = "cos_alice_shoes", .hats = {"hat_alice"}},
    {.costume = "cos_alice_pink", .body = kNoShins, .shoes = "cos_alice_shoes_pink", .hats = {"hat_alice_pink"}},
};

}  // namespace tormalune::wardrobe
