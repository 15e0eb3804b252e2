#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/cloud_link.h"

namespace tormalune {

/// Whether a text can be one step of a node's path: not empty, not overlong, and with no "/" or control character.
bool IsNodeName(std::string_view text);

/// JSON nodes by path ("Coupon/SPRING"), and the database's three sign-ins, which no read or write needs.
class CloudDatabase {
 public:
  explicit CloudDatabase(CloudLink& link) : link_(link) {}

  void CheckDependencies(CloudHandler<> handler);

  /// Answers with the node's JSON text, or with nothing when there is no such node.
  void Read(std::string path, CloudHandler<std::optional<std::string>> handler);
  /// Not awaited. CloudBackend says what the game may write; a ranking post is the account's of `id_token`.
  void Write(std::string id_token, std::string path, std::string json);
  /// Removes a one-time code and answers with its JSON text, in one step: nothing when another has taken it first.
  void Take(std::string path, CloudHandler<std::optional<std::string>> handler);

  void SignInWithToken(std::string id_token, CloudHandler<CloudUser> handler);
  void CreateUser(std::string email, std::string password, CloudHandler<CloudUser> handler);
  void SignInAnonymously(CloudHandler<CloudUser> handler);

 private:
  CloudLink& link_;
};

}  // namespace tormalune
