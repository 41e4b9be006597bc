/*
 * Holds what the pointer, touches, keys and keyboard text look like during one frame. BeginFrame
 * clears what belonged to the last frame, then the event methods update the state. Down and up
 * flags stay set until the next BeginFrame, so a press and release inside one frame both show,
 * while held flags and positions carry over.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cassert>

namespace vn {

namespace {
Input* g_current = nullptr;

bool Over(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}
}  // namespace

Input::Input() {
    if (!g_current) g_current = this;
}

Input::~Input() {
    if (g_current == this) g_current = nullptr;
}

Input* Input::Current() {
    return g_current;
}
void Input::SetCurrent(Input* input) {
    g_current = input;
}

Touch Input::GetTouch(int index) const {
    assert(index >= 0 && index < TouchCount());
    // Where asserts are compiled out, a bad index yields a default Touch instead of reading past
    // the list.
    if (index < 0 || index >= TouchCount()) return {};
    return touches_[std::size_t(index)];
}

void Input::BeginFrame() {
    pointer_down_ = pointer_up_ = pointer_canceled_ = false;
    keys_down_.fill(false);
    keys_up_.fill(false);
    typed_text_.clear();
    // Finished touches go before the loop below, which would overwrite the phase that marks them.
    std::erase_if(touches_, [](const Touch& t) { return Over(t.phase); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = {};
    }
}

void Input::PointerDown(Vec2 position) {
    pointer_position_ = position;
    pointer_present_ = true;
    pointer_down_ = true;
    pointer_canceled_ = false;
    pointer_held_ = true;
}

void Input::PointerMove(Vec2 position) {
    pointer_position_ = position;
    pointer_present_ = true;
}

void Input::PointerUp(Vec2 position) {
    pointer_position_ = position;
    pointer_present_ = true;
    // A press that began outside the window has nothing to release here.
    if (!pointer_held_) return;
    pointer_held_ = false;
    pointer_up_ = true;
}

void Input::PointerLeave() {
    pointer_present_ = false;
}

void Input::PointerCancel() {
    if (!pointer_held_) return;
    pointer_held_ = false;
    // A cancel also counts as a release, so code waiting for the pointer to come up still sees it.
    pointer_up_ = true;
    pointer_canceled_ = true;
}

Touch* Input::FindLive(int id) {
    // A finished touch stays listed until the next BeginFrame, so late events for its id must skip
    // it.
    for (Touch& t : touches_)
        if (t.id == id && !Over(t.phase)) return &t;
    return nullptr;
}

void Input::TouchDown(int id, Vec2 position) {
    // The same finger again this frame (a quick second tap): the new touch replaces the old one.
    std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
    touches_.push_back({id, position, {}, TouchPhase::Began});
}

void Input::TouchMove(int id, Vec2 position) {
    Touch* t = FindLive(id);
    if (!t) return;
    // Several moves in one frame add up: from x 10 to 14 and then 20 gives 4 + 6 = 10.
    t->delta = t->delta + (position - t->position);
    t->position = position;
    // A touch that lands and moves in the same frame stays Began, or its start would never be
    // seen.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::TouchUp(int id, Vec2 position) {
    Touch* t = FindLive(id);
    if (!t) return;
    t->delta = t->delta + (position - t->position);
    t->position = position;
    t->phase = TouchPhase::Ended;
}

void Input::TouchCancel(int id) {
    if (Touch* t = FindLive(id)) t->phase = TouchPhase::Canceled;
}

void Input::KeyDown(Key key) {
    // Repeats while the key is held are ignored, so one press raises the down flag once.
    if (keys_held_[Index(key)]) return;
    keys_held_[Index(key)] = true;
    keys_down_[Index(key)] = true;
}

void Input::KeyUp(Key key) {
    if (!keys_held_[Index(key)]) return;
    keys_held_[Index(key)] = false;
    keys_up_[Index(key)] = true;
}

}  // namespace vn
