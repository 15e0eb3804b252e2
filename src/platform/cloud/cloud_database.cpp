/*
 * Turns each database call into a piece of work for the back end and hands it to the link, which
 * runs it on its own thread and brings the answer back to the main thread. Nothing is kept here
 * between calls, so their order is the link's queue alone.
 */
#include "platform/cloud/cloud_database.h"

#include <algorithm>
#include <stdexcept>

#include "platform/cloud/account_secret.h"
#include "platform/storage/cipher.h"

namespace tormalune {

bool IsNodeName(std::string_view text) {
  constexpr std::size_t kLongestName = 256;
  // Taking the letter as unsigned lets the bytes of UTF-8 text (128 and up) pass; as negative
  // values they would count as control characters. The length limit is in bytes too.
  const auto is_barred = [](unsigned char letter) { return letter < ' ' || letter == '/'; };
  return !text.empty() && text.size() <= kLongestName && std::ranges::none_of(text, is_barred);
}

void CloudDatabase::CheckDependencies(CloudHandler<> handler) {
  const auto check = [](CloudBackend& backend) {
    backend.CheckDependencies();
    return CloudDone{};
  };
  link_.Ask<CloudDone>(CloudRequest::CheckDependencies, check, std::move(handler));
}

void CloudDatabase::Read(std::string path, CloudHandler<std::optional<std::string>> handler) {
  // The path is moved into the work, since the caller's copy may be gone when the other thread
  // gets to it.
  const auto read = [path = std::move(path)](CloudBackend& backend) { return backend.ReadNode(path); };
  link_.Ask<std::optional<std::string>>(CloudRequest::ReadNode, read, std::move(handler));
}

void CloudDatabase::Write(std::string id_token, std::string path, std::string json) {
  const auto write = [token = std::move(id_token), path = std::move(path),
                      json = std::move(json)](CloudBackend& backend) { return backend.WriteNode(token, path, json); };
  // With an empty handler the link drops the result, so neither a refusal (false) nor a failure
  // reaches the caller.
  link_.Ask<bool>(CloudRequest::WriteNode, write, {});
}

void CloudDatabase::Take(std::string path, CloudHandler<std::optional<std::string>> handler) {
  const auto take = [path = std::move(path)](CloudBackend& backend) { return backend.TakeNode(path); };
  link_.Ask<std::optional<std::string>>(CloudRequest::RemoveNode, take, std::move(handler));
}

void CloudDatabase::SignInWithToken(std::string id_token, CloudHandler<CloudUser> handler) {
  const auto identify = [token = std::move(id_token)](CloudBackend& backend) { return backend.Identify(token); };
  link_.Ask<CloudUser>(CloudRequest::Authenticate, identify, std::move(handler));
}

void CloudDatabase::CreateUser(std::string email, std::string password, CloudHandler<CloudUser> handler) {
  const auto create = [email = std::move(email), password = std::move(password)](CloudBackend& backend) {
    // Thrown on the link's thread, where it is caught and becomes a Failed answer with this text.
    // The password is hashed there too, so the back end is given only the hash.
    if (email.empty() || password.empty()) throw std::runtime_error("an address and a password are needed");
    return backend.RegisterEmail(email, HashPassword(password));
  };
  link_.Ask<CloudUser>(CloudRequest::Authenticate, create, std::move(handler));
}

void CloudDatabase::SignInAnonymously(CloudHandler<CloudUser> handler) {
  // Each call makes a fresh secret and so a new account; the answer carries the user, not the
  // secret.
  const auto create = [](CloudBackend& backend) { return backend.Register(NewAccountSecret()); };
  link_.Ask<CloudUser>(CloudRequest::Authenticate, create, std::move(handler));
}

}  // namespace tormalune
