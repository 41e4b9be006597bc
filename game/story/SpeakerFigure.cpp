/*
 * Hides a figure's sprites while a portrait of the same speaker is active, and shows them again
 * afterwards. Start checks the speaker name and finds the portraits; LateUpdate then compares
 * PortraitShown with hidden_ and calls Hide only on a change.
 */
#include "game/story/SpeakerFigure.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace vn {

namespace {

// The underscore must follow directly: "dog" fits dog_talk, but "scissor" doesn't fit
// scissors_talk. "coin" fits both coin_01_talk and coin_02_talk.
bool IsExpressionOf(SelectCharacter character, const std::string& speaker) {
    const std::string_view name = MemberName(character);
    return name.size() > speaker.size() && name.substr(0, speaker.size()) == speaker &&
           name[speaker.size()] == '_';
}

}  // namespace

void SpeakerFigure::Start() {
    bool known = false;
    for (const auto& n : Names(SelectCharacter{})) known = known || IsExpressionOf(n.value, speaker);
    if (!known) {
        Log::Error("SpeakerFigure: " + Owner()->Path() + ": no speaker \"" + speaker +
                   "\" among the expressions; the figure never gives way to a portrait");
        // portraits_ stays empty, so PortraitShown keeps returning false.
        return;
    }
    if (SceneManager* scenes = SceneManager::Current())
        portraits_ = scenes->FindObjectOfType<UI_Character>(true);
    if (!portraits_)
        Log::Warn("SpeakerFigure: " + Owner()->Path() + ": the scene has no portraits; the figure stays");
}

bool SpeakerFigure::PortraitShown() const {
    const UI_Character* portraits = portraits_.Get();
    if (!portraits) return false;
    for (const UI_Character::Character& entry : portraits->setting) {
        if (!IsExpressionOf(entry.tag, speaker)) continue;
        const Sprite* portrait = entry.sprite2d.Get();
        if (portrait && portrait->Owner()->ActiveInHierarchy()) return true;
    }
    return false;
}

void SpeakerFigure::LateUpdate() {
    const bool shown = PortraitShown();
    if (shown != hidden_) Hide(shown);
}

void SpeakerFigure::Hide(bool hide) {
    hidden_ = hide;
    if (hide) {
        for (Sprite* picture : Owner()->GetComponentsInChildren<Sprite>(true)) {
            // Sprites already disabled are not recorded, so showing the figure again doesn't
            // switch on pictures that were off before.
            if (!picture->Enabled()) continue;
            picture->SetEnabled(false);
            put_away_.emplace_back(picture);
        }
        return;
    }
    for (const Ref<Sprite>& picture : put_away_)
        if (Sprite* p = picture.Get()) p->SetEnabled(true);
    // Emptied so that the next hide starts a fresh list.
    put_away_.clear();
}

}  // namespace vn
