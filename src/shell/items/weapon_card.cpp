#include "shell/items/weapon_card.h"

#include "content/colors.h"
#include "content/lang_manager.h"
#include "shell/items/item_texts.h"
#include "shell/items/weapon_tile.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

// The card is laid out downwards from the middle of its top edge.
constexpr float kBodyHeight = 514;
constexpr float kBottomMargin = 14;
constexpr float kLeftEdge = -WeaponCard::kInnerWidth / 2;
constexpr float kTextLeft = kLeftEdge + 8;
constexpr float kTextWidth = WeaponCard::kInnerWidth - 16;
constexpr float kFirstOptionY = -235;
constexpr float kOptionStep = 23;
constexpr float kSocketRowY = -484;
constexpr Color kOtherTribe = Color::Bytes(255, 255, 255, 150);

Text& AddLine(Node& parent, std::string name, float y, float height = kOptionStep) {
  return ui::AddText(parent, std::move(name),
                     {.at = {kTextLeft, y}, .size = {kTextWidth, height}, .align = Align::Left, .font_size = 18});
}

}  // namespace

std::string RuneSpritePath(int rune_no) { return NumberedKey("Sprite/Rune/Rune_", rune_no); }

WeaponCard::WeaponCard(Scene& scene, std::string name, const WeaponCardSpec& spec)
    : Node(scene, std::move(name)), kind_(spec.kind) {
  const float foot_height = kind_ == WeaponCardKind::Equipment ? 108 : 60;
  position = spec.at;
  size = {kWidth, kBodyHeight + foot_height + kBottomMargin};
  ui::AddPanel(*this, "Panel", {.size = size});
  BuildHeader(ui::AddGroup(*this, "ItemInfo", {.at = {0, size.y / 2}}), spec);
  BuildOptions(ui::AddGroup(*this, "Option", {.at = {0, size.y / 2}}), spec);
  set_button_ = &ui::AddButton(*this, "Btn_SetOption",
                               {.at = {-kLeftEdge - 66, size.y / 2 + kSocketRowY},
                                .size = {132, 46},
                                .key = "Items_SetInfo",
                                .font_size = 18,
                                .on_tap = spec.on_set_info});
  foot_ = &ui::AddGroup(*this, "Foot", {.at = {0, kBottomMargin + (foot_height - size.y) / 2}});
}

void WeaponCard::BuildHeader(Node& top, const WeaponCardSpec& spec) {
  constexpr float kBesideTile = kLeftEdge + 104;
  wash_ = &ui::AddImage(top, "Img_Wash",
                        {.at = {0, -68}, .size = {kWidth - 20, 116}, .sprite = ui::art::kFade, .fit = Fit::Stretch});
  tile_ = &top.Add<WeaponTile>("Img_Item", ui::ItemFrameSpec{.at = {kLeftEdge + 46, -62}, .size = 92});
  name_ = &ui::AddText(top, "Txt_Name",
                       {.at = {kBesideTile, -44},
                        .size = {spec.on_close ? 234.f : 284.f, 60},
                        .style = ui::kOnArt,
                        .align = Align::Left,
                        .font_size = 24});
  value_type_ =
      &ui::AddText(top, "Txt_Value_Type", {.at = {kBesideTile, -92}, .style = ui::kCaption, .align = Align::Left});
  value_ = &ui::AddText(top, "Txt_Value",
                        {.at = {-kLeftEdge, -91}, .size = {200, 46}, .style = ui::kValue, .align = Align::Right});
  if (spec.on_close) {
    ui::AddButton(top, "Btn_Close",
                  {.at = {-kLeftEdge - 23, -39}, .size = {46, 46}, .icon = ui::art::kClose, .on_tap = spec.on_close});
  }

  ui::AddPanel(top, "Facts", {.at = {0, -165}, .size = {kInnerWidth, 100}, .style = ui::PanelStyle::Inset});
  floor_limit_ = &AddLine(top, "Txt_Floor_Limit", -131);
  set_code_ = &ui::AddText(top, "Txt_SetValue",
                           {.at = {-kTextLeft, -131}, .align = Align::Right, .color = ui::kSky, .font_size = 18});
  price_ = &AddLine(top, "Txt_Price", -154);
  price_->color = ui::kGold;
  race_bonus_ = &ui::AddText(top, "Txt_RaceBonus",
                             {.at = {kTextLeft, -189},
                              .size = {kTextWidth, 2 * kOptionStep},
                              .align = Align::Left,
                              .vertical_align = VerticalAlign::Top,
                              .font_size = 18});
}

void WeaponCard::BuildOptions(Node& top, const WeaponCardSpec& spec) {
  ui::AddPanel(top, "Well", {.at = {0, -338}, .size = {kInnerWidth, 238}, .style = ui::PanelStyle::Inset});
  int option_no = 0;
  for (Text*& line : options_) line = &AddLine(top, NumberedKey("Txt_", ++option_no), 0);

  Node& row = ui::AddGroup(*this, "Rune", {.at = {kLeftEdge + 24, top.position.y + kSocketRowY}});
  int socket_no = 0;
  for (Socket& socket : sockets_) {
    const Vec2 at{static_cast<float>(socket_no++) * 51, 0};
    socket.line = &AddLine(top, NumberedKey("Txt_Rune_", socket_no), 0);
    socket.button = &ui::AddPanelButton(row, NumberedKey("Slot_", socket_no),
                                        {.at = at, .size = {48, 48}, .style = ui::PanelStyle::Card});
    socket.rune = &ui::AddImage(*socket.button, "Img_Rune", {.size = {40, 40}});
    socket.plus =
        &ui::AddImage(*socket.button, "Img_Plus", {.size = {20, 20}, .sprite = ui::art::kPlus, .color = ui::kDim});
    socket.button->SetInteractable(spec.on_socket != nullptr);
    socket.button->on_tap = [on_socket = spec.on_socket, socket_no] { on_socket(socket_no); };
  }
}

void WeaponCard::ShowPiece(const Weapon& piece, UnitTribe wearer) {
  const Lang_Manager_Cntr lang(services().translations);
  const bool own_marks = kind_ == WeaponCardKind::Equipment;
  tile_->ShowPiece(piece, {.upgrade = own_marks, .lock = own_marks});
  name_->SetText(Common::GetWeaponName(lang, piece.Code));
  name_->color = Common::GetGradeColorText(piece.Grade);
  wash_->color = name_->color.WithAlpha(0.2f);
  value_type_->SetText(Common::GetOptionName(lang, Common::getItemValueType(piece.Type)));
  value_->SetText(StrengthText(piece));
  ShowFacts(piece, wearer);
  ShowOptions(piece);
}

void WeaponCard::ShowFacts(const Weapon& piece, UnitTribe wearer) {
  const Lang_Manager_Cntr lang(services().translations);
  floor_limit_->SetText(
      Format("{0} : {1} {2}", lang.getText("Menu_Manager_16"), piece.Floor_Limit, lang.getText("Stage_Manager_52")));
  price_->SetText(Format("{0} : {1}{2}", lang.getText("Menu_Manager_18"), piece.Price, lang.getText("Gold")));

  const bool is_armor = !Common::IsAttackWeapon(piece.Code.type);
  set_button_->SetVisible(is_armor);
  set_code_->SetText(is_armor ? lang.getText("Menu_Manager_19") + " : " + ToString(piece.SetCode) : "");

  const bool in_run = kind_ == WeaponCardKind::Run;
  const std::string tribe = Common::GetUnitTribeName(lang, piece.Race);
  race_bonus_->SetText(lang.Format(in_run ? "Stage_Manager_53" : "Menu_Manager_17", tribe) + " : " +
                       OptionText(lang, piece.Race_Option, NumberText(piece.Race_Value)));
  race_bonus_->color = in_run || wearer == piece.Race ? kWhite : kOtherTribe;
}

void WeaponCard::ShowOptions(const Weapon& piece) {
  const Lang_Manager_Cntr lang(services().translations);
  const auto option_text = [&](std::size_t index, float amount) {
    return OptionText(lang, piece.Option[index],
                      kind_ == WeaponCardKind::Overflow ? NumberText(amount) : DecimalText(amount, 2));
  };
  float next_y = kFirstOptionY;
  const auto put_line = [&next_y](Text& line, const std::string& text) {
    line.SetText(text);
    line.SetVisible(!text.empty());
    line.position.y = next_y;
    if (!text.empty()) next_y -= kOptionStep;
  };

  for (std::size_t i = 0; i < options_.size(); ++i) {
    put_line(*options_[i], piece.Option[i] == Stat::None ? "" : option_text(i, piece.OptionValue[i]));
  }
  for (std::size_t i = 0; i < sockets_.size(); ++i) {
    const Socket& socket = sockets_[i];
    const bool exists = piece.Rune_Code[i] != 0;
    const int grade = exists ? piece.Rune_Grade[i] : 0;
    socket.button->SetVisible(exists);
    socket.rune->SetSprite(exists ? RuneSpritePath(piece.Rune_Code[i]) : "");
    socket.rune->color = grade > 0 ? Common::GetWeaponGradeColorBorder(grade) : kBlack;
    socket.plus->SetVisible(grade == 0 && socket.button->interactable());
    socket.line->color = Common::GetGradeColorText(grade);

    const std::size_t option = options_.size() + i;
    const float amount =
        kind_ == WeaponCardKind::Run ? piece.OptionValue[option] : piece.RuneOptionValue(static_cast<int>(i) + 1);
    put_line(*socket.line, grade > 0 ? "[" + lang.getText("Items_RuneTag") + "] " + option_text(option, amount) : "");
  }
}

}  // namespace tormalune
