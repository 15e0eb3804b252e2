/*
 * Makes account secrets and keeps one per profile: it is written only if the file is missing, then
 * read back and checked, so first and later starts take the same path.
 */
#include "platform/cloud/account_secret.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/files.h"
#include "platform/storage/cipher.h"
#include "platform/storage/durable_file.h"

namespace tormalune {
namespace {

constexpr std::size_t kSecretLength = 64;
constexpr std::string_view kDigits = "0123456789abcdef";

}  // namespace

std::string NewAccountSecret() {
  std::string secret = SecureRandomBytes(kSecretLength);
  // 256 is a multiple of 16, so random bytes give each digit equally often: byte 167 becomes 167 %
  // 16 = 7.
  for (char& digit : secret) digit = kDigits[static_cast<unsigned char>(digit) % kDigits.size()];
  return secret;
}

std::string LoadAccountSecret(const std::optional<std::string>& profile) {
  if (!profile) return NewAccountSecret();
  const std::string file = *profile + "/account.key";
  if (!std::filesystem::exists(file)) WriteSecretFile(file, NewAccountSecret() + "\n");
  const std::string content = ReadFile(file).value_or("");
  // Drops the line end; an unreadable file counts as empty and fails the length check.
  const std::string_view secret = std::string_view(content).substr(0, content.find_first_not_of(kDigits));
  if (secret.size() != kSecretLength) throw std::runtime_error(file + " is unreadable or damaged");
  return std::string(secret);
}

}  // namespace tormalune
