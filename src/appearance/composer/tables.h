#pragma once

#include <array>
#include <span>
#include <string_view>

#include "content/vocabulary.h"

// The four kinds of record behind the composer. Part names are written without their folder, and
// their odd spellings are the names of the parts.
namespace tormalune::wardrobe {

/// Skin types and class costumes are listed in kCostumeClassOrder, with the Princess last.
inline constexpr int kClassCount = kCostumeClassOrder.size();

/// One costume. A `*` in `body` or `breast` stands for the tribe's body word.
struct CostumeSet {
  std::string_view costume;
  std::string_view body;
  std::string_view shoes = {};
  std::array<std::string_view, 2> hats = {};
  /// Accessories merged before the face.
  std::array<std::string_view, 2> front = {};
  std::string_view horn = {};
  /// An accessory merged right after the face.
  std::string_view overlay = {};
  std::string_view breast = "*_breast";
  /// An accessory merged between the body and the shoes.
  std::string_view late = {};
  std::string_view wings = {};
  std::string_view tail = {};
  std::string_view tattoo = {};
};

/// What a skin type brings to each of its costumes.
struct TypeLook {
  std::string_view hair;
  std::string_view head;
  std::string_view eyebrow;
  std::string_view eyeshadow;
  std::string_view eye;
  std::string_view lips = {};
  /// Worn in the variant of its own look.
  std::string_view horn = {};
  std::string_view tail = {};
  /// Worn with the princess set, in place of the set's own.
  std::string_view wings = {};
  /// In the tribe "Other": the themed costume that is the type's own look, and whether it is
  /// listed a second time among the themed costumes.
  std::string_view own_theme = {};
  bool repeats_own_theme = false;
};

enum class Edit {
  Drop,      ///< Leaves `part` out.
  Swap,      ///< Puts `other` in the place of `part`.
  Before,    ///< Puts `part` just before `other`: a folder's part is moved, a named one added.
  Always,    ///< Keeps `part` under a chosen hat.
  WithHair,  ///< Shows `part` with the default hair, whatever the hat.
};

/// A change to the costumes `first` to `last` of one skin type. A name ending in `/` stands for
/// the costume's part in that folder.
struct Patch {
  std::string_view type;
  int first;
  int last;
  Edit edit;
  std::string_view part;
  std::string_view other = {};
};

/// How costume numbers map to sets.
enum class Grid {
  WithVariant,  ///< Own look, princess set, variant, class costumes, themes, hero, alice.
  NoVariant,    ///< The same without the variant.
  Themed,       ///< The own look is a theme, the hero is built on it, and nothing is optional.
};

struct TribeLooks {
  std::string_view name;
  std::string_view body_word;
  std::string_view ear;
  Grid grid;
  std::span<const TypeLook, kClassCount + 1> types;
  /// The class costumes, then the Princess's own look.
  std::span<const CostumeSet, kClassCount + 1> costumes;
  CostumeSet princess_set;
  /// The hats of the Princess's variant.
  std::array<std::string_view, 2> princess_variant_hats;
  std::span<const Patch> patches;
};

std::span<const TribeLooks> Tribes();

inline constexpr int kThemeCount = 18;
/// The themes, then the hero and the two alice sets; the same for every tribe. Every skin type wears the hero set under
/// the hero's number, its own class costume never, since the shop sells that number as the hero.
std::span<const CostumeSet> SharedCostumes();

}  // namespace tormalune::wardrobe
