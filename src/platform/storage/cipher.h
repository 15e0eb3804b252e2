#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tormalune {

/// Bytes from the system's secure random source.
std::string SecureRandomBytes(std::size_t count);

/// A 32-byte hash (BLAKE2b), which can serve as a Cipher's key. Not for passwords.
std::string Digest(std::string_view bytes);
/// A salted and deliberately slow hash (Argon2id), as text.
std::string HashPassword(std::string_view password);

/// Authenticated encryption (XChaCha20-Poly1305). The label is not stored, but unsealing needs the same one, which
/// ties a sealed text to its place.
class Cipher {
 public:
  static constexpr std::size_t kKeyBytes = 32;

  /// Throws std::invalid_argument unless the key has kKeyBytes bytes.
  explicit Cipher(std::string key);

  std::string Seal(std::string_view plain, std::string_view label) const;
  /// Nothing when the bytes were changed, or sealed with another key or label.
  std::optional<std::string> Unseal(std::string_view sealed, std::string_view label) const;

 private:
  std::string key_;
};

}  // namespace tormalune
