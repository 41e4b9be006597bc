#include "game/story/TalkSkip.h"

#include "game/engine/BtnManager.h"
#include "game/engine/GameManager.h"
#include "game/engine/GameSound.h"
#include "game/engine/StoryText.h"
#include "game/engine/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"

namespace vn {

namespace {

// No authored talk comes near this; a stage that keeps restarting texts from its tap handler stops
// the skip here instead of holding the frame.
constexpr int kMostTaps = 2000;

}  // namespace

void TalkSkip::Awake() {
    if (auto* button = Owner()->GetComponent<Button>()) {
        const Ref<TalkSkip> self(this);
        button->on_click.AddListener([self] {
            if (TalkSkip* skip = self.Get()) skip->Skip();
        });
    }
}

GameManager* TalkSkip::Game() {
    SceneManager* scenes = SceneManager::Current();
    GameManager* game = scenes ? scenes->FindObjectOfType<GameManager>() : nullptr;
    if (!game) Log::Error("TalkSkip: " + Owner()->Path() + ": no game controller in the scenes to skip for");
    return game;
}

void TalkSkip::Skip() {
    GameManager* game = Game();
    if (!game) return;
    // Refused when the tap button would be: taps held by a sequence hold the skip too.
    if (game->btn->bottom_limiter) return;
    StoryText* text = game->ui->text.Get();
    if (!text) return;
    GameSound::PlaySE("btn_tap");
    // The tap button's two steps, line after line: finish the line, or start the next one.
    for (int taps = 0; taps < kMostTaps; ++taps) {
        if (text->now_event.empty()) return;
        if (text->text_completed && text->IsRunEnd(text->now_event, game->text_pointer + 1)) return;
        game->TextChange();
        game->TapBtnAction();
        if (!(text = game->ui->text.Get())) return;
    }
    Log::Warn("TalkSkip: the talk \"" + text->now_event + "\" did not end within " +
              std::to_string(kMostTaps) + " taps; skipping stops there");
}

}  // namespace vn
