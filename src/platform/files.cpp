/*
 * Reads a whole file in binary mode, block by block; an empty file gives an empty string, not
 * nothing.
 */
#include "platform/files.h"

#include <cstdio>
#include <memory>

namespace tormalune {

std::optional<std::string> ReadFile(const std::string& file) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> input(std::fopen(file.c_str(), "rb"), std::fclose);
  if (!input) return std::nullopt;
  std::string bytes;
  char block[16384];
  while (const std::size_t count = std::fread(block, 1, sizeof block, input.get())) bytes.append(block, count);
  // fread() returns 0 at the end and on an error alike; this tells them apart, so a half-read file
  // is not returned.
  if (std::ferror(input.get())) return std::nullopt;
  return bytes;
}

}  // namespace tormalune
