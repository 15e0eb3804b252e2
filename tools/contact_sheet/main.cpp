// Draws the game's art side by side, to be looked over after a change.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "appearance/figure.h"
#include "appearance/rig/rig.h"
#include "content/artifacts.h"
#include "content/cosmetics.h"
#include "content/skills.h"
#include "effect_sheet.h"
#include "platform/diagnostics.h"
#include "platform/image.h"
#include "playtest/playtest.h"
#include "sheet.h"

namespace tormalune {
namespace {

// Also the number of columns of the animations sheet, so that each animation fills one row.
constexpr int kStripFrames = 8;
constexpr int kHeldNumbers[] = {1, 14, 27, 40, 53, 66, 73};
constexpr int kHeldColumns = std::size(kHeldNumbers);

// Adds a cell with a figure in it and returns the figure, so that the caller can change its
// weapons or pose. The reference holds until the page is saved, which a later AddCell may do.
Figure& AddFigure(Sheet& sheet, std::string_view caption, UnitSkinType skin_type, Cosmetics cosmetics = {}) {
  constexpr float kUnitsInCell = 9;
  Node& cell = sheet.AddCell(caption);
  const float pixels_per_unit = cell.size.y / kUnitsInCell;
  auto& figure = cell.Add<Figure>("Figure");
  figure.scale = {pixels_per_unit, pixels_per_unit};
  // Puts the figure's origin half a unit above the lower edge: in a cell 180 high a unit is 20
  // pixels, and y = (20 - 180) / 2 = -80, where the edge is at -90.
  figure.position.y = (pixels_per_unit - cell.size.y) / 2;
  figure.SkinCombine(skin_type, cosmetics, kMaxUnitGrade);
  figure.ChangeWeapon();
  return figure;
}

void AddPicture(Sheet& sheet, std::string_view caption, std::string_view path) {
  Node& cell = sheet.AddCell(caption);
  cell.Add<Image>("Picture", path).size = cell.size;
}

/// Holds a figure at one moment of an animation.
void Hold(Figure& figure, std::string_view animation, float time) { figure.skeleton().Play(animation, 0, false, time); }

void Types(Sheet& sheet, UnitSkinType /*model*/) {
  for (const UnitSkinType type : AllSkinTypes()) {
    Hold(AddFigure(sheet, ToString(type), type), RestingAnimation(type.unit_class, false), 0);
  }
}

void Costumes(Sheet& sheet, UnitSkinType model) {
  // Costumes count from 0 and include the maximum, so a maximum of 5 gives six figures; hats and
  // hairs start at 1.
  for (int no = 0; no <= Common::GetSkinMaxCount(model); ++no) {
    AddFigure(sheet, std::to_string(no), model, {.SkinNo = no});
  }
}

void Hats(Sheet& sheet, UnitSkinType model) {
  for (int no = 1; no <= kHatCount; ++no) AddFigure(sheet, std::to_string(no), model, {.HatNo = no});
}

/// Each hair, and the cape, wings, horn and tail of the same number while there are any.
void Hairs(Sheet& sheet, UnitSkinType model) {
  for (int no = 1; no <= kHairCount; ++no) {
    AddFigure(sheet, std::to_string(no), model, {.HairNo = no, .CapeNo = no, .WingNo = no, .HornNo = no, .TailNo = no});
  }
}

void Weapons(Sheet& sheet, UnitSkinType /*model*/) {
  for (const WeaponType type : AllOf<WeaponType>()) {
    const int count = Common::IsAttackWeapon(type) ? kAttackPictureCount : kArmorPictureCount;
    for (int no = 1; no <= count; ++no) AddPicture(sheet, std::to_string(no), WeaponSpritePath({type, no}));
    // An attack weapon type closes its page, while armour types run on into one another.
    if (Common::IsAttackWeapon(type)) sheet.SavePage();
  }
}

/// A row for each class: every shape of its weapons, in ever finer materials.
void HeldWeapons(Sheet& sheet, UnitSkinType model) {
  for (const UnitClass unit_class : AllOf<UnitClass>()) {
    const auto types = Common::GetUnitWeaponTypeList(unit_class);
    // Slots count from 1 and the list from 0.
    const WeaponType front = types[kFrontHandSlot - 1];
    // A class with nothing in its front hand gets no row.
    if (front == WeaponType::None) continue;
    for (const int no : kHeldNumbers) {
      Figure& figure = AddFigure(sheet, ToString(WeaponCode{front, no}), {model.tribe, unit_class});
      // The back hand gets the same number, in the type the class has for that slot.
      figure.ChangeWeapon({front, no}, {types[kBackHandSlot - 1], no});
      Hold(figure, RestingAnimation(unit_class, false), 0);
    }
  }
}

void Animations(Sheet& sheet, UnitSkinType model) {
  for (const Animation& animation : FigureRig(sheet.game().services().assets).animations) {
    for (int frame = 0; frame < kStripFrames; ++frame) {
      // Frames lie at 0.1 to 0.8 of the duration, which leaves out the very start and end: for 2
      // seconds, from 0.2 to 1.6.
      const float time = animation.duration * static_cast<float>(frame + 1) / (kStripFrames + 2);
      Hold(AddFigure(sheet, animation.name, model), animation.name, time);
    }
  }
}

void Portraits(Sheet& sheet, UnitSkinType /*model*/) {
  for (const UnitSkinType type : AllSkinTypes()) AddPicture(sheet, ToString(type), "Sprite/Portrait/" + ToString(type));
  AddPicture(sheet, "EmptyUnit", "Sprite/Portrait/EmptyUnit");
}

void Illustrations(Sheet& sheet, UnitSkinType /*model*/) {
  for (const UnitSkinType type : AllSkinTypes()) AddPicture(sheet, ToString(type), "Sprite/Illust/" + ToString(type));
}

void Icons(Sheet& sheet, UnitSkinType /*model*/) {
  for (const SkillCode code : AllOf<SkillCode>()) {
    const std::string_view name = EnumText(code);
    // Cuts the name after its first underscore. Without one, find gives npos, npos + 1 wraps to 0
    // and the whole name stays.
    AddPicture(sheet, name.substr(name.find('_') + 1), SkillIconPath(code));
  }
  // Starts the artifacts on a page of their own.
  sheet.SavePage();
  for (const ArtifactCode code : arti_All_List) AddPicture(sheet, EnumText(code), ArtifactIconPath(code));
}

void Effects(Sheet& sheet, UnitSkinType /*model*/) { FillEffectSheet(sheet); }

struct SheetKind {
  std::string_view name;
  int columns;
  int rows;
  // One signature serves the whole table, so the sheets that do not depend on a model take it and
  // leave it unused.
  void (*fill)(Sheet&, UnitSkinType model);
};

// The names are what the command line accepts and part of the file names, and the order is that of
// drawing. The size of the effects sheet comes from its header because its paging is worked out
// from the same numbers.
constexpr SheetKind kSheets[] = {
    {"types", 7, 4, Types},
    {"costumes", 9, 4, Costumes},
    {"hats", 10, 4, Hats},
    {"hairs", 8, 3, Hairs},
    {"weapons", 12, 7, Weapons},
    {"animations", kStripFrames, 5, Animations},
    {"portraits", 11, 5, Portraits},
    {"illustrations", 7, 4, Illustrations},
    {"held", kHeldColumns, 4, HeldWeapons},
    {"icons", 11, 6, Icons},
    {"effects", kEffectSheetColumns, kEffectSheetRows, Effects},
};

int Run(const std::vector<std::string_view>& arguments) {
  const std::string_view wanted = arguments.size() > 1 ? arguments[1] : "all";
  const UnitSkinType model = UnitSkinType::Parse(arguments.size() > 2 ? arguments[2] : "Human_Sworder");
  const auto is_wanted = [&](const SheetKind& kind) { return wanted == "all" || wanted == kind.name; };
  // The test for no arguments must come first, as the next one reads arguments[0]. A leading dash,
  // as in --help, brings up the usage and does not become a folder.
  if (arguments.empty() || arguments[0].starts_with('-') || model.empty() || std::ranges::none_of(kSheets, is_wanted)) {
    std::cerr << "usage: contact_sheet FOLDER [SHEET [SKIN_TYPE]]\nsheets: all";
    for (const SheetKind& kind : kSheets) std::cerr << ", " << kind.name;
    std::cerr << '\n';
    return EXIT_FAILURE;
  }

  const std::filesystem::path folder(arguments[0]);
  std::filesystem::create_directories(folder);
  // The larger window gives each picture one and a half times the canvas size along both sides.
  Playtest game({.window_size = kCanvasSize * 1.5f});
  for (const SheetKind& kind : kSheets) {
    if (!is_wanted(kind)) continue;
    Sheet sheet(game, folder / kind.name, kind.columns, kind.rows);
    kind.fill(sheet, model);
    // Saves the last page, which is often part full; after a sheet that has saved everything
    // itself it does nothing.
    sheet.SavePage();
  }
  // One game draws all the wanted sheets, so its diagnostics cover them together. A missing asset
  // does not stop the drawing, but it makes the exit status a failure, as does a counted error.
  for (const std::string& path : game.diagnostics().missing_assets()) std::cerr << "missing: " << path << '\n';
  return game.diagnostics().missing_assets().empty() && game.diagnostics().errors() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tormalune

int main(int argc, char** argv) {
  try {
    // Leaves out the program's name, so that the folder is arguments[0].
    return tormalune::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "contact_sheet: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
