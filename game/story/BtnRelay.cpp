/*
 * Forwards a button's click to a BtnManager method found by name in the component registry. Awake
 * hooks the click, Press looks the method up and calls it, and Update copies the manager's answer
 * about the same handler to the button's enabled state. Both reach the manager through Manager(),
 * which searches on first need and keeps what it finds.
 */
#include "game/story/BtnRelay.h"

#include "game/engine/BtnManager.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"

namespace vn {

void BtnRelay::Awake() {
    if (auto* button = Owner()->GetComponent<Button>()) {
        button_ = button;
        // The listener captures a Ref instead of a bare this, so a click does nothing once the Ref
        // comes back empty.
        const Ref<BtnRelay> self(this);
        button->on_click.AddListener([self] {
            if (BtnRelay* relay = self.Get()) relay->Press();
        });
    }
}

void BtnRelay::Update() {
    Button* button = button_.Get();
    BtnManager* manager = button ? Manager() : nullptr;
    if (!manager) return;
    // An empty optional leaves the button as it is, and SetIsEnabled runs only when the answer
    // differs from the current state.
    if (const std::optional<bool> can = manager->CanAct(Handler()); can && *can != button->is_enabled)
        button->SetIsEnabled(*can);
}

const std::string& BtnRelay::Handler() const {
    return handler.empty() ? Owner()->Name() : handler;
}

BtnManager* BtnRelay::Manager() {
    // Only a hit is kept: while manager_ is empty each call searches again, so a manager that
    // turns up later is still found.
    if (manager_) return manager_.Get();
    // The panel's own scene first: a scene loaded beside it may have buttons of its own.
    if (Scene* scene = Owner()->GetScene())
        for (GameObject* root : scene->RootObjects())
            if (auto* found = root->GetComponentInChildren<BtnManager>(true)) return (manager_ = found).Get();
    if (SceneManager* scenes = SceneManager::Current()) manager_ = scenes->FindObjectOfType<BtnManager>(true);
    return manager_.Get();
}

void BtnRelay::Press() {
    const std::string name = Handler();
    BtnManager* manager = Manager();
    const ComponentType* type = manager ? ComponentRegistry::Instance().TypeOf(*manager) : nullptr;
    const MethodInfo* method = type ? type->FindMethod(name) : nullptr;
    if (!method) {
        if (!reported_)
            Log::Error(
                "BtnRelay: " + Owner()->Path() + ": " +
                (manager ? "BtnManager has no handler \"" + name + "\"" : "no BtnManager in the scene"));
        reported_ = true;
        return;
    }
    EventArg arg;
    if (method->arg == MethodArg::Object) arg = Ref<GameObject>(Owner());
    method->call(*manager, arg);
}

}  // namespace vn
