#include "game/telemetry/ServerCheck.h"

#include "game/telemetry/InstallCheck.h"
#include "game/telemetry/NetworkReachability.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"

namespace vn {

void ServerCheck::Start() {
    if (SettingsStore* store = SettingsStore::Current()) {
        store->SetString("servercheck", "on");
        store->SetString("title_events", "servercheck");
    }
    CheckNetwork();
}

void ServerCheck::Retry() {
    if (loading_) return;
    CheckNetwork();
}

void ServerCheck::CheckNetwork() {
    if (!NetworkReachability::IsReachable()) {
        Log::Warn("ServerCheck: no network; showing the notice");
        popup->SetActive(true);
        loading_label->SetActive(false);
        return;
    }
    popup->SetActive(false);
    loading_label->SetActive(true);
    loading_ = true;
    StartTask(Check(), "ServerCheck.Check");
}

Task ServerCheck::Check() {
    Log::Info("サーバーとの通信チェック-----終了");
    // Made once, at the first start, and kept: without it no clear is ever logged.
    InstallCheck::CookieCreate();
    Log::Info("インストールチェック-----終了");
    Log::Info("DBに登録-----終了");
    co_await NextFrame();
    popup->SetActive(false);
    // The check scene stays loaded under the title, which finds it and hides the loading text.
    if (SceneManager* scenes = SceneManager::Current()) scenes->LoadSceneAsync(movescene, LoadMode::Additive);
}

}  // namespace vn
