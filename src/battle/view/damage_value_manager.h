#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/actor.h"
#include "platform/color.h"
#include "platform/geometry.h"

namespace tormalune {

class Text;

/// A number rises, a drop sinks, and a text rises and stays for two seconds.
enum class DamageValueType { Number, Drop, Text };

struct DamageValueRequest {
  DamageValueType kind = DamageValueType::Number;
  /// Shown rounded up.
  float value = 0;
  /// In the space of the parent's root.
  Vec2 position;
  float scale = 1;
  /// A node whose unit is a pixel, in the world or on the canvas. Without one it floats in the world.
  Node* parent = nullptr;
  /// Shown in place of the value.
  std::string text;
  Color color = kWhite;
  /// How many texts it rises above.
  int stack_index = 0;
};

/// Floating numbers and texts, from a pool for each kind.
class DamageValue_Manager_Cntr : public Actor {
 public:
  explicit DamageValue_Manager_Cntr(Scene& scene);

  void CallDamageValue(const DamageValueRequest& request);

 private:
  Text& Take(DamageValueType kind);
  void UncallDamageValue(DamageValueType kind, Text* shown);

  Node& canvas_;
  std::array<std::vector<Text*>, 3> pools_;
};

/// Floats the texts of one figure, each above those of the last three seconds.
class FloatingTextStack : public Actor {
 public:
  explicit FloatingTextStack(DamageValue_Manager_Cntr& manager) : Actor(manager.scene()), manager_(manager) {}

  /// `parent` and `position` are as in a DamageValueRequest.
  void CallTextDamageValue(std::string text, Color color, Node& parent, Vec2 position);

 private:
  DamageValue_Manager_Cntr& manager_;
  int TextDamageValueCount = 0;
};

}  // namespace tormalune
