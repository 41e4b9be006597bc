#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vn {

class GameManager;

// Every button of the toolbar and the panels lands here: the button's sound, a limiter that swallows
// a second press in the same or the next frame, then the controller's operation.
class BtnManager : public Component {
  public:
    static constexpr float kLimiterSeconds = 0.01f;

    Ref<GameManager> game;
    bool top_limiter = false;     // toolbar top bar and item boxes
    bool bottom_limiter = false;  // move, tap, back and close buttons
    bool system_limiter = false;  // panel buttons
    bool item_limiter = false;    // item boxes while a pickup's close-up is open
    bool clear_limiter = false;   // the clear button's sound has played

    void BtnMoveLeft();
    void BtnMoveRight();
    void BtnMoveCenter();
    void BtnTap();
    void BtnBack();
    void BtnClose();
    void BtnClear();
    void BtnItemSelect(GameObject* box);
    void BtnMenuShow();
    void BtnMenuClose();
    void BtnTitle();
    void BtnSelect();
    void BtnNext();
    void BtnRetry();
    void BtnContinueYes();
    void BtnContinueNo();
    void BtnHintMenuShow();
    void BtnHintMenuClose();
    void BtnHint();
    void BtnHint2();
    void BtnAnswer();
    void BtnHintYes();
    void BtnHintNo();
    void BtnBackLogShow();
    void BtnBackLogClose();

    // Sets the four press limiters at once; while they are held this way, no limiter task lets go.
    void AllBtnLimiter(bool state);
    Task TopButtonLimiter(float seconds);
    Task BottomButtonLimiter(float seconds);
    Task SystemButtonLimiter(float seconds);

  private:
    Task Hold(bool& limiter, float seconds);
    void Move(const char* where);
    void HintTab(int tab);
    void LeaveTo(const char* scene, float fade_seconds, const char* sound);
    GameManager* Game() const;

    bool all_held_ = false;
};

}  // namespace vn
