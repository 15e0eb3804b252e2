#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/tween.h"
#include "shell/ui/basics.h"

namespace tormalune {

enum class StorySpeaker { Keeper, Leader };

struct StoryLine {
  std::string_view scene;
  int day;
  StorySpeaker speaker;
  std::string_view key;
};

/// The lines told in a scene on a day, which is the number of the expedition.
std::span<const StoryLine> StoryLines(std::string_view scene, int day);

/// The box along the bottom of the window in which a line is typed out beside its speaker's portrait.
class StoryBox : public Node {
 public:
  StoryBox(Scene& scene, std::string name, Action on_tap);

  void Tell(const StoryLine& line, Action on_typed);

 private:
  Image* portrait_;
  Text* speaker_;
  Text* words_;
  Tween typing_;
};

}  // namespace tormalune
