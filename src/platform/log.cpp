#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace tormalune {
namespace {

// Lines are rare, so each makes its own logger and the process keeps none.
void Log(spdlog::level::level_enum level, std::string_view message) {
  spdlog::logger logger("tormalune", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger.set_pattern("%T %l: %v");
  logger.log(level, spdlog::string_view_t(message.data(), message.size()));
}

}  // namespace

void LogInfo(std::string_view message) { Log(spdlog::level::info, message); }
void LogWarning(std::string_view message) { Log(spdlog::level::warn, message); }
void LogError(std::string_view message) { Log(spdlog::level::err, message); }

}  // namespace tormalune
