#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace vn {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    Vec2 position;  // logical pixels, origin bottom-left
    Vec2 delta;     // moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// The keys the game reads. Escape is also the phone's back key; S stands in for a shake on a desktop.
// Backspace edits a focused text field.
enum class Key { Space, Escape, Return, S, Backspace };
inline constexpr int kKeyCount = 5;

// What the player does, as the code of one frame sees it. Sources (the SDL event pump, the headless
// player) inject events between two BeginFrame calls; that frame's code then reads them.
class Input {
  public:
    Input();  // becomes current when none is
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input* Current();
    static void SetCurrent(Input* input);

    // The primary pointer: the mouse, or the first finger.
    bool GetPointerDown() const { return pointer_down_; }  // went down this frame
    bool GetPointer() const { return pointer_held_; }
    bool GetPointerUp() const { return pointer_up_; }  // released (or cancelled) this frame
    // The release was a cancel (focus lost mid-press): not a click.
    bool PointerCanceled() const { return pointer_canceled_; }
    Vec2 PointerPosition() const { return pointer_position_; }
    // Whether the pointer is over the screen at all (false before the first event and after it left).
    bool PointerPresent() const { return pointer_present_; }

    int TouchCount() const { return int(touches_.size()); }
    Touch GetTouch(int index) const;  // in the order the fingers went down

    Vec3 Acceleration() const { return acceleration_; }  // in g; (0, 0, 0) on a desktop

    bool GetKey(Key key) const { return keys_held_[Index(key)]; }
    bool GetKeyDown(Key key) const { return keys_down_[Index(key)]; }
    bool GetKeyUp(Key key) const { return keys_up_[Index(key)]; }
    bool GetBackDown() const { return GetKeyDown(Key::Escape); }
    // The text typed this frame (UTF-8), as the keyboard or the input method composed it.
    const std::string& TypedText() const { return typed_text_; }

    // Starts a frame: Began and Moved touches become Stationary, Ended and Canceled ones go, and the
    // went-down/released flags clear.
    void BeginFrame();
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    void PointerLeave();
    void PointerCancel();
    void TouchDown(int id, Vec2 position);
    void TouchMove(int id, Vec2 position);
    void TouchUp(int id, Vec2 position);
    void TouchCancel(int id);
    void SetAcceleration(Vec3 acceleration) { acceleration_ = acceleration; }
    void KeyDown(Key key);
    void KeyUp(Key key);
    void TypeText(const std::string& text) { typed_text_ += text; }

  private:
    static int Index(Key key) { return static_cast<int>(key); }
    Touch* FindLive(int id);

    bool pointer_down_ = false;
    bool pointer_held_ = false;
    bool pointer_up_ = false;
    bool pointer_canceled_ = false;
    bool pointer_present_ = false;
    Vec2 pointer_position_;
    std::vector<Touch> touches_;
    std::string typed_text_;
    Vec3 acceleration_;
    std::array<bool, kKeyCount> keys_held_{};
    std::array<bool, kKeyCount> keys_down_{};
    std::array<bool, kKeyCount> keys_up_{};
};

}  // namespace vn
