/*
 * Keeps the placement of the illustrations for the party portraits, one row for each name and four
 * entries in a row, each a pair of coordinates and one further number. The table is private to
 * this code, so a portrait reaches it only through the one function at the end, which hands it to
 * the shared placing code together with the unit's skin type.
 */
#include "lobby/formation/formation_layout.h"
#include "lobby/widgets/illustration.h"

namespace tormalune {
namespace {

// clang-format off
constexpr IllustTable kPositionIllusts = {{
    {"Princess", {{{1.53f, -17.2f}, 0.65f}, {{-71.3f, 5.8f}, 0.45f}, {{136.4f, 14.57f}, 0.6f}, {{66.2f, 19.9f}, 0.55f}}},
    {"Sworder", {{{-9.3f, -2.7f}, 0.5f}, {{5.3f, -28.3f}, 0.6f}, {{-13.1f, -18.9f}, 0.5f}, {{55, 12.7f}, 0.5f}}},
    {"GreatSworder", {{{-33.1f, -39.9f}, 0.6f}, {{28.9f, 10.1f}, 0.5f}, {{-56.2f, 6.6f}, 0.6f}, {{-0.28f, -42.1f}, 0.6f}}},
    {"Hammerer", {{{19.9f, -27.45f}, 0.55f}, {{37, -37.8f}, 0.6f}, {{23.4f, -27.3f}, 0.55f}, {{-44.1f, -11.61f}, 0.65f}}},
    {"Axer", {{{17.3f, -23.87f}, 0.5f}, {{19.9f, -0.5f}, 0.55f}, {{11.74f, -20.44f}, 0.6f}, {{-23.69f, 11.3f}, 0.5f}}},
    {"ShieldSworder", {{{-7.9f, -21.53f}, 0.6f}, {{-5.5f, -42.6f}, 0.6f}, {{3.8f, -25.6f}, 0.6f}, {{5.8f, -36.4f}, 0.65f}}},
    {"Gunner", {{{8.6f, 15.09f}, 0.45f}, {{-1, 15}, 0.5f}, {{11.9f, 15}, 0.55f}, {{117.4f, 35.6f}, 0.45f}}},
    {"WhiteMage", {{{-14.7f, 26.3f}, 0.5f}, {{-32.5f, -0.8f}, 0.5f}, {{19.6f, 2.8f}, 0.45f}, {{-1.14f, 4.9f}, 0.5f}}},
    {"BlackMage", {{{-19.7f, 42.4f}, 0.55f}, {{-8.38f, -21.1f}, 0.6f}, {{-3.1f, -3.3f}, 0.5f}, {{-2.1f, 20.8f}, 0.5f}}},
    {"Spearer", {{{118.3f, -71.5f}, 0.65f}, {{7.5f, 25.7f}, 0.55f}, {{31.8f, -2.1f}, 0.5f}, {{67.5f, 65.3f}, 0.45f}}},
    {"Thief", {{{-101.4f, -7.36f}, 0.55f}, {{12.72f, 8.4f}, 0.55f}, {{-46.4f, -22.5f}, 0.65f}, {{11, 38.5f}, 0.45f}}},
    {"Archer", {{{22.6f, -36.1f}, 0.6f}, {{66.1f, 19.12f}, 0.5f}, {{12.4f, -11.9f}, 0.55f}, {{1.1f, 12.7f}, 0.55f}}},
    {"Shaman", {{{4.71f, -1.44f}, 0.48f}, {{18.4f, 1.2f}, 0.6f}, {{43.6f, 25.2f}, 0.5f}, {{2.4f, 30.59f}, 0.55f}}},
}};
// clang-format on

}  // namespace

// ShowParty calls this for filled positions only; an empty one has its image hidden instead. The
// image is changed in place, so the same portrait can be given another unit's skin later.
void SetIllust_PositionScreen(Image& illust, UnitSkinType skin_type) {
  PlaceIllustration(illust, skin_type, kPositionIllusts);
}

}  // namespace tormalune
