#pragma once
#include <string>

#include "platform/core/Component.h"

namespace vn {

class WebView;

// A plain web view placed in a scene that loads an address when asked.
class MyWebview : public Component {
  public:
    Ref<WebView> webview;
    std::string url;

    void Start() override;
    void setUrl(std::string address) { url = std::move(address); }
    void CreateWebview();
    // The view keeps the rect of its own object.
    void serRectTransform(const Ref<GameObject>&) {}
};

}  // namespace vn
