/*
 * Runs the start-up as a chain of polling tasks beside a timer. In the server-check scene AppCheck
 * waits for tracking consent, then starts check, which waits for the server's answer, and
 * DestroyInitBg, which waits to fade the overlay. The tasks talk through flags: isAppInit_complete
 * means the server was given up on, isWebviewComplete that the in-house page no longer holds the
 * overlay, and isadtime that its time is over. Both outcomes of check end in AdsInit, which makes
 * the banner and video front ends once the SDK reports back.
 */
#include "game/ads/AdManager.h"

#include "game/ads/AdBanner.h"
#include "game/ads/AdDebug.h"
#include "game/ads/AdException.h"
#include "game/ads/AdExtensions.h"
#include "game/ads/AdSdk.h"
#include "game/ads/JishaAds.h"
#include "game/ads/VideoAds.h"
#include "game/app/MainController.h"
#include "game/presentation/myFadeSprite.h"
#include "game/telemetry/AppInit.h"
#include "game/telemetry/AppTracking.h"
#include "game/telemetry/MyAttribution.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Time.h"
#include "platform/store/SettingsStore.h"
#include "platform/task/TaskWait.h"

namespace vn {

// A manager whose object is gone or already marked destroyed counts as none.
AdManager* AdManager::Existing() {
    AdManager* known = instance.Get();
    return known && known->Owner() && !known->Owner()->IsDestroyed() ? known : nullptr;
}

void AdManager::Awake() {
    if (!CheckInstance()) return;
    // The server-check scene carries the manager; anywhere else (a stage entered directly) there is no
    // start-up to run.
    const Scene* scene = Owner()->GetScene();
    if (scene && scene->Name() == "ServerCheck")
        SetUp();
    else
        AdsInit();
}

void AdManager::SetUp() {
    SceneManager& scenes = *SceneManager::Current();
    GameObject* ui = Owner()->GetScene()->Find("UI");
    AppInitBgObj = scenes.InstantiatePrefab("AppInitBg", ui);
    AppInitBgObj->transform.SetLocalPosition({0, 0, 0});
    Log::Info("AppInitBg を貼り付け");
    scenes.DontDestroyOnLoad(Owner());
    // Must be set before AppCheck starts, because that task reads it first.
    apptracking = Owner()->AddComponent<AppTracking>();
    StartTask(AppCheck(), "AdManager.AppCheck");
}

void AdManager::Update() {
    if (isadtime) return;
    // Time counts from the manager's first update, not from the opening of the page, so a slow
    // consent or server answer uses up the same TimeoutSec. isadtime makes the cut-off happen
    // once.
    addTime += float(Time::DeltaTime());
    if (addTime < TimeoutSec) return;
    isadtime = true;
    Log::Info("タイムアウト Webview チェック終了");
    // This alone does not remove the overlay: DestroyInitBg still needs the server's answer, or
    // check giving up.
    isWebviewComplete = true;
    // Webcheck ends by itself only when a page has loaded, so without this it would go on polling.
    webcheck_.Stop();
    // The overlay goes now; a page that comes later would pop up over the title.
    if (JishaAds* ads = jishaads.Get(); ads && !ads->is_Check_load) ads->StartupGaveUp();
}

Task AdManager::AppCheck() {
    while (!apptracking->idfaComplete) {
        Log::Info("AppTracking Complete === false");
        co_await WaitSeconds(1);
    }
    Log::Info("AppTracking Complete === true");
    // With AppInit already present its answer is already being waited for, so no second check is
    // started.
    if (!Owner()->GetComponent<AppInit>()) {
        Owner()->AddComponent<AppInit>();
        StartTask(check(), "AdManager.check");
    }
    StartTask(DestroyInitBg(AppInitBgObj), "AdManager.DestroyInitBg");
}

Task AdManager::check() {
    AppInit& init = *Owner()->GetComponent<AppInit>();
    for (;;) {
        if (init.isComplete) {
            Log::Info("******サーバーへの接続SUCESS******");
            // Comes after isComplete because the in-house ad and attribution switches are read
            // from AppInit.
            GetJishaWebview();
            GetAttribution();
            AdsInit();
            co_return;
        }
        co_await WaitSeconds(1);
        Log::Info("サーバーからのレスポンス待機中");
        // The test comes before the increment: with maxcnt 2 the counter reads 0, 1, 2 and then 3,
        // so the wait ends after the fourth one-second pause.
        if (retrycnt > maxcnt) {
            Log::Info("******サーバーへの接続不可******");
            Log::Info("リトライが2回超えたから通信停止 広告作成");
            // Releases the overlay without isWebviewComplete, since no page is opened on this
            // path. The limits are then stored from MainController's own values.
            isAppInit_complete = true;
            if (SettingsStore* store = SettingsStore::Current()) {
                store->SetFloat("PAUSE_LIMIT_SECOUND", MainController::PAUSELIMITSECOUND);
                store->SetFloat("MENU_LIMIT_SECOUND", MainController::MENULIMITSECOUND);
                store->SetInt("MENU_LIMIT_COUNT", MainController::MENULIMITCOUNT);
            }
            AdsInit();
            co_return;
        }
        ++retrycnt;
    }
}

Task AdManager::DestroyInitBg(Ref<GameObject> overlay) {
    for (;;) {
        AppInit* init = Owner()->GetComponent<AppInit>();
        // Either the server was given up on, or it answered and the page is loaded, not wanted or
        // out of time.
        if (isAppInit_complete || (init && init->isComplete && isWebviewComplete)) break;
        co_await WaitSeconds(1);
    }
    Log::Info("削除開始");
    // The overlay may have gone during the wait; then there is nothing to fade.
    if (GameObject* bg = overlay.Get()) {
        myFadeSprite* fade = bg->AddComponent<myFadeSprite>();
        fade->speed = 0.03f;
        fade->isFadeOut = true;
        fade->isFinishDestroy = true;
    }
}

void AdManager::GetJishaWebview() {
    AppInit* init = Owner()->GetComponent<AppInit>();
    if (!init || !init->is_jisha_webview) {
        Log::Info("自社広告表示しません");
        // With no page to wait for, the flag is set at once so the overlay need not stay until the
        // timeout.
        isWebviewComplete = true;
    } else if (MainController::APPLY_CHECK) {
        Log::Info("自社表示しません **訳あり APPLY_CHECK");
        isWebviewComplete = true;
    } else {
        Log::Info("自社広告表示します");
        // Update has already set isWebviewComplete by now, so this branch leaves it alone.
        if (isadtime) {
            // The overlay is already going: a page now would only pop up over the title.
            Log::Info("AdManager: the in-house ad's time is over; it is not opened");
            return;
        }
        jishaads = JishaAds::Instance();
        webcheck_ = StartTask(Webcheck(), "AdManager.Webcheck");
    }
}

Task AdManager::Webcheck() {
    for (;;) {
        if (JishaAds* ads = jishaads.Get(); ads && ads->is_Check_load) {
            Log::Info("Webcheck = ロード完了");
            isWebviewComplete = true;
            co_return;
        }
        Log::Info("Webcheck 未完了");
        co_await WaitSeconds(0.1);
    }
}

void AdManager::GetAttribution() {
    AppInit* init = Owner()->GetComponent<AppInit>();
    if (!init || !init->isAttribution) {
        Log::Info("アトリビューションを開始しません");
        return;
    }
    Log::Info("アトリビューションを開始します");
    myattribution = MyAttribution::Instance();
}

void AdManager::AdsInit() {
    // An SDK that throws must not take the start-up with it: the game goes on without ads.
    try {
        // ExceptionCheck turns whatever is thrown inside into an AdException, so the one catch
        // below is enough.
        AdExtension::AdExtensions::ExceptionCheck([this] {
            AdNetwork& network = AdSdk::Network();
            network.SetSdkKey(AdSdk::SdkKey());
            // The SDK calls back on its own thread; the front ends are made on the main one.
            network.Initialize([self = Ref<AdManager>(this)] {
                MainThreadQueue::Instance().Post([self] {
                    AdManager* manager = self.Get();
                    // The manager may have been destroyed between the SDK's callback and this
                    // queued job, which is why a Ref is captured and not this.
                    if (!manager) return;
                    Log::Info("AdManager: SDK initialised");
                    manager->adbanner = AdBanner::Instance();
                    manager->videoads = VideoAds::Instance();
                });
            });
        });
    } catch (const AdExtension::AdException& error) {
        AdDebug::LogException(error.what());
        Log::Warn("AdManager: the SDK could not be initialised; no ads this run");
    }
}

}  // namespace vn
