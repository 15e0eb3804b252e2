#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace tormalune {

/// What a block that the heap handed out takes from it, with the allocator's own, as it lies: a block may be larger
/// than was asked for.
std::size_t HeapBlockBytes(const void* block);

/// What the text's own block takes, or nothing while the text is short enough to lie inside the string.
std::size_t TextHeapBytes(const std::string& text);

/// Allocates as std::allocator does and counts what its blocks take from the heap, for a container whose heap is
/// measured. Its copies share the count, which goes with the container's nodes when it is moved or swapped.
template <typename T>
class CountingAllocator {
 public:
  using value_type = T;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;

  CountingAllocator() = default;
  CountingAllocator(const CountingAllocator&) = default;
  CountingAllocator& operator=(const CountingAllocator&) = default;
  template <typename U>
  explicit(false) CountingAllocator(const CountingAllocator<U>& other) noexcept : bytes_(other.bytes_) {}

  T* allocate(std::size_t count) {
    T* block = std::allocator<T>().allocate(count);
    *bytes_ += HeapBlockBytes(block);
    return block;
  }
  void deallocate(T* block, std::size_t count) {
    *bytes_ -= HeapBlockBytes(block);
    std::allocator<T>().deallocate(block, count);
  }

  /// A copy of a container counts apart.
  CountingAllocator select_on_container_copy_construction() const { return {}; }

  /// Of the blocks of this allocator and its copies that are not yet given back.
  std::size_t bytes() const { return *bytes_; }

  template <typename U>
  bool operator==(const CountingAllocator<U>& other) const {
    return bytes_ == other.bytes_;
  }

 private:
  template <typename U>
  friend class CountingAllocator;

  std::shared_ptr<std::size_t> bytes_ = std::make_shared<std::size_t>(0);
};

}  // namespace tormalune
