/*
 * Finds the shapes and paints of a part from its full name, first in the tables that belong to a
 * folder and then among the outfits. The shapes it returns are views of literals, so they do not
 * depend on the caller's name.
 */
#include "appearance/parts/part_library.h"

#include <algorithm>
#include <span>

#include "appearance/parts/body_parts.h"
#include "appearance/parts/hair_parts.h"
#include "appearance/parts/outfit_parts.h"

namespace tormalune {
namespace {

using namespace parts;

struct Folder {
  std::string_view path;
  std::span<const PartRow> rows;
};

// The closing slash keeps "face/eye/" from matching "face/eyebrow/" names.
constexpr Folder kFolders[] = {
    {"1.hair/", kHairs},
    {"3.hat/", kHats},
    {"3.4/", kHats},
    {"face/head/", kHeads},
    {"face/ear/", kEars},
    {"face/eyebrow/", kEyebrows},
    {"face/eyeshadow/", kEyeshadows},
    {"face/eye/", kEyes},
    {"face_acc/horn/", kHorns},
    {"face_acc/", kFaceAccessories},
    {"body/", kBodies},
    {"body_acc/", kBodyAccessories},
    {"cape/", kCapes},
};

bool IsIn(std::string_view name, std::string_view folder, std::string_view leaf) {
  // The test for an empty leaf keeps a bare "4.shoes/" from matching rows without shoes. The
  // prefix must be checked before substr, which throws if the folder is longer than the name.
  return !leaf.empty() && name.starts_with(folder) && name.substr(folder.size()) == leaf;
}

}  // namespace

std::optional<PartArt> FindPartArt(std::string_view name) {
  for (const Folder& folder : kFolders) {
    if (!name.starts_with(folder.path)) continue;
    const auto row = std::ranges::find(folder.rows, name.substr(folder.path.size()), &PartRow::name);
    // A miss lets the search go on, since a name under "face_acc/horn/" also fits "face_acc/".
    if (row != folder.rows.end()) return PartArt{row->shapes, row->colors};
  }
  for (const OutfitRow& outfit : kOutfits) {
    if (IsIn(name, "0.costume/", outfit.costume)) return PartArt{outfit.cut.costume, outfit.colors};
    if (IsIn(name, "4.shoes/", outfit.shoes)) return PartArt{outfit.cut.shoes, outfit.colors};
  }
  return std::nullopt;
}

}  // namespace tormalune
