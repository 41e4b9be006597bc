/*
 * Steps an alpha value once per frame and paints it on the sprite until the end is reached, then
 * fires the matching event list. InitFade resets the state; a caller then sets isFadeIn or
 * isFadeOut to pick the direction.
 */
#include "game/presentation/myFade.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace vn {

void myFade::Start() {
    picture_ = Owner()->GetComponent<Sprite>();
    if (picture_) {
        red = picture_->color.r;
        green = picture_->color.g;
        blue = picture_->color.b;
    }
    ismyFadeEnd = false;
}

void myFade::Update() {
    if (!ismyFadeEnd) {
        // Painted before the step, so each frame shows the value the previous frame reached.
        if (picture_) picture_->color = {red, green, blue, alfa};
        if (isFadeOut) {
            alfa -= speed;
            if (alfa <= 0) {
                if (!fadechain) alfa = 1;
                // Set before the listeners run, so one that calls InitFade for the next fade is
                // not overruled afterwards.
                ismyFadeEnd = true;
                onCompleteFadeOut.Invoke();
                if (isFinishDestroy)
                    if (SceneManager* scenes = SceneManager::Current()) scenes->Destroy(Owner());
            }
        } else if (isFadeIn) {
            alfa += speed;
            if (alfa >= 1) {
                if (!fadechain) alfa = 0;
                ismyFadeEnd = true;
                onCompleteFadeIn.Invoke();
            }
        }
    }
    // This timer runs apart from the fade and only logs, once until istimeoutFlg is cleared.
    if (!istimeoutFlg && addTime >= float(timeout)) {
        addTime = 0;
        istimeoutFlg = true;
        Log::Info("タイムアウト");
    }
    addTime += float(Time::DeltaTime());
}

void myFade::InitFade() {
    if (!picture_) picture_ = Owner()->GetComponent<Sprite>();
    if (picture_) picture_->color.a = 0;
    alfa = 0;
    isFadeOut = isFadeIn = ismyFadeEnd = fadechain = false;
}

}  // namespace vn
