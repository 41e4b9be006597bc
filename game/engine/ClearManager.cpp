/*
 * Writes a stage clear to the settings in one plain call and posts the log record as a separate
 * task. Both read the stage number from GameEngine's static value, so they must run before another
 * scene's controller sets a new one.
 */
#include "game/engine/ClearManager.h"

#include "game/engine/GameEngine.h"
#include "game/telemetry/DataTransmission.h"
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
    // StageClear starts this task just before it saves; the wait of a frame lets that save go
    // first.
    co_await NextFrame();
    // The saved clear never depends on the log: StageSave has run by the time it is sent.
    std::vector<PostData> record;
    record.emplace_back("clearstage", std::int32_t(GameEngine::stage_num()));
    co_await DataTransmission::LogToServer(std::move(record));
    co_await NextFrame();
}

}  // namespace vn
