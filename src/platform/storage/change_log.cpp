/*
 * Writes each change as a letter, a key and, for a set, a value, and replays such bytes into a
 * map. ReplayLog takes a log apart with LogReader in the order in which PutChange and LogSet put
 * it together. CompactLog replays a log and then logs what is left.
 */
#include "platform/storage/change_log.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

namespace tormalune {
namespace {

// These letters are on players' disks.
enum class Change : char { Int = 'i', Float = 'f', String = 's', Delete = 'd', DeleteAll = 'a' };

// Only a guess for sizing the map in advance; a poor one costs memory or rehashing, not
// correctness.
constexpr std::size_t kTypicalChangeBytes = 32;

// Puts the lowest byte first on any machine: 300 becomes the bytes 44, 1, 0, 0.
void PutWord(std::string& log, std::uint32_t word) {
  const char bytes[] = {char(word), char(word >> 8), char(word >> 16), char(word >> 24)};
  log.append(bytes, sizeof bytes);
}

// With the length in front, a text may hold any bytes, zeros included.
void PutText(std::string& log, std::string_view text) {
  PutWord(log, static_cast<std::uint32_t>(text.size()));
  log += text;
}

void PutChange(std::string& log, Change change, std::string_view key) {
  log += static_cast<char>(change);
  PutText(log, key);
}

class LogReader {
 public:
  explicit LogReader(std::string_view log) : rest_(log) {}

  bool AtEnd() const { return rest_.empty(); }
  // An unknown letter passes here, and NextValue refuses it once the key has been read.
  Change NextChange() { return static_cast<Change>(Take(1)[0]); }
  std::string_view NextText() { return Take(NextWord()); }

  StoredValue NextValue(Change change) {
    switch (change) {
      case Change::Int: return std::bit_cast<int>(NextWord());
      case Change::Float: return std::bit_cast<float>(NextWord());
      case Change::String: return std::string(NextText());
      default: throw std::runtime_error("the saved data holds an unknown kind of change");
    }
  }

 private:
  std::uint32_t NextWord() {
    const std::string_view bytes = Take(4);
    std::uint32_t word = 0;
    // Starts at the highest byte: 44, 1, 0, 0 gives 0, 0, 1 and then 1 * 256 + 44 = 300. Without
    // the unsigned cast, a byte above 127 could turn negative and overwrite the higher bits.
    for (int i = 3; i >= 0; --i) word = word << 8 | static_cast<unsigned char>(bytes[i]);
    return word;
  }

  // Every read ends up here, so a length beyond the remaining bytes throws instead of reading past
  // the end. The result points into the log.
  std::string_view Take(std::size_t size) {
    if (size > rest_.size()) throw std::runtime_error("the saved data ends in the middle of a change");
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }

  std::string_view rest_;
};

}  // namespace

void LogSet(std::string& log, std::string_view key, const StoredValue& value) {
  if (const int* integer = std::get_if<int>(&value)) {
    PutChange(log, Change::Int, key);
    PutWord(log, std::bit_cast<std::uint32_t>(*integer));
  } else if (const float* real = std::get_if<float>(&value)) {
    PutChange(log, Change::Float, key);
    PutWord(log, std::bit_cast<std::uint32_t>(*real));
  } else {
    PutChange(log, Change::String, key);
    PutText(log, std::get<std::string>(value));
  }
}

void LogDelete(std::string& log, std::string_view key) { PutChange(log, Change::Delete, key); }

// The empty key is written all the same, because ReplayLog reads a key before it looks at the
// kind.
void LogDeleteAll(std::string& log) { PutChange(log, Change::DeleteAll, ""); }

StoredValues ReplayLog(std::string_view log) {
  StoredValues values;
  values.reserve(log.size() / kTypicalChangeBytes);
  for (LogReader reader(log); !reader.AtEnd();) {
    const Change change = reader.NextChange();
    std::string key(reader.NextText());
    if (change == Change::DeleteAll) {
      values.clear();
    } else if (change == Change::Delete) {
      values.erase(key);
    } else {
      // The last write wins, even with another type: setting a key to 1 and then to "x" leaves
      // "x".
      values.insert_or_assign(std::move(key), reader.NextValue(change));
    }
  }
  return values;
}

std::string CompactLog(std::string_view log) {
  std::string compact;
  // Each surviving key gets one set, so the map's arbitrary order does not matter.
  for (const auto& [key, value] : ReplayLog(log)) LogSet(compact, key, value);
  return compact;
}

}  // namespace tormalune
