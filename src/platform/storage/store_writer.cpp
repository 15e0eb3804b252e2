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

// Together these bound the time to open the store and the age of the backup.
constexpr int kRecordsPerTidy = 1000;
constexpr std::size_t kBytesPerTidy = 1 << 20;

}  // namespace

StoreWriter::StoreWriter(ProfileFiles& files) : files_(files), thread_([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void StoreWriter::Submit(std::string_view log) {
  {
    const std::lock_guard lock(mutex_);
    queued_ += log;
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

void StoreWriter::Run() {
  Tidy();  // The last session may have been killed before it could.
  const auto urgent = [this] { return closing_ || flushes_asked_ > flushes_answered_; };
  std::unique_lock lock(mutex_);
  for (bool last_round = false; !last_round;) {
    wake_.wait(lock, [&] { return urgent() || !queued_.empty(); });
    last_round = closing_;
    const std::uint64_t flushes = flushes_asked_;
    const std::string log = std::exchange(queued_, {});

    lock.unlock();
    const bool written = log.empty() || Write(log);
    lock.lock();

    if (!written) queued_.insert(0, log);
    failing_ = !written;
    flushes_answered_ = flushes;
    answered_.notify_all();
    wake_.wait_for(lock, written ? kRestAfterWrite : kRestAfterFailure, urgent);
  }
  lock.unlock();
  if (bytes_since_tidy_ > 0) Tidy();
}

bool StoreWriter::Write(const std::string& log) {
  try {
    const int records = files_.Append(log);
    bytes_since_tidy_ += log.size();
    if (records % kRecordsPerTidy == 0 || bytes_since_tidy_ >= kBytesPerTidy) Tidy();
    return true;
  } catch (const std::runtime_error& error) {
    if (!failing_) {
      LogError(Format("The game could not be saved ({0}); the values are kept for the next try", error.what()));
      unreported_failure_ = true;
    }
    return false;
  }
}

void StoreWriter::Tidy() {
  bytes_since_tidy_ = 0;
  try {
    files_.CompactAndBackUp();
  } catch (const std::runtime_error& error) {
    LogWarning(Format("The backup of the saved data could not be renewed ({0})", error.what()));
  }
}

}  // namespace tormalune
