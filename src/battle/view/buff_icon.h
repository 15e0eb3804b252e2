#pragma once

#include "battle/rules/buff_rules.h"
#include "platform/node.h"

namespace tormalune {

class Image;
class Text;
class Unit_Cntr;

/// The icon of a buff over its unit, named by the buff's code. It is also the buff's clock: it counts the time down,
/// does what the buff does once a second, and ends it.
class BuffIcon_Cntr : public Node {
 public:
  BuffIcon_Cntr(Scene& scene, std::string name);

  /// The buff as it was first laid; a renewal changes only its duration.
  BuffRequest buff;
  /// The share of the duration that is left.
  float BuffFillAmount = 1;

  float SecondsLeft() const { return buff.duration * BuffFillAmount; }
  /// One tick. It can end the buff, and with that return the icon to its pool.
  void BuffIconUpdate();
  void ShowCount(int count);

 private:
  friend class BuffIcon_Manager_Cntr;

  void Begin(Unit_Cntr& unit, const BuffRequest& request);
  void End();
  bool CountsDown() const;
  void ActOnceASecond();
  void SpreadFloor(Boon boon);

  Image& Image_Skill_Top;
  Image& picture_;
  Text& TxtStackCount;
  /// Null while the icon is in the pool.
  Unit_Cntr* unit_ = nullptr;
  int ticks_ = 0;
};

/// The pool of buff icons.
class BuffIcon_Manager_Cntr {
 public:
  explicit BuffIcon_Manager_Cntr(Scene& scene);

  /// Shows the icon of a new buff at the end of the unit's row, and ticks it at once.
  void CallBuff(Unit_Cntr& unit, const BuffRequest& request);
  /// Takes an icon out of its row, which closes up.
  void UnCallBuffIcon(BuffIcon_Cntr& icon);

 private:
  Node& StackBuffIcon;
};

}  // namespace tormalune
