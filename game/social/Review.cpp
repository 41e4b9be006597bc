/*
 * Opens an outside address for a menu word. Start fills the addresses and the mail subject, and
 * the Pre calls go through Pressed, which adds the button sound before ReviewAction picks the
 * address.
 */
#include "game/social/Review.h"

#include "game/app/MainController.h"
#include "game/engine/GameSound.h"
#include "game/util/Constans.h"
#include "platform/core/Log.h"
#include "platform/net/Url.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/SettingsStore.h"

namespace vn {

// Only the app name and the report phrase are encoded; "ver", the platform and the version are
// appended as they are.
std::string Review::ReportSubject() {
    // UrlEncode writes a space as "%20" already, so no "+" needs replacing.
    return UrlEncode(std::string(Constans::アプリ名) + "：不具合報告") + "ver" + Constans::OS + "_" +
           Constans::バージョン;
}

std::string Review::StorePageOfThisPlatform() {
    return MainController::ANDROID_STORE_URL();
}

void Review::Start() {
    twitter_url = MainController::TWITTER_URL();
    review_url = StorePageOfThisPlatform();
    pleno_url = MainController::ANDROID_STORE_URL();
    email = MainController::MAIL_ADDRESS();
    subject = ReportSubject();
}

void Review::Pressed(const std::string& menu) {
    GameSound::PlaySE("btn");
    ReviewAction(menu);
}

void Review::ReviewAction(const std::string& menu) {
    if (menu == "Review") {
        SettingsStore* store = SettingsStore::Current();
        // The flag is written and saved once, but the store page opens on each call, even without
        // a settings store.
        if (store && store->GetInt(kReviewFinKey) != 1) {
            store->SetInt(kReviewFinKey, 1);
            store->Save();
        }
        UrlOpener::Open(review_url);
    } else if (menu == "Report") {
        // The subject is encoded already; encoding it again would turn each "%" into "%25".
        UrlOpener::Open("mailto:" + email + "?subject=" + subject);
    } else if (menu == "Pleno") {
        UrlOpener::Open(pleno_url);
    } else if (menu == "Twitter") {
        UrlOpener::Open(twitter_url);
    } else {
        Log::Info("Review: no action for \"" + menu + "\"");
    }
}

}  // namespace vn
