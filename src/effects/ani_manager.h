#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "effects/effect_request.h"
#include "platform/actor.h"

namespace tormalune {

class EffectObject;
struct EffectRecipe;

/// The effect player: plays effects by name on pooled objects, one pool for each name.
class Ani_Manager_Cntr : public Actor {
 public:
  explicit Ani_Manager_Cntr(Scene& scene);

  /// Shows an effect at once, as a node of its name under the request's parent, and returns that node. A timed effect
  /// goes back to its pool by itself; a lasting one stays until it is given back. Null when nothing plays.
  Node* CallAni(const EffectRequest& request);

  /// Gives an effect back to the pool of `name`. Does nothing for null or for one that is back already.
  void UncallAni(std::string_view name, Node* effect);
  /// Gives back the first child of `parent` that has the effect's name; false when there is none.
  bool UncallAniUnder(const Node& parent, std::string_view name);

  /// How many objects wait in the pool of that effect.
  int PooledCount(std::string_view name) const;

 private:
  EffectObject& Take(const EffectRecipe& recipe);
  void ApplyRecipe(const EffectRecipe& recipe, const EffectRequest& request, EffectObject& effect);
  void SwitchSounds(EffectObject& effect, bool on);

  std::unordered_map<std::string_view, std::vector<Ref<EffectObject>>> pools_;
  int Order_Ani_Gas = kEffectOrderGas;
};

}  // namespace tormalune
