#include "game/engine/ClearManager.h"

#include "game/engine/GameEngine.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace vn {

void ClearManager::StageSave() {
    SettingsStore* store = SettingsStore::Current();
    if (!store) {
        Log::Error("ClearManager: no settings store; stage " + std::to_string(GameEngine::stage_num()) +
                   " clear not saved");
        return;
    }
    store->SetString("ClearStage" + std::to_string(GameEngine::stage_num()), "Clear");
    store->SetInt("LastStage", GameEngine::stage_num());
    if (!store->Save()) Log::Warn("ClearManager: the stage clear stays pending until the next save");
}

Task ClearManager::ServerSend() {
    co_await NextFrame();
    // The action log's transmission takes this record over once it exists; until then it is only
    // written to the log, and the saved clear never depends on it.
    Log::Info("ClearManager.ServerSend: {\"clearstage\": " + std::to_string(GameEngine::stage_num()) + "}");
    co_await NextFrame();
}

}  // namespace vn
