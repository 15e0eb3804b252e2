/*
 * Builds the run's online managers and its adverts, then calls ReadyAd_Screen once, during
 * construction.
 */
#include "app/run_services.h"

#include "platform/cloud/cloud_services.h"
#include "shell/shell.h"

namespace tormalune {

RunServices::RunServices(Shell& shell, CloudServices& cloud)
    : managers(shell, cloud), adverts(shell.system, cloud.adverts) {
  adverts.ReadyAd_Screen();
}

}  // namespace tormalune
