#pragma once

#include <memory>

#include "map/map_grid.h"
#include "platform/color.h"
#include "stage/stage_concern.h"

namespace tormalune {

class Figure;
class FloatingTextStack;
class Node;
class SpeechBubble;

inline constexpr Color kGoodNewsColor = Color::Bytes(0, 255, 0);
inline constexpr Color kBadNewsColor = Color::Bytes(255, 0, 0);

/// The party's token on the map: the figure of its leader, who moves, speaks and has texts floated over it.
class PartyDoll : public StageConcern {
 public:
  explicit PartyDoll(Stage_Manager_Cntr& stage);
  ~PartyDoll() override;

  /// Comes before any other call.
  void MakeUnitDoll(MapCell cell);

  /// Puts it on a cell at once.
  void PlaceOn(MapCell cell);
  /// Takes it out of its cell, so that the floor can be cleared.
  void Lift();
  /// Starts a step to a neighbouring cell, which becomes the party's position.
  void StepTo(MapCell cell, float seconds);
  /// Makes it a child of the cell that it has reached.
  void Settle();
  void Stand();
  /// Keeps its facing when the cell is in its own column.
  void TurnTowards(MapCell cell);

  /// Speaks until the next tap.
  void Say(std::string_view text);
  void SayFor(std::string_view text, float seconds);
  void FloatText(std::string text, Color color);
  /// Floats the text of a language key in square brackets.
  void FloatNotice(std::string_view key, Color color);
  /// Floats the artifact's name.
  void ArtifactDamageValue(ArtifactCode code);

 private:
  /// Texts stay with their cell. Stacked over a whole walk, they would climb out of sight.
  void ClearTexts();

  Node* Unit_Doll = nullptr;
  Figure* UnitForDoll = nullptr;
  SpeechBubble* bubble_ = nullptr;
  Node* text_holder_ = nullptr;
  std::unique_ptr<FloatingTextStack> texts_;
};

}  // namespace tormalune
