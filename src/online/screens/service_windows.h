#pragma once

#include <vector>

#include "platform/cloud/cloud_link.h"
#include "shell/ui/kit.h"

// The games service's own screens. They open over the options.

namespace tormalune {

class System_Manager_Cntr;

/// An emblem over a line of text, in place of a list that has nothing to show, and the player's name at the foot.
class ServiceWindow : public ui::Window {
 public:
  ServiceWindow(Scene& scene, std::string name, std::string_view title_key, std::string_view emblem);

  void ShowPlayer(const CloudUser& player);
  /// The signed-in player goes by the team's name.
  std::string NameOf(const CloudUser& player, bool own) const;
  /// An empty key hides the notice.
  void ShowNotice(std::string_view key);
  void ShowNoticeText(std::string_view text);

 private:
  Node& notice_;
  Text* notice_text_;
  Text* player_;
};

/// The best scores of all boards.
class LeaderboardWindow : public ServiceWindow {
 public:
  LeaderboardWindow(Scene& scene, std::string name);

  /// Shows that the scores are on their way.
  void Open(const CloudUser& player);
  void ShowScores(const CloudAnswer<std::vector<BoardScore>>& answer);

 private:
  void ShowPage(int page);
  void AddRow(int index, const BoardScore& score);

  Node& list_;
  ui::Pager& pager_;
  std::string player_id_;
  std::vector<BoardScore> scores_;
  int page_ = 1;
};

/// How to ask for help: the player's number to quote and, when the game has one, the address to write to.
class SupportWindow : public ServiceWindow {
 public:
  SupportWindow(Scene& scene, std::string name);

  void Open(const CloudUser& player, const std::string& server_id);

 private:
  ui::PushButton& write_;
  std::string server_id_;
};

LeaderboardWindow& AddLeaderboardWindow(System_Manager_Cntr& system);
SupportWindow& AddSupportWindow(System_Manager_Cntr& system);
ServiceWindow& AddAchievementWindow(System_Manager_Cntr& system, const CloudUser& player);

}  // namespace tormalune
