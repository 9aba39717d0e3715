/*
 * Lets environment variables replace settings, so it must run before BuildStoreServices copies
 * them.
 */
#include "shell/store/store_settings.h"

#include <cstdlib>

namespace pellmire {

namespace {

void Override(std::string& setting, const char* variable) {
  // A variable set to nothing still counts: an empty update URL switches the check off.
  if (const char* value = std::getenv(variable); value != nullptr) setting = value;
}

}  // namespace

void StoreSettings::ApplyEnvironment() {
  Override(checkUpdateUrl, "PELLMIRE_HYKB_UPDATE_URL");
  Override(hykbSignSecret, "PELLMIRE_HYKB_SIGN_SECRET");
  Override(hykbSignDecoration, "PELLMIRE_HYKB_SIGN_DECORATION");
  Override(http.caFile, "PELLMIRE_CA_FILE");
}

}  // namespace pellmire
