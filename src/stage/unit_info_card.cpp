/*
 * Shows a unit's details on a card and stores a new unit in the profile. OpenUnitInfoDetail builds
 * the screen on first use, fills it from the unit and places the picture by a table of tribe and
 * class. GetUnit saves the unit under the first free number and closes the card. The layout is
 * kept between openings, so each one overwrites what the last unit left.
 */
#include "stage/unit_info_card.h"

#include "content/lang_manager.h"
#include "core/data_manager.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

constexpr float kIllustrationScale = 20 / kPixelsPerWorldUnit;
// A unit of grade 3 is priced at 12.
constexpr int kCoinsPerGrade = 4;

// Where the picture of one tribe and class sits on the card, and how large. A negative x scale
// mirrors it, as for the human thief.
struct CardPlacement {
  UnitTribe tribe;
  UnitClass unit_class;
  Vec2 position;
  Vec2 scale;
};

// Four tribes by twelve classes give 48 rows, one for each pair. A new tribe or class needs its
// rows here, since the lookup has no default.
constexpr CardPlacement kPlacements[] = {
    {UnitTribe::Human, UnitClass::Sworder, {-257.3f, 6.19f}, {0.78f, 0.78f}},
    {UnitTribe::Human, UnitClass::GreatSworder, {-281.3f, -30.1f}, {0.85f, 0.85f}},
    {UnitTribe::Human, UnitClass::Hammerer, {-274, -23.5f}, {0.85f, 0.85f}},
    {UnitTribe::Human, UnitClass::Axer, {-258.2f, -6.64f}, {0.75f, 0.75f}},
    {UnitTribe::Human, UnitClass::ShieldSworder, {-268.7f, 5.5f}, {0.8f, 0.8f}},
    {UnitTribe::Human, UnitClass::Gunner, {-203, 21.3f}, {0.73f, 0.73f}},
    {UnitTribe::Human, UnitClass::WhiteMage, {-259.5f, 15.99f}, {0.8f, 0.8f}},
    {UnitTribe::Human, UnitClass::BlackMage, {-270.2f, 47}, {0.85f, 0.85f}},
    {UnitTribe::Human, UnitClass::Spearer, {-197, 5.5f}, {0.8f, 0.8f}},
    {UnitTribe::Human, UnitClass::Thief, {-258.9f, 29.57f}, {-0.8f, 0.8f}},
    {UnitTribe::Human, UnitClass::Archer, {-253.38f, 18.68f}, {0.8f, 0.8f}},
    {UnitTribe::Human, UnitClass::Shaman, {-196.45f, 18.8f}, {0.78f, 0.78f}},
    {UnitTribe::Vampire, UnitClass::Sworder, {-244.5f, -16.74f}, {0.85f, 0.85f}},
    {UnitTribe::Vampire, UnitClass::GreatSworder, {-137.1f, -0.5f}, {0.8f, 0.8f}},
    {UnitTribe::Vampire, UnitClass::Hammerer, {-266.4f, 7.4f}, {0.8f, 0.8f}},
    {UnitTribe::Vampire, UnitClass::Axer, {-209.6f, 15.18f}, {0.82f, 0.82f}},
    {UnitTribe::Vampire, UnitClass::ShieldSworder, {-217.8f, 11.67f}, {-0.78f, 0.78f}},
    {UnitTribe::Vampire, UnitClass::Gunner, {-226.51f, 29.3f}, {0.72f, 0.72f}},
    {UnitTribe::Vampire, UnitClass::WhiteMage, {-269.8f, 2.53f}, {-0.75f, 0.75f}},
    {UnitTribe::Vampire, UnitClass::BlackMage, {-222.02f, 13.2f}, {0.8f, 0.8f}},
    {UnitTribe::Vampire, UnitClass::Spearer, {-242.1f, 29.3f}, {0.85f, 0.85f}},
    {UnitTribe::Vampire, UnitClass::Thief, {-258.5f, 15.2f}, {0.77f, 0.77f}},
    {UnitTribe::Vampire, UnitClass::Archer, {-279.89f, 15.1f}, {0.8f, 0.8f}},
    {UnitTribe::Vampire, UnitClass::Shaman, {-258.1f, 31.33f}, {-0.82f, 0.82f}},
    {UnitTribe::Undead, UnitClass::Sworder, {-259.1f, 2}, {0.8f, 0.8f}},
    {UnitTribe::Undead, UnitClass::GreatSworder, {-285.4f, 21.7f}, {-0.9f, 0.9f}},
    {UnitTribe::Undead, UnitClass::Hammerer, {-265.43f, 1.1f}, {0.75f, 0.75f}},
    {UnitTribe::Undead, UnitClass::Axer, {-265.43f, 11.2f}, {0.77f, 0.77f}},
    {UnitTribe::Undead, UnitClass::ShieldSworder, {-259.5f, 15.99f}, {0.8f, 0.8f}},
    {UnitTribe::Undead, UnitClass::Gunner, {-197, 23.1f}, {0.8f, 0.8f}},
    {UnitTribe::Undead, UnitClass::WhiteMage, {-293.28f, 5.11f}, {0.7f, 0.7f}},
    {UnitTribe::Undead, UnitClass::BlackMage, {-180.5f, 4.3f}, {-0.8f, 0.8f}},
    {UnitTribe::Undead, UnitClass::Spearer, {-196.4f, -16.4f}, {0.8f, 0.8f}},
    {UnitTribe::Undead, UnitClass::Thief, {-263.3f, -27}, {0.9f, 0.9f}},
    {UnitTribe::Undead, UnitClass::Archer, {-271.92f, 24.1f}, {0.79f, 0.79f}},
    {UnitTribe::Undead, UnitClass::Shaman, {-232.1f, 27.1f}, {0.8f, 0.8f}},
    {UnitTribe::Dragon, UnitClass::Sworder, {-231.1f, 9.25f}, {0.8f, 0.8f}},
    {UnitTribe::Dragon, UnitClass::GreatSworder, {-229.3f, 27.5f}, {0.8f, 0.8f}},
    {UnitTribe::Dragon, UnitClass::Hammerer, {-246.4f, 17.4f}, {0.9f, 0.9f}},
    {UnitTribe::Dragon, UnitClass::Axer, {-212.8f, 26.1f}, {0.8f, 0.8f}},
    {UnitTribe::Dragon, UnitClass::ShieldSworder, {-269.6f, 27.61f}, {0.85f, 0.85f}},
    {UnitTribe::Dragon, UnitClass::Gunner, {-4.8f, 2.29f}, {0.75f, 0.75f}},
    {UnitTribe::Dragon, UnitClass::WhiteMage, {-257.5f, 12.3f}, {0.7f, 0.7f}},
    {UnitTribe::Dragon, UnitClass::BlackMage, {-255.1f, 14.4f}, {0.75f, 0.75f}},
    {UnitTribe::Dragon, UnitClass::Spearer, {-170.8f, 73.8f}, {0.75f, 0.75f}},
    {UnitTribe::Dragon, UnitClass::Thief, {-196.57f, 25.15f}, {0.8f, 0.8f}},
    {UnitTribe::Dragon, UnitClass::Archer, {-246.39f, 46.5f}, {0.8f, 0.8f}},
    {UnitTribe::Dragon, UnitClass::Shaman, {-184.3f, 74.41f}, {0.8f, 0.8f}},
};

}  // namespace

void UnitInfoCard::OpenUnitInfoDetail(const Unit& unit) {
  // The screen is built at the first opening only, and its close button is bound along with it.
  if (!layout_) {
    layout_ = BuildUnitInfoScreen(scene());
    layout_->close->on_tap = [this] { ClickUnitInfoBtn2(); };
  }
  const UnitSkinType skin_type{unit.Tribe, unit.Class};
  Image& illustration = *layout_->illustration;
  illustration.SetSprite("Sprite/Illust/" + ToString(skin_type));
  // NativeSize is that of the sprite just set, so the sprite has to come first.
  illustration.size = illustration.NativeSize() * kIllustrationScale;
  // Goes through the whole table, as each pair stands in it once. A pair without a row would keep
  // the position and scale of the unit shown before.
  for (const CardPlacement& placement : kPlacements) {
    if (placement.tribe != unit.Tribe || placement.unit_class != unit.Class) continue;
    illustration.position = placement.position;
    illustration.scale = placement.scale;
  }
  layout_->light->position.x = illustration.position.x;
  layout_->name->SetText(Common::GetSkinTypeName(lang(), skin_type));
  layout_->stars->SetGrade(unit.Grade);
  layout_->price->SetLabel(NumberText(unit.Grade * kCoinsPerGrade));
  layout_->screen->Show();
}

void UnitInfoCard::CloseUnitInfoDetail() {
  // Nothing has been built before the first opening, and GetUnit calls this in any case.
  if (layout_) layout_->screen->Hide();
}

// Takes a copy, so the number and skin set here do not reach the caller's unit. With 1, 2 and 4 in
// use it is stored as 3; with all numbers in use nothing is stored, and the card closes all the
// same.
void UnitInfoCard::GetUnit(Unit unit) {
  for (int unit_no = 1; unit_no <= Data_Manager_Cntr::Max_UnitCount; ++unit_no) {
    if (UnitKeys(unit_no).InUse(store())) continue;
    unit.UnitNo = unit_no;
    unit.SkinType = {unit.Tribe, unit.Class};
    unit.Save(store());
    // Without this the unit would be stored under every free number.
    break;
  }
  CloseUnitInfoDetail();
}

}  // namespace tormalune
