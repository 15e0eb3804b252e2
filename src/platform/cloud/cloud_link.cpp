#include "platform/cloud/cloud_link.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tormalune {

struct CloudLink::Job {
  Work work;
  std::atomic<bool> abandoned = false;
  /// The main thread reads `error` only once this is set.
  std::atomic<bool> finished = false;
  std::optional<std::string> error;
};

class CloudLink::Worker {
 public:
  explicit Worker(std::unique_ptr<CloudBackend> backend) : backend_(std::move(backend)) {}

  ~Worker() {
    {
      const std::scoped_lock lock(mutex_);
      closing_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

  void Add(std::shared_ptr<Job> job) {
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(job));
    wake_.notify_one();
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
      if (queue_.empty()) return;
      const std::shared_ptr<Job> job = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      Perform(*job);
      lock.lock();
      // A server that is away must not keep the player from quitting once for every request.
      if (closing_ && job->error) return;
    }
  }

  void Perform(Job& job) {
    try {
      if (!job.abandoned) job.work(*backend_);
    } catch (const std::exception& failure) {
      job.error = failure.what();
    }
    job.finished = true;
    job.finished.notify_one();
  }

  std::unique_ptr<CloudBackend> backend_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job>> queue_;
  bool closing_ = false;
  std::thread thread_;
};

CloudLink::CloudLink(Clock& clock, std::unique_ptr<CloudBackend> backend, CloudPacing pacing)
    : TaskOwner(clock), pacing_(pacing), worker_(std::make_unique<Worker>(std::move(backend))) {}

CloudLink::~CloudLink() { Retire(); }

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

  if (!job->finished || delay_seconds > kTimeLimitSeconds) {
    job->abandoned = true;
    outcome(CloudStatus::Canceled, "no answer came in time");
  } else {
    outcome(job->error ? CloudStatus::Failed : CloudStatus::Success, job->error.value_or(""));
  }
}

}  // namespace tormalune
