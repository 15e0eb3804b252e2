#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "online/codes.h"
#include "online/ranking.h"
#include "platform/actor.h"
#include "platform/cloud/cloud_database.h"

namespace tormalune {

class GameService_Manager_Cntr;
class RankScreen;
class SupportWindow;
class System_Manager_Cntr;

/// A scene's way to the cloud database: codes, the ban list, the version, the sign-ins and the ranking.
/// Answers only fill its fields; routines look at those once a second. Its requests end with the scene.
class Server_Manager_Cntr : public Actor {
 public:
  Server_Manager_Cntr(Scene& scene, System_Manager_Cntr& system, GameService_Manager_Cntr& game_service,
                      CloudDatabase& database);
  ~Server_Manager_Cntr() override;

  /// Redraws the lobby's counters after a coupon.
  Action GoldAndDiamondUpdate;

  /// The user of the last sign-in that worked.
  std::optional<CloudUser> User;
  VersionStatus VersionUpdate_YN = VersionStatus::Unknown;
  /// Empty until it has been read.
  BanList BlackList;
  /// The last ranking that was read whole, and whether it is the one last asked for.
  Ranking DataList;
  bool RankLoaded_YN = false;

  /// Writes a compensation code's entries over the store and restarts at the title.
  void UseBugFix(const std::string& BugCode);
  void UseCoupon(const std::string& CouponCode);
  void CheckVersion();
  void CheckBlackList();

  void LoginByPlatformAccount();
  /// Signs in to the cloud database and shows how to ask for help.
  void OpenSupport();
  void LoginByEmail();
  void LoginByNoName();

  /// By the device's language, not the game's.
  static std::string getRankServerName();
  /// Clears `RankLoaded_YN` until the answer is there.
  void LoadRank();
  /// Posts the deepest floor if it earns a place in `DataList`.
  void SaveRank();
  /// Checks the ban list, reports the deepest floor to the games service's board, loads the ranking and posts, in
  /// place of a post that is under way. Failures are silent.
  void SaveRanking();
  /// Asks for a team name first if there is none.
  void OpenRankScreen_Step_1();
  void CloseRankScreen();

  /// Stores the database's own time.
  void PostToServer();
  static std::string GetCurrentTimeStampForServer() { return kServerTimePlaceholder; }

 private:
  struct PollTexts;

  void Initialize();
  /// `received` gets the node's JSON. A failure is logged, and a missing node gives nothing.
  void Read(std::string path, std::function<void(const std::string&)> received);
  /// Waits for the record of a node, and gives up after six seconds.
  template <typename Record>
  Routine PollFor(PollTexts texts, std::string path, void (Server_Manager_Cntr::*use)(const Record&));
  void ReadCode(const PollTexts& texts, std::string_view folder, const std::string& code,
                void (Server_Manager_Cntr::*use)(const CodeRecord&));
  void UseBug_Callback(const CodeRecord& bug);
  void UseCoupon_Callback(const CodeRecord& coupon);
  void ShowCouponOutcome(CouponOutcome outcome);
  /// What a code does to the store, and then to the scene, which is null if it has ended.
  using Grant = std::function<void(Store&, const CodeRecord&, Server_Manager_Cntr*)>;
  /// Grants a code at once, or a one-time code once this player has taken it from the database.
  void TakeCode(std::string_view folder, const CodeRecord& code, std::string_view failure, Grant grant);
  void CheckVersion_Callback(const GameInfo& info);
  CloudHandler<CloudUser> SignInHandler(std::string operation);

  Routine IE_SaveRanking();
  Routine IE_LoadRanking();

  System_Manager_Cntr& system_;
  GameService_Manager_Cntr& game_service_;
  CloudDatabase& database_;
  /// Requests queue up behind the check of the dependencies, so they may be made until that has failed.
  bool available_ = true;
  /// Polls without an answer. One count serves all three kinds of read.
  int TryCount = 0;
  std::unique_ptr<RankScreen> Screen_Rank;
  SupportWindow* support_ = nullptr;
};

}  // namespace tormalune
