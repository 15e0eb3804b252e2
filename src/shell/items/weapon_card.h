#pragma once

#include <array>

#include "core/weapon.h"
#include "platform/clock.h"
#include "platform/image.h"

namespace tormalune {

class Button;
class Text;
class WeaponTile;
namespace ui {
class PushButton;
}

/// Where a card is shown; the three word a piece slightly differently.
enum class WeaponCardKind {
  Equipment,  ///< With lock and upgrade marks. Its foot has room for two rows of buttons; the others have one.
  Overflow,
  Run,
};

struct WeaponCardSpec {
  Vec2 at;
  WeaponCardKind kind = WeaponCardKind::Run;
  Action on_set_info;                  ///< "Btn_SetOption", which shows for armour.
  Action on_close;                     ///< Adds "Btn_Close".
  std::function<void(int)> on_socket;  ///< Gets the rune socket 1..5.
};

/// A panel with everything about one piece. The owner adds its own buttons to foot().
class WeaponCard : public Node {
 public:
  static constexpr float kWidth = 420;
  /// The width that the foot's buttons share.
  static constexpr float kInnerWidth = 388;

  WeaponCard(Scene& scene, std::string name, const WeaponCardSpec& spec);

  /// In the lobby the race bonus is dimmed unless it is that of `wearer`.
  void ShowPiece(const Weapon& piece, UnitTribe wearer = UnitTribe::None);
  /// A node in the middle of the room that is left for buttons: 108 high on an equipment card, else 60.
  Node& foot() const { return *foot_; }

 private:
  /// A text with a small picture before it, which shows and moves with it.
  struct Line {
    Text* text;
    Image* icon;
  };

  struct Socket {
    Button* button;
    Image* rune;
    Image* plus;
    Line option;
    Line vacancy;  ///< Stands in for the option while there is no rune.
  };

  static Line AddLine(Node& parent, std::string name, std::string_view icon, int most_lines = 1);
  void BuildHeader(Node& top, const WeaponCardSpec& spec);
  void BuildOptions(Node& top, const WeaponCardSpec& spec);
  void ShowFacts(const Weapon& piece, UnitTribe wearer);
  std::string OptionLine(Stat option, float amount) const;
  void ShowOptions(const Weapon& piece);
  void ShowSocket(const Weapon& piece, std::size_t index);

  WeaponCardKind kind_;
  Image* wash_;
  WeaponTile* tile_;
  Text* name_;
  Text* grade_;
  Text* set_code_;
  Line value_type_;
  Text* value_;
  Text* floor_limit_;
  Text* price_;
  Text* race_bonus_;
  Image* watermark_;
  std::array<Text*, kOptionCount - kRuneSlotCount> options_;
  std::array<Socket, kRuneSlotCount> sockets_;
  ui::PushButton* set_button_;
  Node* foot_;
};

/// "Sprite/Rune/Rune_<type>".
std::string RuneSpritePath(int rune_no);

}  // namespace tormalune
