/*
 * Declares the entry points and shared state of a scene-change cover. The Trans overloads fill in
 * defaults and forward to Run, while the ones taking a Task meet in a single overload of their
 * own. StartFade is the one-way form and takes a Mode. Each static form returns a TaskHandle, so a
 * caller can hold on to the running fade.
 */
#pragma once
#include <functional>
#include <string>

#include "game/app/Singleton.h"
#include "platform/task/TaskHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace vn::MyFader {

enum class LoadingTextShow { OFF = 0, ON = 1 };

// A cover with a cut-out mask that fades one way or makes a round trip with a typed loading text.
// The static forms run on the one instance, which outlives scene loads.
class CameraFade : public Singleton<CameraFade> {
  public:
    enum class Mode { In = 0, Out = 1 };
    using Callback = std::function<void()>;

    float trans_interval = 1;
    LoadingTextShow isloadtext_show = LoadingTextShow::ON;
    std::string loading_text = "Now Loading";
    Ref<GameObject> body;
    Ref<Label> loading_label;
    Ref<Sprite> fadeimage;
    float sprite_alpha = 0;
    // The cover starts clear: sprite_alpha 0 goes with mask_range 1, and an alpha of 0.25 would go
    // with 0.75.
    bool ismaskupdate = false;
    // The cut-out's size for the cover's mask: 1 - alpha.
    float mask_range = 1;

    // Static, so they can be read without an instance and keep their values if the instance is
    // replaced.
    static inline bool IsActive = false;
    static inline bool IsFadeLock = false;
    static inline bool IsLoadingTextShow = true;

    float Alpha() const { return sprite_alpha; }
    void SetAlpha(float alpha);
    void SetCameraActive(bool on);

    static TaskHandle StartFade(Mode mode, float seconds, std::string scene = {}, Callback callback = {});

    // Forms without a wait pass -1, which stays distinct from an explicit wait of 0. A missing
    // scene is passed as an empty name.
    static TaskHandle Trans(float seconds) { return Run(seconds, {}, -1, {}); }
    static TaskHandle Trans(float seconds, std::string scene) {
        return Run(seconds, std::move(scene), -1, {});
    }
    static TaskHandle Trans(float seconds, std::string scene, Task task);
    static TaskHandle Trans(float seconds, Task task) { return Trans(seconds, {}, std::move(task)); }
    static TaskHandle Trans(float seconds, float wait) { return Run(seconds, {}, wait, {}); }
    static TaskHandle Trans(float seconds, Callback callback) {
        return Run(seconds, {}, -1, std::move(callback));
    }
    static TaskHandle Trans(float seconds, Callback callback, float wait) {
        return Run(seconds, {}, wait, std::move(callback));
    }
    // Takes the same values as the overload above in the other order, and both reach Run
    // identically.
    static TaskHandle Trans(float seconds, float wait, Callback callback) {
        return Run(seconds, {}, wait, std::move(callback));
    }
    static TaskHandle Trans(float seconds, std::string scene, float wait) {
        return Run(seconds, std::move(scene), wait, {});
    }
    static TaskHandle Trans(float seconds, std::string scene, float wait, Callback callback) {
        return Run(seconds, std::move(scene), wait, std::move(callback));
    }

    void Awake() override;
    void Update() override;

  private:
    static TaskHandle Run(float seconds, std::string scene, float wait, Callback callback);
    // Strings and callbacks are taken by value because a coroutine's frame keeps its own
    // parameters across suspensions, while a reference could dangle.
    Task StartFadeTask(Mode mode, float seconds, std::string scene, Callback callback);
    Task TransTask(float seconds, std::string scene, float wait, Callback callback);
    Task TransWithTask(float seconds, std::string scene, Task task);
    Task CoverTo(float seconds);
    Task Uncover(float seconds);
    void ShowLoadingText();
    void HideLoadingText();
    Task LoadingTextTask();
    void LoadIfNamed(const std::string& scene);

    TaskHandle loading_text_;
    bool text_shown_ = false;
};

}  // namespace vn::MyFader
