/*
 * Loads a web page and shows a simplified version of it built from the game's own widgets. Load
 * starts the LoadPage task, which waits for the transfer, parses the text and calls Build to lay
 * out a "Page" child object; Build in turn starts one LoadImage task per picture when image_folder
 * is set. A tapped link goes to the system opener or back into Load. The state and the page
 * callbacks report progress, and the previous page stays up until a new one has been parsed.
 */
#include "platform/services/WebView.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/net/HttpClient.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WebImage.h"
#include "platform/store/AtomicFile.h"
#include "platform/task/WaitAtMost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace vn {
namespace {

constexpr Color kFrameColor{0.11f, 0.16f, 0.22f, 1};
constexpr Color kSheetColor{0.96f, 0.93f, 0.82f, 1};
constexpr Color kTextColor{0.11f, 0.16f, 0.22f, 1};
constexpr Color kLinkColor{0.18f, 0.55f, 0.36f, 1};
constexpr Color kPictureColor{0.82f, 0.78f, 0.66f, 1};
// Taken off both sides of the width but only once off the height, at the top where the layout
// starts.
constexpr float kMargin = 30;
constexpr float kLinkHeight = 84;

// `position` is relative to `parent`, so a label placed at {0, 0} inside a picture or link box
// sits at that object's origin.
template <class W>
W* AddWidget(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, Color color, int depth) {
    GameObject* object = parent.CreateChild(name);
    object->transform.SetLocalPosition({position.x, position.y, 0});
    W* widget = object->AddComponent<W>();
    widget->size = size;
    widget->color = color;
    widget->depth = depth;
    return widget;
}

Label* AddLabel(GameObject& parent, const std::string& name, Vec2 position, const std::string& text,
                int font_size, float width, Color color, int depth) {
    Label* label = AddWidget<Label>(parent, name, position, {0, 0}, color, depth);
    label->text = text;
    label->font_size = font_size;
    label->alignment = LabelAlignment::Center;
    label->size = {width, 0};
    return label;
}

std::string Extension(const std::string& url) {
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder: "/v1.2/pic" has no extension and gets
    // ".img".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return ".img";
    std::string ext = path.substr(dot);
    // The ending becomes part of a file name on disk, so only short ones made of ASCII letters and
    // digits are kept; the limit of 6 includes the dot.
    const bool plain = ext.size() <= 6 && std::all_of(ext.begin() + 1, ext.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                       });
    return plain ? ext : ".img";
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a three-byte character
// counts once.
std::size_t CodePoints(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

// Stop comes first so that a load still under way cannot finish later and replace the new page.
void WebView::Load(const std::string& url) {
    Stop();
    url_ = url;
    state_ = State::Loading;
    if (on_page_started) on_page_started(url);
    loading_ = StartTask(LoadPage(url), "WebView.Load");
}

// Ends picture tasks as well as the page task, so pictures still loading keep their flat boxes. A
// Finished or Failed state is left as it is.
void WebView::Stop() {
    StopAllTasks();
    if (request_) request_->Cancel();
    request_.reset();
    if (state_ == State::Loading) state_ = State::Idle;
}

// Before the first page there is no object to switch; shown_ remembers the choice and Build
// applies it.
void WebView::Show() {
    shown_ = true;
    if (page_object_) page_object_->SetActive(true);
}

void WebView::Hide() {
    shown_ = false;
    if (page_object_) page_object_->SetActive(false);
}

void WebView::OnDestroy() {
    if (request_) request_->Cancel();
}

// `url` is taken by value because the coroutine goes on after Load has returned, when a reference
// could dangle.
Task WebView::LoadPage(std::string url) {
    HttpClient* http = HttpClient::Current();
    if (!http) {
        Fail(kErrorConnect, "no HTTP client");
        co_return;
    }
    HttpOptions options;
    // The watch below decides, on the game's clock; this only ends a transfer that hangs for good.
    options.timeout_seconds = timeout_seconds * 2 + 5;
    request_ = http->Get(url, options);
    // This second owner keeps the request alive after request_ is reset, since its status and text
    // are still read below.
    const std::shared_ptr<HttpRequest> request = request_;
    if (co_await WaitAtMost(timeout_seconds, *request, TaskTime::Real) == WaitResult::TimedOut) {
        request->Cancel();
        request_.reset();
        Fail(kErrorTimeout, "the page did not come within " + std::to_string(timeout_seconds) + " s");
        co_return;
    }
    request_.reset();
    // Tested before Ok so that an HTTP error reaches the callback with its own status, such as
    // 404, and not as kErrorConnect.
    if (request->Status() >= 400) {
        Fail(request->Status(), request->Error());
        co_return;
    }
    if (!request->Ok()) {
        Fail(kErrorConnect, request->Error());
        co_return;
    }
    std::string error;
    std::optional<WebPage> page = WebPage::Parse(request->Text(), url, &error);
    if (!page) {
        Fail(kErrorUnknown, "the page cannot be read: " + error);
        co_return;
    }
    // Stored before Build, so a failed load leaves both page_ and the widgets of the earlier page
    // untouched.
    page_ = std::move(page);
    Build(*page_);
    state_ = State::Finished;
    Log::Info("WebView: " + url + " loaded (\"" + page_->title + "\")");
    if (on_page_finished) on_page_finished(url);
}

// The state changes before the callback runs, so a listener already sees Failed.
void WebView::Fail(int code, const std::string& message) {
    state_ = State::Failed;
    Log::Warn("WebView: " + url_ + " failed (" + std::to_string(code) + "): " + message);
    if (on_page_error) on_page_error(code, message);
}

void WebView::ClearPage() {
    if (!page_object_) return;
    if (SceneManager* scenes = SceneManager::Current()) scenes->Destroy(page_object_);
    page_object_ = nullptr;
}

// Lays the page out from top to bottom: y grows upwards, and `top` is the upper edge of the free
// space, lowered after each item. With rect.y -300 and height 600 it starts at 270, the title sits
// at 246 and the pictures begin at 190. Depths rise from frame to sheet to content to the labels
// on top of it.
void WebView::Build(const WebPage& page) {
    ClearPage();
    page_object_ = Owner()->CreateChild("Page");
    GameObject& root = *page_object_;
    const RectF rect = LocalRect();
    const Vec2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    AddWidget<Sprite>(root, "Frame", centre, {rect.w + 16, rect.h + 16}, kFrameColor, depth + 1);
    AddWidget<Sprite>(root, "Sheet", centre, {rect.w, rect.h}, kSheetColor, depth + 2);
    const float inner = rect.w - 2 * kMargin;
    float top = rect.y + rect.h - kMargin;
    AddLabel(root, "Title", {centre.x, top - 24}, page.title, 36, inner, kTextColor, depth + 3);
    top -= 80;
    for (std::size_t i = 0; i < page.images.size(); ++i) {
        const WebPage::Image& image = page.images[i];
        const float w = image.width > 0 ? image.width : 240;
        const float h = image.height > 0 ? image.height : w * 0.6f;
        // Shrinks wide pictures but never enlarges small ones: 1200 wide with 600 free gives 0.5.
        // Without a size in the tag a picture gets 240 by 144.
        const float scale = std::min(1.0f, inner / w);
        auto* picture =
            AddWidget<WebImage>(root, "Image" + std::to_string(i), {centre.x, top - h * scale / 2},
                                {w * scale, h * scale}, kPictureColor, depth + 3);
        if (!image.alt.empty())
            AddLabel(*picture->Owner(), "Alt", {0, 0}, image.alt, 26, w * scale, kTextColor, depth + 4);
        top -= h * scale + 20;
        if (!image_folder.empty()) StartTask(LoadImage(image.src, Ref<WebImage>(picture)), "WebView.Image");
    }
    for (std::size_t i = 0; i < page.texts.size(); ++i) {
        Label* text = AddLabel(root, "Text" + std::to_string(i), {centre.x, top}, page.texts[i], 28, inner,
                               kTextColor, depth + 3);
        // Hangs the label from its top edge, because its height is only estimated below.
        text->pivot = {0.5f, 1};
        // Full-width letters are about a font size wide; the label wraps within `inner`.
        const float letters = static_cast<float>(CodePoints(page.texts[i]));
        // 45 letters with 560 free give 45 * 28 / 560 = 2.25, so 3 lines, and `top` drops by 3 *
        // 42 + 16 = 142. Narrower letters leave a gap rather than an overlap.
        const float lines = std::max(1.0f, std::ceil(letters * 28 / inner));
        top -= lines * 28 * 1.5f + 16;
    }
    for (std::size_t i = 0; i < page.links.size(); ++i) {
        const WebPage::Link& link = page.links[i];
        auto* box = AddWidget<Sprite>(root, "Link" + std::to_string(i), {centre.x, top - kLinkHeight / 2},
                                      {inner - 60, kLinkHeight}, kLinkColor, depth + 3);
        AddLabel(*box->Owner(), "Label", {0, 0}, link.text.empty() ? link.href : link.text, 30, inner - 80,
                 {1, 1, 1, 1}, depth + 4);
        Button* button = box->Owner()->AddComponent<Button>();
        // Copied for the listener, because `link` refers into page_, which the next load replaces.
        const std::string href = link.href;
        button->on_click.AddListener([this, href] { Tapped(href); });
        top -= kLinkHeight + 20;
    }
    if (!shown_) page_object_->SetActive(false);
}

// Failures here are only logged and leave the flat box in place; they do not reach on_page_error
// or change the state.
Task WebView::LoadImage(std::string url, Ref<WebImage> picture) {
    HttpClient* http = HttpClient::Current();
    if (!http) co_return;
    HttpOptions options;
    options.timeout_seconds = timeout_seconds;
    const std::shared_ptr<HttpRequest> request = http->Get(url, options);
    co_await *request;
    if (!request->Ok()) {
        Log::Info("WebView: picture " + url + " not shown: " + request->Error());
        co_return;
    }
    // Naming the file by a hash of the address gives a picture used twice the same file and keeps
    // slashes and queries out of the name.
    const std::filesystem::path file =
        image_folder / (std::to_string(std::hash<std::string>{}(url)) + Extension(url));
    std::string error;
    const std::vector<std::uint8_t>& bytes = request->Bytes();
    if (!WriteFileAtomically(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, &error)) {
        Log::Warn("WebView: picture " + url + " not kept: " + error);
        co_return;
    }
    // The page may have been replaced during the download, so the widget is looked up again
    // through the Ref. Its path is set only after the write succeeded, so Draw is not pointed at
    // an unfinished file.
    if (WebImage* live = picture.Get()) {
        live->file = file.string();
        if (GameObject* alt = live->Owner()->Find("Alt")) alt->SetActive(false);
    }
}

void WebView::Tapped(const std::string& href) {
    if (open_links_externally) {
        UrlOpener::Open(href);
        return;
    }
    Load(href);
}

}  // namespace vn
