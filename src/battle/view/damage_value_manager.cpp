#include "battle/view/damage_value_manager.h"

#include <algorithm>

#include "battle/view/battle_colors.h"
#include "battle/view/unit_bars_layout.h"
#include "core/keys.h"
#include "platform/format.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "platform/tween.h"

namespace tormalune {
namespace {

constexpr float kMoveSeconds = 0.2f;
constexpr float kStackStep = 40;
constexpr float kLineHeight = 42;
constexpr int kMaxLiftedNumbers = 2;
constexpr float kTextScale = 0.5f;
constexpr float kStackSeconds = 3;
/// From this safe mode on, numbers are left out.
constexpr int kQuietSafeMode = 2;
constexpr TextStyle kStyle{.size = 52, .outline = 5.5f};
/// A notice's outline is as thick as a stack of them leaves room for: half the gap of kStackStep round a line. It has
/// to tell pale letters from the teal of the gate.
constexpr float kTextOutline = 8;
/// The widest that a notice is drawn, in the pixels of its parent: it stays clear of those of the next figure.
constexpr float kWidestText = 168;
/// But its letters stay large enough to read, 18 px in a window of 1280 x 720, where the battle's pixels are a little
/// smaller than the window's. Only a long artifact name, which comes on one fighter alone, is then wider.
constexpr float kLeastTextScale = 19 / kStyle.size;

struct Motion {
  std::string_view name;
  float rise;
  float seconds;
};
/// In the order of DamageValueType.
constexpr Motion kMotions[] = {
    {"Number_Damage_Value", 50, 0.4f}, {"Drop_Damage_Value", -50, 0.4f}, {"Text_Damage_Value", 50, 2}};

const Motion& MotionOf(DamageValueType kind) { return kMotions[static_cast<std::size_t>(kind)]; }

/// A long number shrinks, so as not to run into that of the next unit.
float FittedScale(float scale, std::size_t digits) {
  constexpr float kDigitsPerUnit = 6;
  return std::min(scale, kDigitsPerUnit / static_cast<float>(digits));
}

/// A notice shrinks to the room between two fighters, but not below the least size of a text.
float NoticeScale(float scale, float width) {
  return std::clamp(kWidestText / width, std::min(kLeastTextScale, scale), scale);
}

/// Lifts the earlier numbers off the place that `newest` rises to: drawn over each other, they would read as one.
void MakeRoomFor(const Node& newest, float y) {
  const Node& parent = *newest.parent();
  for (int i = parent.ChildCount() - 1, lines = 0; i >= 0; --i) {
    Node& earlier = parent.Child(i);
    if (&earlier == &newest || earlier.name() != newest.name() || !earlier.visible()) continue;
    if (++lines > kMaxLiftedNumbers) earlier.Hide();
    y += kLineHeight * std::max(earlier.scale.y, newest.scale.y);
    tween::KillTransform(earlier);
    tween::LocalMoveY(earlier, y, kMoveSeconds).SetEase(Ease::OutExpo);
  }
}

}  // namespace

DamageValue_Manager_Cntr::DamageValue_Manager_Cntr(Scene& scene)
    : Actor(scene), canvas_(scene.world().Add("Canvas_DamageValue")) {
  canvas_.scale = Vec2{1, 1} / kBattlePixelsPerUnit;
  canvas_.sorting_order = kNumbersOrder;
}

void DamageValue_Manager_Cntr::CallDamageValue(const DamageValueRequest& request) {
  const DamageValueType kind = request.kind;
  if (kind == DamageValueType::Number && keys::SafeMode().Get(store()) >= kQuietSafeMode) return;

  Text& text = Take(kind);
  TextStyle style = Glowing(kStyle, request.color);
  if (kind == DamageValueType::Text) style.outline = kTextOutline;
  text.SetStyle(style);
  text.SetPlainText(request.text.empty() ? NumberText(CeilToInt(request.value)) : request.text);
  text.SetParent(request.parent ? *request.parent : canvas_);
  const float scale = request.text.empty()            ? FittedScale(request.scale, text.text().size())
                      : kind == DamageValueType::Text ? NoticeScale(request.scale, text.Measure().x)
                                                      : request.scale;
  text.scale = {scale, scale};
  text.SetWorldPosition(request.position);
  text.opacity = 1;
  text.Show();

  const Motion& motion = MotionOf(kind);
  const float rise = motion.rise + kStackStep * static_cast<float>(request.stack_index);
  tween::LocalMoveY(text, text.position.y + rise, kMoveSeconds).SetEase(Ease::OutExpo);
  if (kind == DamageValueType::Number && request.parent) MakeRoomFor(text, text.position.y + rise);
  tween::OpacityTo(text, 0, motion.seconds).SetEase(Ease::InExpo);
  // Its parent may be destroyed first, and take it along.
  After(motion.seconds, [this, kind, shown = Ref<Text>(text)] { UncallDamageValue(kind, shown.get()); });
}

Text& DamageValue_Manager_Cntr::Take(DamageValueType kind) {
  std::vector<Text*>& pool = pools_[static_cast<std::size_t>(kind)];
  if (pool.empty()) return canvas_.Add<Text>(std::string(MotionOf(kind).name));
  Text& text = *pool.back();
  pool.pop_back();
  return text;
}

void DamageValue_Manager_Cntr::UncallDamageValue(DamageValueType kind, Text* shown) {
  if (!shown) return;
  tween::Kill(*shown);
  shown->Hide();
  shown->SetParent(canvas_);
  pools_[static_cast<std::size_t>(kind)].push_back(shown);
}

void FloatingTextStack::CallTextDamageValue(std::string text, Color color, Node& parent, Vec2 position) {
  manager_.CallDamageValue({.kind = DamageValueType::Text,
                            .position = position,
                            .scale = kTextScale,
                            .parent = &parent,
                            .text = std::move(text),
                            .color = color,
                            .stack_index = TextDamageValueCount++});
  After(kStackSeconds, [this] { --TextDamageValueCount; });
}

}  // namespace tormalune
