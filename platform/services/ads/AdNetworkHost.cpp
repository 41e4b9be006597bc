/*
 * Draws the simulated network's state with the engine's own objects. Awake builds the ad screen,
 * the banner and the rectangle once, all inactive. From then on Update advances the network's
 * clock, and LateUpdate reads what should be visible and switches the objects to match. Control
 * flows back only through the close button, which calls Close on the network and leaves hiding the
 * screen to a following LateUpdate.
 */
#include "platform/services/ads/AdNetworkHost.h"

#include <cmath>

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace vn {

namespace {

constexpr float kWidth = kLogicalWidth;
constexpr float kHeight = kLogicalHeight;
// The adaptive banner fills the width of the strip below the game's bottom bar.
constexpr Vec2 kBannerSize{720, 112};
// With a height of 112 the banner covers y from 14 to 126.
constexpr float kBannerCentreY = 70;
constexpr Vec2 kRectSize{600, 500};

const char* FormatCaption(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "Rewarded video";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::AppOpen:
            return "App open";
    }
    return "";
}

Label* AddLabel(GameObject* parent, const char* name, Vec2 position, int font_size, int depth) {
    GameObject* object = parent->CreateChild(name);
    object->transform.SetLocalPosition({position.x, position.y, 0});
    Label* label = object->AddComponent<Label>();
    label->font_size = font_size;
    label->alignment = LabelAlignment::Center;
    label->color = Color{1, 1, 1, 1};
    label->depth = depth;
    return label;
}

}  // namespace

AdNetworkHost::AdNetworkHost(AdNetworkSettings settings) : network_(std::make_unique<AdNetwork>(settings)) {}

// Passes over hosts without an owner or with a destroyed one, so the caller does not get a host
// that is on its way out.
AdNetworkHost* AdNetworkHost::Find() {
    SceneManager* scenes = SceneManager::Current();
    if (!scenes) return nullptr;
    for (AdNetworkHost* host : scenes->FindObjectsOfType<AdNetworkHost>(true))
        if (host->Owner() && !host->Owner()->IsDestroyed()) return host;
    return nullptr;
}

void AdNetworkHost::Awake() {
    screen_ = BuildScreen();
    banner_ = BuildView("AdBannerView", kBannerSize, "Ad · banner");
    banner_->transform.SetLocalPosition({kWidth / 2, kBannerCentreY, 0});
    // The rectangle gets no position here because LateUpdate places it whenever it is visible.
    rect_ = BuildView("AdRectView", kRectSize, "Ad · medium rectangle");
}

// Depths inside the panel rise from the card (1) through the texts (2) and the close button (3) to
// its sign (4), so each is drawn over what it sits on.
GameObject* AdNetworkHost::BuildScreen() {
    GameObject* screen = Owner()->CreateChild("AdScreen");
    screen->transform.SetLocalPosition({kWidth / 2, kHeight / 2, 0});
    screen->AddComponent<Panel>()->depth = kScreenDepth;
    Sprite* backdrop = screen->AddComponent<Sprite>();
    backdrop->size = {kWidth, kHeight};
    backdrop->color = Color{0.06f, 0.06f, 0.08f, 0.96f};
    // Takes every tap while the ad is up, as the SDK's own activity would.
    screen->AddComponent<BoxCollider2D>()->size = {kWidth, kHeight};

    GameObject* card = screen->CreateChild("AdCard");
    Sprite* card_sprite = card->AddComponent<Sprite>();
    card_sprite->size = {600, 420};
    card_sprite->color = Color{0.85f, 0.55f, 0.15f, 1};
    card_sprite->depth = 1;
    format_label_ = AddLabel(screen, "AdFormat", {0, 60}, 48, 2);
    countdown_label_ = AddLabel(screen, "AdCountdown", {0, -60}, 36, 2);
    AddLabel(screen, "AdNotice", {0, -300}, 26, 2)->text = "Advertisement (simulated)";

    GameObject* close = screen->CreateChild("AdClose");
    // Relative to the screen's centre: the button's centre is 70 units from the right and top
    // edges, which leaves a margin of 20 around its 100-unit square.
    close->transform.SetLocalPosition({kWidth / 2 - 70, kHeight / 2 - 70, 0});
    Sprite* close_sprite = close->AddComponent<Sprite>();
    close_sprite->size = {100, 100};
    close_sprite->color = Color{0.25f, 0.25f, 0.28f, 1};
    close_sprite->depth = 3;
    // Close clears the showing ad at once, while the hidden event waits for the next Advance.
    close->AddComponent<Button>()->on_click.AddListener([this] { network_->Close(); });
    AddLabel(close, "Label", {0, 0}, 44, 4)->text = "×";
    screen->SetActive(false);
    return screen;
}

GameObject* AdNetworkHost::BuildView(const char* name, Vec2 size, const char* caption) {
    GameObject* view = Owner()->CreateChild(name);
    view->AddComponent<Panel>()->depth = kViewDepth;
    Sprite* sprite = view->AddComponent<Sprite>();
    sprite->size = size;
    sprite->color = Color{0.93f, 0.93f, 0.9f, 1};
    AddLabel(view, "Caption", {0, 0}, 28, 1)->color = Color{0.2f, 0.2f, 0.25f, 1};
    view->Find("Caption")->GetComponent<Label>()->text = caption;
    view->SetActive(false);
    return view;
}

void AdNetworkHost::Update() {
    // Listeners of due events run on the worker during this call, and the frame waits for them.
    network_->Advance(Time::RealtimeSinceStartup());
}

void AdNetworkHost::LateUpdate() {
    const std::optional<ShowingAd> showing = network_->Showing();
    // SetActive is called only on a change, not on every frame.
    if (screen_->ActiveSelf() != showing.has_value()) screen_->SetActive(showing.has_value());
    if (showing) {
        format_label_->text = FormatCaption(showing->format);
        // Rounded up, so 4.2 seconds left reads 5 and the last part of a second still reads 1; at
        // 0 the text is empty.
        const int seconds = int(std::ceil(showing->seconds_left));
        countdown_label_->text = seconds > 0 ? std::to_string(seconds) : "";
    }
    const bool banner = network_->ViewVisible(AdViewKind::Banner);
    if (banner_->ActiveSelf() != banner) banner_->SetActive(banner);
    const bool rect = network_->ViewVisible(AdViewKind::MRec);
    if (rect_->ActiveSelf() != rect) rect_->SetActive(rect);
    if (rect) {
        // Read afresh on each visible frame, so creating the view again at another position moves
        // it. Half the height of 500 puts its centre 250 units inside the top or bottom edge,
        // flush with it.
        const bool top = network_->ViewPosition(AdViewKind::MRec) == AdPosition::TopCenter;
        const float y = top ? kHeight - kRectSize.y / 2 : kRectSize.y / 2;
        rect_->transform.SetLocalPosition({kWidth / 2, y, 0});
    }
}

}  // namespace vn
