/*
 * Places the toolbar's two bars by offsets from the screen's edges and sets the location text.
 * Init lays the bars out, then readies their fades, and leaves the rest to ToolbarView::Init.
 */
#include "game/story/UI_Toolbar.h"

#include <cmath>

#include "game/engine/GameEngine.h"
#include "game/presentation/UI_Fade.h"
#include "game/story/EdgeAnchor.h"
#include "platform/core/Log.h"
#include "platform/ui/SafeArea.h"

namespace vn {

namespace {

constexpr float kBarHeight = 256;
constexpr float kBannerRoom = 140;

void PlaceBar(const Ref<GameObject>& bar, float relative, float bottom, float top) {
    GameObject* o = bar.Get();
    Widget* widget = o->GetComponent<Widget>();
    if (!widget) {
        Log::Warn("UI_Toolbar: " + o->Path() + " has no widget to lay out");
        return;
    }
    EdgeAnchor::Vertical(*widget, relative, bottom, top);
}

void InitFade(const Ref<GameObject>& bar) {
    if (auto* fade = bar->GetComponent<UI_Fade>()) fade->Init();
}

}  // namespace

void UI_Toolbar::Layout() {
    // Stage number -1 stands for a scene that is not a stage.
    if (GameEngine::stage_num() == -1) {
        PlaceBar(top, 1, -kBarHeight, 0);
        PlaceBar(bottom, 0, 0, kBarHeight);
        return;
    }
    const float inset = use_safeArea ? std::floor(SafeArea::Get().y) : 0;
    // With an inset of 40 the top bar spans -296 to -40; the bottom bar spans 140 to 396.
    PlaceBar(top, 1, -inset - kBarHeight, -inset);
    PlaceBar(bottom, 0, kBannerRoom, kBannerRoom + kBarHeight);
}

void UI_Toolbar::Init() {
    Layout();
    InitFade(top);
    InitFade(bottom);
    ToolbarView::Init();
}

void UI_Toolbar::ChangeLocationLabel(const std::string& text) {
    location_label->SetText(text);
}

}  // namespace vn
