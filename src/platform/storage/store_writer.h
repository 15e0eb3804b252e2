#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "platform/storage/profile_files.h"

namespace tormalune {

/// The thread that carries whole steps to the disk. Steps that arrive while it is busy or resting go out together.
///
/// When it finds the store's file damaged, it drops the steps that it holds and waits for the whole state, which the
/// owner hands over with SubmitWhole(): that goes into a new file, and the damaged one is set aside.
class StoreWriter {
 public:
  explicit StoreWriter(ProfileFiles& files);
  /// Close().
  ~StoreWriter();

  /// Queues the changes of one step.
  void Submit(std::string_view log);
  /// Whether the writer waits for the whole state.
  bool WantsWhole() const { return whole_wanted_; }
  /// Queues a log of the whole state, in place of all the steps so far.
  void SubmitWhole(std::string log);
  /// Waits for one try at everything queued; false when it failed.
  bool Flush();
  /// Ends the thread once what is queued has been tried, and checks the store a last time. Returns WantsWhole();
  /// after that, WriteWhole() writes it on the caller's thread.
  bool Close();
  void WriteWhole(const std::string& log);

  /// What became of a store that was found damaged and written anew.
  enum class Rewrite { None, DamagedSetAside, FileWasGone };

  /// True once for each spell of failing writes that has not been ended by a store written anew.
  bool TakeFailure() { return unreported_failure_.exchange(false); }
  /// Once for each damaged store that was written anew.
  Rewrite TakeRewrite() { return unreported_rewrite_.exchange(Rewrite::None); }

 private:
  /// Of one try at the disk.
  enum class Outcome { Written, Refused, Damaged };

  static Outcome FoundDamaged(const DamagedJournal& damage);
  void Run();
  Outcome Write(const std::string& log, bool whole);
  Outcome Tidy();
  /// With the mutex held.
  void Answer(Outcome outcome);

  ProfileFiles& files_;
  std::size_t bytes_since_tidy_ = 0;
  std::chrono::steady_clock::time_point last_check_;
  bool refused_ = false;
  std::atomic<bool> whole_wanted_ = false;
  std::atomic<bool> unreported_failure_ = false;
  std::atomic<Rewrite> unreported_rewrite_ = Rewrite::None;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable answered_;
  std::string queued_;
  bool queued_is_whole_ = false;
  std::uint64_t flushes_asked_ = 0;
  std::uint64_t flushes_answered_ = 0;
  bool failing_ = false;
  bool closing_ = false;

  std::thread thread_;
};

}  // namespace tormalune
