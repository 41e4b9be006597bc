// The in-house ad as the start-up opens it: the server check's ad manager asks for it when the
// install ping's answer allows it, and waits for it at most 3 s behind the opening overlay.
#include "game/ads/AdManager.h"
#include "game/ads/JishaAds.h"
#include "game/ads/JishaAdsView.h"
#include "platform/services/WebView.h"
#include "platform/ui/Button.h"
#include "tests/game/ads/CatalogueFixture.h"

namespace vn::test {
namespace {

class InHouseAdStartUp : public CatalogueFixture {
  protected:
    void Start(bool apply = false) {
        InitAnswer answer;
        answer.jisha_webview = true;
        answer.apply = apply;
        api.SetInitAnswer(answer);
        Play("start ServerCheck");
    }
    JishaAdsView* View() {
        AdManager* manager = AdManager::Existing();
        JishaAds* ads = manager ? manager->jishaads.Get() : nullptr;
        return ads ? ads->jishaadsview.Get() : nullptr;
    }
    bool Shown() {
        JishaAdsView* view = View();
        return view && view->content->ActiveInHierarchy();
    }
    bool OverlayUp() { return engine().Scenes().FindObject("AppInitBg") != nullptr; }
    std::size_t PageRequests() { return RequestsTo(InHouseAdPage::PagePath()).size(); }
    // Frames that do not wait for the server, so a slow page meets the start-up's own clock.
    void Frames(double seconds) {
        const double until = engine().Clock().time + seconds;
        while (engine().Clock().time < until) engine().Frame();
    }
};

TEST_F(InHouseAdStartUp, ThePageIsAskedForShownAndClosedOnlyAfterASecond) {
    Start();
    ASSERT_TRUE(StepUntil([&] { return Shown(); }, 300));
    EXPECT_EQ(PageRequests(), 1u);
    Button* close = View()->Owner()->Find("bg/Button")->GetComponent<Button>();
    close->Click();
    Step();
    EXPECT_TRUE(Shown()) << "the close button wakes a second after the panel came";
    StepSeconds(1);
    close->Click();
    Step();
    EXPECT_FALSE(Shown());
}

TEST_F(InHouseAdStartUp, ASlowPageLetsTheOverlayGoAtThreeSecondsAndNeverShows) {
    server.SetFault(InHouseAdPage::PagePath(), Fault{Fault::Kind::Slow, 8});
    Start();
    Frames(3.1);
    ASSERT_EQ(PageRequests(), 1u);
    EXPECT_TRUE(AdManager::Existing()->isWebviewComplete);
    EXPECT_FALSE(Shown());
    // The overlay fades at its next look; the page it gave up on stays away.
    Frames(2.5);
    EXPECT_FALSE(OverlayUp());
    EXPECT_FALSE(Shown());
    EXPECT_NE(View()->jishaadsview->LoadState(), WebView::State::Finished);
}

TEST_F(InHouseAdStartUp, APageThatAnswers500ShowsNoPanel) {
    server.SetFault(InHouseAdPage::PagePath(), Fault{Fault::Kind::Http500});
    Start();
    StepSeconds(4);
    EXPECT_EQ(PageRequests(), 1u);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(View()->Owner()->ActiveSelf());
}

TEST_F(InHouseAdStartUp, AnAppUnderReviewAsksForNoPage) {
    Start(true);
    StepSeconds(4);
    EXPECT_EQ(PageRequests(), 0u);
    EXPECT_EQ(View(), nullptr);
}

}  // namespace
}  // namespace vn::test
