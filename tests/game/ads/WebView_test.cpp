/*
 * Loads the in-house ad page into a bare WebView and checks what it reports and draws, without the
 * ad host around it. LoadPage() starts a load, runs frames until the view leaves its Loading state
 * and returns what the callbacks said. The first test compares that report for a good answer and
 * for each kind of failure; the second waits for a finished page and follows its picture to a file
 * on disk.
 */
#include "platform/services/WebView.h"

#include "platform/services/WebImage.h"
#include "tests/game/ads/CatalogueFixture.h"

namespace vn::test {
namespace {

class WebViewTest : public CatalogueFixture {
  protected:
    // What the callbacks told: an error of 0 with finished false means that neither of them ran.
    struct Report {
        bool finished = false;
        int error = 0;
    };
    Report LoadPage(WebView*& view) {
        GameObject* object = TestScene()->AddRoot(std::make_unique<GameObject>("View"));
        view = object->AddComponent<WebView>();
        view->size = {600, 800};
        // Shorter than the delay of the slow case, so the view gives up before the answer comes.
        view->timeout_seconds = 2;
        Report report;
        view->on_page_finished = [&report](const std::string&) { report.finished = true; };
        view->on_page_error = [&report](int code, const std::string&) { report.error = code; };
        view->Load(server.BaseUrl() + InHouseAdPage::PagePath());
        // Frames that do not wait for the server, so a slow answer meets the view's own clock.
        for (int i = 0; i < 600 && view->LoadState() == WebView::State::Loading; ++i) engine().Frame();
        // The callbacks hold a reference to the local report, while the view stays in the scene
        // after the return. They are cleared so that a late call cannot write to it.
        view->on_page_finished = nullptr;
        view->on_page_error = nullptr;
        return report;
    }
};

TEST_F(WebViewTest, ReportsAsAPhoneWebViewDoes) {
    struct Case {
        const char* name;
        // No value stands for the good answer, where the server is left without a fault.
        std::optional<Fault> fault;
        bool finished;
        int error;
    };
    for (const Case& c :
         {Case{"answered", std::nullopt, true, 0}, Case{"500", Fault{Fault::Kind::Http500}, false, 500},
          Case{"down", Fault{Fault::Kind::Down}, false, WebView::kErrorConnect},
          Case{"truncated", Fault{Fault::Kind::Truncated}, false, WebView::kErrorConnect},
          Case{"garbage", Fault{Fault::Kind::Garbage}, false, WebView::kErrorUnknown},
          Case{"slow", Fault{Fault::Kind::Slow, 8}, false, WebView::kErrorTimeout}}) {
        // A fault stays set until it is cleared, so the one from the case before must go first.
        server.ClearFaults();
        if (c.fault) server.SetFault(InHouseAdPage::PagePath(), *c.fault);
        WebView* view = nullptr;
        const Report report = LoadPage(view);
        EXPECT_EQ(report.finished, c.finished) << c.name;
        EXPECT_EQ(report.error, c.error) << c.name;
        EXPECT_EQ(view->PageObject() != nullptr, c.finished) << c.name << ": only a page is drawn";
    }
}

TEST_F(WebViewTest, APageDrawsItsPictureOnceDownloaded) {
    WebView* view = nullptr;
    GameObject* object = TestScene()->AddRoot(std::make_unique<GameObject>("View"));
    view = object->AddComponent<WebView>();
    view->size = {600, 800};
    view->image_folder = std::filesystem::path(engine().Options().data_dir) / "pictures";
    view->Load(server.BaseUrl() + InHouseAdPage::PagePath());
    ASSERT_TRUE(StepUntil([&] { return view->LoadState() == WebView::State::Finished; }, 300));
    GameObject* picture = view->PageObject()->Find("Image0");
    ASSERT_TRUE(picture);
    // Finished refers to the page only; the picture is a request of its own and needs these
    // further frames.
    for (int i = 0; i < 5; ++i) Step();
    const std::string file = picture->GetComponent<WebImage>()->file;
    EXPECT_FALSE(file.empty());
    EXPECT_TRUE(std::filesystem::exists(file));
    // The picture was fetched once, although several frames passed while it was shown.
    EXPECT_EQ(RequestsTo(InHouseAdPage::IconPath()).size(), 1u);
    view->Hide();
    EXPECT_FALSE(view->PageObject()->ActiveSelf());
}

}  // namespace
}  // namespace vn::test
