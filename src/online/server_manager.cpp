/*
 * Carries the game's requests to the cloud database: version check, codes, sign-in, ban list and
 * ranking. Answers arrive later through callbacks that set members such as DataList and
 * RankLoaded_YN, and routines wait a set time before they look at them. A typed code passes
 * through ReadCode, PollFor and a callback to TakeCode, which hands the record to the grant. Reads
 * are dropped while available_ is false.
 */
#include "online/server_manager.h"

#include "core/keys.h"
#include "online/game_service_manager.h"
#include "online/saved_state.h"
#include "online/screens/rank_screen.h"
#include "online/screens/service_windows.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/ref.h"
#include "platform/settings.h"
#include "platform/translations.h"
#include "shell/system_manager.h"

namespace tormalune {
namespace {

constexpr int kPollsBeforeGivingUp = 6;
constexpr float kPollSeconds = 1;

// Each folder serves both as the start of a path and as the name of the routine that polls it, so
// a new coupon does not stop the poll for a bug fix.
constexpr std::string_view kBugFixFolder = "BugFix/";
constexpr std::string_view kCouponFolder = "Coupon/";
constexpr std::string_view kBugFixFailed = "Server_Manager_2";
constexpr std::string_view kCouponFailed = "Server_Manager_6";

std::string CodePath(std::string_view folder, const std::string& code) { return std::string(folder) + code; }

}  // namespace

/// Language keys.
struct Server_Manager_Cntr::PollTexts {
  std::string_view waiting;
  std::string_view failure;
};

Server_Manager_Cntr::Server_Manager_Cntr(Scene& scene, System_Manager_Cntr& system,
                                         GameService_Manager_Cntr& game_service, CloudDatabase& database)
    : Actor(scene), system_(system), game_service_(game_service), database_(database) {
  system_.OnInput(InputType::TeamName2, [this](const std::string& /*name*/) { OpenRankScreen_Step_1(); });
  Initialize();
}

// Defined here, where RankScreen is a complete type, as deleting Screen_Rank requires.
Server_Manager_Cntr::~Server_Manager_Cntr() = default;

void Server_Manager_Cntr::Initialize() {
  database_.CheckDependencies(WhileAlive(*this, [this](const CloudAnswer<CloudDone>& check) {
    available_ = check.ok();
    if (!available_) LogError("The cloud database is not available: " + check.error);
  }));
}

// received runs only if the answer holds a value. When the database is not available or the read
// fails, it is not called at all, so callers need a time limit or a flag of their own.
void Server_Manager_Cntr::Read(std::string path, std::function<void(const std::string&)> received) {
  if (!available_) return;
  database_.Read(std::move(path), WhileAlive(*this, [received = std::move(received)](const auto& read) {
                   if (!read.ok()) LogInfo("A read of the cloud database failed: " + read.error);
                   if (read.value) received(*read.value);
                 }));
}

// Starts one read, then looks for its record once a second and passes it to use. An answer that is
// already there skips the waiting message. The texts and the path are taken by value, because the
// coroutine goes on after its caller's temporaries are gone.
template <typename Record>
Routine Server_Manager_Cntr::PollFor(PollTexts texts, std::string path,
                                     void (Server_Manager_Cntr::*use)(const Record&)) {
  // Each read has a record of its own, so the late answer to one that was replaced reaches nobody.
  const auto record = std::make_shared<std::optional<Record>>();
  Read(std::move(path), [record](const std::string& json) { *record = Record::FromJson(json); });
  TryCount = 0;
  while (!*record) {
    // For a poll on its own, TryCount goes from 0 to 6 over six waits, so failure is reported
    // after about six seconds.
    if (TryCount >= kPollsBeforeGivingUp) {
      TryCount = 1;  // Counted afresh, and this poll is the first.
      system_.ShowMessage(texts.failure);
      co_return;
    }
    if (!texts.waiting.empty()) system_.ShowMessage(texts.waiting);
    ++TryCount;
    // Real time, since codes can be typed while the options hold a battle still.
    co_await WaitRealTime(kPollSeconds);
  }
  (this->*use)(**record);
}

// The old poll is stopped even if the new code is refused, so its result cannot follow the failure
// message. The code becomes part of a path, so it has to pass as a node name first.
void Server_Manager_Cntr::ReadCode(const PollTexts& texts, std::string_view folder, const std::string& code,
                                   void (Server_Manager_Cntr::*use)(const CodeRecord&)) {
  Stop(folder);
  if (!IsNodeName(code)) return system_.ShowMessage(texts.failure);
  Start(folder, PollFor(texts, CodePath(folder, code), use));
}

void Server_Manager_Cntr::UseBugFix(const std::string& BugCode) {
  ReadCode({"Server_Manager_3", kBugFixFailed}, kBugFixFolder, BugCode, &Server_Manager_Cntr::UseBug_Callback);
}

void Server_Manager_Cntr::UseBug_Callback(const CodeRecord& bug) {
  // This CODE comes from the record, not from the typed text, and TakeCode puts it into a path, so
  // it is checked as well.
  if (!IsNodeName(bug.CODE)) return system_.ShowMessage(kBugFixFailed);
  TakeCode(kBugFixFolder, bug, kBugFixFailed, [](Store& store, const CodeRecord& taken, Server_Manager_Cntr* scene) {
    // The store is written before scene is looked at, since scene is null if it ended during the
    // request.
    ApplySavedState(store, taken.DEV_DATA);
    if (!scene) return;
    scene->system_.ShowMessage("Server_Manager_1");
    scene->system_.FadeToScene("Title");
  });
}

void Server_Manager_Cntr::UseCoupon(const std::string& CouponCode) {
  ReadCode({"Server_Manager_7", kCouponFailed}, kCouponFolder, CouponCode, &Server_Manager_Cntr::UseCoupon_Callback);
}

void Server_Manager_Cntr::UseCoupon_Callback(const CodeRecord& coupon) {
  // Checked before a one-time coupon is taken, so that none is taken for nothing.
  if (!IsNodeName(coupon.CODE)) return ShowCouponOutcome(CouponOutcome::Broken);
  // Redeemed only lets the coupon through here; the outcome that the player sees then comes from
  // RedeemCoupon, after the take.
  if (const CouponOutcome outcome = CheckCoupon(store(), coupon); outcome != CouponOutcome::Redeemed) {
    return ShowCouponOutcome(outcome);
  }
  TakeCode(kCouponFolder, coupon, kCouponFailed, [](Store& store, const CodeRecord& taken, Server_Manager_Cntr* scene) {
    const CouponOutcome outcome = RedeemCoupon(store, taken);
    if (scene) scene->ShowCouponOutcome(outcome);
  });
}

void Server_Manager_Cntr::ShowCouponOutcome(CouponOutcome outcome) {
  switch (outcome) {
    case CouponOutcome::Broken: return system_.ShowMessage(kCouponFailed);
    case CouponOutcome::AlreadyUsed: return system_.ShowMessage("Server_Manager_4");
    case CouponOutcome::Redeemed: break;
  }
  system_.ShowMessage("Server_Manager_5");
  if (GoldAndDiamondUpdate) GoldAndDiamondUpdate();
}

// A one-time code is granted only to the player whose request removed it, and only once the back end has said so.
// The grant goes to the store even when the scene has ended meanwhile, for the code is gone.
void Server_Manager_Cntr::TakeCode(std::string_view folder, const CodeRecord& code, std::string_view failure,
                                   Grant grant) {
  if (!code.ONLY_YN) return grant(store(), code, this);
  // Holds the store by reference, so the store must outlive the request, and the scene by a Ref
  // that may give null. The record granted is the one the take returned, not the one read before.
  const auto taken_record = [&store = store(), scene = Ref(*this), failure, grant](const auto& taken) {
    const std::optional<CodeRecord> record = taken.value ? CodeRecord::FromJson(*taken.value) : std::nullopt;
    if (record) return grant(store, *record, scene.get());
    LogInfo(taken.ok() ? "A one-time code was taken by another player"
                       : "A one-time code was not taken: " + taken.error);
    if (scene) scene->system_.ShowMessage(failure);
  };
  database_.Take(CodePath(folder, code.CODE), taken_record);
}

void Server_Manager_Cntr::CheckVersion() {
  Restart("CheckVersion",
          PollFor({.failure = "Server_Manager_8"}, "Info/GameInfo", &Server_Manager_Cntr::CheckVersion_Callback));
}

void Server_Manager_Cntr::CheckVersion_Callback(const GameInfo& info) {
  const Settings& build = services().settings;
  VersionUpdate_YN = CompareVersion(info, build.game_type, build.game_version).value_or(VersionUpdate_YN);
}

// Clears first, so a list still empty after the wait tells IE_SaveRanking that it has nothing to
// check against, and it posts nothing.
void Server_Manager_Cntr::CheckBlackList() {
  BlackList.clear();
  Read("BlackList/ID", [this](const std::string& json) { BlackList = ParseBanList(json); });
}

// Without a token this only asks the game service to log in; the database sign-in takes another
// call once there is a token.
void Server_Manager_Cntr::LoginByPlatformAccount() {
  std::string token = game_service_.IdToken();
  if (token.empty()) return game_service_.LogIn();
  database_.SignInWithToken(std::move(token), SignInHandler("SignInWithCredentialAsync"));
}

void Server_Manager_Cntr::OpenSupport() {
  LoginByPlatformAccount();
  if (!game_service_.CheckLogin()) return;
  if (!support_) support_ = &AddSupportWindow(system_);
  support_->Open(game_service_.Player(), keys::SERVER_ID().Get(store()));
}

void Server_Manager_Cntr::LoginByEmail() {
  const Settings& build = services().settings;
  database_.CreateUser(build.sign_in_email, build.sign_in_password, SignInHandler("SignInWithEmailAndPasswordAsync"));
}

void Server_Manager_Cntr::LoginByNoName() { database_.SignInAnonymously(SignInHandler("SignInAnonymouslyAsync")); }

CloudHandler<CloudUser> Server_Manager_Cntr::SignInHandler(std::string operation) {
  return WhileAlive(*this, [this, operation = std::move(operation)](const CloudAnswer<CloudUser>& answer) {
    if (answer.status == CloudStatus::Canceled) return LogError(operation + " was canceled.");
    if (!answer.ok()) return LogError(operation + " encountered an error: " + answer.error);
    User = answer.value;
    LogInfo(Format("User signed in successfully: account {0}", User->id));
  });
}

std::string Server_Manager_Cntr::getRankServerName() { return RankNodeOfLocale(SystemLocale()); }

// RankLoaded_YN drops at once, but DataList keeps the old ranking until a new one parses, so the
// flag has to be checked before the list is used.
void Server_Manager_Cntr::LoadRank() {
  RankLoaded_YN = false;
  Read(getRankServerName(), [this](const std::string& json) {
    std::optional<Ranking> ranking = ParseRanking(json);
    if (!ranking) return;
    DataList = std::move(*ranking);
    RankLoaded_YN = true;
  });
}

void Server_Manager_Cntr::SaveRank() {
  if (const std::optional<RankSlot> post = MakeRankPost(store(), DataList)) {
    database_.Write(game_service_.IdToken(), getRankServerName() + "/" + post->CODE, post->ToJson());
  }
}

void Server_Manager_Cntr::SaveRanking() { Restart("IE_SaveRanking", IE_SaveRanking()); }

// The ban list is asked for first and has one wait to arrive; login, player id and ban are checked
// before anything is sent. The post is worked out from DataList, so it is written only if the
// ranking has loaded within the second wait.
Routine Server_Manager_Cntr::IE_SaveRanking() {
  CheckBlackList();
  co_await Wait(kPollSeconds);
  if (!game_service_.CheckLogin() || !keys::SERVER_ID().Exists(store())) co_return;
  if (BlackList.empty() || IsBanned(BlackList, keys::SERVER_ID().Get(store()))) co_return;
  game_service_.SendBoardScore(std::string(kDeepestFloorBoard), keys::Diamond_Floor().Get(store()));
  LoadRank();
  co_await Wait(kPollSeconds);
  if (RankLoaded_YN) SaveRank();
}

// Without a team name this opens the name input, whose handler, set in the constructor, calls it
// again. Clear hides the rows of the last ranking, and Restart replaces a load still running.
void Server_Manager_Cntr::OpenRankScreen_Step_1() {
  if (keys::Team_Name().Get(store()).empty()) return system_.OpenPopupInput(InputType::TeamName2);
  system_.ShowMessage("Add_24");
  if (!Screen_Rank) Screen_Rank = std::make_unique<RankScreen>(system_);
  Screen_Rank->Clear();
  Restart("IE_LoadRanking", IE_LoadRanking());
}

// The flag is looked at once, after the first wait. Without a ranking the message stays up for one
// more wait before the screen closes; both paths take the message down at the end.
Routine Server_Manager_Cntr::IE_LoadRanking() {
  LoadRank();
  co_await Wait(kPollSeconds);
  if (RankLoaded_YN) {
    Screen_Rank->Open(DataList);
  } else {
    co_await Wait(kPollSeconds);
    CloseRankScreen();
  }
  system_.CloseSystemMessage();
}

void Server_Manager_Cntr::CloseRankScreen() {
  if (Screen_Rank) Screen_Rank->Close();
}

void Server_Manager_Cntr::PostToServer() {
  database_.Write(game_service_.IdToken(), "TimeStampTest/TimeStampValue", GetCurrentTimeStampForServer());
}

}  // namespace tormalune
