/*
 * Ends the consent step at once: completion is set before the store is looked up, so a missing
 * store loses only the "OPTIN" record.
 */
#include "game/telemetry/AppTracking.h"

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace vn {

void AppTracking::Check() {
    Log::Info("iOSではない");
    idfaComplete = true;
    if (SettingsStore* store = SettingsStore::Current()) store->SetInt("OPTIN", 9);
}

}  // namespace vn
