/*
 * Builds its window once and refills it for each set. The constructor lays out the tiles and empty
 * texts; OpenSetInfo then writes the name, pieces, bonuses and hint of one set, and shows the
 * window last. Closing hides it and keeps its nodes for the next set.
 */
#include "shell/items/set_info_screen.h"

#include "content/lang_manager.h"
#include "core/weapon.h"
#include "shell/items/item_texts.h"
#include "shell/items/weapon_tile.h"
#include "shell/ui/kit.h"

namespace tormalune {

SetInfoScreen::SetInfoScreen(Scene& scene, std::string name, std::string pieces_key)
    : Window(scene, std::move(name),
             {.size = {760, 440}, .key = "Items_SetInfo", .on_close = [this] { CloseSetInfo(); }}),
      pieces_key_(std::move(pieces_key)),
      name_(ui::AddText(panel(), "Txt_Name",
                        {.at = {0, 152}, .size = {700, 40}, .style = ui::kTitle, .color = ui::kGold})) {
  // Fills pieces_, which holds no valid pointers until this loop has run. Names count from 1, so
  // slot 0 is Img_Set_1.
  for (int i = 0; i < kArmorSlotCount; ++i) {
    const ui::ItemFrameSpec frame{.at = {ui::Spaced(i, kArmorSlotCount, 88), 76}, .size = 82};
    pieces_[static_cast<std::size_t>(i)] = &panel().Add<WeaponTile>(NumberedKey("Img_Set_", i + 1), frame);
  }
  ui::AddPanel(panel(), "Bonuses", {.at = {0, -62}, .size = {698, 160}, .style = ui::PanelStyle::Inset});
  bonuses_ = &ui::AddText(panel(), "Txt_SetOption_Value",
                          {.at = {-260, -62},
                           .size = {520, 150},
                           .style = {.size = 22, .color = ui::kCream, .line_height = 1.55f},
                           .align = Align::Left});
  hint_ = &ui::AddText(panel(), "Txt_Hint", {.at = {0, -176}, .size = {700, 48}, .style = ui::kCaption});
}

void SetInfoScreen::OpenSetInfo(ArmorSetCode set) {
  const Lang_Manager_Cntr lang(services().translations);
  name_.SetText(lang.Format("Menu_Manager_147", Common::GetSetName(lang, set), ToString(set)));
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    // No owned item is behind the tile: the piece carries just a code and grade 1. Slot i takes
    // the i-th ArmorPiece, turned into a type by the set's material.
    Weapon piece;
    piece.Code = {ArmorTypeOf(AllOf<ArmorPiece>()[i], set.material), set.no};
    piece.Grade = 1;
    pieces_[i]->ShowPiece(piece, {});
  }
  bonuses_->SetText(SetBonusListText(lang, set, pieces_key_));
  // The mark in a piece's corner is the set's code, and nothing else says what it means.
  hint_->SetText(lang.Format("Items_SetHint", ToString(set)));
  Show();
}

}  // namespace tormalune
