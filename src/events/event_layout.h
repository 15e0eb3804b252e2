#pragma once

#include <array>
#include <functional>
#include <vector>

#include "content/vocabulary.h"

namespace tormalune {

class Button;
class Image;
class Node;
class Scene;
class Text;
namespace ui {
class ItemFrame;
class ProgressBar;
class PushButton;
class TierStar;
}  // namespace ui

inline constexpr int kGoodsSlotCount = 6;

// The numbers that the two buttons under the panels report; choices, goods and cards count from 1.
inline constexpr int kLeaveButton = 0;
inline constexpr int kRenewButton = -1;

struct EventChoiceButton {
  Button* button;
  Text* caption;
};

struct EventGoodsSlot {
  Node* card;
  ui::ItemFrame* picture;
  ui::TierStar* star;
  ui::PushButton* price;
};

struct EventSkillCard {
  Node* card;
  Image* picture;
  Node* uses_badge;
  Text* uses;
  Text* level;
  Text* name;
  ui::PushButton* choose;
};

struct EventUnitCard {
  Node* card;
  Image* portrait;
  ui::ProgressBar* hp;
  ui::ProgressBar* stress;
  Text* stress_value;
  Text* name;
};

struct EventDescription {
  Node* panel;
  Text* story;
  std::vector<Image*> pictures;
};

/// The objects of the event screen, which starts hidden.
struct EventScreenLayout {
  Node* screen;
  Node* portrait_frame;
  Image* portrait;
  std::array<EventDescription, 3> descriptions;
  std::array<Node*, 5> panels;
  std::vector<EventChoiceButton> three_choices;
  std::vector<EventChoiceButton> four_choices;
  std::array<EventGoodsSlot, kGoodsSlotCount> goods;
  std::array<EventSkillCard, kSkillSlotCount> skills;
  std::array<EventUnitCard, kPartySize> units;
  ui::PushButton* leave;
  ui::PushButton* renew;
};

/// Where the screen's taps go, each with the number of its button.
struct EventScreenTaps {
  std::function<void(int)> choose;
  std::function<void(int)> inspect;
  std::function<void(int)> picture;
};

EventScreenLayout BuildEventScreen(Scene& scene, const EventScreenTaps& taps);

/// Centres the shown children of a panel in their row or column again, after some have been hidden.
void CloseRanks(Node& panel);

}  // namespace tormalune
