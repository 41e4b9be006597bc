// Sharing against the devserver's share texts: the share page opened with the text encoded, and
// nothing opened when the text cannot be had.
#include "game/social/Social.h"

#include "platform/services/UrlOpener.h"
#include "platform/task/TaskOwner.h"
#include "tests/game/telemetry/TelemetryTest.h"
#include "tools/devserver/ShareText.h"

namespace vn {
namespace {

using Ordered = std::vector<std::pair<std::string, std::string>>;

// Puts a Social component in the telemetry test scene, with a ShareText on the fake server to
// answer its requests. Tests call the component, step the engine and compare the requests received
// with the addresses opened.
class SocialTest : public test::TelemetryTest {
  protected:
    void SetUp() override {
        TelemetryTest::SetUp();
        UrlOpener::ClearRecord();
        social = TestScene()->AddRoot(std::make_unique<GameObject>("Share"))->AddComponent<Social>();
    }
    // Steps the engine until the task ends, for at most 600 steps, so a request that never
    // finishes fails the test and does not hang it.
    void Run(Task task) {
        TaskOwner owner;
        TaskHandle handle = owner.Start(std::move(task), "test");
        for (int frame = 0; handle.IsRunning() && frame < 600; ++frame) Step();
        EXPECT_FALSE(handle.IsRunning());
    }
    std::vector<RecordedRequest> Asked() const { return RequestsTo("/varnelo/share/str.php"); }

    // Initialised after the base fixture, so the server passed in already exists.
    ShareText texts{server};
    Social* social = nullptr;
};

TEST_F(SocialTest, AShareTextReachesTheSharePagePercentEncodedWithSpacesAsPlus) {
    texts.SetText("twitter", 1, "夜の駅 です");
    // Spaces turn into plus signs, so a real plus must be encoded as %2B to stay distinct: "a+b &
    // c/d" becomes "a%2Bb+%26+c%2Fd".
    texts.SetText("line", 2, "a+b & c/d");
    Run(social->Twitter(1));
    Run(social->LINE(2));
    const auto asked = Asked();
    ASSERT_EQ(asked.size(), 2u);
    // The fields are compared as an ordered list of pairs, so type has to come before com.
    EXPECT_EQ(asked[0].fields, (Ordered{{"type", "twitter"}, {"com", "1"}}));
    EXPECT_EQ(asked[1].fields, (Ordered{{"type", "line"}, {"com", "2"}}));
    EXPECT_EQ(UrlOpener::Opened(),
              (std::vector<std::string>{
                  std::string(Social::URL::Twitter) + "%E5%A4%9C%E3%81%AE%E9%A7%85+%E3%81%A7%E3%81%99",
                  std::string(Social::URL::LINE) + "a%2Bb+%26+c%2Fd"}));
    // Each call leaves its network in type, so the later one shows.
    EXPECT_EQ(social->type, SNSType::LINE);
}

TEST_F(SocialTest, AShareTextThatCannotBeHadOpensNothing) {
    struct Case {
        const char* name;
        std::optional<Fault> fault;
        // The last case needs no fault: 77 is a number without a text.
        int text_no;
    } cases[] = {
        {"500", Fault{Fault::Kind::Http500}, 1},
        {"down", Fault{Fault::Kind::Down}, 1},
        {"truncated", Fault{Fault::Kind::Truncated}, 1},
        {"garbage", Fault{Fault::Kind::Garbage}, 1},
        {"no such text", std::nullopt, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server is shared by all the cases, so the fault of the one before has to be lifted,
        // above all for the last case, which sets none.
        server.ClearFaults();
        if (c.fault) server.SetFault("/varnelo/share", *c.fault);
        // A new capture for each case, so the single warning expected below belongs to that case.
        test::LogCapture log;
        Run(social->Twitter(c.text_no));
        EXPECT_TRUE(UrlOpener::Opened().empty());
        EXPECT_EQ(log.Count(Log::Level::Warn, "Social: share text"), 1);
    }
}

TEST_F(SocialTest, ANetworkWithoutASharePageAsksForNothingAndOpensNothing) {
    test::LogCapture log;
    social->type = SNSType::FaceBook;
    social->field = 1;
    social->OnShare();
    // Leaves time for a request to show up before its absence is checked.
    StepSeconds(0.2);
    EXPECT_EQ(Played("btn"), 1);
    EXPECT_TRUE(Asked().empty());
    EXPECT_TRUE(UrlOpener::Opened().empty());
    // The warning gives the network as its enum number, which is 3 for FaceBook.
    EXPECT_EQ(log.Count(Log::Level::Warn, "Social: no share page for the network 3"), 1);
}

TEST_F(SocialTest, TheButtonSoundsAndOpensTheMakersPageOfItsNetwork) {
    struct Case {
        SNSType type;
        std::string opened;
    } cases[] = {
        {SNSType::Twitter, MainController::TWITTER_URL()},
        {SNSType::LINE, MainController::LINE_URL()},
        {SNSType::LINE_FRIENDS, MainController::LINE_URL()},
        {SNSType::FaceBook, ""},
    };
    // Played counts over the whole test, so the expected number rises by one with each press, even
    // for FaceBook, which sounds but opens nothing.
    int sounded = 0;
    for (const Case& c : cases) {
        UrlOpener::ClearRecord();
        social->type = c.type;
        social->OnSNS();
        Step();
        EXPECT_EQ(Played("btn"), ++sounded);
        EXPECT_EQ(UrlOpener::Opened(),
                  c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened});
    }
}

TEST_F(SocialTest, AllOnlyAsksForTheCommonTextAndLogsIt) {
    test::LogCapture log;
    social->type = SNSType::All;
    social->field = 1;
    social->OnSNS();
    StepSeconds(0.2);
    const auto asked = Asked();
    ASSERT_EQ(asked.size(), 1u);
    // For All the request carries just the text number from field, with no type.
    EXPECT_EQ(asked[0].fields, (Ordered{{"com", "1"}}));
    EXPECT_EQ(log.Count("----->夜の駅から"), 1);
    EXPECT_EQ(log.Count("Share"), 1);
    EXPECT_TRUE(UrlOpener::Opened().empty());
}

}  // namespace
}  // namespace vn
