#pragma once

#include <vector>

namespace tormalune {

class Node;
class StatLines;
class Text;

/// Every stat of a unit. It fills a panel of a weapon card's size from y 215 down, in three groups of rows that a tall
/// window spreads apart.
class StatSheet {
 public:
  explicit StatSheet(Node& panel);

  void Show(const StatLines& lines);

 private:
  std::vector<Text*> main_stats_;
  Text* offence_;
  Text* resistance_;
};

}  // namespace tormalune
