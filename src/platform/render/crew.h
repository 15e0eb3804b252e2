#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tormalune {

/// Threads that wait for a job and run it beside the thread that hands it over, as many of them as that job gets.
/// Each waits on its own, so that a job for two wakes one of them and leaves the others asleep.
class Crew {
 public:
  /// `size` threads in all, the calling one included.
  explicit Crew(unsigned size);
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;
  ~Crew();

  unsigned size() const { return static_cast<unsigned>(workers_.size()) + 1; }

  /// Runs `job` once on each of `threads` threads (at least one, at most the crew's size), this one and the first of
  /// the others, and returns when all are done.
  void Run(const std::function<void()>& job, unsigned threads);

 private:
  struct Worker {
    std::mutex mutex;
    std::condition_variable wake;
    const std::function<void()>* job = nullptr;  ///< Null while it waits.
    bool stopping = false;
    std::jthread thread;  // Last, so that it is joined before the rest is gone.
  };

  void Work(Worker& worker);

  std::mutex mutex_;
  std::condition_variable done_;
  std::size_t busy_ = 0;
  std::vector<std::unique_ptr<Worker>> workers_;
};

}  // namespace tormalune
