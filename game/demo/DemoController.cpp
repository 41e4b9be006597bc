/*
 * Answers a tap on the star with a short timed sequence of pulse, wait and text. Only one sequence
 * runs at a time, and unset label or tween references are skipped.
 */
#include "game/demo/DemoController.h"

#include "platform/core/Log.h"

namespace vn {

void DemoController::OnStarTapped() {
    ++taps_;
    sequence_.Stop();  // a new tap starts the sequence over rather than queueing another
    sequence_ = StartTask(StarSequence(taps_), "DemoController.StarSequence");
}

Task DemoController::StarSequence(int tap) {
    Log::Info("demo: star tapped " + std::to_string(tap));
    if (message) message->SetText("…");
    if (star_pulse) {
        // A stopped run may have left the pulse part-way, so it goes back to the start first.
        star_pulse->ResetToBeginning();
        star_pulse->PlayForward();
    }
    co_await WaitSeconds(reply_delay);
    if (star_pulse) star_pulse->PlayReverse();
    if (message) message->SetText("ようこそ、[ffd75e]ヴァルネロ駅[-]へ。\n最終列車を待ちましょう。");
    if (counter) counter->SetText("タップ " + std::to_string(tap) + " 回");
}

}  // namespace vn
