// The application data store: typed reads by this platform's entry, and the shipped file.
#include "game/telemetry/ActData.h"

#include <gtest/gtest.h>

#include "tests/game/data/LogCapture.h"
#include "tests/support/EngineFixture.h"

namespace vn {
namespace {

// The order matters, since a read takes the first entry that fits the platform. For "rate" the IOS
// 7 is passed over and the ANDROID 12 is taken before the 99 that names no device.
const char* kStore = R"({"isconect": false, "datas": [
  {"key": "ios_only", "value": "x", "devicetype": "IOS"},
  {"key": "rate", "value": "7", "devicetype": "IOS"},
  {"key": "rate", "value": "12", "devicetype": "ANDROID"},
  {"key": "rate", "value": "99"},
  {"key": "flag_mixed", "value": "TrUe"},
  {"key": "flag_digit", "value": "1"},
  {"key": "count_letters", "value": "12abc"},
  {"key": "count_signed", "value": "-4"},
  {"key": "ratio", "value": "0.25", "loadtype": "OFF", "datatype": "GAME"},
  {"key": "ratio_bad", "value": "1.5x"},
  {"key": "name", "value": "夜の駅"}
]})";

TEST(ActDataAsset, ReadsTheFirstEntryForThisPlatformConvertedByType) {
    const ActDataAsset asset = ActDataAsset::FromJson(kStore, "test");
    ASSERT_EQ(asset.Count(), 11);
    // HasKey ignores the platform while Convert respects it, so a key held only for IOS exists but
    // reads as empty text.
    EXPECT_TRUE(asset.HasKey("ios_only"));
    EXPECT_EQ(asset.Convert<std::string>("ios_only"), "");
    EXPECT_EQ(asset.Convert<int>("rate"), 12);
    // Case is ignored for "true", and no other text here counts as true, not even "1".
    EXPECT_TRUE(asset.Convert<bool>("flag_mixed"));
    EXPECT_FALSE(asset.Convert<bool>("flag_digit"));
    // The whole text has to be a number: "12abc" gives 0, not 12, and "1.5x" below gives 0 as
    // well.
    EXPECT_EQ(asset.Convert<int>("count_letters"), 0);
    EXPECT_EQ(asset.Convert<int>("count_signed"), -4);
    EXPECT_FLOAT_EQ(asset.Convert<float>("ratio"), 0.25f);
    EXPECT_FLOAT_EQ(asset.Convert<float>("ratio_bad"), 0.f);
    EXPECT_EQ(asset.Convert<std::string>("name"), "夜の駅");
    EXPECT_EQ(asset.Convert<double>("ratio"), 0.0) << "a type the store does not convert";

    // Index 8 is the ninth entry of kStore, so adding an entry above "ratio" means changing it.
    // Its missing devicetype reads as ALL.
    const Data& ratio = asset.datas[8];
    EXPECT_EQ(ratio.LoadType(), LOAD_TYPE::OFF);
    EXPECT_EQ(ratio.DataType(), DATA_TYPE::GAME);
    EXPECT_EQ(ratio.DeviceType(), DEVICE_TYPE::ALL);
}

// A bad entry costs only itself: in the third case the unknown devicetype drops "a" while "b"
// still loads, giving a count of 1.
TEST(ActDataAsset, ABrokenFileOrEntryIsLoggedAndLeftOut) {
    struct Case {
        const char* text;
        int entries;
        const char* logged;
    } cases[] = {
        {"not json", 0, "src: not a JSON object"},
        {R"({"datas": 3})", 0, "src: no \"datas\" list"},
        {R"({"datas": [{"key": "a", "value": "1", "devicetype": "WINDOWS"}, {"key": "b", "value": "2"}]})", 1,
         "src: /datas/0: \"devicetype\" is none of"},
        {R"({"datas": [{"key": "a", "value": 1}]})", 0, "src: /datas/0: no \"value\" text"},
        {R"({"datas": [{"value": "1"}]})", 0, "src: /datas/0: no \"key\" text"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the expected count at exactly one error.
        test::LogCapture log;
        const ActDataAsset asset = ActDataAsset::FromJson(c.text, "src");
        EXPECT_EQ(asset.Count(), c.entries) << c.text;
        EXPECT_EQ(log.Count(Log::Level::Error, c.logged), 1) << c.text;
    }
}

class ActDataShipped : public test::EngineFixture {
  protected:
    void TearDown() override {
        // The store outlives a single test, so changed values are replaced by the shipped ones
        // before the engine is taken down.
        ActDataUtility::Reload();
        EngineFixture::TearDown();
    }
};

TEST_F(ActDataShipped, TheShippedStoreHasTheAdSwitchesAndDefaultsForUnknownKeys) {
    ActDataUtility::Reload();
    for (const char* key : {"adenable", "actadrate", "worldisad"}) EXPECT_TRUE(ActData::HasKey(key)) << key;
    EXPECT_EQ(ActData::GetString("adenable"), "adoff");
    EXPECT_GT(ActData::GetInt("actadrate"), 0);
    EXPECT_FALSE(ActData::HasKey("no_such_key"));
    // A caller's default comes back only because the key is absent.
    EXPECT_EQ(ActData::GetInt("no_such_key", 5), 5);
    EXPECT_EQ(ActData::GetString("no_such_key", "dflt"), "dflt");
    EXPECT_TRUE(ActData::GetBool("no_such_key", true));
}

TEST_F(ActDataShipped, AnOverwriteLastsUntilTheStoreIsLoadedAgain) {
    ActDataUtility::Reload();
    // GetAssetData gives access to the live entries, so SetValue is seen by the next read.
    // Changing each entry with this key makes it irrelevant which one the platform picks.
    for (Data& entry : ActDataUtility::GetAssetData().datas)
        if (entry.Key() == "adenable") entry.SetValue("adon");
    EXPECT_EQ(ActData::GetString("adenable"), "adon");
    ActDataUtility::Reload();
    EXPECT_EQ(ActData::GetString("adenable"), "adoff");
}

}  // namespace
}  // namespace vn
