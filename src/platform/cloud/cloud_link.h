#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/clock.h"
#include "platform/cloud/cloud_backend.h"

namespace tormalune {

/// When the answers come.
enum class CloudPacing {
  /// As soon as they are ready. No step ever waits.
  Live,
  /// A fixed number of steps after the request; that step waits for it. A game with no window, whose clock runs far
  /// ahead of real time, then always plays the same.
  Stepped,
};

enum class CloudRequest {
  CheckDependencies,
  SignIn,
  OpenSavedGame,
  ReadSavedGame,
  CommitSavedGame,
  ReportScore,
  LoadScores,
  ReadNode,
  WriteNode,
  RemoveNode,
  Authenticate,
};

/// A request is cancelled when its time runs out before it has begun.
enum class CloudStatus { Success, Failed, Canceled };

template <typename Value>
struct CloudAnswer {
  CloudStatus status = CloudStatus::Failed;
  Value value{};
  std::string error;

  bool ok() const { return status == CloudStatus::Success; }
};

/// The value of a request that only succeeds or fails.
struct CloudDone {};

template <typename Value = CloudDone>
using CloudHandler = std::function<void(const CloudAnswer<Value>&)>;

/// A handler that falls silent when its owner has gone, as all do whose owner lives in a scene.
template <typename Handler>
auto WhileAlive(const Referable& owner, Handler handler) {
  return [alive = owner.LifeFlag(), handler = std::move(handler)](const auto&... arguments) {
    if (*alive) handler(arguments...);
  };
}

/// What a test does to a kind of request.
struct CloudDisturbance {
  float delay_seconds = 0;
  bool fail = false;
};

/// Carries requests to the back end, one after another on a thread of its own, and hands each answer over on the main
/// thread in a later step, paused or not. Every request gets exactly one answer: within the time limit, or else, for
/// a request that the back end has begun, when the back end has answered (the back ends bound their calls), so that
/// what the game is told is what the back end did.
class CloudLink : private TaskOwner {
 public:
  static constexpr float kSteppedAnswerSeconds = 0.1f;
  static constexpr float kTimeLimitSeconds = 20;

  CloudLink(Clock& clock, std::unique_ptr<CloudBackend> backend, CloudPacing pacing);
  /// Finishes the requests that were made, up to the first that fails, for at most a few seconds; the game may end
  /// before a server that is held up has answered.
  ~CloudLink() override;

  /// `work` runs on the other thread, so it must own all that it uses. `handler` may be empty.
  template <typename Value>
  void Ask(CloudRequest kind, std::function<Value(CloudBackend&)> work, CloudHandler<Value> handler) {
    const auto value = std::make_shared<Value>();
    Submit(
        kind, [value, work = std::move(work)](CloudBackend& backend) { *value = work(backend); },
        [value, handler = std::move(handler)](CloudStatus status, const std::string& error) {
          if (handler) handler({status, status == CloudStatus::Success ? std::move(*value) : Value{}, error});
        });
  }

  /// Holds for every later request of that kind.
  void Disturb(CloudRequest kind, CloudDisturbance disturbance) { traffic_[kind].disturbance = disturbance; }
  int RequestCount(CloudRequest kind) { return traffic_[kind].count; }

 private:
  using Work = std::function<void(CloudBackend&)>;
  using Outcome = std::function<void(CloudStatus, const std::string&)>;
  struct Job;
  class Worker;
  struct Traffic {
    CloudDisturbance disturbance;
    int count = 0;
  };

  void Submit(CloudRequest kind, Work work, Outcome outcome);
  Routine Await(std::shared_ptr<Job> job, float delay_seconds, Outcome outcome);

  CloudPacing pacing_;
  std::unordered_map<CloudRequest, Traffic> traffic_;
  std::shared_ptr<Worker> worker_;
};

}  // namespace tormalune
