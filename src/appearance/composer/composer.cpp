/*
 * Turns a skin type and its cosmetic numbers into ordered part names. For a costume it lists all
 * that the type can wear, picks one by number, lays it out as a row of parts, edits that row with
 * the tribe's patches and leaves out what a chosen hair or hat hides. The chosen pieces are named
 * separately. The tables are indexed by class order, and both patches and cosmetic numbers depend
 * on the order in which the costumes are listed.
 */
#include "appearance/composer/composer.h"

#include <algorithm>
#include <utility>

#include "appearance/composer/tables.h"

namespace tormalune {
namespace {

using namespace wardrobe;

// The princess takes the index after the last class, so a tribe's types and costumes need an entry
// there as well.
constexpr int kPrincess = kClassCount;

enum class Shown { Always, WithDefaultHair, WithoutChosenHat };

struct Entry {
  std::string name;
  Shown shown;
};

using Row = std::vector<Entry>;

// The folder decides when a part shows. Horns count as headgear, so a chosen hat hides them too.
Entry MakeEntry(std::string name) {
  Shown shown = Shown::Always;
  if (name.starts_with("1.hair/")) shown = Shown::WithDefaultHair;
  if (name.starts_with("3.") || name.starts_with("face_acc/horn/")) shown = Shown::WithoutChosenHat;
  return {std::move(name), shown};
}

// A themed tribe's own costume is one of the shared ones, found by name. The result is
// dereferenced at once, so own_theme must name an existing shared costume.
CostumeSet OwnLook(const TribeLooks& tribe, int type) {
  if (tribe.grid != Grid::Themed) return tribe.costumes[type];
  return *std::ranges::find(SharedCostumes(), tribe.types[type].own_theme, &CostumeSet::costume);
}

CostumeSet PrincessSet(const TribeLooks& tribe, const TypeLook& look) {
  CostumeSet set = tribe.princess_set;
  if (!look.wings.empty()) set.wings = look.wings;
  return set;
}

/// The type's class costume, with a horn and a tail in place of its headgear and accessories.
CostumeSet Variant(const TribeLooks& tribe, int type) {
  CostumeSet set = tribe.costumes[type];
  set.hats = {};
  set.front = {};
  set.late = {};
  // Has to follow the clearing above, which would otherwise empty these hats again.
  if (type == kPrincess) set.hats = tribe.princess_variant_hats;
  set.horn = tribe.types[type].horn;
  set.tail = tribe.types[type].tail;
  return set;
}

// The hero costume sits right after the themes in the shared list. The body is replaced only if
// its name ends with "legU_X"; everything else stays as the set had it.
CostumeSet AsHero(CostumeSet set) {
  const CostumeSet& hero = SharedCostumes()[kThemeCount];
  set.costume = hero.costume;
  set.shoes = hero.shoes;
  if (set.body.ends_with("legU_X")) set.body = hero.body;
  return set;
}

/// Every costume of a skin type, by costume number.
std::vector<CostumeSet> Costumes(const TribeLooks& tribe, int type) {
  const TypeLook& look = tribe.types[type];
  // The position in this list is the costume number, so an insertion shifts every later number and
  // the patch ranges that refer to them. For type 1 in a tribe with a variant, 0 is its own look,
  // 1 the princess set, 2 the variant, 3 class 0 and 4 class 2.
  std::vector<CostumeSet> sets = {OwnLook(tribe, type), PrincessSet(tribe, look)};
  if (tribe.grid != Grid::NoVariant) sets.push_back(Variant(tribe, type));
  for (int other = 0; other < kClassCount; ++other) {
    // A princess matches no class index, so she gets the costumes of all the classes.
    if (other != type) sets.push_back(tribe.costumes[other]);
  }
  if (tribe.grid != Grid::Themed) {
    sets.insert(sets.end(), SharedCostumes().begin(), SharedCostumes().end());
    return sets;
  }
  for (const CostumeSet& theme : SharedCostumes().first(kThemeCount)) {
    // The type's own theme is already number 0, so it is listed again only where the table asks
    // for it.
    if (theme.costume != look.own_theme || look.repeats_own_theme) sets.push_back(theme);
  }
  sets.push_back(AsHero(sets.front()));
  return sets;
}

Row LayOut(const TribeLooks& tribe, const TypeLook& look, const CostumeSet& set) {
  Row row;
  const auto add = [&](std::string_view folder, std::string_view name) {
    if (name.empty()) return;
    std::string path(folder);
    // A leading '*' stands for the tribe's body word: "*_a" in "body/" becomes "body/", the body
    // word, then "_a".
    if (name.starts_with('*')) {
      path += tribe.body_word;
      name.remove_prefix(1);
    }
    row.push_back(MakeEntry(path.append(name)));
  };

  // The themed tribe wears its horn first, and its hair as a piece of the face.
  const bool themed = tribe.grid == Grid::Themed;
  themed ? add("face_acc/horn/", set.horn) : add("1.hair/", look.hair);
  for (std::string_view hat : set.hats) add("3.hat/", hat);
  if (!themed) add("face_acc/horn/", set.horn);
  for (std::string_view accessory : set.front) add("face_acc/", accessory);
  if (themed) add("1.hair/", look.hair);
  add("face/head/", look.head);
  add("face/ear/", tribe.ear);
  add("face/eyebrow/", look.eyebrow);
  add("face/eyeshadow/", look.eyeshadow);
  add("face/eye/", look.eye);
  add("face_acc/lips/", look.lips);
  add("face_acc/", set.overlay);
  add("0.costume/", set.costume);
  add("body/breast/", set.breast);
  add("body/", set.body);
  add("face_acc/", set.late);
  add("4.shoes/", set.shoes);
  add("body_acc/wings/", set.wings);
  add("body_acc/tail/", set.tail);
  add("body_acc/tattoo_body/", set.tattoo);
  return row;
}

// Takes the first entry with this prefix, so the closing slash matters: "face/eye/" finds the eye,
// while "face/eye" would stop at the eyebrow, which is laid out earlier.
Row::iterator Find(Row& row, std::string_view name) {
  return std::ranges::find_if(row, [&](const Entry& entry) { return entry.name.starts_with(name); });
}

// Only a Before patch that names a full part may go without a match in the row; all other edits
// use the found entry directly.
void Apply(const Patch& patch, Row& row) {
  const auto part = Find(row, patch.part);
  switch (patch.edit) {
    case Edit::Drop: row.erase(part); break;
    // Only the name changes. The entry keeps its rule for when it shows, even if the new name is
    // from another folder.
    case Edit::Swap: part->name = patch.other; break;
    case Edit::Always: part->shown = Shown::Always; break;
    case Edit::WithHair: part->shown = Shown::WithDefaultHair; break;
    case Edit::Before: {
      // A name ending in a slash moves the entry already in that folder; a full name inserts a new
      // one.
      const bool moves = patch.part.ends_with('/');
      Entry entry = moves ? *part : MakeEntry(std::string(patch.part));
      if (moves) row.erase(part);
      // The target is looked up after the erase, which invalidates earlier iterators. If nothing
      // matches, the entry goes to the end of the row.
      row.insert(Find(row, patch.other), std::move(entry));
      break;
    }
  }
}

bool IsShown(Shown shown, Cosmetics cosmetics) {
  if (shown == Shown::WithDefaultHair) return cosmetics.HairNo == 0;
  return shown == Shown::Always || cosmetics.HatNo == 0;
}

PartNames Compose(const TribeLooks& tribe, int type, Cosmetics cosmetics) {
  const std::vector<CostumeSet> costumes = Costumes(tribe, type);
  const int number = cosmetics.SkinNo;
  if (number < 0 || number >= std::ssize(costumes)) return {};

  Row row = LayOut(tribe, tribe.types[type], costumes[number]);
  const std::string_view type_name = type == kPrincess ? "Princess" : EnumText(kCostumeClassOrder[type]);
  // Patches run in table order, and each sees the row as the ones before it left it. Both ends of
  // the number range are included.
  for (const Patch& patch : tribe.patches) {
    const bool applies = patch.type == type_name && patch.first <= number && number <= patch.last;
    if (applies) Apply(patch, row);
  }
  PartNames names;
  for (Entry& entry : row) {
    // The themed tribe keeps its whole row, whatever hair or hat is chosen.
    if (tribe.grid == Grid::Themed || IsShown(entry.shown, cosmetics)) {
      names.push_back(std::move(entry.name));
    }
  }
  return names;
}

// The position gives the number, counted from 1: HairNo 1 is "cos_wedding_hair" and 23 is
// "hero_hair". Reordering this list or those below would change what existing numbers mean.
constexpr std::string_view kHairs[] = {"cos_wedding_hair",
                                       "cos_wedding_hair_sliver",
                                       "cos_hanbok_hair",
                                       "cos_hanbok_hair_black",
                                       "cos_maid_hair",
                                       "cos_maid_hair_blue",
                                       "cos_maid_hair2_black",
                                       "cos_maid_hair2_white",
                                       "cos_nurse_hair",
                                       "cos_nurse_hair_pupple",
                                       "cos_idle_hair",
                                       "cos_idle_hair_blue",
                                       "cos_rabbit_hair_black",
                                       "cos_rabbit_hair",
                                       "cos_school_hair",
                                       "cos_school_hair_yellow",
                                       "cos_china_hair",
                                       "cos_china_hair_blue",
                                       "cos_swimsuit_hair",
                                       "cos_swimsuit_hair_pink",
                                       "cos_alice_hair",
                                       "cos_alice_hair_blue",
                                       "hero_hair"};
constexpr std::string_view kCapes[] = {"hero_cape",       "hero_cape_black",  "hero_cape_cape_yellow",
                                       "hero_cape_green", "hero_cape_pupple", "hero_cape_red"};
constexpr std::string_view kWings[] = {"blue", "amethyst", "purple", "slanting_pupple", "slanting_red", "red", "red2"};
constexpr std::string_view kHorns[] = {"axer",    "blue", "darkbrowo",     "greatsworder", "green", "pupple",
                                       "pupple2", "red",  "shieldsworder", "thief",        "yellow"};
constexpr std::string_view kTails[] = {"axer",   "black",  "blue", "greatsworder", "green",
                                       "lancer", "pupple", "red",  "thief",        "yellow"};

}  // namespace

PartNames CostumeParts(std::string_view tribe, std::string_view skin_type, Cosmetics cosmetics) {
  const auto looks = std::ranges::find(Tribes(), tribe, &TribeLooks::name);
  const UnitSkinType parsed = UnitSkinType::Parse(skin_type);
  // The tribe is given twice, by itself and within the skin type, and the two must agree or
  // nothing is returned.
  if (looks == Tribes().end() || EnumText(parsed.tribe) != tribe) return {};
  const auto place = std::ranges::find(kCostumeClassOrder, parsed.unit_class) - kCostumeClassOrder.begin();
  return Compose(*looks, parsed.princess ? kPrincess : static_cast<int>(place), cosmetics);
}

PartNames ChosenParts(Cosmetics cosmetics) {
  PartNames names;
  const auto add = [&](std::string prefix, std::span<const std::string_view> list, int number) {
    // Zero and numbers past the list add nothing. CapeNo 2 reads index 1 and gives
    // "cape/hero_cape_black".
    if (number >= 1 && number <= std::ssize(list)) names.push_back(prefix.append(list[number - 1]));
  };
  // Hats have no list, as the number itself is the name: 12 gives "3.hat/hat1-100/12".
  if (cosmetics.HatNo > 0) names.push_back("3.hat/hat1-100/" + std::to_string(cosmetics.HatNo));
  add("1.hair/", kHairs, cosmetics.HairNo);
  add("cape/", kCapes, cosmetics.CapeNo);
  add("body_acc/wings/wing_bat_", kWings, cosmetics.WingNo);
  add("face_acc/horn/horn_", kHorns, cosmetics.HornNo);
  add("body_acc/tail/dragon_tail_", kTails, cosmetics.TailNo);
  return names;
}

}  // namespace tormalune
