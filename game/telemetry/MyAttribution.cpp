/*
 * Keeps one attribution object across scene changes and connects the service when it starts.
 */
#include "game/telemetry/MyAttribution.h"

#include "game/app/BuildConfig.h"
#include "platform/core/Log.h"
#include "platform/services/attribution/AttributionService.h"

namespace vn {

void MyAttribution::Awake() {
    // When the instance check fails, this object is not made persistent.
    if (!CheckInstance()) return;
    if (SceneManager* scenes = SceneManager::Current())
        if (Owner()->Parent() == nullptr && Owner()->GetScene() != scenes->PersistentScene())
            scenes->DontDestroyOnLoad(Owner());
}

void MyAttribution::Start() {
    if (!Owner()->IsDestroyed()) setup();
}

void MyAttribution::setup() {
    // The API key is a deployment secret: a build setting, never logged.
    AttributionService::SharedInstance(BuildConfig::Current().String("ATTRIBUTION_KEY")).Connect();
    Log::Info("MyAttribution: attribution connected");
}

}  // namespace vn
