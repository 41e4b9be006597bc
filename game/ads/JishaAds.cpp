/*
 * Places the in-house ad prefab under the UI root and raises is_Check_load for whoever waits on
 * it. The early exits from Start raise the flag as well, so nobody waits for a panel that was not
 * made. With a panel, the check task polls the view until its page has loaded or failed, or the
 * view is gone.
 */
#include "game/ads/JishaAds.h"

#include "game/ads/JishaAdsView.h"
#include "game/telemetry/NetworkReachability.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace vn {

GameObject* JishaAds::UiParent() {
    SceneManager* scenes = SceneManager::Current();
    // The first root named "UI" wins, in the order the scene manager lists its scenes.
    for (Scene* scene : scenes->LoadedScenes())
        for (GameObject* root : scene->RootObjects())
            if (root->Name() == "UI") return root;
    return nullptr;
}

void JishaAds::Start() {
    Log::Info("JishaAdsJishaAdsJishaAds");
    if (!NetworkReachability::IsReachable()) {
        is_Check_load = true;
        return;
    }
    Log::Info("自社広告を出す");
    GameObject* parent = UiParent();
    if (!parent) {
        Log::Warn("JishaAds: no \"UI\" object to place the in-house ad on; none is shown");
        is_Check_load = true;
        return;
    }
    GameObject* panel = SceneManager::Current()->InstantiatePrefab("JishaAdsView", parent);
    Log::Info("JishaAdsViewObj == JishaAdsView");
    if (!panel || !panel->GetComponent<JishaAdsView>()) {
        Log::Warn("JishaAds: the prefab \"JishaAdsView\" has no JishaAdsView; none is shown");
        is_Check_load = true;
        return;
    }
    panel->transform.SetLocalPosition({kPanelX, 0, 0});
    Log::Info("seisei");
    jishaadsview = panel->GetComponent<JishaAdsView>();
    // StartupGaveUp can come before the view exists; gave_up_ remembers it until here.
    if (gave_up_) jishaadsview->GiveUp();
    StartTask(check(), "JishaAds.check");
}

Task JishaAds::check() {
    while (true) {
        JishaAdsView* view = jishaadsview.Get();
        // A view that no longer resolves ends the wait too, otherwise the task would poll for
        // ever.
        if (!view || view->is_load_Complete) break;
        Log::Info("webload チェック load未完了 再度チェックします");
        co_await WaitSeconds(0.1);
    }
    Log::Info("webload チェック load完了");
    is_Check_load = true;
}

void JishaAds::StartupGaveUp() {
    gave_up_ = true;
    if (JishaAdsView* view = jishaadsview.Get()) view->GiveUp();
}

}  // namespace vn
