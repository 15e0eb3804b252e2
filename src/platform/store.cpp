/*
 * Holds the values in a table in memory, which answers the reads, and passes changes on to a
 * writer thread. Setters and deletes alter the table and add to step_log; Commit() hands that log
 * to the writer, or the whole table if the writer has found its file damaged, and then empties it.
 * A store made without a directory has no writer, so it logs nothing and commits do nothing.
 */
#include "platform/store.h"

#include <optional>
#include <utility>

#include "platform/format.h"
#include "platform/heap_bytes.h"
#include "platform/storage/store_writer.h"

namespace tormalune {

struct Store::State {
  const StoredValue* Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
  }

  void Set(std::string_view key, StoredValue value) {
    const auto found = values.find(key);
    // Equal means the same type and the same content: an integer 1 over a float 1 is still a
    // change and is logged. A NaN equals nothing, so setting one is logged each time.
    if (found != values.end() && found->second == value) return;
    // Logged before the value is moved into the table, which would leave a string empty here.
    if (writer) LogSet(step_log, key, value);
    if (found != values.end()) {
      found->second = std::move(value);
    } else {
      values.emplace(key, std::move(value));
    }
  }

  /// A log that makes every value, for a store written anew.
  std::string WholeLog() const {
    std::string log;
    for (const auto& [key, value] : values) LogSet(log, key, value);
    return log;
  }

  StoredValues values;
  // GetString() returns a reference to this when it finds no string, so it must live as long as
  // the store.
  const std::string no_text;
  /// The writes since the last commit.
  std::string step_log;
  bool restored_backup = false;
  bool store_missing = false;
  bool online_set_aside = false;
  std::optional<ProfileFiles> files;
  // Declared after files, which its thread uses: members are destroyed in reverse, so the thread
  // ends first.
  std::optional<StoreWriter> writer;
};

Store::Store() : state_(std::make_unique<State>()) {}

Store::Store(const std::string& profile_directory, OnlineFile online) : Store() {
  try {
    ProfileFiles& files = state_->files.emplace(profile_directory);
    ProfileFiles::Loaded loaded = files.Load(online == OnlineFile::InProfile);
    state_->values = std::move(loaded.values);
    state_->restored_backup = loaded.from_backup;
    state_->store_missing = loaded.store_was_missing;
    state_->online_set_aside = loaded.online_set_aside;
    // Started last, because its thread begins to tidy the same files at once, while Load() runs on
    // this one.
    state_->writer.emplace(files);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("Cannot open the saved game in " + profile_directory + ": " + error.what());
  }
}

Store::~Store() {
  if (!state_->writer) return;
  Commit();
  // Close() gives true when the whole state is still owed to the disk. The thread has ended by
  // then, so it is written from here.
  if (state_->writer->Close()) state_->writer->WriteWhole(state_->WholeLog());
}

int Store::GetInt(std::string_view key, int fallback) const {
  const StoredValue* value = state_->Find(key);
  // For a missing key Find() gives null, and get_if on null gives null, so both tests fail and the
  // fallback is returned.
  if (const int* integer = std::get_if<int>(value)) return *integer;
  // Rounds towards zero: -2.7 gives -2 and 2.7 gives 2.
  if (const float* real = std::get_if<float>(value)) return *real < 0 ? CeilToInt(*real) : FloorToInt(*real);
  return fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
  const StoredValue* value = state_->Find(key);
  if (const float* real = std::get_if<float>(value)) return *real;
  if (const int* integer = std::get_if<int>(value)) return static_cast<float>(*integer);
  return fallback;
}

const std::string& Store::GetString(std::string_view key) const {
  const std::string* text = std::get_if<std::string>(state_->Find(key));
  return text ? *text : state_->no_text;
}

std::string Store::GetAsText(std::string_view key) const {
  const StoredValue* value = state_->Find(key);
  if (const int* integer = std::get_if<int>(value)) return NumberText(*integer);
  if (const float* real = std::get_if<float>(value)) return NumberText(*real);
  return GetString(key);
}

bool Store::HasKey(std::string_view key) const { return state_->Find(key) != nullptr; }

std::vector<std::string> Store::Keys() const { return SortedKeys(state_->values); }

std::size_t Store::HeapBytes() const {
  // The table's own blocks, its nodes and buckets, are counted as they are taken; the texts are each a block.
  std::size_t bytes = state_->values.get_allocator().bytes();
  for (const auto& [key, value] : state_->values) {
    bytes += TextHeapBytes(key);
    if (const auto* text = std::get_if<std::string>(&value)) bytes += TextHeapBytes(*text);
  }
  return bytes;
}

void Store::SetInt(std::string_view key, int value) { state_->Set(key, value); }

void Store::SetFloat(std::string_view key, float value) { state_->Set(key, value); }

// The copy is made before the table is touched, so the view may point into a stored string.
void Store::SetString(std::string_view key, std::string_view value) { state_->Set(key, std::string(value)); }

void Store::DeleteKey(std::string_view key) {
  const auto found = state_->values.find(key);
  if (found == state_->values.end()) return;
  if (state_->writer) LogDelete(state_->step_log, key);
  state_->values.erase(found);
}

void Store::DeleteAll() {
  state_->values.clear();
  // The step's earlier writes would be wiped anyway, so its log starts again with the deletion,
  // and later writes follow it.
  state_->step_log.clear();
  if (state_->writer) LogDeleteAll(state_->step_log);
}

void Store::Commit() {
  if (!state_->writer) return;
  if (state_->writer->WantsWhole()) {
    // Rare enough to be made on the frame's path: the store on the disk was found damaged.
    state_->writer->SubmitWhole(state_->WholeLog());
  } else if (!state_->step_log.empty()) {
    // If the writer finds damage just after the test above, it drops this step. Nothing is lost,
    // as the next Commit() sends the whole table.
    state_->writer->Submit(state_->step_log);
  }
  state_->step_log.clear();
}

bool Store::Flush() {
  Commit();
  if (!state_->writer) return true;
  bool written = state_->writer->Flush();
  // The first wait may be what brings damage to light. The whole table is then sent, and the
  // second try decides the result.
  if (state_->writer->WantsWhole()) {
    Commit();
    written = state_->writer->Flush();
  }
  return written;
}

// Gives one notice a call and clears just that one, so others wait for later calls. What was found
// at opening comes before what the writer met.
StoreNotice Store::TakeNotice() {
  if (std::exchange(state_->restored_backup, false)) return StoreNotice::RestoredBackup;
  if (std::exchange(state_->store_missing, false)) return StoreNotice::StoreMissing;
  if (std::exchange(state_->online_set_aside, false)) return StoreNotice::OnlineSetAside;
  if (!state_->writer) return StoreNotice::None;
  switch (state_->writer->TakeRewrite()) {
    case StoreWriter::Rewrite::DamagedSetAside: return StoreNotice::WrittenAnew;
    case StoreWriter::Rewrite::FileWasGone: return StoreNotice::GoneWrittenAnew;
    case StoreWriter::Rewrite::None: break;
  }
  return state_->writer->TakeFailure() ? StoreNotice::WriteFailed : StoreNotice::None;
}

}  // namespace tormalune
