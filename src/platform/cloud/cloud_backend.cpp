#include "platform/cloud/cloud_backend.h"

#include "platform/cloud/embedded_backend.h"
#include "platform/cloud/postgres_backend.h"
#include "platform/storage/profile_files.h"

namespace tormalune {

CloudUser UserOfAccount(const std::string& account_no) { return {account_no}; }

std::unique_ptr<CloudBackend> MakeCloudBackend(const std::string& location, const std::optional<std::string>& profile) {
  // Even a mistyped connection string must not become a file's name, for it may hold a password.
  if (location.find("://") != std::string::npos || location.find('=') != std::string::npos) {
    return MakePostgresBackend(location);
  }
  if (!location.empty()) return MakeEmbeddedBackend(location);
  return MakeEmbeddedBackend(profile ? *profile + "/" + kOnlineFile : ":memory:");
}

}  // namespace tormalune
