#pragma once

#include "online/ranking.h"
#include "online/screens/rank_layout.h"

namespace tormalune {

class System_Manager_Cntr;

/// The ranking, four places to a page. Its twelve pages leave out the last two slots.
class RankScreen : public Actor {
 public:
  explicit RankScreen(System_Manager_Cntr& system);

  /// Hides the list and the pager until the next ranking is there.
  void Clear();
  /// On the first page.
  void Open(Ranking ranking);
  void Close() { layout_.screen.Hide(); }

 private:
  void RankPage(int step);
  void OpenRankScreen_Step_2();
  void DrawRow(const RankRowLayout& row, int rank);
  std::string FloorText(int floor) const;

  RankLayout layout_;
  Ranking ranking_;
  int RankingPage = 1;
};

}  // namespace tormalune
