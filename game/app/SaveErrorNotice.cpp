/*
 * Builds and updates a single on-screen warning strip. Show looks for an existing notice first and
 * builds one under the persistent scene only when there is none, so repeated failures replace the
 * text instead of stacking strips. It returns null when there is no scene manager or persistent
 * scene.
 */
#include "game/app/SaveErrorNotice.h"

#include <memory>

#include "platform/core/SceneManager.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace vn {

namespace {
// Above the scene fades, so no transition hides it.
constexpr int kNoticeDepth = 20000;
constexpr float kStripHeight = 120;
}  // namespace

SaveErrorNotice* SaveErrorNotice::Show(const std::string& file) {
    SceneManager* scenes = SceneManager::Current();
    if (!scenes) return nullptr;
    SaveErrorNotice* notice = scenes->FindObjectOfType<SaveErrorNotice>();
    if (!notice) {
        Scene* scene = scenes->PersistentScene();
        if (!scene) return nullptr;
        GameObject* object = scene->AddRoot(std::make_unique<GameObject>(kObjectName));
        notice = object->AddComponent<SaveErrorNotice>();
        // Build creates message_, so it has to run before the SetText below; a notice that was
        // found went through this step when it was made.
        notice->Build();
    }
    notice->message_->SetText("進行状況を保存できません\nprogress cannot be saved: " + file);
    return notice;
}

const std::string& SaveErrorNotice::Text() const {
    return message_->text;
}

void SaveErrorNotice::Build() {
    Owner()->AddComponent<Panel>()->depth = kNoticeDepth;
    GameObject* strip = Owner()->CreateChild("Strip");
    // The strip is placed by its centre: half of 120 is 60, so it sits 60 units below the top edge
    // and touches it.
    strip->transform.SetLocalPosition({kLogicalWidth / 2.f, kLogicalHeight - kStripHeight / 2, 0});
    auto* background = strip->AddComponent<Sprite>();
    background->size = {float(kLogicalWidth), kStripHeight};
    background->color = Color::FromHex(0x7a1f1f, 0.92f);
    GameObject* text = strip->CreateChild("Message");
    message_ = text->AddComponent<Label>();
    message_->font_size = 24;
    message_->alignment = LabelAlignment::Center;
    message_->size = {float(kLogicalWidth) - 40, 0};
    message_->color = Color::FromHex(0xffffff);
    message_->depth = 1;
}

}  // namespace vn
