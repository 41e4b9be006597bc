/*
 * Loads the ad page into a web view and reveals the panel's content only after the page reports
 * success. Start hides the content, sets the view up and begins the load; the view's callbacks
 * lead to Finished or Failed, and both set is_load_Complete, which JishaAds polls. Update runs its
 * own count towards enabling the close button.
 */
#include "game/ads/JishaAdsView.h"

#include <filesystem>

#include "game/app/MainController.h"
#include "game/telemetry/MakerServer.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/net/Url.h"
#include "platform/services/WebView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"

namespace vn {

std::string JishaAdsView::AdUrl() {
    return MakerServer::Origin() + "/app/orvads.php?appid=" + UrlEncode(MainController::BUNDLE()) +
           "&version=" + MainController::VERSION + "&os=" + "Android";
}

void JishaAdsView::Start() {
    is_load_Complete = false;
    Log::Info("JishaAdsViewロード");
    content->SetActive(false);
    WebView* view = webobject->GetComponent<WebView>();
    if (!view) view = webobject->AddComponent<WebView>();
    // A WebView is itself a Widget, so this lookup can return the view; size, pivot and depth are
    // copied only from a separate one.
    if (const Widget* rect = webobject->GetComponent<Widget>(); rect && rect != view) {
        view->size = rect->size;
        view->pivot = rect->pivot;
        view->depth = rect->depth;
    }
    view->open_links_externally = true;
    if (Engine* engine = Engine::Current())
        view->image_folder = std::filesystem::path(engine->Options().data_dir) / "cache" / "webview";
    // Both handlers are in place before Load, so an early result is not missed.
    view->on_page_finished = [this](const std::string&) { Finished(); };
    view->on_page_error = [this](int code, const std::string&) { Failed(code); };
    jishaadsview = view;
    view->Load(AdUrl());
    view->Show();
}

void JishaAdsView::Update() {
    // isadtime makes this a one-time step: with TimeoutSec at 1 and frames of 0.4 s, the third
    // frame (1.2) enables the button.
    if (isadtime) return;
    addTime += static_cast<float>(Time::DeltaTime());
    if (addTime < TimeoutSec) return;
    isadtime = true;
    if (GameObject* close = Owner()->Find("bg/Button"))
        if (Button* button = close->GetComponent<Button>()) button->SetIsEnabled(true);
    Log::Info("webview　クローズボタン有効化します。");
}

void JishaAdsView::Finished() {
    Log::Info("HTMLロード正常終了");
    jishaadsview->on_page_finished = nullptr;
    is_load_Complete = true;
    // A page may still finish after GiveUp; that is recorded, but the content stays hidden.
    if (!given_up_) content->SetActive(true);
}

void JishaAdsView::Failed(int code) {
    Log::Info(std::to_string(code));
    Log::Info("インターネット接続がない" + std::to_string(code));
    is_load_Complete = true;
    // An empty frame is no ad: the panel goes.
    Owner()->SetActive(false);
}

void JishaAdsView::Show() {
    if (WebView* view = jishaadsview.Get()) view->Show();
}

void JishaAdsView::Stop() {
    if (WebView* view = jishaadsview.Get()) view->Stop();
}

void JishaAdsView::WebViewClose() {
    Stop();
    Owner()->SetActive(false);
}

void JishaAdsView::GiveUp() {
    // A page that has already loaded or failed keeps its state, so a late call does not close an
    // ad on show.
    if (is_load_Complete) return;
    given_up_ = true;
    Log::Info("JishaAdsView: the start-up stopped waiting; the page is not shown in this run");
    WebViewClose();
}

}  // namespace vn
