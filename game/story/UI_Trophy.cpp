/*
 * Lights up earned trophies on the shelf and keeps them in the settings store. TrophyLoad and
 * TrophyGet share Key for the stored name and Mark for the look, so a trophy appears the same
 * whether loaded or just earned.
 */
#include "game/story/UI_Trophy.h"

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace vn {

namespace {

std::string Key(int index) {
    return "Trophy_" + std::to_string(index);
}

}  // namespace

const std::vector<StructMember<UI_Trophy::Parameter>>& Members(const UI_Trophy::Parameter*) {
    using P = UI_Trophy::Parameter;
    // Static, so the returned reference stays valid.
    static const std::vector<StructMember<P>> members{Member("title", &P::title),
                                                      Member("description", &P::description)};
    return members;
}

// Does not check the index against trophy; both callers stay within it. param may be shorter, and
// the title is then empty.
void UI_Trophy::Mark(int index) {
    GameObject* shelf = trophy[std::size_t(index)].Get();
    if (!shelf) return;
    if (GameObject* mark = shelf->Find("Trophy_Mark"))
        if (auto* sprite = mark->GetComponent<Sprite>()) sprite->color = Color{1, 1, 1, 1};
    if (GameObject* title = shelf->Find("Trophy_Title"))
        if (auto* label = title->GetComponent<Label>())
            label->SetText(index < int(param.size()) ? param[std::size_t(index)].title : std::string());
}

void UI_Trophy::TrophyLoad() {
    SettingsStore* store = SettingsStore::Current();
    if (!store) return;
    for (int i = 0; i < int(trophy.size()); ++i)
        if (store->GetString(Key(i), "non") == "get") Mark(i);
}

void UI_Trophy::TrophyGet(int index) {
    if (index < 0 || index >= int(trophy.size())) {
        Log::Warn("UI_Trophy: no trophy " + std::to_string(index));
        return;
    }
    // Marked before storing, so the trophy shows even without a store or when saving fails.
    Mark(index);
    if (SettingsStore* store = SettingsStore::Current()) {
        store->SetString(Key(index), "get");
        if (!store->Save()) Log::Error("UI_Trophy: trophy " + std::to_string(index) + " could not be saved");
    }
}

}  // namespace vn
