/*
 * Draws one piece as a card: header, facts, options, rune sockets and an empty foot. The
 * constructor builds the nodes once, and ShowPiece refills them for each piece, so whatever one
 * piece shows must be set or hidden again for the next. Lines of text are created at height 0 and
 * get their place from SpreadLines, once their texts are known. The card's kind decides the height
 * of the foot, the tile's marks and how some numbers are worded.
 */
#include "shell/items/weapon_card.h"

#include <algorithm>
#include <vector>

#include "content/colors.h"
#include "content/lang_manager.h"
#include "shell/items/item_texts.h"
#include "shell/items/weapon_tile.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

// The card is laid out downwards from the middle of its top edge.
constexpr float kBodyHeight = 514;
constexpr float kBottomMargin = 5;
// Across, 0 is the middle of the card, so the right edge is the left one negated.
constexpr float kLeftEdge = -WeaponCard::kInnerWidth / 2;
// The 36 leave room for the icon that AddLine hangs to the left of a text.
constexpr float kTextLeft = kLeftEdge + 36;
constexpr float kTextRight = -kLeftEdge - 10;
constexpr float kTextWidth = kTextRight - kTextLeft;
constexpr float kLineHeight = 22;
// The middle of the sockets' row, halfway between the end of the options at -452 (-230 - 222) and
// the end of the body at -514.
constexpr float kSocketRowY = -483;
constexpr float kSocketSide = ui::kThumbSide;
constexpr float kSocketPitch = kSocketSide + 2;
constexpr Color kOtherTribe = Color::Bytes(255, 255, 255, 150);

/// A dark well that holds lines of text.
struct Well {
  // Measured from the card's top edge, so it is negative: kFacts runs from -103 down to -225.
  float top;
  float height;
  float padding = 4;  ///< Above the first line and below the last.
};
constexpr Well kFacts{-103, 122};
/// Ten lines fill it, as tightly as leaves the sockets under it a thumb's print.
constexpr Well kOptions{-230, 222, 1};
// Without this cap a piece with few options would have them scattered over the whole well, with no
// room left for its picture.
constexpr float kWidestLineGap = 12;
/// The piece's faint picture fills what the options leave of their well, if it can be this large.
constexpr float kSmallestWatermark = 100;

// Panels are placed by their middle, hence the half height taken off the top.
void AddWell(Node& parent, std::string name, const Well& well) {
  ui::AddPanel(parent, std::move(name),
               {.at = {0, well.top - well.height / 2},
                .size = {WeaponCard::kInnerWidth, well.height},
                .style = ui::PanelStyle::Inset});
}

/// Sets lines below each other, as far apart as their well allows. Returns the height that they leave free.
float SpreadLines(const Well& well, const std::vector<Text*>& lines) {
  // A line counts for at least kLineHeight, so a short or empty text still keeps its row; a
  // wrapped one counts for what it measures.
  const auto height_of = [](const Text* line) { return std::max(kLineHeight, line->Measure().y - 1); };
  float spare = well.height - 2 * well.padding;
  for (const Text* line : lines) spare -= height_of(line);
  // Four single lines in kFacts leave 122 - 8 - 88 = 26, so the gap is 6.5. Texts too tall for the
  // well make the gap negative, which draws the lines together instead of pushing the last one
  // out.
  const float gap = lines.empty() ? 0 : std::min(kWidestLineGap, spare / static_cast<float>(lines.size()));
  float y = well.top - well.padding;
  for (Text* line : lines) {
    // Half the gap goes above a line and half below, and a text is placed by its middle.
    line->position.y = y - (height_of(line) + gap) / 2;
    y -= height_of(line) + gap;
  }
  // What is left down to the well's lower edge, with the bottom padding included: a full well
  // returns its padding and not 0.
  return y - (well.top - well.height);
}

}  // namespace

std::string RuneSpritePath(int rune_no) { return NumberedKey("Sprite/Rune/Rune_", rune_no); }

// The height follows from the kind: 514 + 116 + 5 = 635 for Equipment, 587 for the others. All
// that hangs from the top edge stays put, and the foot alone takes up the difference.
WeaponCard::WeaponCard(Scene& scene, std::string name, const WeaponCardSpec& spec)
    : Node(scene, std::move(name)), kind_(spec.kind) {
  const float foot_height = kind_ == WeaponCardKind::Equipment ? 116 : 68;
  position = spec.at;
  size = {kWidth, kBodyHeight + foot_height + kBottomMargin};
  ui::AddPanel(*this, "Panel", {.size = size});
  // Both groups sit at the middle of the top edge, so that the layout constants work as plain
  // offsets within them.
  BuildHeader(ui::AddGroup(*this, "ItemInfo", {.at = {0, size.y / 2}}), spec);
  BuildOptions(ui::AddGroup(*this, "Option", {.at = {0, size.y / 2}}), spec);
  // It takes what the five sockets leave of their row.
  const float set_width = kInnerWidth - kRuneSlotCount * kSocketPitch - 2;
  set_button_ = &ui::AddButton(*this, "Btn_SetOption",
                               {.at = {-kLeftEdge - set_width / 2, size.y / 2 + kSocketRowY},
                                .size = {set_width, kSocketSide},
                                .key = "Items_SetInfo",
                                .font_size = 18,
                                .on_tap = spec.on_set_info});
  // The foot's lower edge lies kBottomMargin above the card's, and its upper edge meets the end of
  // the body. It is left empty here.
  foot_ = &ui::AddGroup(*this, "Foot", {.at = {0, kBottomMargin + (foot_height - size.y) / 2}});
}

// The icon is a child of the text, so code that moves the text need not place the icon too. Where
// no sprite is passed, the Show methods set one for each piece.
WeaponCard::Line WeaponCard::AddLine(Node& parent, std::string name, std::string_view icon, int most_lines) {
  Text& text = ui::AddText(parent, std::move(name),
                           {.at = {kTextLeft, 0},
                            .size = {kTextWidth, kLineHeight * static_cast<float>(most_lines)},
                            .align = Align::Left,
                            .font_size = 18});
  return {&text, &ui::AddImage(text, "Icon", {.at = {-17, 0}, .size = {21, 21}, .sprite = icon})};
}

void WeaponCard::BuildHeader(Node& top, const WeaponCardSpec& spec) {
  constexpr float kBesideTile = kLeftEdge + 96;
  constexpr float kCaptionY = -85;
  // The grades' colours need a dark ground to be read on.
  ui::AddImage(top, "Img_Ground",
               {.at = {0, -54}, .size = {kWidth - 20, 92}, .sprite = ui::art::kRound, .color = ui::kWell});
  wash_ = &ui::AddGlow(top, "Img_Wash", {kLeftEdge + 116, -54}, {240, 92}, kWhite);
  tile_ = &top.Add<WeaponTile>("Img_Item", ui::ItemFrameSpec{.at = {kLeftEdge + 40, -54}, .size = 84});
  // The name gives up 74 of its width when there is a close button beside it.
  name_ = &ui::AddText(top, "Txt_Name",
                       {.at = {kBesideTile, -42},
                        .size = {spec.on_close ? 216.f : 290.f, 54},
                        .style = ui::kOnArt,
                        .align = Align::Left,
                        .font_size = 26});
  grade_ = &ui::AddText(top, "Txt_Grade", {.at = {kBesideTile, kCaptionY}, .align = Align::Left, .font_size = 18});
  set_code_ =
      &ui::AddText(top, "Txt_SetValue",
                   {.at = {-kLeftEdge - 4, kCaptionY}, .align = Align::Right, .color = ui::kSky, .font_size = 18});
  if (spec.on_close) {
    ui::AddButton(top, "Btn_Close",
                  {.at = {-kLeftEdge - 29, -33}, .size = {58, 58}, .icon = ui::art::kClose, .on_tap = spec.on_close});
  }

  AddWell(top, "Facts", kFacts);
  value_type_ = AddLine(top, "Txt_Value_Type", {});
  // Shares a row with value_type_, so it is no line of its own to SpreadLines; ShowFacts copies
  // the height over.
  value_ = &ui::AddText(top, "Txt_Value", {.at = {kTextRight, 0}, .style = ui::kHeading, .align = Align::Right});
  floor_limit_ = AddLine(top, "Txt_Floor_Limit", ui::art::kDepth).text;
  price_ = AddLine(top, "Txt_Price", ui::art::kCoin).text;
  price_->color = ui::kGold;
  // Room for two lines, as a tribe and an option together can be too long for one.
  race_bonus_ = AddLine(top, "Txt_RaceBonus", ui::art::kTribe, 2).text;
}

void WeaponCard::BuildOptions(Node& top, const WeaponCardSpec& spec) {
  AddWell(top, "Well", kOptions);
  watermark_ = &ui::AddImage(top, "Img_Watermark", {.color = ui::kDim.WithAlpha(0.16f)});
  int option_no = 0;
  for (Text*& option : options_) {
    const Line line = AddLine(top, NumberedKey("Txt_", ++option_no), ui::art::kSpark);
    line.icon->color = ui::kGold;
    line.icon->size *= 0.75f;
    option = line.text;
  }

  // The row belongs to the card and not to top, so top's own height has to be added. The sockets'
  // texts do go into top, among the options.
  Node& row = ui::AddGroup(*this, "Rune", {.at = {kLeftEdge + kSocketSide / 2, top.position.y + kSocketRowY}});
  int socket_no = 0;
  for (Socket& socket : sockets_) {
    // The increment comes after the place is worked out: the first socket stands at 0, but its
    // nodes and its callback get number 1.
    const Vec2 at{static_cast<float>(socket_no++) * kSocketPitch, 0};
    // Each socket owns two lines, one for a rune's option and one for a vacancy. ShowSocket lets
    // at most one of them be seen.
    socket.option = AddLine(top, NumberedKey("Txt_Rune_", socket_no), {});
    socket.vacancy = AddLine(top, NumberedKey("Txt_Vacant_", socket_no), {});
    socket.vacancy.text->SetText(ui::TextOf(*this, "Items_EmptySocket"));
    socket.vacancy.text->color = socket.vacancy.icon->color = ui::kDim.WithAlpha(0.7f);
    socket.button = &ui::AddPanelButton(row, NumberedKey("Slot_", socket_no),
                                        {.at = at, .size = {kSocketSide, kSocketSide}, .style = ui::PanelStyle::Card});
    socket.rune = &ui::AddImage(*socket.button, "Img_Rune", {.size = {48, 48}});
    socket.plus =
        &ui::AddImage(*socket.button, "Img_Plus", {.size = {20, 20}, .sprite = ui::art::kPlus, .color = ui::kDim});
    // Without a handler the sockets are for display, and the tap below must not reach an empty
    // on_socket. ShowSocket reads this state as well, to leave out the plus.
    socket.button->SetInteractable(spec.on_socket != nullptr);
    socket.button->on_tap = [on_socket = spec.on_socket, socket_no] { on_socket(socket_no); };
  }
}

// Refills the whole card. The wearer's tribe matters to the colour of the race bonus alone.
void WeaponCard::ShowPiece(const Weapon& piece, UnitTribe wearer) {
  const Lang_Manager_Cntr lang(services().translations);
  const bool own_marks = kind_ == WeaponCardKind::Equipment;
  tile_->ShowPiece(piece, {.upgrade = own_marks, .lock = own_marks});
  name_->SetText(Common::GetWeaponName(lang, piece.Code));
  name_->color = Common::GetGradeColorText(piece.Grade);
  // A wash of Normal's grey would only pale the ground under a grey name.
  wash_->color = name_->color.WithAlpha(piece.Grade > 1 ? 0.35f : 0);
  grade_->SetText(Common::GetGradeName(lang, piece.Grade));

  // Attack weapons have no set, so the button is hidden and the code blanked, which also clears
  // what an armour piece shown before has left.
  const bool is_armor = !Common::IsAttackWeapon(piece.Code.type);
  set_button_->SetVisible(is_armor);
  set_code_->SetText(is_armor ? lang.getText("Menu_Manager_19") + " : " + ToString(piece.SetCode) : "");
  ShowFacts(piece, wearer);
  ShowOptions(piece);
}

void WeaponCard::ShowFacts(const Weapon& piece, UnitTribe wearer) {
  const Lang_Manager_Cntr lang(services().translations);
  const Stat value_type = Common::getItemValueType(piece.Type);
  value_type_.text->SetText(Common::GetOptionName(lang, value_type));
  value_type_.icon->SetSprite(value_type == Stat::Damage ? ui::art::kAttack : ui::art::kDefence);
  value_->SetText(StrengthText(lang, piece));
  // The value gets what its label leaves of the row, less 10 between them. The label must have its
  // new text by now, or the width of the last piece's would be measured.
  ui::Condense(*value_, kTextWidth - value_type_.text->Measure().x - 10);
  floor_limit_->SetText(
      Format("{0} : <right>{1}", lang.getText("Menu_Manager_16"), Common::FloorText(lang, piece.Floor_Limit)));
  price_->SetText(Format("{0} : <right>{1}{2}", lang.getText("Menu_Manager_18"), piece.Price, lang.getText("Gold")));

  const bool in_run = kind_ == WeaponCardKind::Run;
  const std::string tribe = Common::GetUnitTribeName(lang, piece.Race);
  race_bonus_->SetText(lang.Format(in_run ? "Stage_Manager_53" : "Menu_Manager_17", tribe) + " : " +
                       OptionText(lang, piece.Race_Option, lang.Number(piece.Race_Value)));
  // Outside a run the bonus is dimmed unless the wearer is of the piece's tribe; in a run it stays
  // white.
  race_bonus_->color = in_run || wearer == piece.Race ? kWhite : kOtherTribe;

  // Comes after the texts are set, since the spacing depends on their measured heights.
  SpreadLines(kFacts, {value_type_.text, floor_limit_, price_, race_bonus_});
  value_->position.y = value_type_.text->position.y;
}

std::string WeaponCard::OptionLine(Stat option, float amount) const {
  const Lang_Manager_Cntr lang(services().translations);
  return OptionText(lang, option, kind_ == WeaponCardKind::Overflow ? lang.Number(amount) : lang.Decimal(amount, 2));
}

// Gathers the piece's options first and the sockets' lines after them, in the order in which they
// stand on the card.
void WeaponCard::ShowOptions(const Weapon& piece) {
  std::vector<Text*> lines;
  for (std::size_t i = 0; i < options_.size(); ++i) {
    options_[i]->SetVisible(piece.Option[i] != Stat::None);
    options_[i]->SetText(options_[i]->visible() ? OptionLine(piece.Option[i], piece.OptionValue[i]) : "");
    lines.push_back(options_[i]);
  }
  for (std::size_t i = 0; i < sockets_.size(); ++i) {
    ShowSocket(piece, i);
    lines.insert(lines.end(), {sockets_[i].option.text, sockets_[i].vacancy.text});
  }
  // Hidden lines would still take up a row each, so they go before the spacing is worked out.
  std::erase_if(lines, [](const Text* line) { return !line->visible(); });

  const float free_height = SpreadLines(kOptions, lines);
  // Three single lines take 1 + 3 * (22 + 12) = 103 of the 222 and leave 119, enough for the
  // picture; a fourth leaves 85, and the picture is hidden.
  watermark_->SetVisible(free_height >= kSmallestWatermark);
  watermark_->SetSprite(WeaponSpritePath(piece.Code));
  watermark_->size = Vec2{free_height, free_height} - Vec2{8, 8};
  watermark_->position.y = kOptions.top - kOptions.height + free_height / 2 + 2;
}

// A socket has three states: no rune code means no socket, a code with grade 0 or less a vacant
// one, and a grade above 0 a filled one.
void WeaponCard::ShowSocket(const Weapon& piece, std::size_t index) {
  const Socket& socket = sockets_[index];
  const bool exists = piece.Rune_Code[index] != 0;
  const int grade = exists ? piece.Rune_Grade[index] : 0;
  socket.button->SetVisible(exists);
  socket.vacancy.text->SetVisible(exists && grade <= 0);
  socket.option.text->SetVisible(grade > 0);
  // Returns after the visibility is set, so that a socket of the piece shown before does not
  // linger.
  if (!exists) return;

  for (Image* rune : {socket.rune, socket.option.icon, socket.vacancy.icon}) {
    rune->SetSprite(RuneSpritePath(piece.Rune_Code[index]));
  }
  // A vacant socket shows the shape of the rune it takes, in black; a filled one has the colour of
  // the rune's grade.
  socket.rune->color = socket.option.icon->color = grade > 0 ? Common::GetWeaponGradeColorBorder(grade) : kBlack;
  socket.plus->SetVisible(grade <= 0 && socket.button->interactable());
  if (grade <= 0) return;

  // The runes' options are stored behind the piece's own in the same arrays, so socket 0 reads the
  // entry right after the last of options_.
  const std::size_t option = options_.size() + index;
  // In a run the stored value is shown as it is; elsewhere the piece works it out, and it counts
  // its sockets from 1.
  const float amount =
      kind_ == WeaponCardKind::Run ? piece.OptionValue[option] : piece.RuneOptionValue(static_cast<int>(index) + 1);
  socket.option.text->SetText(
      Format("[{0}] {1}", ui::TextOf(*this, "Items_RuneTag"), OptionLine(piece.Option[option], amount)));
  socket.option.text->color = Common::GetGradeColorText(grade);
}

}  // namespace tormalune
