/*
 * Feeds settings documents through LoadXmlUtility::ILoad() and reads the effect back from
 * AdUtility and ActData. A test puts a document on the fixture's server, runs Load() to its end,
 * then checks the values, the number of fetches or the stored throttle time. Values live on
 * between loads, so several tests load a good document first and use it as the state that a later
 * one changes or leaves alone. The timeout test runs the load as a task instead, because it must
 * advance the frames itself.
 */
#include "game/ads/LoadXmlUtility.h"

#include "game/ads/AdUtility.h"
#include "game/telemetry/ActData.h"
#include "tests/game/ads/CatalogueFixture.h"

namespace vn::test {
namespace {

std::string Settings(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>" + body + "</settings>\n";
}

class SettingsDocumentTest : public CatalogueFixture {
  protected:
    std::size_t Fetches() { return RequestsTo("/varnelo/init_and.php").size(); }
    // True selects the throttled mode, which goes by the time stored under kTimeKey; false fetches
    // regardless.
    void Load(bool ischeck) { RunToEnd(LoadXmlUtility::ILoad(ischeck)); }
};

TEST_F(SettingsDocumentTest, AnAdSwitchWithSpacesAnywhereTurnsTheAdsOn) {
    EXPECT_FALSE(AdUtility::IsAd());
    // A line feed, spaces, an ideographic space and a tab, inside the word too.
    settings_document.Set(
        Settings("<adenable>\n  ad\u3000 on\t</adenable><actadrate> 4 5 </actadrate>"
                 "<worldisad>off</worldisad><game><hintrate>3</hintrate></game>"));
    Load(false);
    EXPECT_TRUE(AdUtility::IsAd());
    // The space inside the number goes too, so " 4 5 " reads as 45 and not as 4.
    EXPECT_EQ(AdUtility::ActAdRate(), 45);
    EXPECT_TRUE(AdUtility::IsJapan());
    EXPECT_EQ(ActData::GetInt("hintrate"), 3);

    settings_document.Set(Settings("<adenable>adoff</adenable>"));
    Load(false);
    EXPECT_FALSE(AdUtility::IsAd());
    EXPECT_EQ(AdUtility::ActAdRate(), 45) << "a value the document leaves out stays";
}

TEST_F(SettingsDocumentTest, AGameEntryIsReadFromTheGameSectionOnly) {
    settings_document.Set(Settings("<hintrate>9</hintrate><game><adenable>adon</adenable></game>"));
    Load(false);
    // The 9 stands outside the game section and is ignored, which leaves 1, the value held without
    // any document. In the same way adenable inside the game section does not switch the ads on.
    EXPECT_EQ(ActData::GetInt("hintrate"), 1);
    EXPECT_FALSE(AdUtility::IsAd());
}

TEST_F(SettingsDocumentTest, TheThrottledModeFetchesOnceAMinuteAndTakesAFutureTimeAsOld) {
    settings_document.Set(Settings("<adenable>adon</adenable>"));
    Load(true);
    Load(true);
    EXPECT_EQ(Fetches(), 1u);
    const std::string stored = engine().Settings().GetString(LoadXmlUtility::kTimeKey);
    const auto time = LoadXmlUtility::ParseTime(stored);
    ASSERT_TRUE(time) << stored;
    // The stored text must parse back to about the present; five seconds allow for the time the
    // load takes.
    EXPECT_LE(std::abs(std::difftime(std::time(nullptr), *time)), 5);

    // A time ahead of the clock would hold back each fetch until that date if it counted as
    // recent, so it has to lead to a second fetch.
    engine().Settings().SetString(LoadXmlUtility::kTimeKey, "01/01/2099 00:00:00");
    Load(true);
    EXPECT_EQ(Fetches(), 2u);
    Load(false);
    EXPECT_EQ(Fetches(), 3u) << "the unthrottled mode always fetches";
}

// The name becomes the suffix of the generated test's name, so it may hold only letters, digits
// and underscores.
struct BadAnswer {
    const char* name;
    Fault fault;
};

class SettingsDocumentFaults : public SettingsDocumentTest,
                               public ::testing::WithParamInterface<BadAnswer> {};

// Nothing is applied and no throttle time kept, so the next try is not held back.
TEST_P(SettingsDocumentFaults, ApplyNothing) {
    settings_document.Set(Settings("<adenable>adon</adenable>"));
    Load(false);
    ASSERT_TRUE(AdUtility::IsAd());
    settings_document.Set(Settings("<adenable>adoff</adenable><actadrate>99</actadrate>"));
    server.SetFault("/varnelo/init_and.php", GetParam().fault);
    // The throttled mode is used here because a stored time is what could hold back the next try.
    Load(true);
    EXPECT_TRUE(AdUtility::IsAd());
    // The first document has no actadrate, so 30 is the value from before any load, and the 99 of
    // the failed answer has not replaced it.
    EXPECT_EQ(AdUtility::ActAdRate(), 30);
    EXPECT_FALSE(engine().Settings().HasKey(LoadXmlUtility::kTimeKey));
}

INSTANTIATE_TEST_SUITE_P(Every, SettingsDocumentFaults,
                         ::testing::Values(BadAnswer{"Down", {Fault::Kind::Down}},
                                           BadAnswer{"Http500", {Fault::Kind::Http500}},
                                           BadAnswer{"Truncated", {Fault::Kind::Truncated}},
                                           BadAnswer{"Garbage", {Fault::Kind::Garbage}}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(SettingsDocumentTest, ADocumentThatDoesNotParseLeavesNoEarlierDocumentToApply) {
    settings_document.Set(Settings("<adenable>adon</adenable>"));
    Load(false);
    ASSERT_TRUE(LoadXmlUtility::doc);
    // The closing settings tag is left out on purpose, so the answer arrives whole but does not
    // parse.
    settings_document.Set("<settings><adenable>adoff</adenable>");
    LogCapture log;
    Load(false);
    EXPECT_FALSE(LoadXmlUtility::doc);
    EXPECT_EQ(log.Count(Log::Level::Warn, "LoadXML Err!!!"), 1);
    EXPECT_TRUE(AdUtility::IsAd());
}

TEST_F(SettingsDocumentTest, AnAnswerTooSlowTimesOutAndTellsItsSubscribers) {
    // The limit is static and outlives the test, so it is set to 10 again at the end. The checks
    // in between are EXPECTs, which do not return early and skip that.
    LoadXmlUtility::TimeoutSeconds = 1;
    server.SetFault("/varnelo/init_and.php", Fault{Fault::Kind::Slow, 10});
    int told = 0;
    LoadXmlUtility::OnLoadTimeout.Add([&] { ++told; });
    GameObject* host = TestScene()->AddRoot(std::make_unique<GameObject>("TaskHost"));
    // Started as a task so that the loop below decides how many frames pass; the load has to end
    // by itself within 120 of them.
    TaskHandle handle = host->AddComponent<Component>()->StartTask(LoadXmlUtility::ILoad(), "test");
    // The watch counts real time, which the test clock advances frame by frame.
    for (int i = 0; i < 2 * 60 && handle.IsRunning(); ++i) engine().Frame();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(LoadXmlUtility::IsTimeout);
    EXPECT_EQ(told, 1);
    LoadXmlUtility::TimeoutSeconds = 10;
}

}  // namespace
}  // namespace vn::test
