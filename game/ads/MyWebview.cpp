/*
 * Start only sets the view's callbacks; the address is read when CreateWebview is called, so url
 * must be set by then.
 */
#include "game/ads/MyWebview.h"

#include "platform/core/Log.h"
#include "platform/services/WebView.h"

namespace vn {

void MyWebview::Start() {
    webview->on_page_started = [](const std::string&) {};
    webview->on_page_finished = [](const std::string&) {};
    webview->on_page_error = [](int, const std::string&) {};
    webview->on_should_close = [] { return true; };
}

void MyWebview::CreateWebview() {
    webview->Load(url);
    Log::Info("webview === " + webview->Owner()->Name());
}

}  // namespace vn
