/*
 * Builds both managers on the shell's own scene and system, then connects the finished object to
 * the shell.
 */
#include "online/online_managers.h"

#include "platform/cloud/cloud_services.h"
#include "shell/shell.h"

namespace tormalune {

OnlineManagers::OnlineManagers(Shell& shell, CloudServices& cloud)
    : game_service(shell.system.scene(), shell.system, cloud.games),
      server(shell.system.scene(), shell.system, game_service, cloud.database) {
  shell.Connect(*this);
}

}  // namespace tormalune
