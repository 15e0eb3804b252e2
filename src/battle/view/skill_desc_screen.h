#pragma once

#include <array>

#include "content/vocabulary.h"
#include "platform/actor.h"

namespace tormalune {

class Battle_Manager_Cntr;
class Image;
class Text;
class Unit_Cntr;
struct SkillSlot;

/// Describes a unit's five skills. It holds a battle still while it is open.
class SkillDescScreen : public Actor {
 public:
  explicit SkillDescScreen(Battle_Manager_Cntr& battle);

  bool IsOpen() const;
  /// Closes it if it is open already.
  void OpenSkillDescScreen(const Unit_Cntr& unit);
  void CloseSkillDescScreen();

 private:
  struct Row {
    Image* icon = nullptr;
    Text* text = nullptr;
    /// Cost, cooldown and uses, a line each: what the numbers on the skill's card mean.
    Text* labels = nullptr;
    Text* values = nullptr;
  };

  void Build();
  void Fill(const Row& row, const SkillSlot& slot) const;

  Battle_Manager_Cntr& battle_;
  Node* screen_ = nullptr;
  std::array<Row, kSkillSlotCount> rows_;
};

}  // namespace tormalune
