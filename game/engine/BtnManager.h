#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vn {

class GameManager;
struct BtnRow;

// Every button of the toolbar and the panels lands here: the button's sound, a limiter that swallows
// a second press in the same or the next frame, then the controller's operation. The handlers are
// rows of one table (BtnManager.cpp).
class BtnManager : public Component {
  public:
    static constexpr float kLimiterSeconds = 0.01f;
    // After the action buttons give their place back to the move buttons, these ignore taps this long.
    static constexpr double kSwapGuardSeconds = 0.25;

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

    // Whether the handler's button could act now, for its look: none when no handler has that name.
    // The 0.01 s hold after a press does not count, so a button does not blink at every press.
    std::optional<bool> CanAct(const std::string& handler) const;
    // Each handler with the effect its press plays, for the content check.
    static std::vector<std::pair<std::string, std::string>> Sounds();

    // Sets the four press limiters at once; while they are held this way, no limiter task lets go.
    void AllBtnLimiter(bool state);
    Task TopButtonLimiter(float seconds);
    Task BottomButtonLimiter(float seconds);
    Task SystemButtonLimiter(float seconds);

  private:
    void Press(const BtnRow& row, GameObject* arg = nullptr);
    bool Blocked(const BtnRow& row) const;
    bool HeldLong(const BtnRow& row) const;
    bool GroupTakesTaps(const BtnRow& row) const;
    Task Hold(bool& limiter, bool& brief, float seconds);

    bool all_held_ = false;
    bool top_brief_ = false;  // the limiter is set only by the hold after a press
    bool bottom_brief_ = false;
    bool system_brief_ = false;
};

}  // namespace vn
