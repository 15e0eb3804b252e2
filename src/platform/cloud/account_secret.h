#pragma once

#include <optional>
#include <string>

namespace tormalune {

/// 64 random hexadecimal digits. Whoever knows them owns the account.
std::string NewAccountSecret();

/// The secret in the profile's "account.key", which is made if it is missing; with no profile, a new one.
/// Throws std::runtime_error when the file is there but unusable: replacing it would lose the account.
std::string LoadAccountSecret(const std::optional<std::string>& profile);

}  // namespace tormalune
