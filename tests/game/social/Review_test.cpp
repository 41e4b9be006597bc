// The review, report and page links: what each opens, and the review mark in the settings.
#include "game/social/Review.h"

#include "game/app/MainController.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/SettingsStore.h"
#include "tests/support/EngineFixture.h"

namespace vn {
namespace {

class ReviewTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The record is static and outlives a test, so what an earlier test opened has to go
        // first.
        UrlOpener::ClearRecord();
        Scene* scene = engine().Scenes().CreateScene("ReviewTest");
        review = scene->AddRoot(std::make_unique<GameObject>("Links"))->AddComponent<Review>();
        engine().Frame();
    }
    Review* review = nullptr;
};

TEST_F(ReviewTest, ReviewTwiceOpensThisPlatformsStorePageTwiceAndMarksItOnce) {
    review->PreReview();
    EXPECT_EQ(engine().Settings().GetInt("ReviewFin"), 1);
    // The mark has to be stored at once, not left waiting for a later save.
    EXPECT_FALSE(engine().Settings().HasPendingWrites());
    review->PreReview();
    EXPECT_EQ(engine().Settings().GetInt("ReviewFin"), 1);
    // The mark does not hold back a second visit: both calls open the page, in the same form.
    EXPECT_EQ(UrlOpener::Opened(), (std::vector<std::string>{MainController::ANDROID_STORE_URL(),
                                                             MainController::ANDROID_STORE_URL()}));
}

TEST_F(ReviewTest, EachKeyOpensItsAddressAndAnUnknownOneNothing) {
    // The subject is spelled out already percent encoded, so the comparison pins the exact text
    // given to the opener.
    const std::string report =
        "mailto:" + MainController::MAIL_ADDRESS() +
        "?subject=%E3%82%94%E3%81%81%E3%82%8B%E3%81%AD%E3%82%8D%EF%BC%9A%E4%B8%8D%E5%85%B7%E5%90%88"
        "%E5%A0%B1%E5%91%8Averios_104";
    struct Case {
        const char* menu;
        std::string opened;
    } cases[] = {
        {"Report", report},
        {"Pleno", MainController::ANDROID_STORE_URL()},
        {"Twitter", MainController::TWITTER_URL()},
        {"Other", ""},
    };
    for (const Case& c : cases) {
        // Cleared for each key, so the list holds just what this key opened; an empty address in
        // the table stands for an empty list.
        UrlOpener::ClearRecord();
        review->ReviewAction(c.menu);
        EXPECT_EQ(UrlOpener::Opened(),
                  c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened})
            << c.menu;
    }
    // "Pleno" opens the same store address as PreReview, yet neither it nor the other keys may
    // leave the review mark.
    EXPECT_FALSE(engine().Settings().HasKey("ReviewFin"));
}

}  // namespace
}  // namespace vn
