/*
 * Dungeon scenery is put together here from pictures, glows and particles, all placed in pixels
 * around their parent's centre. The small builders make single pieces, and AddHall and AddShowcase
 * combine them from back to front, so the order of their calls decides what covers what. Movement
 * comes from endless tweens started through Sway, each with a random pace drawn from the node it
 * moves.
 */
#include "shell/ui/backdrop.h"

#include <array>

#include "platform/particles.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace tormalune::ui {
namespace {

// The widest and the tallest window, with room for a camera that shakes or zooms out.
constexpr Vec2 kHallSize{2200, 1240};
// Neighbours stand 372 apart, except for the 436 around the gate. The cells sit midway between two
// pillars, as -776 does between -962 and -590, so the two tables must change together.
constexpr std::array kPillarXs = {-962.0f, -590.0f, -218.0f, 218.0f, 590.0f, 962.0f};
constexpr std::array kCellXs = {-776.0f, -404.0f, 404.0f, 776.0f};
constexpr std::array kVineXs = {-700.0f, -505.0f, -135.0f, 146.0f, 503.0f, 720.0f};
constexpr float kPillarHeight = 394;
constexpr Color kGloom = Color::Hex(0x120B24);

constexpr Emitter kSparks{.sprite = art::kDisc,
                          .count = 4,
                          .loop = true,
                          .life = {0.9f, 1.5f},
                          .area = {22, 10},
                          .direction = {75, 105},
                          .speed = {34, 58},
                          .size = {2.5f, 4.5f},
                          .end_scale = 0.4f};

// Each swings at a pace of its own, so that no two move together.
float SwaySeconds(Node& node, float shortest, float longest) { return node.decor_random().Range(shortest, longest); }

// The loop runs forth and back, so `seconds` is half of a full swing, and `apply` gets values that
// go from 0 to 1 and then return to 0.
void Sway(Node& node, float seconds, std::function<void(float)> apply) {
  tween::Progress(node, seconds, std::move(apply)).SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopMode::Yoyo);
}

// Gloom that is deepest at `from` and gone at `to`, and goes on beyond `from` to the edge of the hall.
void AddGloom(Node& hall, float from, float to, float darkness) {
  // The sign lets one formula serve both edges. From 330 to 114 it is 1: the fade is 216 high
  // around y 222, and the plain strip fills 330 to 620. From -400 to -200 it is -1, and the strip
  // fills -620 to -400.
  const float side = from > to ? 1 : -1;
  Image& fade = AddImage(hall, "Gloom",
                         {.at = {0, (from + to) / 2},
                          .size = {kHallSize.x, (from - to) * side},
                          .sprite = art::kFade,
                          .color = kGloom.WithAlpha(darkness),
                          .fit = Fit::Stretch});
  // Turned rather than mirrored: the window's software drawing gets a picture flipped upside down wrong.
  if (side < 0) fade.rotation = 180;
  // It takes the fade's own colour, so that no step shows where the two meet.
  Node& beyond = hall.Add<ColorFill>("Gloom", fade.color);
  beyond.size = {kHallSize.x, kHallSize.y / 2 - from * side};
  beyond.position.y = from + beyond.size.y / 2 * side;
}

// The lower piece stands at -82 and the upper at 278. That is 34 less than a full pillar height
// above it, so the two overlap and leave no gap.
void AddPillars(Node& hall) {
  constexpr float kFoot = kHallHorizon - 18;
  for (const float x : kPillarXs) {
    AddProp(hall, "Pillar", {x, kFoot + kPillarHeight - 34});
    AddProp(hall, "Pillar", {x, kFoot});
  }
}

}  // namespace

Image& AddWall(Node& parent, const GroupSpec& spec) {
  Image& wall = AddImage(
      parent, "Wall",
      {.at = spec.at, .size = spec.size, .sprite = "Sprite/Backdrop/Wall", .fit = Fit::Tile, .anchor = spec.anchor});
  // AddImage has given a wall without a size the picture's own, which is replaced here.
  if (spec.size == Vec2{}) FillWindow(wall);
  return wall;
}

// The size is multiplied rather than the node's scale, which leaves the scale free for an
// animation to set, as the torch's flame does. With the pivot on the bottom edge, the piece also
// turns and stretches about its foot.
Image& AddProp(Node& parent, std::string piece, Vec2 foot, float scale) {
  Image& prop = AddImage(parent, piece, {.at = foot, .sprite = "Sprite/Backdrop/" + piece});
  prop.size *= scale;
  prop.pivot.y = 0;
  return prop;
}

Node& AddTorch(Node& parent, Vec2 at, float scale) {
  Node& torch = AddGroup(parent, "Torch", {.at = at});
  torch.scale = {scale, scale};
  Image& halo = AddGlow(torch, "Halo", {0, 10}, {440, 460}, kTorch.WithAlpha(0.62f));
  AddGlow(torch, "Glow", {0, 24}, {140, 140}, Color::Hex(0xFFE08A, 0.7f));
  Image& flame = AddProp(torch, "Flame", {0, -4});
  AddProp(torch, "Sconce", {0, -62});
  Node& sparks = torch.Add<Particles>("Sparks", kSparks);
  sparks.position.y = 40;
  sparks.color = kGold;
  // The halo flickers with the flame, in a loop of its own: a loop that changes only a glow's colour may be shown
  // less often than one that moves a flame, when nobody touches the window.
  const float seconds = SwaySeconds(flame, 0.22f, 0.34f);
  // The flame grows narrower as it grows taller, while it leans from one side to the other about
  // its foot.
  Sway(flame, seconds, [&flame](float t) {
    flame.scale = {Lerp(1.0f, 0.92f, t), Lerp(0.9f, 1.0f, t)};
    flame.rotation = Lerp(-2.5f, 2.5f, t);
  });
  // With the same duration as the flame, the halo is brightest when the flame is tallest.
  Sway(halo, seconds, [&halo](float t) { halo.opacity = Lerp(0.9f, 1.0f, t); });
  return torch;
}

Node& AddVines(Node& parent, Vec2 top, float scale) {
  Image& vines = AddProp(parent, "Vines", top, scale);
  // Moves the pivot from the foot to the top edge, so that the vines hang from `top` and swing
  // about it.
  vines.pivot.y = 1;
  Sway(vines, SwaySeconds(vines, 1.8f, 2.8f), [&vines](float t) { vines.rotation = Lerp(-2.5f, 2.5f, t); });
  return vines;
}

// The number of specks follows the area: 1600 x 330 gives 4 + 33 = 37, and 230 x 240 gives 4 + 3 =
// 7. The fixed 4 keeps a small area from being empty.
Node& AddDust(Node& parent, Vec2 at, Vec2 area, Color color) {
  constexpr float kAreaPerSpeck = 16000;
  Node& dust = parent.Add<Particles>("Dust", Emitter{.sprite = art::kDisc,
                                                     .count = 4 + static_cast<int>(area.x * area.y / kAreaPerSpeck),
                                                     .loop = true,
                                                     .life = {4, 8},
                                                     .area = area,
                                                     .direction = {40, 140},
                                                     .speed = {4, 12},
                                                     .size = {2, 4},
                                                     .fade_in = 0.3f});
  dust.position = at;
  dust.color = color;
  return dust;
}

// The offsets and pieces are scaled one by one while the group stays at scale 1, so a figure on
// the stand keeps its own size. The stand is added last, which puts the figure in front of the
// arch and the pedestal.
Node& AddShowcase(Node& parent, std::string name, Vec2 foot, float scale) {
  Node& showcase = AddGroup(parent, std::move(name), {.at = foot});
  AddProp(showcase, "Niche", Vec2{0, -34} * scale, scale);
  AddDust(showcase, Vec2{0, 150} * scale, Vec2{230, 240} * scale, kTeal);
  AddProp(showcase, "Pedestal", Vec2{0, -42} * scale, scale);
  return AddGroup(showcase, "Stand");
}

Node& AddHall(Node& parent, std::string name, const HallSpec& spec) {
  Node& hall = AddGroup(parent, std::move(name));
  // The wall reaches from the horizon to the hall's top edge: 620 + 64 = 684 high, with its centre
  // at y 278.
  const float wall_height = kHallSize.y / 2 - kHallHorizon;
  AddWall(hall, {.at = {0, kHallHorizon + wall_height / 2}, .size = {kHallSize.x, wall_height}});
  // The gate and the cells stand 2 pixels below the horizon, so that the floor, added after them,
  // covers the joint.
  if (spec.gate) AddProp(hall, "Gate", {0, kHallHorizon - 2});
  if (spec.cells) {
    for (const float x : kCellXs) AddProp(hall, "Cell", {x, kHallHorizon - 2});
  }
  Image& floor = AddProp(hall, "Floor", {0, kHallHorizon});
  floor.pivot.y = 1;
  // Both sides grow by the same factor, so the flagstones span the hall without being distorted.
  floor.size *= kHallSize.x / floor.size.x;
  if (spec.gate) AddGlow(hall, "GateLight", {0, kHallHorizon - 26}, {480, 120}, Color::Hex(0x6FF0E0, 0.45f));
  AddPillars(hall);
  AddImage(hall, "Cornice",
           {.at = {0, 318}, .size = {kHallSize.x, 34}, .sprite = "Sprite/Backdrop/Cornice", .fit = Fit::Tile});
  // Added before the vines and torches, so that it darkens the wall and the pillar tops but not
  // them. The lower gloom comes last and covers all that stands at the front edge.
  AddGloom(hall, 330, 114, 0.72f);
  for (const float x : kVineXs) AddVines(hall, {x, 304});
  AddProp(hall, "Mushrooms", {-136, kHallHorizon - 46});
  AddProp(hall, "Mushrooms", {142, kHallHorizon - 42}, 0.8f);
  AddProp(hall, "Skull", {-290, kHallHorizon - 24}, 0.9f);
  for (const float x : kPillarXs) {
    AddGlow(hall, "Pool", {x, kHallHorizon - 76}, {500, 160}, Color::Hex(0xFFA04E, 0.42f));
    AddGlow(hall, "Light", {x, 80}, {340, 400}, kTorch.WithAlpha(0.3f));
  }
  for (const float x : kPillarXs) AddTorch(hall, {x, 224}, 0.9f);
  AddDust(hall, {0, 60}, {1600, 330}, Color::Hex(0xFFD98A, 0.7f));
  AddGloom(hall, -400, -200, 0.88f);
  return hall;
}

}  // namespace tormalune::ui
