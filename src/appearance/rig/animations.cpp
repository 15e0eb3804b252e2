/*
 * Builds a figure's animations out of whole-body stances that are written as numbers. Loops sample
 * a pose function at even phases, while single actions list a few stances by hand, each with a
 * time and an easing; both end as lists of keys that Animate turns into bone and face timelines.
 * kStand ties the set together, since the attacks and spells leave from it and return to it.
 * MakeFigureAnimations gathers everything and looks slots up by name, so the rig must have its
 * slots before the call.
 */
#include "appearance/rig/animations.h"

#include <cmath>
#include <functional>

#include "appearance/rig/rig.h"
#include "appearance/rig/stance.h"

namespace tormalune {
namespace {

using namespace rig;

constexpr Arm kEasyA{66, 30, 24};
constexpr Arm kEasyB{-30, 30, -48};
// WriteArm splits the bend evenly about the raise: -14 with a bend of 84 sets the upper arm at -56
// and the forearm at 28, so the elbow sticks out behind and the hand comes back to the hip.
constexpr Arm kOnHip{-14, 84, -60};
constexpr Foot kWideA{32};
constexpr Foot kWideB{-36};
constexpr Foot kLungeA{54};
constexpr Foot kLungeB{-30, 1, 16};

// clang-format off
constexpr Stance kStand{.reach = 9, .a = kEasyA, .b = kEasyB};
// Both the "defense" loop and "defense_hit" are built on this, so a change here moves the two
// together.
constexpr Stance kGuard{.hip = {-2, -11}, .lean = 7, .nod = 4, .a = {66, 70, 12}, .b = {-42, 46, -52},
                        .foot_a = kWideA, .foot_b = kWideB};

// A stance that is held while the figure breathes. The breaths are a whole number because the loop
// joins up only after complete ones.
struct Rest {
  std::string_view name;
  Stance stance;
  int breaths = 2;  ///< In one loop.
  float depth = 3;  ///< Of a breath, in pixels.
};

// Each rest loop lasts this long whatever its breaths, so more breaths are quicker ones: 2 take
// 1.6 seconds each, and kEager makes that 0.8.
constexpr float kRestSeconds = 3.2f;
constexpr int kEager = 4;

// What a row leaves out falls back to the defaults of Stance, not to kStand: reach, for one, is
// then 0 instead of 9.
constexpr Rest kRests[] = {
    {"stand", kStand},
    {"stand_a", {.hip = {0, -2}, .lean = -3, .nod = -3, .reach = 10, .a = {68, 36, 18}, .b = kOnHip,
                 .foot_a = {28}, .wind = 7}, 3, 4},
    {"stand_spearer", {.lean = -1, .a = {62, 38, 17}, .b = kOnHip}},
    {"stand_greatsworder", {.hip = {0, -4}, .lean = 3, .twist = 14, .a = {42, 58, 34}, .b = {44, 30, 34},
                            .foot_a = kWideA, .foot_b = {-33}}},
    {"stand_whitemage", {.nod = -2, .twist = 3, .reach = 5, .a = {66, 36, 16}, .b = {30, 118, 20},
                         .foot_a = {18}, .foot_b = {-20}}},
    {"stand_blackmage", {.lean = -2, .nod = 3, .reach = 7, .a = {64, 32, 21}, .b = {-34, 22, 30},
                         .foot_a = {19}, .foot_b = {-21}}},
    {"stand_shaman", {.hip = {0, -6}, .lean = 6, .nod = 2, .a = {66, 48, 14}, .b = {-22, 88, 20},
                      .foot_a = {27}, .foot_b = {-31}}, 3, 4},
    {"stand_battle_sworder", {.hip = {2, -10}, .lean = 9, .nod = 3, .a = {68, 48, 48}, .b = {-52, 30, -112},
                              .foot_a = kWideA, .foot_b = kWideB, .wind = 5}, kEager, 5},
    {"stand_battle_thief", {.hip = {4, -17}, .lean = 19, .nod = 5, .a = {74, 62, 62}, .b = {-62, 40, -128},
                            .foot_a = {36}, .foot_b = {-38}, .wind = 6}, kEager + 1, 4},
    {"stand_battle_axer", {.hip = {0, -9}, .lean = 6, .nod = 2, .twist = 6, .reach = 12, .a = {68, 30, 28},
                           .b = {18, 84, 96}, .foot_a = kWideA, .foot_b = kWideB, .wind = 5}, kEager, 5},
    {"stand_battle_hammer", {.hip = {0, -12}, .lean = 7, .nod = 2, .a = {74, 44, 34}, .b = {-62, 38, -42},
                             .foot_a = {34}, .foot_b = {-38}, .wind = 4}, kEager, 6},
    {"stand_battle_greatsworder", {.hip = {0, -13}, .lean = 10, .nod = 3, .twist = 18, .a = {48, 44, 58},
                                   .b = {50, 14, 58}, .foot_a = {38}, .foot_b = kWideB, .wind = 5}, 3, 5},
    {"defense", kGuard, 3, 3},
};
// clang-format on

float Wave(float turns) { return std::sin(2 * kPi * turns); }

/// Keys for `cycles` repeats of a motion that is given by its phase, from 0 to 1.
std::vector<StanceKey> Cycle(float seconds, int cycles, const std::function<Stance(float)>& at) {
  constexpr int kKeysPerCycle = 12;
  std::vector<StanceKey> keys;
  const int count = cycles * kKeysPerCycle;
  // The last step is included. There i % kKeysPerCycle is 0 again, so the closing key at `seconds`
  // repeats the opening pose and the loop has no jump. The "run" of 0.45 seconds gets 13 keys,
  // 0.0375 seconds apart.
  for (int i = 0; i <= count; ++i) {
    const float done = static_cast<float>(i) / static_cast<float>(count);
    // Linear, because the samples already carry the curve; easing in and out here would slow the
    // motion at each key.
    keys.push_back({done * seconds, at(static_cast<float>(i % kKeysPerCycle) / kKeysPerCycle), Ease::Linear});
  }
  return keys;
}

/// The hip leads; the head, the arms and the cloth each come a little later.
Stance Breathe(Stance stance, float depth, float phase) {
  // Wave(phase) - 1 runs from -2 to 0, so the written stance is the top of the breath and not its
  // middle: with a depth of 3 the hip moves between 0 and -4.2 pixels.
  stance.hip.y += depth * (Wave(phase) - 1) * 0.7f;
  // What is taken from the phase is the delay. At 1.6 seconds a breath, 0.08 puts the torso 0.13
  // seconds behind the hip, and the 0.35 of the wind puts the cloth 0.56 seconds behind.
  stance.lean -= depth * 0.3f * Wave(phase - 0.08f);
  stance.nod -= depth * 0.55f * Wave(phase - 0.18f);
  stance.a.raise += depth * 0.8f * Wave(phase - 0.15f);
  stance.a.blade -= depth * 0.6f * Wave(phase - 0.25f);
  stance.b.raise -= depth * 0.9f * Wave(phase - 0.15f);
  stance.b.blade += depth * 0.8f * Wave(phase - 0.25f);
  stance.wind += depth * 1.3f * Wave(phase - 0.35f);
  return stance;
}

// One foot through a whole cycle: it is furthest forward at phase 0.25, furthest back at 0.75, and
// highest at 0, when it passes the middle.
Foot Stride(float phase, float reach, float lift) {
  // A quarter ahead of the foot's x, so it is positive just while the foot travels forwards. The
  // cut at 0 keeps the foot on the floor all the way back.
  const float swing = std::max(0.0f, Wave(phase + 0.25f));
  // With a lift of 17 the toe points up by 22.1 degrees as the foot comes down in front, and down
  // by as much when it leaves the floor behind.
  return {reach * Wave(phase), lift * swing, lift * (1.1f * swing - 1.3f * Wave(phase))};
}

// The feet go half a cycle apart, and each arm swings against the leg of its own side. Vigour
// scales the lean, the swing, the stride and the bounce together, so one formula serves both
// paces.
Stance Gait(float phase, float vigour) {
  // Two bounces a cycle, one for each step, highest when the feet are furthest apart. The jump
  // below adds 1 before it scales, so at full vigour it runs from 0 to 8 pixels and never takes
  // the figure below the floor.
  const float bounce = Wave(2 * phase - 0.25f);
  return {.hip = {3, -4 + 3 * bounce * vigour},
          .lean = 13 * vigour,
          .nod = 4 * vigour + 2 * Wave(2 * phase - 0.45f),
          .twist = 4 + 6 * vigour * Wave(phase),
          .reach = 8,
          .a = {64 - 14 * vigour * Wave(phase), 40, 34 - 8 * Wave(phase - 0.1f)},
          .b = {-22 + 38 * vigour * Wave(phase), 58, -74 + 12 * Wave(phase - 0.1f)},
          .foot_a = Stride(phase, 16 + 16 * vigour, 17 * vigour),
          .foot_b = Stride(phase + 0.5f, 16 + 16 * vigour, 17 * vigour),
          .wind = 22 * vigour + 6 * Wave(2 * phase - 0.5f),
          .jump = 4 * vigour * (1 + bounce)};
}

// The hip rocks forwards and back once a cycle while it bobs twice, which draws a figure of eight.
// The head trails by 0.22 of the cycle, about 0.3 seconds in the loop of 1.4, and so it lolls.
Stance Reel(float phase) {
  return {.hip = {5 * Wave(phase), -11 + 2 * Wave(2 * phase)},
          .lean = 9 + 8 * Wave(phase - 0.1f),
          .nod = 9 + 13 * Wave(phase - 0.22f),
          .a = {22 + 9 * Wave(phase - 0.3f), 14, 68},
          .b = {-8 + 9 * Wave(phase - 0.3f), 12, -104},
          .wind = 5 * Wave(phase - 0.4f)};
}

// A motion written key by key instead of sampled. The keys go in rising order of time, since the
// last one sets the length. The name only views its text, which has to outlive the action, as
// string literals do.
struct Action {
  std::string_view name;
  std::vector<StanceKey> keys;
  std::vector<FaceKey> faces;
  /// When the near hand lets go of what it holds, and has it again.
  std::vector<AttachmentTimeline::Key> near_weapon = {};
};

// An ease shapes the way to its key, not the way from it. kSettle starts fast and slows into the
// pose; kSnap starts slowly and arrives at full speed, which suits a strike or a landing.
constexpr Ease kSettle = Ease::OutQuad;
constexpr Ease kSnap = Ease::InQuad;

/// The stance a moment later, as the blow runs out.
Stance FollowThrough(Stance stance) {
  stance.hip += {2, -2};
  stance.lean += 2;
  stance.a.blade += 5;
  // Set, not added like the others: the cloth that the strike blew backwards swings past its rest
  // to the other side.
  stance.wind = -6;
  return stance;
}

/// A second's blow: wound up at `ready`, landed at `lands`, held, and recovered.
Action Blow(std::string_view name, float ready, Stance wind_up, float lands, Stance strike) {
  // Needs 0 < ready < lands < 0.62 to keep the keys in order. For "atk_sword", 0.22 and 0.33 leave
  // 0.11 seconds for the strike, 0.29 for the follow-through and 0.38 for the way back.
  return {name,
          {{0, kStand},
           {ready, wind_up, kSettle},
           {lands, strike, kSnap},
           {0.62f, FollowThrough(strike), kSettle},
           {1, kStand}},
          {{ready, Face::Shout}, {0.7f, Face::Calm}}};
}

// Skills land their hits at fixed times, and start some swings part of the way in: keep the times of the strikes.
// clang-format off
std::vector<Action> Attacks() {
  // The blades stay close to 90, so the spear remains level. The thrust comes from the hip, which
  // travels from -12 to 24, and from the far elbow, which opens from 84 to 8.
  constexpr Stance kSpearBack{.hip = {-12, -9}, .lean = -9, .twist = -2, .a = {-12, 84, 86}, .b = {-34, 60, 86},
                              .foot_a = kWideA, .foot_b = kWideB, .wind = -5};
  constexpr Stance kSpearOut{.hip = {24, -15}, .lean = 19, .nod = 5, .twist = 16, .a = {76, 8, 90}, .b = {58, 20, 90},
                             .foot_a = kLungeA, .foot_b = kLungeB, .wind = 24};
  // Both axe swings land in this stance. Its jump is left at 0, which is what brings kLeap back to
  // the floor.
  constexpr Stance kSlam{.hip = {18, -23}, .lean = 29, .nod = 13, .twist = 20, .a = {56, 10, 106}, .b = {52, 10, 112},
                         .foot_a = {48}, .foot_b = {-36, 1, 12}, .wind = 30};
  constexpr Stance kAim{.hip = {-2, -6}, .lean = -2, .nod = 2, .twist = 14, .reach = 15, .a = {90, 4, 30},
                        .b = {62, 52, 30}, .foot_a = kWideA, .foot_b = kWideB};
  constexpr Stance kRecoil{.hip = {-11, -4}, .lean = -11, .nod = -7, .twist = 10, .reach = 15, .a = {98, 46, 0},
                           .b = {56, 100, 0}, .foot_a = {30, 3, -12}, .foot_b = kWideB, .wind = -14};
  constexpr Stance kNock{.hip = {0, -5}, .lean = 2, .twist = 30, .reach = 20, .a = {84, 22, 0}, .b = {82, 14, 90},
                         .foot_a = kWideA, .foot_b = kWideB};
  // The far arm is straight, while the near elbow folds from the 14 of kNock to 108 and so pulls
  // the hand back.
  constexpr Stance kDrawn{.hip = {-5, -8}, .lean = -5, .nod = 3, .twist = 14, .reach = 18, .a = {88, 0, 0},
                          .b = {62, 108, 88}, .foot_a = kWideA, .foot_b = kWideB, .wind = 4};
  constexpr Stance kLoosed{.hip = {-2, -6}, .lean = -2, .nod = -2, .twist = -4, .reach = 13, .a = {92, 4, 0},
                           .b = {-62, 60, -30}, .foot_a = kWideA, .foot_b = kWideB, .wind = 18};
  // The boots hang on the root, so the jump lifts them too and a foot's own lift comes on top: the
  // far boot is 62 + 16 = 78 pixels up.
  constexpr Stance kLeap{.hip = {0, 0}, .lean = -16, .nod = -9, .reach = 10, .a = {138, 20, -14},
                         .b = {-118, 20, -62}, .foot_a = {26, 16, 14}, .foot_b = {-26, 8, 36}, .wind = -14,
                         .jump = 62};
  constexpr Stance kCrouch{.hip = {-3, -17}, .lean = 12, .nod = 6, .a = {40, 50, 40}, .b = {-48, 30, -80}};
  // The same stance in two keys running is a hold: the gun stays aimed from 0.3 to 0.61, and the
  // bow stays drawn from 0.68 to 0.79, the moment at which the near hand lets go.
  return {
      Blow("atk_sword",
           0.22f, {.hip = {-11, -5}, .lean = -13, .nod = -6, .reach = 10, .a = {128, 36, -10}, .b = {14, 70, -20},
                   .foot_a = {30, 6, -14}, .foot_b = kWideB, .wind = -8},
           0.33f, {.hip = {19, -14}, .lean = 19, .nod = 7, .a = {62, 8, 112}, .b = {-64, 26, -100},
                   .foot_a = kLungeA, .foot_b = kLungeB, .wind = 24}),
      Blow("atk_sword_double",
           0.22f, {.hip = {-11, -5}, .lean = -12, .nod = -5, .twist = -5, .a = {124, 44, -4}, .b = {-112, 20, -66},
                   .foot_a = {30, 6, -14}, .foot_b = kWideB, .wind = -8},
           0.33f, {.hip = {19, -14}, .lean = 19, .nod = 7, .twist = 26, .a = {78, 10, 84}, .b = {56, 10, 116},
                   .foot_a = kLungeA, .foot_b = kLungeB, .wind = 24}),
      Blow("atk_towhand_axe1",
           0.18f, {.hip = {-9, 1}, .lean = -19, .nod = -10, .reach = 10, .a = {140, 20, -16}, .b = {-122, 20, -60},
                   .foot_a = {28, 12, -10}, .foot_b = {-32}, .wind = -12},
           0.29f, kSlam),
      Blow("atk_dagger1",
           0.2f, {.hip = {-12, -10}, .lean = -8, .twist = 8, .a = {4, 104, 80}, .b = {24, 60, 30},
                  .foot_a = kWideA, .foot_b = kWideB, .wind = -5},
           0.32f, {.hip = {25, -14}, .lean = 21, .nod = 5, .twist = -6, .a = {88, 2, 90}, .b = {-72, 20, -110},
                   .foot_a = kLungeA, .foot_b = kLungeB, .wind = 26}),
      Blow("atk_dagger2",
           0.22f, {.hip = {-10, -12}, .lean = -5, .twist = -7, .a = {82, 40, 36}, .b = {-66, 70, 76},
                   .foot_a = kWideA, .foot_b = kWideB, .wind = -5},
           0.35f, {.hip = {25, -15}, .lean = 23, .nod = 6, .twist = 38, .a = {52, 60, 48}, .b = {86, 2, 90},
                   .foot_a = kLungeA, .foot_b = kLungeB, .wind = 26}),
      {"atk_towhand_axe2",
       {{0, kStand}, {0.05f, kCrouch, kSettle}, {0.17f, kLeap, kSettle}, {0.3f, kSlam, kSnap},
        {0.7f, FollowThrough(kSlam), kSettle}, {1, kStand}},
       {{0.1f, Face::Shout}, {0.75f, Face::Calm}}},
      {"atk_spear",
       {{0, kStand}, {0.17f, kSpearBack, kSettle}, {0.3f, kSpearOut, kSnap}, {0.42f, FollowThrough(kSpearOut)},
        {0.52f, kSpearBack}, {0.6f, kSpearOut, kSnap}, {0.78f, FollowThrough(kSpearOut)}, {1.1f, kStand}},
       {{0.2f, Face::Shout}, {0.8f, Face::Calm}}},
      {"atk_gun",
       {{0, kStand}, {0.3f, kAim, Ease::OutBack}, {0.61f, kAim}, {0.68f, kRecoil, kSettle}, {0.9f, kAim},
        {1.25f, kStand}},
       {{0.61f, Face::Shout}, {0.85f, Face::Calm}}},
      {"atk_bow",
       {{0, kStand}, {0.25f, kNock}, {0.68f, kDrawn}, {0.79f, kDrawn}, {0.86f, kLoosed, kSettle},
        {1.1f, FollowThrough(kLoosed)}, {1.4f, kStand}},
       {{0.79f, Face::Shout}, {1.1f, Face::Calm}},
       {{0.79f, ""}, {1.25f, std::string(kWorn)}}},
  };
}

/// Gathers strength with closed eyes, then throws it upwards.
Action Rally(std::string_view name, Arm near_arm) {
  constexpr Stance kGather{.hip = {-2, -15}, .lean = 11, .nod = 11, .twist = 8, .a = {40, 84, 30}, .b = {-2, 96, -52},
                           .foot_a = {28}, .foot_b = {-32}, .wind = -4};
  // The near arm is all that differs between the two animations made here, and it enters through
  // this stance.
  Stance raised{.hip = {0, 2}, .lean = -11, .nod = -10, .a = {128, 12, 14}, .b = near_arm,
                .foot_a = {26, 0, 14}, .foot_b = {-30, 0, 14}, .wind = 26, .jump = 16};
  // The copy keeps the raised arms and the lean; only the feet, the height and the cloth change as
  // the figure comes down.
  Stance landed = raised;
  landed.jump = landed.foot_a.toe_down = landed.foot_b.toe_down = 0;
  landed.hip.y = -4;
  landed.wind = 12;
  return {name,
          {{0, kStand}, {0.55f, kGather}, {0.76f, raised, kSettle}, {0.94f, landed, kSnap}, {1.15f, landed},
           {1.5f, kStand}},
          {{0.15f, Face::Shut}, {0.62f, Face::Shout}, {1.2f, Face::Calm}}};
}

// "die" is the one action here that does not end standing or on guard: its last two keys are both
// kFallen, so the figure stays down.
std::vector<Action> SpellsAndWounds() {
  constexpr Stance kInvoke{.hip = {-6, -1}, .lean = -10, .nod = -7, .a = {118, 30, 2}, .b = {-56, 24, -50}, .wind = 10,
                           .jump = 5};
  constexpr Stance kCast{.hip = {11, -8}, .lean = 11, .nod = 3, .twist = 14, .a = {86, 8, 44}, .b = {58, 30, 70},
                         .foot_a = {38}, .foot_b = {-30, 0, 8}, .wind = 24};
  constexpr Stance kStruck{.hip = {-15, -4}, .lean = -18, .nod = -19, .a = {84, 40, 8}, .b = {-8, 70, -30},
                           .foot_a = {20, 8, -20}, .foot_b = {-33}, .wind = -20};
  constexpr Stance kBraced{.hip = {-15, -15}, .lean = -1, .nod = 9, .twist = 4, .a = {78, 96, -8}, .b = {-30, 80, -40},
                           .foot_a = {24}, .foot_b = {-42}, .wind = -12};
  constexpr Stance kThrown{.hip = {-4, 0}, .lean = -14, .nod = -22, .a = {110, 20, 50}, .b = {64, 30, 40},
                           .foot_a = {34, 12, -24}, .foot_b = {-4, 4, -12}, .wind = -24, .jump = 46, .topple = 42};
  // Toppling by 84 degrees about the root turns whatever was behind the heels to below them; the
  // jump of 30 raises the lying body to make up for it.
  constexpr Stance kFallen{.nod = 8, .a = {14, 16, 172}, .b = {-12, 14, 170}, .foot_a = {16, 2, -14}, .foot_b = {-14},
                           .wind = -16, .jump = 30, .topple = 84};
  // One bounce off the floor, with the jump at 43, the far arm at 42 and the nod at 16. It is
  // reached with kSettle and left with kSnap, so it slows towards the top and speeds up on the way
  // down.
  Stance bounced = kFallen;
  bounced.jump += 13;
  bounced.a.raise += 28;
  bounced.nod += 8;
  return {
      Rally("buff1", {-40, 60, -50}),
      Rally("buff1_double", {-104, 16, -34}),
      {"buff2",
       {{0, kStand}, {0.3f, kInvoke, kSettle}, {0.48f, kInvoke}, {0.62f, kCast, kSnap},
        {1.05f, FollowThrough(kCast), kSettle}, {1.4f, kStand}},
       {{0.1f, Face::Shut}, {0.52f, Face::Shout}, {1.1f, Face::Calm}}},
      {"hit", {{0, kStand}, {0.05f, kStruck, kSettle}, {0.14f, kStruck}, {0.4f, kStand}},
       {{0, Face::Wince}, {0.3f, Face::Calm}}},
      {"defense_hit", {{0, kGuard}, {0.08f, kBraced, kSettle}, {0.2f, kBraced}, {0.5f, kGuard}},
       {{0, Face::Shout}, {0.3f, Face::Calm}}},
      {"die",
       {{0, kStand}, {0.08f, kStruck, kSettle}, {0.3f, kThrown, kSettle}, {0.52f, kFallen, kSnap},
        {0.66f, bounced, kSettle}, {0.8f, kFallen, kSnap}, {1, kFallen}},
       {{0, Face::Wince}, {0.52f, Face::Dizzy}}},
  };
}
// clang-format on

}  // namespace

std::vector<Animation> MakeFigureAnimations(const SkeletonData& data) {
  std::vector<Animation> animations;
  const auto loop = [&](std::string_view name, const std::vector<StanceKey>& keys, const std::vector<FaceKey>& faces) {
    // No lag for loops: their phases already delay the cloth, and shifting the keys between the
    // first and the last would make its motion uneven at the join.
    animations.push_back(Animate(data, name, keys, faces, 0));
  };
  for (const Rest& rest : kRests) {
    const auto breathe = [&](float phase) { return Breathe(rest.stance, rest.depth, phase); };
    // One blink of 0.12 seconds in a loop, however many breaths the loop has.
    loop(rest.name, Cycle(kRestSeconds, rest.breaths, breathe), {{2.3f, Face::Shut}, {2.42f, Face::Calm}});
  }
  loop("run", Cycle(0.45f, 1, [](float phase) { return Gait(phase, 1); }), {});
  // The walk on the map, which is played at three times this pace.
  loop("work", Cycle(1.35f, 1, [](float phase) { return Gait(phase, 0.75f); }), {});
  loop("groggy", Cycle(1.4f, 1, Reel), {{0, Face::Dizzy}});

  constexpr float kClothLag = 0.05f;
  for (const auto& actions : {Attacks(), SpellsAndWounds()}) {
    for (const Action& action : actions) {
      animations.push_back(Animate(data, action.name, action.keys, action.faces, kClothLag));
      if (action.near_weapon.empty()) continue;
      // back() is the animation that was just added, so this has to come straight after its
      // push_back.
      animations.back().attachments.push_back({data.FindSlot("weapon_swordB").value(), action.near_weapon});
    }
  }
  return animations;
}

}  // namespace tormalune
