#include "platform/cloud/cloud_link.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tormalune {

struct CloudLink::Job {
  Work work;
  /// Set by the one thread that gets there first: the worker when it begins, or the main thread when the time is up.
  /// A request that has begun is never given up, for it may change the back end: its answer is awaited.
  std::atomic_flag claimed;
  /// The main thread reads `error` only once this is set.
  std::atomic<bool> finished = false;
  std::optional<std::string> error;
};

class CloudLink::Worker : public std::enable_shared_from_this<Worker> {
 public:
  explicit Worker(std::unique_ptr<CloudBackend> backend) : backend_(std::move(backend)) {}

  void Add(std::shared_ptr<Job> job) {
    const std::scoped_lock lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([self = shared_from_this()] { self->Run(); });
    queue_.push_back(std::move(job));
    wake_.notify_one();
  }

  /// Lets the requests that were made run on for a short while, and leaves the rest. A thread that is still held up
  /// by the server then goes on alone, keeping what it uses, and is never waited for.
  void Close() {
    std::unique_lock lock(mutex_);
    closing_ = true;
    closing_deadline_ = std::chrono::steady_clock::now() + kClosingTime;
    wake_.notify_one();
    if (!thread_.joinable()) return;
    if (stopped_.wait_until(lock, closing_deadline_, [this] { return stopped_running_; })) {
      lock.unlock();
      thread_.join();
    } else {
      thread_.detach();
    }
  }

 private:
  static constexpr std::chrono::milliseconds kClosingTime{2500};

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
      if (queue_.empty() || (closing_ && std::chrono::steady_clock::now() >= closing_deadline_)) break;
      const std::shared_ptr<Job> job = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      Perform(*job);
      lock.lock();
      // A server that is away must not keep the player from quitting once for every request.
      if (closing_ && job->error) break;
    }
    stopped_running_ = true;
    stopped_.notify_one();
  }

  void Perform(Job& job) {
    try {
      if (!job.claimed.test_and_set()) job.work(*backend_);
    } catch (const std::exception& failure) {
      job.error = failure.what();
    }
    job.finished = true;
    job.finished.notify_one();
  }

  std::unique_ptr<CloudBackend> backend_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable stopped_;
  std::deque<std::shared_ptr<Job>> queue_;
  bool closing_ = false;
  bool stopped_running_ = false;
  std::chrono::steady_clock::time_point closing_deadline_;
  std::thread thread_;
};

CloudLink::CloudLink(Clock& clock, std::unique_ptr<CloudBackend> backend, CloudPacing pacing)
    : TaskOwner(clock), pacing_(pacing), worker_(std::make_shared<Worker>(std::move(backend))) {}

CloudLink::~CloudLink() {
  Retire();
  worker_->Close();
}

void CloudLink::Submit(CloudRequest kind, Work work, Outcome outcome) {
  Traffic& traffic = traffic_[kind];
  ++traffic.count;
  const auto job = std::make_shared<Job>();
  job->work = std::move(work);
  if (traffic.disturbance.fail)
    job->work = [](CloudBackend&) { throw std::runtime_error("the request was disturbed"); };
  worker_->Add(job);
  const float usual_delay = pacing_ == CloudPacing::Stepped ? kSteppedAnswerSeconds : 0;
  Start(Await(job, usual_delay + traffic.disturbance.delay_seconds, std::move(outcome)));
}

Routine CloudLink::Await(std::shared_ptr<Job> job, float delay_seconds, Outcome outcome) {
  const double deadline = clock().RealSeconds() + kTimeLimitSeconds;
  co_await WaitRealTime(std::min(delay_seconds, kTimeLimitSeconds));
  if (pacing_ == CloudPacing::Stepped) job->finished.wait(false);
  while (!job->finished && clock().RealSeconds() < deadline) co_await WaitRealTime(0);
  const bool never_begun = !job->finished && !job->claimed.test_and_set();
  while (!job->finished && !never_begun) co_await WaitRealTime(0);

  // A disturbance that outlasts the limit stands for an answer lost on its way.
  if (never_begun || delay_seconds > kTimeLimitSeconds) {
    outcome(CloudStatus::Canceled, "no answer came in time");
  } else {
    outcome(job->error ? CloudStatus::Failed : CloudStatus::Success, job->error.value_or(""));
  }
}

}  // namespace tormalune
