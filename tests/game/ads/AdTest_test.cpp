/*
 * Runs the start-up loader on a real engine against the devserver and watches what the player sees
 * of it. One test samples the loader's text and bar while it works and then follows its panel
 * until it closes. The other breaks one server path at a time before the start and requires the
 * title scene all the same. The fixture puts the class-level ad state back around each test, so
 * every start begins from nothing loaded.
 */
#include "game/ads/AdTest.h"

#include <set>

#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "tests/game/ads/CatalogueFixture.h"

namespace vn::test {
namespace {

class StartUpLoaderTest : public CatalogueFixture {};

TEST_F(StartUpLoaderTest, TheCheckSceneLoadsBothAndShowsHowFarItHasGot) {
    Play("start ServerCheck");
    GameObject* loader = engine().Scenes().FindObject("AdTest");
    ASSERT_TRUE(loader);
    AdTest* test = loader->GetComponent<AdTest>();
    std::vector<std::string> texts;
    std::set<float> bar;
    // The condition doubles as a probe: each time it is asked, it records the text and bar before
    // reporting whether the loader is done, so the last state is recorded too.
    ASSERT_TRUE(StepUntil(
        [&] {
            const std::string& text = test->rate->text;
            // Only changes are kept, so a text that stays for many frames appears once and the
            // order of the steps can be read off.
            if (texts.empty() || texts.back() != text) texts.push_back(text);
            bar.insert(test->progressbar->value);
            return test->IsComplete();
        },
        600));
    const auto loading = std::find(texts.begin(), texts.end(), "Load XML Finish");
    const auto half = std::find(texts.begin(), texts.end(), "50.00%");
    const auto full = std::find(texts.begin(), texts.end(), "100.00%");
    // A text that was never seen is found at the end of the list. Requiring full to lie before the
    // end, and the others before full, therefore proves that all three appeared and in this order.
    EXPECT_TRUE(loading < half && half < full && full != texts.end()) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts.back(), "Completed!");
    // 0, 0.5 and 1 are exact as floats, so looking them up by equality is sound.
    EXPECT_TRUE(bar.count(0.0f) && bar.count(0.5f) && bar.count(1.0f));
    EXPECT_EQ(RequestsTo("/varnelo/init_and.php").size(), 1u);
    EXPECT_EQ(engine().Settings().GetInt("adcode_version"), 3);
    // The panel outlasts completion by kCompletedSeconds, so that the last text can be read. The
    // extra 0.1 s steps past that limit.
    EXPECT_TRUE(test->panel->ActiveSelf());
    StepSeconds(AdTest::kCompletedSeconds + 0.1);
    EXPECT_FALSE(test->panel->ActiveSelf());
}

// Each parameter pairs a server path with the way it fails, and the fixture is built anew for each
// pair.
class StartUpFaults : public CatalogueFixture, public ::testing::WithParamInterface<EndpointFault> {};

// However the catalogue, the settings document or the in-house ad page answer, the title comes.
TEST_P(StartUpFaults, StillReachTheTitle) {
    server.SetFault(GetParam().path, GetParam().fault);
    // The title is checked again two seconds after it comes, so a late failure that left the scene
    // would be noticed as well.
    Play("start Boot\nuntil scene Title 20\nwait 2\nexpect scene Title");
}

// Three paths with the same five faults each, 15 starts in all. The fault on the catalogue path
// covers the documents below it, so none of them can be fetched properly in those rows.
INSTANTIATE_TEST_SUITE_P(Every, StartUpFaults,
                         ::testing::Values(EndpointFault{"/varnelo/json", {Fault::Kind::Down}},
                                           EndpointFault{"/varnelo/json", {Fault::Kind::Slow, 1}},
                                           EndpointFault{"/varnelo/json", {Fault::Kind::Http500}},
                                           EndpointFault{"/varnelo/json", {Fault::Kind::Truncated}},
                                           EndpointFault{"/varnelo/json", {Fault::Kind::Garbage}},
                                           EndpointFault{"/varnelo/init_and.php", {Fault::Kind::Down}},
                                           EndpointFault{"/varnelo/init_and.php", {Fault::Kind::Slow, 1}},
                                           EndpointFault{"/varnelo/init_and.php", {Fault::Kind::Http500}},
                                           EndpointFault{"/varnelo/init_and.php", {Fault::Kind::Truncated}},
                                           EndpointFault{"/varnelo/init_and.php", {Fault::Kind::Garbage}},
                                           EndpointFault{"/app/orvads.php", {Fault::Kind::Down}},
                                           EndpointFault{"/app/orvads.php", {Fault::Kind::Slow, 1}},
                                           EndpointFault{"/app/orvads.php", {Fault::Kind::Http500}},
                                           EndpointFault{"/app/orvads.php", {Fault::Kind::Truncated}},
                                           EndpointFault{"/app/orvads.php", {Fault::Kind::Garbage}}));

}  // namespace
}  // namespace vn::test
