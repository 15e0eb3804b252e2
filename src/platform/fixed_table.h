#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tormalune {

/// A cache by text whose room is taken when it is made, for a bound on what it keeps: its entries lie in slabs of
/// slots, found through an open-addressed index, and a slot that is filled again keeps the room of its key (each
/// reserved at `key_room` characters), so that filling the table and going round in it takes nothing more from the heap
/// than its values do. Only a table whose every slot is in use takes another slab, of as many slots, when an entry is
/// added; it keeps it. Values stay at their addresses until their entry is dropped.
template <typename Value>
class FixedTable {
 public:
  /// What Add() gives: the key as the table keeps it, for as long as the entry lasts, and the slot's value.
  struct Added {
    std::string_view key;
    Value& value;
  };

  FixedTable(std::size_t capacity, std::size_t key_room)
      : slab_size_(std::max<std::size_t>(capacity, 1)), key_room_(key_room) {
    AddSlab();
  }

  std::size_t size() const { return used_; }

  /// The value of the key, now used last; null when the table does not hold it.
  Value* Find(std::string_view key) {
    const std::size_t hash = std::hash<std::string_view>{}(key);
    for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      if (index_[at] == kNone) return nullptr;
      Slot& slot = SlotAt(index_[at]);
      if (slot.hash == hash && slot.key == key) {
        slot.last_use = ++uses_;
        return &slot.value;
      }
    }
  }

  /// Adds a key that the table does not hold, used last, with a new value.
  Added Add(std::string_view key) {
    if (free_.empty()) AddSlab();
    const std::uint32_t id = free_.back();
    free_.pop_back();
    Slot& slot = SlotAt(id);
    slot.key.assign(key);
    slot.hash = std::hash<std::string_view>{}(key);
    slot.last_use = ++uses_;
    Place(id);
    ++used_;
    return {slot.key, slot.value};
  }

  /// Drops all but the `count` entries used last, letting go of their values. Their slots keep the room of their keys.
  void KeepLatest(std::size_t count) {
    if (used_ <= count) return;
    order_.clear();
    for (std::uint32_t id = 0; id < SlotCount(); ++id) {
      if (SlotAt(id).last_use != 0) order_.push_back(id);
    }
    const auto later = [this](std::uint32_t a, std::uint32_t b) { return SlotAt(a).last_use > SlotAt(b).last_use; };
    std::ranges::nth_element(order_, order_.begin() + static_cast<std::ptrdiff_t>(count), later);
    for (auto id = order_.begin() + static_cast<std::ptrdiff_t>(count); id != order_.end(); ++id) Remove(*id);
  }

 private:
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  struct Slot {
    std::string key;
    std::size_t hash = 0;
    std::uint64_t last_use = 0;  ///< 0 while the slot is free.
    Value value{};
  };

  std::size_t SlotCount() const { return slabs_.size() * slab_size_; }
  std::size_t Mask() const { return index_.size() - 1; }
  Slot& SlotAt(std::uint32_t id) { return slabs_[id / slab_size_][id % slab_size_]; }

  void AddSlab() {
    auto& slab = slabs_.emplace_back(new Slot[slab_size_]);
    for (std::size_t i = 0; i < slab_size_; ++i) slab[i].key.reserve(key_room_);
    free_.reserve(SlotCount());
    order_.reserve(SlotCount());
    for (std::size_t id = SlotCount(); id-- > SlotCount() - slab_size_;)
      free_.push_back(static_cast<std::uint32_t>(id));
    // At most half full, so that a probe soon meets a gap.
    std::size_t index_size = 1;
    while (index_size < 2 * SlotCount()) index_size *= 2;
    index_.assign(index_size, kNone);
    for (std::uint32_t id = 0; id < SlotCount() - slab_size_; ++id) {
      if (SlotAt(id).last_use != 0) Place(id);
    }
  }

  void Place(std::uint32_t id) {
    std::size_t at = SlotAt(id).hash & Mask();
    while (index_[at] != kNone) at = (at + 1) & Mask();
    index_[at] = id;
  }

  // Closes the gap that the entry leaves, by moving back each later one of its run that may stand there.
  void Remove(std::uint32_t id) {
    Slot& slot = SlotAt(id);
    std::size_t gap = slot.hash & Mask();
    while (index_[gap] != id) gap = (gap + 1) & Mask();
    for (std::size_t at = (gap + 1) & Mask(); index_[at] != kNone; at = (at + 1) & Mask()) {
      const std::size_t home = SlotAt(index_[at]).hash & Mask();
      // Whether `home` lies cyclically outside (gap, at]: then the entry at `at` may move back to the gap.
      const bool may_move = gap <= at ? (home <= gap || home > at) : (home <= gap && home > at);
      if (may_move) {
        index_[gap] = index_[at];
        gap = at;
      }
    }
    index_[gap] = kNone;
    slot.value = Value();
    slot.last_use = 0;
    free_.push_back(id);
    --used_;
  }

  std::size_t slab_size_;
  std::size_t key_room_;
  std::vector<std::unique_ptr<Slot[]>> slabs_;
  std::vector<std::uint32_t> index_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> order_;  ///< KeepLatest's own, so that it takes no room either.
  std::size_t used_ = 0;
  std::uint64_t uses_ = 0;
};

}  // namespace tormalune
