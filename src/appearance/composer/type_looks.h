/*
 * Lists what each skin type brings to its costumes, in one table per tribe that tables.cpp ties to
 * that tribe's costumes. A row has no class name: its position has to match the row for the same
 * class in the costume table, twelve classes and then the Princess. Values are given by position,
 * and all but the last field are text, so a value left out in the middle moves the later ones into
 * the wrong fields without a compile error. That is why an unused field is written as "" whenever
 * a later one is set, while fields at the end can simply be left off.
 */
#pragma once

#include "appearance/composer/tables.h"

// Hair, head, eyebrow, eyeshadow, eye, lips, variant horn and tail, wings: one row per skin type,
// in costume order.
namespace tormalune::wardrobe {

// Horn and tail come right after lips, so a type without lips still needs the "" in sixth place:
// in the ShieldSworder row, dropping it would make "horn_blue" the lips and "dragon_tail_blue" the
// horn. The rows stop before wings, which leaves the princess set's own pair in use. A patch can
// override a value for single costumes: Sworder has "human_head_round" here, but costume 1 swaps
// it for "face/head/human_head". The horn and tail here belong to the variant; the princess set
// brings its own.
inline constexpr TypeLook kHumanTypes[] = {
    {"sworder_hair_red", "human_head_round", "human_eyebrow_a", "human_eyeshadow_axer", "human_eye_orange", "human_lips_ax", "horn_red", "dragon_tail_red"},
    {"archer_hair_Ivory", "human_head", "human_eyebrow_a", "human_eyeshadow_darkwizard", "human_eye_green", "human_lips_hammer", "horn_green", "dragon_tail_green"},
    {"shieldsworder2_hair_sky", "human_head", "human_eyebrow_a", "human_eyeshadow_a", "human_eye_oranggrey", "", "horn_blue", "dragon_tail_blue"},
    {"blackmage_hair_red", "human_head", "human_eyebrow_a", "human_eyeshadow_darkwizard", "human_eye_yellow", "", "horn_darkbrowo", "dragon_tail_black"},
    {"whitemage_hair", "human_head", "human_eyebrow_a", "human_eyeshadow_axer", "human_eye_grey", "", "horn_darkbrowo", "dragon_tail_black"},
    {"gunner_hair_black", "human_head_round", "human_eyebrow_a", "human_eyeshadow_darkwizard", "human_eye_blue", "human_lips_hammer", "horn_pupple2", "dragon_tail_pupple"},
    {"thief_hair_blueblack", "human_head_slim", "human_eyebrow_lancer", "human_eyeshadow_darkwizard", "human_eye_thiefred", "", "horn_darkbrowo", "dragon_tail_black"},
    {"greatsworder_hair_lightsky", "human_head", "human_eyebrow_lancer", "human_eyeshadow_darkwizard", "human_eye_bluegrey", "", "horn_darkbrowo", "dragon_tail_black"},
    {"lancer_hair_sky", "human_head_slim", "human_eyebrow_lancer", "human_eyeshadow_darkwizard", "human_eye_catgold", "", "horn_darkbrowo", "dragon_tail_black"},
    {"axer_hair_brown", "human_head", "human_eyebrow_lancer", "human_eyeshadow_lancer", "human_eye_cuteorenge", "human_lips_hammer", "horn_axer", "dragon_tail_yellow"},
    {"sorcerer_hair_glod", "human_head", "human_eyebrow_a", "human_eyeshadow_a", "human_eye_sky", "", "horn_yellow", "dragon_tail_yellow"},
    {"hammerer_hair_pink", "human_head", "human_eyebrow_lancer", "human_eyeshadow_hammer", "human_eye_cutepupple", "human_lips_ax", "horn_pupple", "dragon_tail_pupple"},
    {"pincess_hair_purplewhite", "human_head", "human_eyebrow_a", "human_eyeshadow_darkwizard", "human_eye_purple", "human_lips_princess", "horn_axer", "dragon_tail_yellow"},
};

// Part names don't have to carry the tribe's word. Lips, where a row has them, are human parts,
// and several hairs are named after a colour instead of the tribe. The hair names also follow no
// single pattern, "thief_vampire_hair" next to "greatsworder_vampire", so copy a name exactly and
// don't build it from the class. The ears are missing here because they are the same for the whole
// tribe and sit in its TribeLooks row as "ear_vampire". No row names wings, and the vampire
// princess set has none to fall back on.
inline constexpr TypeLook kVampireTypes[] = {
    {"sworder_hair_pink", "vampire_head", "vampire_eyebrow_a", "vampire_eyeshadow_darkwizard", "vampire_eye", "", "horn_pupple2", "dragon_tail_pupple"},
    {"archer_hair_whitepink", "vampire_head_round", "vampire_eyebrow_a", "vampire_eyeshadow_a", "vampire_eye", "", "horn_pupple2", "dragon_tail_pupple"},
    {"shieldsworder2_hair_red", "vampire_head_slim", "vampire_eyebrow_a", "vampire_eyeshadow_a", "vampire_eye", "", "horn_darkbrowo", "dragon_tail_black"},
    {"blackmage_hair_whitepupple", "vampire_head_slim", "vampire_eyebrow_a", "vampire_eyeshadow_hammer", "vampire_eye", "", "horn_thief", "dragon_tail_thief"},
    {"whitemage_hair_red", "vampire_head_slim", "vampire_eyebrow_a", "vampire_eyeshadow_hammer", "vampire_eye", "", "horn_darkbrowo", "dragon_tail_black"},
    {"gunner_hair_red", "vampire_head", "vampire_eyebrow_lancer", "vampire_eyeshadow_darkwizard", "vampire_eye", "human_lips_ax", "horn_darkbrowo", "dragon_tail_black"},
    {"thief_vampire_hair", "vampire_head_slim", "vampire_eyebrow_a", "vampire_eyeshadow_darkwizard", "vampire_eye", "", "horn_darkbrowo", "dragon_tail_black"},
    {"greatsworder_vampire", "vampire_head_slim", "vampire_eyebrow_a", "vampire_eyeshadow_darkwizard", "vampire_eye", "human_lips_ax", "horn_darkbrowo", "dragon_tail_black"},
    {"lancer_vampire_hair", "vampire_head", "vampire_eyebrow_a", "vampire_eyeshadow_a", "vampire_eye", "", "horn_darkbrowo", "dragon_tail_black"},
    {"axer_vampire_hair", "vampire_head", "vampire_eyebrow_a", "vampire_eyeshadow_hammer", "vampire_eye_cutepupple", "human_lips_hammer", "horn_darkbrowo", "dragon_tail_black"},
    {"sorcerer_hair_whitepupple", "vampire_head", "vampire_eyebrow_a", "vampire_eyeshadow_darkwizard", "vampire_eye", "", "horn_darkbrowo", "dragon_tail_black"},
    {"hammerer_vampire_hair", "vampire_head", "vampire_eyebrow_a", "vampire_eyeshadow_axer", "vampire_eye_cutepupple", "human_lips_ax", "horn_pupple", "dragon_tail_pupple"},
    {"pincess_hair_white", "vampire_head", "vampire_eyebrow_a", "vampire_eyeshadow_darkwizard", "vampire_eye", "human_lips_ax", "horn_blue", "dragon_tail_blue"},
};

// The rows differ only in hair and head, and the head is "undead_head" except for ShieldSworder
// and Thief, which have the slim one. Eyebrow, eyeshadow, eye, horn and tail are repeated in each
// row and lips are empty throughout, so changing the look of the whole tribe means editing all
// thirteen rows. "horn_blue" and "dragon_tail_blue" are for the variant; the princess set has
// "horn_thief" and "dragon_tail_thief" instead, which is why the two costumes of one type show
// different horns.
inline constexpr TypeLook kUndeadTypes[] = {
    {"sworder_hair_black", "undead_head", "undead_eyebrow_a", "undead_eyeshadow_a", "undead_eye", "", "horn_blue", "dragon_tail_blue"},
    {"archer_hair_grey", "undead_head", "undead_eyebrow_a", "undead_eyeshadow_a", "undead_eye", "", "horn_blue", "dragon_tail_blue"},
    {"shieldsworder2_hair_dark", "undead_head_slim", "undead_eyebrow_a", "undead_eyeshadow_a", "undead_eye", "", "horn_blue", "dragon_tail_blue"},
    {"blackmage_hair_black", "undead_head", "undead_eyebrow_a", "undead_eyeshadow_a", "undead_eye", "", "horn_blue", "dragon_tail_blue"},
    {"whitemage_hair_black", "undead_head", "undead_eyebrow_a", "undead_eyeshadow_a", "undead_eye", "", "horn_blue", "dragon_tail_blue"},
    {"gunner_hair_greyblack", "undead_head", "undead_eyebrow_a", "undead_eyeshadow_a", "undead_eye", "", "horn_blue", "dragon_tail_blue"},
    {"thief_undead_hair", "undead_head_slim", "undead_eyebrow_a", "undead_eyeshadow_a", "undead_eye", "", "horn_blue", "dragon_tail_blue"},
    {"greatsworder_undead", "undead_head", "undead_eyebrow_a", "undead_eyeshadow_a", "undead_eye", "", "horn_blue", "dragon_tail_blue"},
    {"lancer_undead_hair", "undead_head", "undead_eyebrow_a", "undead_eyeshadow_a", "undead_eye", "", "horn_blue", "dragon_tail_blue"},
    {"axer_undead_hair", "undead_head", "undead_eyebrow_a", "undead_eyeshadow_a", "undead_eye", "", "horn_blue", "dragon_tail_blue"},
    {"sorcerer_hair_grey", "undead_head", "undead_eyebrow_a", "undead_eyeshadow_a", "undead_eye", "", "horn_blue", "dragon_tail_blue"},
    {"hammerer_undead_hair", "undead_head", "undead_eyebrow_a", "undead_eyeshadow_a", "undead_eye", "", "horn_blue", "dragon_tail_blue"},
    {"pincess_hair_black", "undead_head", "undead_eyebrow_a", "undead_eyeshadow_a", "undead_eye", "", "horn_blue", "dragon_tail_blue"},
};

// The three "" or lips values before the wings keep them in ninth place. Horn and tail are empty
// in each row because they are worn in the variant, and this tribe uses Grid::NoVariant. Wings are
// filled in each row because kDragonPrincessSet has none: Sworder wears "wing_bat_slanting_pupple"
// with it and Archer "wing_bat_purple", and a row without a value would leave that type wingless.
// Many eyes are human or vampire parts, so an eye name with another tribe's word is normal in this
// table.
inline constexpr TypeLook kDragonTypes[] = {
    {"sworder_hair_blue", "dragon_head", "dragon_eyebrow_a", "dragon_eyeshadow_hammer", "dragon_eye_yellow", "", "", "", "wing_bat_slanting_pupple"},
    {"archer_hair_pink", "dragon_head", "dragon_eyebrow_a", "dragon_eyeshadow_axer", "vampire_eye_cuteorenge", "", "", "", "wing_bat_purple"},
    {"shieldsworder2_hair_green", "dragon_head", "dragon_eyebrow_a", "dragon_eyeshadow_darkwizard", "human_eye_green", "", "", "", "wing_bat_purple"},
    {"blackmage_hair_yellow", "dragon_head", "dragon_eyebrow_a", "dragon_eyeshadow_darkwizard", "human_eye_yellow", "human_lips_ax", "", "", "wing_bat_red"},
    {"whitemage_hair_blue", "dragon_head", "dragon_eyebrow_a", "dragon_eyeshadow_a", "human_eye_grey", "", "", "", "wing_bat_slanting_pupple"},
    {"gunner_hair_green", "dragon_head", "dragon_eyebrow_a", "dragon_eyeshadow_a", "human_eye_green", "", "", "", "wing_bat_purple"},
    {"thief_dragon_hair", "dragon_head", "dragon_eyebrow_a", "dragon_eyeshadow_hammer", "human_eye_blue", "", "", "", "wing_bat_slanting_pupple"},
    {"greatsworder_dragon", "dragon_head", "dragon_eyebrow_a", "dragon_eyeshadow_darkwizard", "human_eye_cutepupple", "", "", "", "wing_bat_purple"},
    {"lancer_dragon_hair", "dragon_head_slim", "dragon_eyebrow_a", "dragon_eyeshadow_darkwizard", "dragon_eye_blue", "", "", "", "wing_bat_blue"},
    {"axer_dragon_hair", "dragon_head", "dragon_eyebrow_lancer", "dragon_eyeshadow_darkwizard", "human_eye_orange", "", "", "", "wing_bat_red2"},
    {"sorcerer_hair_green", "dragon_head", "dragon_eyebrow_a", "dragon_eyeshadow_darkwizard", "human_eye_blue", "", "", "", "wing_bat_blue"},
    {"hammerer_dragon_hair", "dragon_head", "dragon_eyebrow_a", "dragon_eyeshadow_darkwizard", "human_eye_cuteorenge", "human_lips_ax", "", "", "wing_bat_slanting_pupple"},
    {"pincess_hair_red", "dragon_head", "dragon_eyebrow_a", "dragon_eyeshadow_a", "dragon_eye_blue", "human_lips_darkwizard", "", "", "wing_bat_red2"},
};

// These types are built on human parts, and the tenth value names the theme that serves as the
// type's own look, so Sworder starts out in "cos_hanbok". The text must equal a `costume` name in
// kSharedCostumes letter for letter; the compiler can't check that. The "" before it stands for
// wings and can't be dropped, or the theme name would be read as wings. The thirteen types use
// thirteen different themes. The closing `true` marks the three types, BlackMage, WhiteMage and
// Spearer, whose theme is listed again among the themed costumes; the other rows leave it at
// false. Horn and tail match kHumanTypes row by row.
inline constexpr TypeLook kOtherTypes[] = {
    {"cos_hanbok_hair", "human_head_round", "human_eyebrow_a", "human_eyeshadow_darkwizard", "human_eye_yellow", "", "horn_red", "dragon_tail_red", "", "cos_hanbok"},
    {"cos_hanbok_hair_black", "human_head", "human_eyebrow_a", "human_eyeshadow_darkwizard", "human_eye_grey", "", "horn_green", "dragon_tail_green", "", "cos_hanbok_black"},
    {"cos_maid_hair", "human_head", "human_eyebrow_a", "human_eyeshadow_hammer", "human_eye_yellow", "", "horn_blue", "dragon_tail_blue", "", "cos_maid"},
    {"cos_wedding_hair_sliver", "human_head", "human_eyebrow_a", "human_eyeshadow_darkwizard", "human_eye_grey", "human_lips_ax", "horn_darkbrowo", "dragon_tail_black", "", "cos_wedding_black", true},
    {"cos_nurse_hair", "human_head_slim", "human_eyebrow_a", "human_eyeshadow_a", "vampire_eye_cutepupple", "", "horn_darkbrowo", "dragon_tail_black", "", "cos_nurse", true},
    {"cos_idle_hair", "human_head_slim", "human_eyebrow_a", "human_eyeshadow_hammer", "vampire_eye", "", "horn_pupple2", "dragon_tail_pupple", "", "cos_idle"},
    {"cos_rabbit_hair_black", "human_head_slim", "human_eyebrow_a", "human_eyeshadow_hammer", "dragon_eye_darkgrey", "human_lips_hammer", "horn_darkbrowo", "dragon_tail_black", "", "cos_rabbit_black"},
    {"cos_school_hair", "human_head", "human_eyebrow_a", "human_eyeshadow_hammer", "human_eye_cutepupple", "human_lips_ax", "horn_darkbrowo", "dragon_tail_black", "", "cos_school"},
    {"cos_china_hair", "human_head", "human_eyebrow_a", "human_eyeshadow_darkwizard", "dragon_eye_darkgrey", "", "horn_darkbrowo", "dragon_tail_black", "", "cos_china", true},
    {"cos_school_hair_yellow", "human_head", "human_eyebrow_a", "human_eyeshadow_hammer", "human_eye_yellow", "", "horn_axer", "dragon_tail_yellow", "", "cos_swimsuit"},
    {"cos_china_hair_blue", "human_head", "human_eyebrow_axer", "human_eyeshadow_a", "human_eye_blue", "", "horn_yellow", "dragon_tail_yellow", "", "cos_china_blue"},
    {"cos_maid_hair_blue", "human_head", "human_eyebrow_a", "human_eyeshadow_hammer", "human_eye_cutepupple", "", "horn_pupple", "dragon_tail_pupple", "", "cos_maid_blue"},
    {"cos_wedding_hair", "human_head", "human_eyebrow_a", "human_eyeshadow_darkwizard", "human_eye_cutepupple", "human_lips_princess", "horn_axer", "dragon_tail_yellow", "", "cos_wedding"},
};

}  // namespace tormalune::wardrobe
