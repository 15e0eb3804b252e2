/*
 * Looks a name up in the weapon, spell and aura tables in turn, so a name held by two tables
 * resolves to the earlier one.
 */
#include "effects/effect_template.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tormalune {

const EffectTemplate& EffectTemplateOf(std::string_view name) {
  for (const auto table : {fx::WeaponTemplates(), fx::SpellTemplates(), fx::AuraTemplates()}) {
    const auto found = std::ranges::find(table, name, &EffectTemplate::name);
    if (found != table.end()) return *found;
  }
  throw std::logic_error("No effect template Prefab/Animation/" + std::string(name));
}

}  // namespace tormalune
