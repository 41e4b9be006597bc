/*
 * Drives JishaAds and its panel against the fixture's server, from the page request to the closed
 * panel. SetUp() brings up ServerCheck, then Open() fetches the JishaAds instance into ads_, which
 * Panel(), Shown() and CloseButton() read, so a test calls Open() before it expects a panel. The
 * wait is on is_Check_load, which also turns true for a failed page or with no network, so Shown()
 * and Panel() have to tell those outcomes apart.
 */
#include "game/ads/JishaAds.h"

#include "game/ads/JishaAdsView.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WebView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/game/ads/CatalogueFixture.h"

namespace vn::test {
namespace {

class InHouseAdTest : public CatalogueFixture {
  protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        UrlOpener::ClearRecord();
        Play("start ServerCheck\nwait 0.2");
    }
    JishaAds* Open() {
        ads_ = JishaAds::Instance();
        Step();
        return ads_;
    }
    GameObject* Panel() {
        JishaAdsView* view = ads_ ? ads_->jishaadsview.Get() : nullptr;
        return view ? view->Owner() : nullptr;
    }
    // A missing host, panel or bg all count as not shown, so this may be asked at any time.
    // CloseButton() has no such checks and needs a panel in place.
    bool Shown() {
        GameObject* panel = Panel();
        GameObject* bg = panel ? panel->Find("bg") : nullptr;
        return bg && bg->ActiveInHierarchy();
    }
    Button* CloseButton() { return Panel()->Find("bg/Button")->GetComponent<Button>(); }
    std::size_t PageRequests() { return RequestsTo(InHouseAdPage::PagePath()).size(); }

    JishaAds* ads_ = nullptr;
};

TEST_F(InHouseAdTest, ThePageShowsAndItsCloseButtonWakesAfterASecond) {
    JishaAds* ads = Open();
    ASSERT_TRUE(StepUntil([&] { return ads->is_Check_load; }, 120));
    const std::vector<RecordedRequest> asked = RequestsTo(InHouseAdPage::PagePath());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].query.at("appid"), MainController::BUNDLE());
    EXPECT_EQ(asked[0].query.at("version"), MainController::VERSION);
    EXPECT_EQ(asked[0].query.at("os"), "Android");
    EXPECT_TRUE(Shown());
    WebView* view = ads->jishaadsview->jishaadsview.Get();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->PageObject()->Find("Title")->GetComponent<Label>()->text, "夜行列車からの脱出");

    // Guards the next click: it proves something only if the panel is still inside its first
    // second.
    ASSERT_LT(ads->jishaadsview->addTime, 1);
    CloseButton()->Click();
    Step();
    EXPECT_TRUE(Shown()) << "the close button does nothing in the first second";
    StepSeconds(1);
    CloseButton()->Click();
    Step();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Panel()->ActiveSelf());
}

TEST_F(InHouseAdTest, ATappedLinkGoesToTheSystemOpener) {
    JishaAds* ads = Open();
    ASSERT_TRUE(StepUntil([&] { return ads->is_Check_load; }, 120));
    GameObject* page = ads->jishaadsview->jishaadsview->PageObject();
    page->Find("Link0")->GetComponent<Button>()->Click();
    ASSERT_EQ(UrlOpener::Opened().size(), 1u);
    EXPECT_EQ(UrlOpener::Opened()[0], "https://apps.varnelo.example/android/example.varnelo.nightline");
    EXPECT_TRUE(Shown()) << "the ad stays while the store opens";
}

TEST_F(InHouseAdTest, APageThatFailsCountsAsLoadedAndShowsNoPanel) {
    for (Fault::Kind kind :
         {Fault::Kind::Http500, Fault::Kind::Down, Fault::Kind::Truncated, Fault::Kind::Garbage}) {
        server.SetFault(InHouseAdPage::PagePath(), Fault{kind});
        // A new run: the host and its panel go.
        if (GameObject* old = Panel()) engine().Scenes().Destroy(old);
        // The host goes after its panel, because Panel() reaches the panel through ads_. In the
        // first round ads_ is null and nothing is destroyed.
        if (ads_) engine().Scenes().Destroy(ads_->Owner());
        Step();
        JishaAds* ads = Open();
        ASSERT_TRUE(StepUntil([&] { return ads->is_Check_load; }, 120)) << static_cast<int>(kind);
        // A few frames beyond is_Check_load, so a panel that came up late would be caught.
        for (int i = 0; i < 5; ++i) Step();
        EXPECT_FALSE(Shown()) << static_cast<int>(kind);
    }
}

TEST_F(InHouseAdTest, APageTheStartUpGaveUpOnIsNotShownWhenItComesLate) {
    server.SetFault(InHouseAdPage::PagePath(), Fault{Fault::Kind::Slow, 1});
    JishaAds* ads = Open();
    EXPECT_FALSE(ads->is_Check_load);
    // Called while the answer is still outstanding, as the check above proves. The single request
    // counted below shows that the page was really asked for, so the panel stays away because of
    // this call.
    ads->StartupGaveUp();
    StepSeconds(3);
    EXPECT_EQ(PageRequests(), 1u);
    EXPECT_FALSE(Shown());
}

TEST_F(InHouseAdTest, WithoutANetworkNothingIsAskedAndNothingPlaced) {
    // Set before Open() creates the host, so its first look at the network finds none and
    // is_Check_load is true within the one frame Open() steps.
    Configure({"NETWORK=offline"});
    JishaAds* ads = Open();
    EXPECT_TRUE(ads->is_Check_load);
    StepSeconds(1);
    EXPECT_EQ(PageRequests(), 0u);
    EXPECT_EQ(Panel(), nullptr);
}

}  // namespace
}  // namespace vn::test
