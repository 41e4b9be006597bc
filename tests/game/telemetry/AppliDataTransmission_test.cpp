/*
 * Checks the usage counters from the call to the server's tally. The session supplies the stage
 * and weapon, DataTransmission turns the type into a mode and key, and a few frames later the
 * tests compare the server's counts, the log and the address kept in data_url. The session is
 * shared state, so it is emptied before and after each test.
 */
#include "game/telemetry/AppliDataTransmission.h"

#include "game/data/Session.h"
#include "game/telemetry/LocalTime.h"
#include "tests/game/telemetry/TelemetryTest.h"

namespace vn {
namespace {

class AppliDataTransmissionTest : public test::TelemetryTest {
  protected:
    void SetUp() override {
        TelemetryTest::SetUp();
        Session::AllDelete();
        Session::SetString("プレイステージ", "3");
        Session::SetString("武器購入", "sword");
    }
    void TearDown() override {
        Session::AllDelete();
        TelemetryTest::TearDown();
    }

    void Send(DataType type, bool transmission = true) {
        AppliDataTransmission::DataTransmission(type, transmission);
        // The call returns before the answer is in; these steps let the request go out and its
        // result be logged.
        for (int i = 0; i < 5; ++i) Step();
    }
};

TEST_F(AppliDataTransmissionTest, EachTypeCountsItsModeAndKey) {
    struct Case {
        DataType type;
        std::string counted;
    };
    // One session value serves two modes: stage "3" becomes the key "Goal3" for a clear but stays
    // "3" for a play.
    const Case cases[] = {{DataType::日別ログインカウント, "login/" + LocalTime::Format("%Y%m%d")},
                          {DataType::ステージ別クリアカウント, "goal/Goal3"},
                          {DataType::ステージ別プレイカウント, "play/3"},
                          {DataType::武器所持ユーザーカウント, "weapon/sword"}};
    for (const Case& c : cases) {
        test::LogCapture log;
        Send(c.type);
        EXPECT_EQ(api.Counts()[c.counted], 1) << c.counted;
        EXPECT_EQ(log.Count("DataTransmission::Transmission"), 1);
        EXPECT_EQ(log.Count("成功 : 1"), 1);
    }
    // A second send raises the tally to 2, though each request carries count=1.
    Send(DataType::ステージ別クリアカウント);
    EXPECT_EQ(api.Counts()["goal/Goal3"], 2);
    EXPECT_EQ(AppliDataTransmission::Instance()->data_url,
              server.BaseUrl() + "/app/varnelo/count.php?mode=goal&key=Goal3&count=1");
}

TEST_F(AppliDataTransmissionTest, NotSendingOnlyRecordsTheAddress) {
    Send(DataType::ステージ別プレイカウント, false);
    EXPECT_EQ(AppliDataTransmission::データ送信, AppliDataTransmission::TransmissionType::しない);
    EXPECT_EQ(AppliDataTransmission::データの種類, DataType::ステージ別プレイカウント);
    // The address is still built and kept, but no request goes out.
    EXPECT_TRUE(RequestsTo(MakerApi::CounterPath()).empty());
    EXPECT_EQ(AppliDataTransmission::Instance()->data_url,
              server.BaseUrl() + "/app/varnelo/count.php?mode=play&key=3&count=1");
}

TEST_F(AppliDataTransmissionTest, TheSceneAddressWinsAndAFailureIsOneWarning) {
    // A URL set on the instance replaces the built address. Nothing answers at this path, hence
    // the 404.
    AppliDataTransmission::Instance()->URL = server.BaseUrl() + "/elsewhere.php";
    test::LogCapture log;
    Send(DataType::ステージ別プレイカウント);
    EXPECT_EQ(RequestsTo("/elsewhere.php").size(), 1u);
    EXPECT_EQ(log.Count(Log::Level::Warn, "エラー : HTTP 404"), 1);
}

}  // namespace
}  // namespace vn
