#include "platform/storage/store_writer.h"

#include <chrono>
#include <utility>

#include "platform/format.h"
#include "platform/log.h"

namespace tormalune {
namespace {

// A battle writes at nearly every step; resting spares the disk sixty syncs a second.
constexpr std::chrono::milliseconds kRestAfterWrite{100};
constexpr std::chrono::milliseconds kRestAfterFailure{2000};

// A write touches only the head and the last pages, so damage elsewhere would wait for the next tidy; a check of the
// whole file takes 1.5 ms for 80,000 keys (benchmarks/store_benchmark.cpp).
constexpr std::chrono::seconds kCheckEvery{1};

// Together these bound the time to open the store and the age of the backup.
constexpr int kRecordsPerTidy = 1000;
constexpr std::size_t kBytesPerTidy = 1 << 20;

}  // namespace

StoreWriter::StoreWriter(ProfileFiles& files) : files_(files), thread_([this] { Run(); }) {}

StoreWriter::~StoreWriter() { Close(); }

void StoreWriter::Submit(std::string_view log) {
  {
    const std::lock_guard lock(mutex_);
    // The whole state that is awaited holds these changes too.
    if (whole_wanted_) return;
    queued_ += log;
  }
  wake_.notify_one();
}

void StoreWriter::SubmitWhole(std::string log) {
  {
    const std::lock_guard lock(mutex_);
    queued_ = std::move(log);
    queued_is_whole_ = true;
    whole_wanted_ = false;
  }
  wake_.notify_one();
}

bool StoreWriter::Flush() {
  std::unique_lock lock(mutex_);
  const std::uint64_t ticket = ++flushes_asked_;
  wake_.notify_one();
  answered_.wait(lock, [&] { return flushes_answered_ >= ticket; });
  return !failing_;
}

bool StoreWriter::Close() {
  if (thread_.joinable()) {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  return whole_wanted_ || queued_is_whole_;
}

void StoreWriter::WriteWhole(const std::string& log) { Write(log, true); }

void StoreWriter::Run() {
  const Outcome opening = Tidy();  // The last session may have been killed before it could.
  const auto urgent = [this] { return closing_ || flushes_asked_ > flushes_answered_; };
  std::unique_lock lock(mutex_);
  Answer(opening);
  for (bool last_round = false; !last_round;) {
    wake_.wait(lock, [&] { return urgent() || !queued_.empty() || queued_is_whole_; });
    last_round = closing_;
    const std::uint64_t flushes = flushes_asked_;
    const bool whole = std::exchange(queued_is_whole_, false);
    const std::string log = std::exchange(queued_, {});

    lock.unlock();
    const Outcome outcome = log.empty() && !whole ? Outcome::Written : Write(log, whole);
    lock.lock();

    if (outcome == Outcome::Refused) {
      queued_.insert(0, log);
      queued_is_whole_ = whole;
    }
    Answer(outcome);
    flushes_answered_ = flushes;
    answered_.notify_all();
    wake_.wait_for(lock, outcome == Outcome::Refused ? kRestAfterFailure : kRestAfterWrite, urgent);
  }
  lock.unlock();
  if (bytes_since_tidy_ > 0) {
    const Outcome closing = Tidy();
    lock.lock();
    Answer(closing);
  }
}

void StoreWriter::Answer(Outcome outcome) {
  // A whole state already queued is newer than the damage, and the steps after it add to it.
  if (outcome == Outcome::Damaged && !queued_is_whole_) {
    queued_.clear();
    whole_wanted_ = true;
  }
  failing_ = outcome != Outcome::Written || whole_wanted_;
}

StoreWriter::Outcome StoreWriter::Write(const std::string& log, bool whole) {
  try {
    bool tidy = true;  // A new store is checked and backed up at once.
    if (whole) {
      const bool set_aside = files_.ReplaceDamaged(log);
      LogWarning("The saved data was written anew from what the game holds");
      // All is saved now, so a refusal that has not been told yet would only mislead, and after this notice too.
      unreported_failure_ = false;
      unreported_rewrite_ = set_aside ? Rewrite::DamagedSetAside : Rewrite::FileWasGone;
    } else {
      const int records = files_.Append(log);
      bytes_since_tidy_ += log.size();
      tidy = records % kRecordsPerTidy == 0 || bytes_since_tidy_ >= kBytesPerTidy;
      if (!tidy && std::chrono::steady_clock::now() - last_check_ >= kCheckEvery) {
        files_.Check();
        last_check_ = std::chrono::steady_clock::now();
      }
    }
    refused_ = false;
    return tidy ? Tidy() : Outcome::Written;
  } catch (const DamagedJournal& damage) {
    return FoundDamaged(damage);
  } catch (const std::runtime_error& error) {
    if (!refused_) {
      LogError(Format("The game could not be saved ({0}); the values are kept for the next try", error.what()));
      unreported_failure_ = true;
    }
    refused_ = true;
    return Outcome::Refused;
  }
}

StoreWriter::Outcome StoreWriter::FoundDamaged(const DamagedJournal& damage) {
  LogError(Format("The saved data was found damaged ({0}); it will be written anew", damage.what()));
  return Outcome::Damaged;
}

StoreWriter::Outcome StoreWriter::Tidy() {
  bytes_since_tidy_ = 0;
  last_check_ = std::chrono::steady_clock::now();
  try {
    files_.CompactAndBackUp();
  } catch (const DamagedJournal& damage) {
    return FoundDamaged(damage);
  } catch (const std::runtime_error& error) {
    LogWarning(Format("The backup of the saved data could not be renewed ({0})", error.what()));
  }
  return Outcome::Written;
}

}  // namespace tormalune
