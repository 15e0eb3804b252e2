/*
 * Wraps libsodium's random bytes, hashes and authenticated encryption in strings. Seal lays a text
 * out as nonce, ciphertext and tag, and Unseal takes that apart, so only the key and the label
 * must come from elsewhere.
 */
#include "platform/storage/cipher.h"

#include <sodium.h>

#include <stdexcept>

namespace tormalune {
namespace {

constexpr std::size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// Ties the header's number to the library's, so a mismatch stops the build.
static_assert(Cipher::kKeyBytes == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

// Repeated calls are harmless, as sodium_init then returns 1. Seal and Unseal rely on the
// constructor's call.
void StartSodium() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string SecureRandomBytes(std::size_t count) {
  StartSodium();
  std::string bytes(count, '\0');
  randombytes_buf(bytes.data(), count);
  return bytes;
}

std::string Digest(std::string_view bytes) {
  StartSodium();
  std::string digest(Cipher::kKeyBytes, '\0');
  crypto_generichash(WritableBytesOf(digest), digest.size(), BytesOf(bytes), bytes.size(), nullptr, 0);
  return digest;
}

std::string HashPassword(std::string_view password) {
  StartSodium();
  // Receives zero-terminated text that includes the salt and the limits, so checking a password
  // later needs nothing else.
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("there is not enough memory to hash a password");
  }
  return hash;
}

Cipher::Cipher(std::string key) : key_(std::move(key)) {
  // The library takes a bare pointer and would read kKeyBytes bytes however short the key was.
  if (key_.size() != kKeyBytes) throw std::invalid_argument("the key has the wrong length");
  StartSodium();
}

std::string Cipher::Seal(std::string_view plain, std::string_view label) const {
  // Each call needs a fresh nonce, since repeating one under the same key would break the
  // encryption.
  std::string sealed = SecureRandomBytes(kNonceBytes);
  // The nonce stays in front. With 24 bytes of nonce and 16 of tag, a text of 5 bytes seals to 45.
  sealed.resize(kNonceBytes + plain.size() + kTagBytes);
  crypto_aead_xchacha20poly1305_ietf_encrypt(WritableBytesOf(sealed) + kNonceBytes, nullptr, BytesOf(plain),
                                             plain.size(), BytesOf(label), label.size(), nullptr, BytesOf(sealed),
                                             BytesOf(key_));
  return sealed;
}

std::optional<std::string> Cipher::Unseal(std::string_view sealed, std::string_view label) const {
  // A shorter text would make the unsigned subtraction below wrap around. Exactly 40 bytes can
  // still be a sealed empty text.
  if (sealed.size() < kNonceBytes + kTagBytes) return std::nullopt;
  const std::string_view body = sealed.substr(kNonceBytes);
  std::string plain(body.size() - kTagBytes, '\0');
  // Checks the tag over both body and label, and fails if either differs.
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(WritableBytesOf(plain), nullptr, nullptr, BytesOf(body), body.size(),
                                                 BytesOf(label), label.size(), BytesOf(sealed), BytesOf(key_)) != 0) {
    return std::nullopt;
  }
  return plain;
}

}  // namespace tormalune
