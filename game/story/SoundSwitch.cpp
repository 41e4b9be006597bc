#include "game/story/SoundSwitch.h"

#include "game/engine/GameSound.h"
#include "game/presentation/SoundManager.h"
#include "platform/ui/Button.h"

namespace vn {

void SoundSwitch::Awake() {
    if (auto* button = Owner()->GetComponent<Button>()) {
        const Ref<SoundSwitch> self(this);
        button->on_click.AddListener([self] {
            if (SoundSwitch* sound_switch = self.Get()) sound_switch->Toggle();
        });
    }
}

void SoundSwitch::OnEnable() {
    ShowState();
}

void SoundSwitch::Toggle() {
    SoundManager* sound = SoundManager::Instance();
    sound->SetSoundOn(!sound->SoundOn());
    // After the switch, so turning sound on is heard and turning it off is not.
    GameSound::PlaySE("btn_tap");
    ShowState();
}

void SoundSwitch::ShowState() {
    caption->SetText(SoundManager::Instance()->SoundOn() ? on_text : off_text);
}

}  // namespace vn
