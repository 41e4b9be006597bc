#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/services/ads/AdNetwork.h"

namespace vn {

class Label;

// Carries the simulated ad network in a running engine: moves its clock every frame and draws what
// a real SDK would put on screen: the full-screen ad over everything (its format, a countdown and
// the close button "AdClose", taking every tap meant for the game), the banner in the strip below
// the bottom bar and the medium rectangle at the top.
class AdNetworkHost : public Component {
  public:
    static constexpr int kScreenDepth = 10000;
    static constexpr int kViewDepth = 9000;

    AdNetworkHost() : AdNetworkHost(AdNetworkSettings{}) {}
    explicit AdNetworkHost(AdNetworkSettings settings);

    AdNetwork& Network() { return *network_; }
    // The host of the loaded scenes, or none.
    static AdNetworkHost* Find();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

  private:
    GameObject* BuildScreen();
    GameObject* BuildView(const char* name, Vec2 size, const char* caption);

    std::unique_ptr<AdNetwork> network_;
    Ref<GameObject> screen_;
    Ref<GameObject> banner_;
    Ref<GameObject> rect_;
    Ref<Label> format_label_;
    Ref<Label> countdown_label_;
};

}  // namespace vn
