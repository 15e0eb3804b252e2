/*
 * Hands one job to the first few waiting threads, runs it on the calling thread as well, and
 * blocks on a shared count until the last of them is through.
 */
#include "platform/render/crew.h"

#include <algorithm>
#include <utility>

namespace tormalune {

Crew::Crew(unsigned size) {
  for (unsigned i = 1; i < size; ++i) {
    Worker& worker = *workers_.emplace_back(std::make_unique<Worker>());
    worker.thread = std::jthread([this, &worker] { Work(worker); });
  }
}

Crew::~Crew() {
  for (const std::unique_ptr<Worker>& worker : workers_) {
    {
      const std::lock_guard lock(worker->mutex);
      worker->stopping = true;
    }
    worker->wake.notify_one();
  }
}

void Crew::Run(const std::function<void()>& job, unsigned threads) {
  // In a crew of 4, asking for 9 threads wakes 3 others and asking for 0 wakes none.
  const std::size_t others = std::clamp(threads, 1u, size()) - 1;
  {
    const std::lock_guard lock(mutex_);
    // Set before any worker wakes, as a quick one may count down while others are still being
    // handed the job.
    busy_ = others;
  }
  for (std::size_t i = 0; i < others; ++i) {
    Worker& worker = *workers_[i];
    {
      const std::lock_guard lock(worker.mutex);
      // Only a pointer is lent, which holds because the wait below outlasts its use.
      worker.job = &job;
    }
    worker.wake.notify_one();
  }
  job();
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return busy_ == 0; });
}

void Crew::Work(Worker& worker) {
  for (;;) {
    const std::function<void()>* job = nullptr;
    {
      std::unique_lock lock(worker.mutex);
      worker.wake.wait(lock, [&] { return worker.stopping || worker.job != nullptr; });
      if (worker.stopping) return;
      job = std::exchange(worker.job, nullptr);
    }
    (*job)();
    const std::lock_guard lock(mutex_);
    if (--busy_ == 0) done_.notify_one();
  }
}

}  // namespace tormalune
