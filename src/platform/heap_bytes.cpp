#include "platform/heap_bytes.h"

#include <malloc.h>

namespace tormalune {

// A block in use takes its usable bytes and the size word before them.
std::size_t HeapBlockBytes(const void* block) {
  return malloc_usable_size(const_cast<void*>(block)) + sizeof(std::size_t);
}

std::size_t TextHeapBytes(const std::string& text) {
  const auto* inside = reinterpret_cast<const char*>(&text);
  const bool own_block = text.data() < inside || text.data() >= inside + sizeof(text);
  return own_block ? HeapBlockBytes(text.data()) : 0;
}

}  // namespace tormalune
