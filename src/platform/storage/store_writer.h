#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "platform/storage/profile_files.h"

namespace tormalune {

/// The thread that carries whole steps to the disk. Steps that arrive while it is busy or resting go out together.
class StoreWriter {
 public:
  explicit StoreWriter(ProfileFiles& files);
  /// Writes what is left and renews the backup.
  ~StoreWriter();

  /// Queues the changes of one step.
  void Submit(std::string_view log);
  /// Waits for one try at everything queued; false when it failed.
  bool Flush();
  /// True once for each spell of failing writes.
  bool TakeFailure() { return unreported_failure_.exchange(false); }

 private:
  void Run();
  bool Write(const std::string& log);
  void Tidy();

  ProfileFiles& files_;
  std::size_t bytes_since_tidy_ = 0;
  std::atomic<bool> unreported_failure_ = false;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable answered_;
  std::string queued_;
  std::uint64_t flushes_asked_ = 0;
  std::uint64_t flushes_answered_ = 0;
  bool failing_ = false;
  bool closing_ = false;

  std::thread thread_;
};

}  // namespace tormalune
