/*
 * Covers the screen, swaps the scene under the cover and uncovers it again. The coroutines write
 * just isFading, fadeAlpha and fadeColor, and LateUpdate copies these to the cover sprite.
 * LoadScene goes through LoadSceneTask, OnSceneLoaded and, when the stage allows it,
 * ShowInterstitial; each of its paths ends in FadeBackIn, which clears isFading. MiniLoadScene is
 * a white variant without the ad step. FadeOutImage fades a caller's sprite instead and reports
 * through CompleteFadeOutHandler.
 */
#include "game/presentation/FadeManagerOrv.h"

#include <algorithm>

#include "game/ads/AdBanner.h"
#include "game/ads/VideoAds.h"
#include "game/app/StageManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/task/EachFrameFor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TransformTween.h"

namespace vn {
namespace {

constexpr float kScreenW = 720, kScreenH = 1280;

// Empty when there is no scene manager or no active scene.
std::string ActiveSceneName() {
    SceneManager* scenes = SceneManager::Current();
    Scene* active = scenes ? scenes->ActiveScene() : nullptr;
    return active ? active->Name() : std::string();
}

// The menu is laid out from the top-left corner, as the debug overlay always was.
Vec3 FromTopLeft(float x, float y, float w, float h) {
    // Positions are centres with y growing upward. A 200 by 50 box at (10, 10) gets its centre at
    // (110, 1245).
    return {x + w / 2, kScreenH - y - h / 2, 0};
}

GameObject* MakeBox(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                    Color color, int depth) {
    GameObject* o = parent->CreateChild(name);
    o->transform.SetLocalPosition(FromTopLeft(x, y, w, h));
    auto* s = o->AddComponent<Sprite>();
    s->size = {w, h};
    s->color = color;
    s->depth = depth;
    return o;
}

GameObject* MakeLabel(GameObject* parent, const std::string& name, const std::string& text, float x,
                      float y) {
    GameObject* o = parent->CreateChild(name);
    // The pivot is left-middle, so x is the text's left edge. The 10 is half a 20-unit row: a
    // label and a button both given y 55 are centred at 1215.
    o->transform.SetLocalPosition({x, kScreenH - y - 10, 0});
    auto* l = o->AddComponent<Label>();
    l->pivot = {0, 0.5f};
    l->font_size = 14;
    l->text = text;
    l->depth = 2;
    return o;
}

}  // namespace

void FadeManagerOrv::Awake() {
    // Without this return a second instance would build another cover and menu.
    if (!CheckInstance()) return;
    if (SceneManager* scenes = SceneManager::Current()) scenes->DontDestroyOnLoad(Owner());
    BuildCover();
    // DebugMode is read here once to build the menu, so it has to be set before Awake. LateUpdate
    // can later hide and show a menu that was built.
    if (DebugMode) BuildDebugMenu();
}

void FadeManagerOrv::BuildCover() {
    GameObject* cover = Owner()->CreateChild("FadeCover");
    cover->AddComponent<Panel>()->depth = kCoverDepth;
    cover->transform.SetLocalPosition({kScreenW / 2, kScreenH / 2, 0});
    auto* sprite = cover->AddComponent<Sprite>();
    sprite->size = {kScreenW, kScreenH};
    cover_ = cover;
    cover_sprite_ = sprite;
    // Stays inactive until LateUpdate sees isFading.
    cover->SetActive(false);
}

void FadeManagerOrv::BuildDebugMenu() {
    GameObject* menu = Owner()->CreateChild("FadeDebugMenu");
    menu->AddComponent<Panel>()->depth = kCoverDepth - 1;
    const float n = float(debug_scenes.size());
    const float w = debug_scenes.empty() ? 200.f : 300.f;
    // Each scene adds a 25-unit row to the 50 units for the heading lines and margins: one scene
    // gives 75, three give 125.
    const float h = debug_scenes.empty() ? 50.f : 25.f * n + 50.f;
    MakeBox(menu, "Box", 10, 10, w, h, {0.1f, 0.1f, 0.1f, 0.8f}, 0);
    MakeLabel(menu, "Title", debug_scenes.empty() ? "Scene not found." : "Fade Manager(Debug Mode)", 20, 12);
    if (!debug_scenes.empty()) debug_current_ = MakeLabel(menu, "CurrentScene", "Current Scene : ", 20, 30);
    float y = 55;
    for (const auto& scene : debug_scenes) {
        GameObject* button = MakeBox(menu, "Load Level " + scene, 20, y, 100, 20, {0.8f, 0.8f, 0.8f, 1}, 1);
        MakeLabel(menu, "Text " + scene, "Load Level", 25, y);
        button->AddComponent<BoxCollider2D>()->size = {100, 20};
        auto* b = button->AddComponent<Button>();
        // Keeps the collider at the size set above, which matches the button's box.
        b->auto_collider = false;
        // The scene name is captured by copy because the listener outlives this loop.
        b->on_click.AddListener([this, scene] { LoadScene(scene, 1); });
        MakeLabel(menu, "Name " + scene, scene, 125, y);
        y += 25;
    }
    debug_menu_ = menu;
}

void FadeManagerOrv::LateUpdate() {
    if (cover_) {
        if (cover_->ActiveSelf() != isFading) cover_->SetActive(isFading);
        if (cover_sprite_) {
            cover_sprite_->color = fadeColor;
            // fadeColor's own alpha is the ceiling: 0.8 with a fadeAlpha of 0.5 gives 0.4. The
            // clamp keeps a fadeAlpha outside 0 to 1 from leaving that range.
            cover_sprite_->color.a = fadeColor.a * std::clamp(fadeAlpha, 0.f, 1.f);
        }
    }
    if (debug_menu_) {
        // The menu is gone during a fade, so its buttons cannot start a second load on top of it.
        const bool show = DebugMode && !isFading;
        if (debug_menu_->ActiveSelf() != show) debug_menu_->SetActive(show);
        if (debug_current_)
            if (auto* label = debug_current_->GetComponent<Label>())
                label->SetText("Current Scene : " + ActiveSceneName());
    }
}

void FadeManagerOrv::LoadScene(const std::string& scene, float seconds) {
    // Has to be read before the load starts, since afterwards the active scene is the new one.
    OldScene = ActiveSceneName();
    // Decided by the scene being left, not the one entered: leaving TitleScene gives false, so no
    // ad follows.
    isInterstitial = std::find(NoInterstitialSceneNames.begin(), NoInterstitialSceneNames.end(), OldScene) ==
                     NoInterstitialSceneNames.end();
    AdBanner::Instance()->BannerHide();
    StartTask(LoadSceneTask(scene, seconds), "FadeManagerOrv.LoadScene");
}

Task FadeManagerOrv::CoverOver(float seconds, bool uncover) {
    co_await EachFrameFor(seconds, [this, uncover](float t) { fadeAlpha = uncover ? 1 - t : t; });
    // The way out and in ends once its time is exceeded, a frame after the cover reached its end.
    co_await NextFrame();
}

Task FadeManagerOrv::LoadSceneTask(std::string scene, float seconds) {
    isFading = true;
    co_await CoverOver(seconds, false);
    SceneManager* scenes = SceneManager::Current();
    if (!scenes || !scenes->LoadScene(scene)) {
        Log::Error("FadeManagerOrv: " + scene + " could not be loaded");
        // isFading is still true here, so without this the cover would stay up over the old scene.
        co_await FadeBackIn();
        co_return;
    }
    // A scene load is applied at the end of the frame.
    co_await NextFrame();
    co_await OnSceneLoaded();
}

Task FadeManagerOrv::OnSceneLoaded() {
    NowScene = ActiveSceneName();
    SceneManager* scenes = SceneManager::Current();
    StageManager* stage = scenes ? scenes->FindObjectOfType<StageManager>() : nullptr;
    // A scene without a StageManager counts as stage 0 and so shows no ad.
    const int stageno = stage ? stage->stageno : 0;
    // Stages 5 to 8 and from 10 up qualify; 4 and 9 do not.
    if (stageno > 4 && stageno != 9 && isInterstitial) {
        co_await ShowInterstitial();
    } else {
        Log::Info("インステ動画再生しません。");
        co_await FadeBackIn();
    }
}

Task FadeManagerOrv::ShowInterstitial() {
    VideoAds& ads = *VideoAds::Instance();
    if (!ads.isAvailable_Interstitial()) {
        Log::Info("インタースティシャル動画在庫なし");
        co_await FadeBackIn();
        co_return;
    }
    // A result left from an earlier ad would end the wait below at once.
    interstitial_outcome_.reset();
    VideoAds::InterstitialShow();
    // The ad may answer after this manager is gone: it reaches it through a Ref only.
    interstitial_token_ = ads.onInterstitialHandler.Add(
        [self = Ref<FadeManagerOrv>(this)](VideoAds* sender, VideoAds::INTERSTITIAL_RESULT result) {
            FadeManagerOrv* fade = self.Get();
            if (!fade) return;
            // The handler serves one result and then removes itself, so a later ad does not call
            // it again.
            sender->onInterstitialHandler.Remove(fade->interstitial_token_);
            fade->interstitial_outcome_ = result;
        });
    // The cover stays up while the ad runs. Closing and failing both end the wait and differ just
    // in the log.
    co_await WaitUntil([this] { return interstitial_outcome_.has_value(); });
    Log::Info(*interstitial_outcome_ == VideoAds::INTERSTITIAL_RESULT::CLOSE ? "Interstitial動画再生 Close。"
                                                                             : "Interstitial動画再生できません。");
    isInterstitial = false;
    co_await FadeBackIn();
}

Task FadeManagerOrv::FadeBackIn() {
    // Always one second back, however long the way out took.
    co_await EachFrameFor(1, [this](float t) { fadeAlpha = 1 - t; });
    // From here LateUpdate hides the cover and may show the debug menu again.
    isFading = false;
}

void FadeManagerOrv::MiniLoadScene(const std::string& scene, float seconds) {
    StartTask(MiniLoadSceneTask(scene, seconds), "FadeManagerOrv.MiniLoadScene");
}

Task FadeManagerOrv::MiniLoadSceneTask(std::string scene, float seconds) {
    // White for this change; the task puts opaque black back at its end, because LoadScene uses
    // whatever colour it finds.
    fadeColor = {1, 1, 1, 1};
    isFading = true;
    co_await CoverOver(seconds, false);
    SceneManager* scenes = SceneManager::Current();
    if (scenes && scenes->LoadScene(scene)) {
        // The new scene is in place a frame later; searching sooner would look through the old
        // one.
        co_await NextFrame();
        GameObject* screen = scenes->FindObject("Screen");
        GameObject* ui = scenes->FindObject("UI");
        if (screen && ui) {
            // Parented first, because the start and end positions are local to UI. The screen
            // slides up from 1000 units below in one second, while the cover fades.
            screen->SetParent(ui);
            screen->transform.SetLocalPosition({0, -1000, 0});
            TweenPosition::Begin(screen, 1, {0, 0, 10});
        }
        Log::Info("MiniLoadScene: " + ActiveSceneName() + " Single");
    } else {
        Log::Error("FadeManagerOrv: " + scene + " could not be loaded");
    }
    // Reached after a failed load too, so the cover comes off either way.
    co_await CoverOver(seconds, true);
    isFading = false;
    fadeColor = {0, 0, 0, 1};
}

void FadeManagerOrv::FadeOutImage(Sprite* image, float seconds) {
    StartTask(FadeOutImageTask(image, seconds), "FadeManagerOrv.FadeOutImage");
}

Task FadeManagerOrv::FadeOutImageTask(Ref<Sprite> image, float seconds) {
    isFading = true;
    co_await EachFrameFor(seconds, [&image](float t) {
        // Checked on each step, since the image can be destroyed during the fade. The captured
        // reference is to the coroutine's own parameter, which lives until the task ends.
        if (image) image->color.a = 1 - t;
    });
    // Cleared before the event, so listeners see the fade as finished and may start another.
    isFading = false;
    CompleteFadeOutHandler.Invoke();
}

}  // namespace vn
