/*
 * Joins the costume and skin type tables into one row per tribe and adds the exceptions that the
 * tables can't express. Each exception is a Patch, picked by skin type name and costume number and
 * applied to the parts of that one costume. Callers reach the result through Tribes and
 * SharedCostumes, which return views of constant data and do no work.
 */
#include "appearance/composer/tables.h"

#include "appearance/composer/costume_sets.h"
#include "appearance/composer/type_looks.h"

namespace tormalune::wardrobe {
namespace {

// The closing slash in these folder names is part of the value. With it a patch means whatever
// part the costume has in that folder; without it "3.hat" would be taken as the name of a single
// part.
constexpr std::string_view kHat = "3.hat/";
constexpr std::string_view kHorn = "face_acc/horn/";
constexpr std::string_view kHead = "face/head/";
constexpr std::string_view kEyebrow = "face/eyebrow/";
constexpr std::string_view kCostume = "0.costume/";
constexpr std::string_view kShoes = "4.shoes/";
constexpr std::string_view kTail = "body_acc/tail/";

// Both ends of a range count, so 32 to 34 covers three costumes. ShieldSworder shows the two uses
// of Before: costume 0 moves the earring it already has, given as a folder, while 32 to 34 gain
// "earring_lozenge", given by name. For the Princess, 15 to 26 and 31 to 32 leave four numbers
// out, the same pattern as the themes: twelve with a hat, four without, two with.
constexpr Patch kHumanPatches[] = {
    {"Sworder", 1, 1, Edit::Swap, kHead, "face/head/human_head"},
    {"Sworder", 1, 2, Edit::Always, kHorn},
    {"Sworder", 2, 2, Edit::Before, kHead, kCostume},
    {"Sworder", 32, 34, Edit::Before, "face_acc/earring/earring_small_orangered", kHead},
    {"ShieldSworder", 0, 0, Edit::Before, "face_acc/earring/", kEyebrow},
    {"ShieldSworder", 2, 2, Edit::WithHair, kHorn},
    {"ShieldSworder", 32, 34, Edit::Before, "face_acc/earring/earring_lozenge", kEyebrow},
    {"Thief", 32, 34, Edit::Swap, "body/human_nude_legD_X", "body/human_ude_legD_X"},
    {"Princess", 2, 2, Edit::Before, "0.costume/pincess", kTail},
    {"Princess", 3, 3, Edit::Drop, "face_acc/lips/"},
    {"Princess", 6, 6, Edit::Always, kHat},
    {"Princess", 10, 10, Edit::Always, kHat},
    {"Princess", 15, 26, Edit::Always, kHat},
    {"Princess", 31, 32, Edit::Always, kHat},
};

// Body parts are matched by their finished name, with "vampire" already in place of `*`.
constexpr Patch kVampirePatches[] = {
    {"Sworder", 2, 2, Edit::Swap, kShoes, "4.shoes/pincess_vampire_shoes"},
    {"ShieldSworder", 2, 2, Edit::Before, "face_acc/earring/earring_lozenge_red", kHead},
    {"BlackMage", 2, 2, Edit::Before, "3.hat/hat_blackmage", kHorn},
    {"Gunner", 0, 0, Edit::Before, "face_acc/eye_acc/", kHead},
    {"Hammerer", 8, 8, Edit::Swap, kHat, "3.4/hat_redroses"},
    {"ShieldSworder", 3, 3, Edit::Swap, kShoes, "4.shoes/sworder_undead_shoes"},
    {"WhiteMage", 3, 3, Edit::Swap, kShoes, "4.shoes/sworder_undead_shoes"},
    {"Princess", 3, 3, Edit::Swap, kShoes, "4.shoes/sworder_undead_shoes"},
    {"Thief", 32, 34, Edit::Swap, "body/vampire_nude_legD_X", "body/human_ude_legD_X"},
};

// "horn_pupple" takes the place of the "horn_thief" that kUndeadPrincessSet brings to costume 1.
constexpr Patch kUndeadPatches[] = {
    {"Sworder", 1, 1, Edit::Swap, kHorn, "face_acc/horn/horn_pupple"},
    {"Archer", 1, 1, Edit::Swap, kHorn, "face_acc/horn/horn_pupple"},
    {"BlackMage", 1, 1, Edit::Always, kHorn},
    {"Spearer", 1, 2, Edit::Always, kHorn},
    {"Sworder", 2, 2, Edit::Always, kHorn},
    {"Sworder", 2, 2, Edit::Before, "face_acc/earring/earring_small_orangered", kHead},
};

// The pin is added per type because putting it in kDragonPrincessSet would give it to all
// thirteen.
constexpr Patch kDragonPatches[] = {
    {"Gunner", 1, 1, Edit::Before, "3.hat/priness_pin", kHead},
    {"Axer", 1, 1, Edit::Before, "3.hat/priness_pin", kHead},
    {"Hammerer", 1, 1, Edit::Before, "3.hat/priness_pin", kHead},
    {"Princess", 1, 1, Edit::Before, "3.hat/priness_pin", kHead},
};

constexpr Patch kOtherPatches[] = {
    {"Gunner", 27, 27, Edit::Before, "face_acc/face_acc/face_acc_gum", kCostume},
    {"Archer", 17, 18, Edit::Drop, "face_acc/face_acc/face_acc_bubblegum"},
    {"Princess", 2, 2, Edit::Before, "0.costume/pincess", kTail},
};

// clang-format off
constexpr TribeLooks kTribes[] = {
    {"Human", "human", "", Grid::WithVariant, kHumanTypes, kHumanCostumes,
     kHumanPrincessSet, {"priness_pin", "priness_hat2"}, kHumanPatches},
    {"Vampire", "vampire", "ear_vampire", Grid::WithVariant, kVampireTypes, kVampireCostumes,
     kVampirePrincessSet, {"priness_hat2"}, kVampirePatches},
    {"Undead", "undead", "", Grid::WithVariant, kUndeadTypes, kUndeadCostumes,
     kUndeadPrincessSet, {"priness_hat2"}, kUndeadPatches},
    {"Dragon", "dragun", "ear_dragon", Grid::NoVariant, kDragonTypes, kDragonCostumes,
     kDragonPrincessSet, {}, kDragonPatches},
    {"Other", "human", "", Grid::Themed, kOtherTypes, kHumanCostumes,
     kHumanPrincessSet, {"priness_pin", "priness_hat2"}, kOtherPatches},
};
// clang-format on

}  // namespace

// The span views a constant array, so it stays valid for the whole run.
std::span<const TribeLooks> Tribes() { return kTribes; }

std::span<const CostumeSet> SharedCostumes() { return kSharedCostumes; }

}  // namespace tormalune::wardrobe
