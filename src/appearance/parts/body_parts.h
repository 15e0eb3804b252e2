/*
 * Lists the pieces and paints that make up each named part of a body: limbs, heads, faces, wings,
 * tails and capes. A row gives a name, then its pieces as "slot/shape" separated by spaces, then
 * up to four paints whose meaning depends on their position. A bare body takes two rows of
 * kBodies, a breast row for the chest and a nude row for the limbs, and the head, ears and lids
 * come from further tables. All of these must use the skin of the same tribe, or the figure
 * changes colour where they meet.
 */
#pragma once

#include "appearance/parts/part_row.h"

namespace tormalune::parts {

// Skin, its shade, fins and scales, and the blush.
inline constexpr PartColors kHumanSkin{0xFFD6B0, 0xDD5544, 0, 0xFF7D86};
// The third paint is 0 because no vampire row names fins or scales; the fourth is the same blush
// as that of humans and dragons.
inline constexpr PartColors kVampireSkin{0xFBEEF2, 0x9944AA, 0, 0xFF7D86};
// The only skin with a blush of its own, a dull grey-blue instead of pink, to go with the green.
inline constexpr PartColors kUndeadSkin{0xBCDDB2, 0x225566, 0, 0x6D8FA0};
// The only skin with a third paint, as dragons alone have rows with "marks/scales" and "ear/fin".
inline constexpr PartColors kDragonSkin{0xF9C9A0, 0xCC4433, 0xF5744A, 0xFF7D86};
/// Thieves of two tribes share these sleeves and gloves, so they show no skin.
inline constexpr PartColors kThiefSuit{0x5A5278, kNight};

// None of these three lists holds a chest, which comes from the breast rows; those ending in
// "_nomove" have the same pieces and paints as their plain twins. The word "bare" names the shape
// of a limb and not its colour: drawn in kThiefSuit, the same arms read as sleeves.
inline constexpr std::string_view kWholeBody = "arm/bare forearm/bare hand/fist thigh/bare shin/bare";
// Serves the "foot_X" rows as well as the "legD_X" ones, so both leave out the whole shin. A look
// built on either shows a shin only if another part draws it.
inline constexpr std::string_view kAboveKnees = "arm/bare forearm/bare hand/fist thigh/bare";
// Leaves out both thigh and shin, for the "legU_X" rows. "undead_nude_legU_X", for example, gives
// arm, forearm and hand in the undead skin and nothing below the chest.
inline constexpr std::string_view kArmsOnly = "arm/bare forearm/bare hand/fist";

// Vampires and dragons are born with small wings and a tail, which a chosen pair or tail replaces.
inline constexpr PartRow kBodies[] = {
    {"breast/dragun_breast", "chest/plain tail/small", kDragonSkin},
    {"breast/dragun_breast_nomove", "chest/plain tail/small", kDragonSkin},
    {"breast/human_breast", "chest/plain", kHumanSkin},
    {"breast/human_breast_nomove", "chest/plain", kHumanSkin},
    {"breast/undead_breast", "chest/plain", kUndeadSkin},
    {"breast/undead_breast_nomove", "chest/plain", kUndeadSkin},
    {"breast/vampire_breast", "chest/plain wings/small", kVampireSkin},
    {"breast/vampire_breast_nomove", "chest/plain wings/small", kVampireSkin},
    {"dragon_nude_legU_X", kArmsOnly, kDragonSkin},
    {"dragun_nude", kWholeBody, kDragonSkin},
    {"dragun_nude_foot_X", kAboveKnees, kDragonSkin},
    {"dragun_nude_legD_X", kAboveKnees, kDragonSkin},
    {"dragun_nude_legU_X", kArmsOnly, kDragonSkin},
    {"human_nude", kWholeBody, kHumanSkin},
    {"human_nude_foot_X", kAboveKnees, kHumanSkin},
    {"human_nude_legD_X", kAboveKnees, kHumanSkin},
    {"human_nude_legU_X", kArmsOnly, kHumanSkin},
    {"human_ude_legD_X", kAboveKnees, kThiefSuit},
    {"human_ude_legU_X", kArmsOnly, kThiefSuit},
    {"undead_nude", kWholeBody, kUndeadSkin},
    {"undead_nude_foot_X", kAboveKnees, kUndeadSkin},
    {"undead_nude_legD_X", kAboveKnees, kUndeadSkin},
    {"undead_nude_legU_X", kArmsOnly, kUndeadSkin},
    {"vampire_nude", kWholeBody, kVampireSkin},
    {"vampire_nude_foot_X", kAboveKnees, kVampireSkin},
    {"vampire_nude_legD_X", kAboveKnees, kVampireSkin},
    {"vampire_nude_legU_X", kArmsOnly, kVampireSkin},
};

// A head brings its face shape and mouth together: "slim" goes with a smirk and "round" with a
// grin. Human and undead heads also bring their ears, while vampire and dragon heads have none and
// depend on kEars. Each row names its slots in full, so a new variant must repeat the tribe's
// extras, such as "fang/fang" or "marks/stitches".
inline constexpr PartRow kHeads[] = {
    {"dragon_head", "head/plain mouth/smile marks/scales horn/nubs", kDragonSkin},
    {"dragon_head_slim", "head/slim mouth/smirk marks/scales horn/nubs", kDragonSkin},
    {"human_head", "head/plain mouth/smile ear/round", kHumanSkin},
    {"human_head_round", "head/round mouth/grin ear/round", kHumanSkin},
    {"human_head_slim", "head/slim mouth/smirk ear/round", kHumanSkin},
    {"undead_head", "head/plain mouth/sewn ear/torn marks/stitches", kUndeadSkin},
    {"undead_head_slim", "head/slim mouth/smirk ear/torn marks/stitches", kUndeadSkin},
    {"vampire_head", "head/plain mouth/smile fang/fang", kVampireSkin},
    {"vampire_head_round", "head/round mouth/grin fang/fang", kVampireSkin},
    {"vampire_head_slim", "head/slim mouth/smirk fang/fang", kVampireSkin},
};

// Only for the two tribes whose heads come without ears. A human or undead head already fills the
// ear slot, with "ear/round" or "ear/torn".
inline constexpr PartRow kEars[] = {
    {"ear_vampire", "ear/pointed", kVampireSkin},
    {"ear_dragon", "ear/fin", kDragonSkin},
};

// The tribe in a name makes no difference to the piece: "human_eyebrow_a" and "undead_eyebrow_a"
// both give "brows/calm". No row sets a paint, so nothing here ties brows to a skin or hair
// colour.
inline constexpr PartRow kEyebrows[] = {
    {"dragon_eyebrow_a", "brows/calm"},   {"dragon_eyebrow_lancer", "brows/stern"},  {"human_eyebrow_a", "brows/calm"},
    {"human_eyebrow_axer", "brows/high"}, {"human_eyebrow_lancer", "brows/stern"},   {"undead_eyebrow_a", "brows/calm"},
    {"vampire_eyebrow_a", "brows/calm"},  {"vampire_eyebrow_lancer", "brows/stern"},
};

// The lids give an eye its shape, so they carry the skin colour and the eyes do not.
inline constexpr PartRow kEyeshadows[] = {
    {"dragon_eyeshadow_a", "lids/round", kDragonSkin},
    {"dragon_eyeshadow_axer", "lids/keen", kDragonSkin},
    {"dragon_eyeshadow_darkwizard", "lids/bright", kDragonSkin},
    {"dragon_eyeshadow_hammer", "lids/lashes", kDragonSkin},
    {"human_eyeshadow_a", "lids/round", kHumanSkin},
    {"human_eyeshadow_axer", "lids/keen", kHumanSkin},
    {"human_eyeshadow_darkwizard", "lids/bright", kHumanSkin},
    {"human_eyeshadow_hammer", "lids/lashes", kHumanSkin},
    {"human_eyeshadow_lancer", "lids/cool", kHumanSkin},
    {"undead_eyeshadow_a", "lids/weary", kUndeadSkin},
    {"vampire_eyeshadow_a", "lids/round", kVampireSkin},
    {"vampire_eyeshadow_axer", "lids/keen", kVampireSkin},
    {"vampire_eyeshadow_darkwizard", "lids/bright", kVampireSkin},
    {"vampire_eyeshadow_hammer", "lids/lashes", kVampireSkin},
};

// The two paints are a dark tone and then a light one, so blue is 0x1F62C4 followed by 0x6FD2FF;
// swapping them would turn the shading round. The tribe in a name does not fix the shape:
// "human_eye_catgold" has the slit pupil of the dragon eyes, and the cute vampire eyes repeat the
// human ones, paints included.
inline constexpr PartRow kEyes[] = {
    {"dragon_eye_blue", "eyes/slit", {0x1F62C4, 0x6FD2FF}},
    {"dragon_eye_darkgrey", "eyes/slit", {0x44445C, 0x9C9CB8}},
    {"dragon_eye_yellow", "eyes/slit", {0xC98C08, 0xFFF080}},
    {"human_eye_blue", "eyes/plain", {0x1F62C4, 0x6FD2FF}},
    {"human_eye_bluegrey", "eyes/plain", {0x4C6C9C, 0xB4D4F0}},
    {"human_eye_catgold", "eyes/slit", {0xC97808, 0xFFE861}},
    {"human_eye_cuteorenge", "eyes/cute", {0xD9601C, 0xFFC070}},
    {"human_eye_cutepupple", "eyes/cute", {0x8838C0, 0xF0A8FF}},
    {"human_eye_green", "eyes/plain", {0x13857C, 0x74F0C8}},
    {"human_eye_grey", "eyes/plain", {0x626884, 0xC8D0E4}},
    {"human_eye_orange", "eyes/plain", {0xD9601C, 0xFFC070}},
    {"human_eye_oranggrey", "eyes/plain", {0x9C6C50, 0xF0C8A0}},
    {"human_eye_purple", "eyes/plain", {0x6D3CC0, 0xC8A8FF}},
    {"human_eye_sky", "eyes/plain", {0x1E9CD0, 0xB0F3FF}},
    {"human_eye_thiefred", "eyes/plain", {0xC01C30, 0xFF8A70}},
    {"human_eye_yellow", "eyes/plain", {0xC98C08, 0xFFF080}},
    {"undead_eye", "eyes/glow", {0xD97A10, 0xFFE861}},
    {"vampire_eye", "eyes/plain", {0xC2184B, 0xFF8AA0}},
    {"vampire_eye_cuteorenge", "eyes/cute", {0xD9601C, 0xFFC070}},
    {"vampire_eye_cutepupple", "eyes/cute", {0x8838C0, 0xF0A8FF}},
};

// The part of a name before its slash is not the slot: "lips/human_lips_ax" fills "mouth", and
// "face_acc/mask_thief" fills "mask". Zeros hold the place of paints that a row does not set. The
// monocle sets the third and fourth, so without its two zeros kGold would land in the first place.
// Lips share the mouth slot with the heads. The four thief masks are one scarf in different
// colours.
inline constexpr PartRow kFaceAccessories[] = {
    {"lips/human_lips_ax", "mouth/joy", {0xEE6478}},
    {"lips/human_lips_hammer", "mouth/cat", {0xFF8A9C}},
    {"lips/human_lips_princess", "mouth/lips", {0xFF7098}},
    {"lips/human_lips_darkwizard", "mouth/lips", {0xB0407C}},
    {"earring/earring_small_orangered", "earring/hoop", {0xFF6A3C}},
    {"earring/earring_small_orangepink", "earring/hoop", {0xFF9C8C}},
    {"earring/earring_small_red", "earring/hoop", {kCrimson}},
    {"earring/earring_lozenge", "earring/lozenge", {kSky}},
    {"earring/earring_lozenge_red", "earring/lozenge", {kScarlet}},
    {"earring/earring_lozenge_dark", "earring/lozenge", {kSlate}},
    {"earring/earring_lozenge_pupple", "earring/lozenge", {kLilac}},
    {"earring/earring_purple roses", "earring/rose", {kLilac}},
    {"earring/earring_blackroses", "earring/rose", {kCharcoal}},
    {"earring/earring_blueroses", "earring/rose", {kSky}},
    {"earring/earring_idle", "earring/star", {kGold}},
    {"eye_acc/eye_acc_purple roses", "eye_acc/monocle", {0, 0, kGold, kLilac}},
    {"eye_acc/eye_acc_redroses", "eye_acc/monocle", {0, 0, kGold, kScarlet}},
    {"eye_acc/eye_acc_blackroses", "eye_acc/monocle", {0, 0, kBone, 0x6C6484}},
    {"eye_acc/eye_acc_blueroses", "eye_acc/monocle", {0, 0, kGold, kSky}},
    {"face_acc/mask_thief", "mask/scarf", {kNavy, 0, 0, kSky}},
    {"face_acc/mask_thief_vampire", "mask/scarf", {kWine, 0, 0, kRose}},
    {"face_acc/mask_thief_undead", "mask/scarf", {kCharcoal, 0, 0, kBone}},
    {"face_acc/mask_thief_dragon", "mask/scarf", {kJade, 0, 0, kGold}},
    {"face_acc/face_acc_bubblegum", "gum/bubble", {kRose}},
    {"face_acc/face_acc_gum", "gum/bubble", {kSky}},
    {"tattoo_face/tattoo_face_hart", "tattoo_face/heart", {kPink}},
};

// Wings and tails use the same slots as the small ones in kBodies, which is how a chosen one can
// take their place; the tattoo has a slot of its own and leaves the arm as it is. Wings set one
// paint. Tails set the first and the fourth, with zeros between, so "dragon_tail_red" is 0xE8483F
// with kGold.
inline constexpr PartRow kBodyAccessories[] = {
    {"tattoo_body/tattoo_body_hart", "tattoo_arm/heart", {kPink}},
    {"wings/wing_bat_blue", "wings/bat", {0x4C8CF0}},
    {"wings/wing_bat_amethyst", "wings/bat", {0xCC7CF5}},
    {"wings/wing_bat_purple", "wings/bat", {0x8454D0}},
    {"wings/wing_bat_red", "wings/bat", {kScarlet}},
    {"wings/wing_bat_red2", "wings/bat", {0xC02C64}},
    {"wings/wing_bat_slanting_pupple", "wings/slanting", {0x9C6AE0}},
    {"wings/wing_bat_slanting_red", "wings/slanting", {0xE04858}},
    {"tail/dragon_tail_axer", "tail/tufted", {kBrass, 0, 0, kCream}},
    {"tail/dragon_tail_black", "tail/spiked", {kCharcoal, 0, 0, kCrimson}},
    {"tail/dragon_tail_blue", "tail/spiked", {kBlue, 0, 0, 0xB0F3FF}},
    {"tail/dragon_tail_greatsworder", "tail/spiked", {kSteel, 0, 0, kSky}},
    {"tail/dragon_tail_green", "tail/spiked", {kLeaf, 0, 0, kGold}},
    {"tail/dragon_tail_lancer", "tail/tufted", {kTeal, 0, 0, kSnow}},
    {"tail/dragon_tail_pupple", "tail/spiked", {0x9A6AE0, 0, 0, kRose}},
    {"tail/dragon_tail_red", "tail/spiked", {0xE8483F, 0, 0, kGold}},
    {"tail/dragon_tail_thief", "tail/spade", {kSlate, 0, 0, kPink}},
    {"tail/dragon_tail_yellow", "tail/tufted", {kGold, 0, 0, kAmber}},
};

// All the capes are one shape, told apart by the first and third paints, with a zero holding the
// second place. Adding a colour therefore takes only a new row and no new drawing.
inline constexpr PartRow kCapes[] = {
    {"hero_cape", "cape/hero", {kBlue, 0, kGold}},
    {"hero_cape_black", "cape/hero", {kCharcoal, 0, kSteel}},
    {"hero_cape_cape_yellow", "cape/hero", {kGold, 0, kSnow}},
    {"hero_cape_green", "cape/hero", {kLeaf, 0, kGold}},
    {"hero_cape_pupple", "cape/hero", {0x8454D0, 0, kGold}},
    {"hero_cape_red", "cape/hero", {kScarlet, 0, kGold}},
};

}  // namespace tormalune::parts
