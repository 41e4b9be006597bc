#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/WebPage.h"
#include "platform/task/TaskHandle.h"
#include "platform/ui/Widget.h"

namespace vn {

class GameObject;
class HttpRequest;
class WebImage;

// The web view a phone gives an app, played on this machine: it loads an address over the engine's
// HTTP client into its rectangle and reports as a web view does (page started, finished, or an error
// with a code; running out of time is the time-out error). It shows the page as a framed panel with
// the page's title, its pictures and its links; a tapped link goes to the system's URL opener when
// links open outside, else it is loaded here. A page that is no well-formed (X)HTML is an error.
class WebView : public Widget {
  public:
    // The codes of a phone's web view for failures without an HTTP status.
    static constexpr int kErrorUnknown = -1;
    static constexpr int kErrorConnect = -6;
    static constexpr int kErrorTimeout = -8;

    enum class State { Idle, Loading, Finished, Failed };

    double timeout_seconds = 10;  // real time, from the request to the page
    bool open_links_externally = false;
    // Where pictures are downloaded to; empty: each picture is a box with its alternative text.
    std::filesystem::path image_folder;

    std::function<void(const std::string& url)> on_page_started;
    std::function<void(const std::string& url)> on_page_finished;
    std::function<void(int code, const std::string& message)> on_page_error;
    // Asked when the page asks to close; true lets it.
    std::function<bool()> on_should_close;

    void Load(const std::string& url);
    void Stop();
    void Show();
    void Hide();

    State LoadState() const { return state_; }
    bool IsShown() const { return shown_; }
    const std::string& CurrentUrl() const { return url_; }
    // The page last loaded; none before one finished.
    const std::optional<WebPage>& Page() const { return page_; }
    // The link buttons of the page shown, in page order ("Link0", "Link1", ... under "Page").
    GameObject* PageObject() const { return page_object_; }

    void OnDestroy() override;

  private:
    Task LoadPage(std::string url);
    Task LoadImage(std::string url, Ref<WebImage> picture);
    void Fail(int code, const std::string& message);
    void Build(const WebPage& page);
    void ClearPage();
    void Tapped(const std::string& href);

    State state_ = State::Idle;
    bool shown_ = true;
    std::string url_;
    std::optional<WebPage> page_;
    std::shared_ptr<HttpRequest> request_;
    TaskHandle loading_;
    GameObject* page_object_ = nullptr;
};

}  // namespace vn
