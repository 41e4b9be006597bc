#pragma once
#include <string>

#include "platform/core/Component.h"

namespace vn {

class WebView;

// The in-house ad panel: a web view over `webobject`'s rect with a close button ("bg/Button") that
// wakes up a second after the panel appears. The panel shows once the page has loaded; a page that
// fails, or one the start-up stopped waiting for, is never shown.
class JishaAdsView : public Component {
  public:
    Ref<WebView> jishaadsview;
    Ref<GameObject> webobject;  // the rect the page covers
    Ref<GameObject> content;    // what is shown once the page is there ("bg" and the page)
    bool is_load_Complete = false;
    bool isadtime = false;
    float addTime = 0;
    float TimeoutSec = 1;

    static std::string AdUrl();

    void Start() override;
    void Update() override;

    void Show();
    void Stop();
    // Bound to the close button.
    void WebViewClose();
    // The start-up has stopped waiting: a page still on its way is dropped.
    void GiveUp();

  private:
    void Finished();
    void Failed(int code);

    bool given_up_ = false;
};

}  // namespace vn
