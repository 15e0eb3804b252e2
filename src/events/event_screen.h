#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "content/artifact_code.h"
#include "events/event_layout.h"
#include "platform/color.h"

namespace tormalune {

class Sound_Manager_Cntr;
class Unit_Cntr;

enum class EventSelectType { ThreeChoices, FourChoices, Goods, SkillCards, Units };
enum class EventDescType { Story, TwoPictures, ThreePictures };

/// What a goods slot shows.
struct EventGoods {
  std::string sprite;
  int price = 0;
  /// Of the frame.
  int grade = 1;
  Color tint;
  int star_tier = 0;
};

/// What a skill card shows.
struct EventSkillOffer {
  std::string sprite;
  std::string name;
  int level = 0;
  /// Empty for a skill whose uses are not counted.
  std::string uses;
  std::string caption;
  bool can_rise = false;
};

/// The screen on which events tell their story and offer their choices. It knows no event, and decides nothing.
/// Buttons, slots and cards count from 1.
class EventScreen {
 public:
  EventScreen(Scene& scene, Sound_Manager_Cntr& sound, const EventScreenTaps& taps);

  /// Takes away what the last event showed, and starts the typing sound.
  void Clear();
  void Show();
  void Hide();

  /// Every filling begins with this. Without a caption there is no leave button.
  void EventSelectTypeSetting(EventSelectType SelectType, EventDescType DescType, std::string_view DescButton_Str = {});
  void SetPortrait(std::string_view sprite);
  /// The artifacts under the story, as many as the description has room for.
  void SetPictures(std::span<const ArtifactCode> artifacts);
  /// Types the story in, in place of any that is still being typed.
  void TellStory(std::string_view story);

  /// Buttons that get no caption are hidden.
  void SetChoices(std::span<const std::string> captions);
  void SetChoices(std::initializer_list<std::string> captions) { SetChoices(std::span(captions)); }

  /// Slots and cards stay hidden until they are filled.
  void ShowGoods(int slot_no, const EventGoods& goods);
  void HideGoods(int slot_no);
  void ShowRenewal(std::string_view caption);
  void ShowSkill(int card_no, const EventSkillOffer& skill);
  void ShowUnit(int card_no, const Unit_Cntr& unit);

 private:
  Node& panel(EventSelectType type) const;
  const EventDescription& description() const;

  Sound_Manager_Cntr& sound_;
  EventScreenLayout layout_;
  std::optional<EventSelectType> select_type_;
  EventDescType desc_type_ = EventDescType::Story;
};

}  // namespace tormalune
