/*
 * Checks that the first use of the device values overwrites the stored ratio and tablet flag with
 * defaults, keeps the stored density and logs one summary line. The density table and the model
 * name lookup are called directly in a second test, with no engine or settings behind them.
 */
#include "game/telemetry/DeviceInfo.h"

#include "platform/store/SettingsStore.h"
#include "tests/game/data/LogCapture.h"
#include "tests/support/EngineFixture.h"

namespace vn {
namespace {

class DeviceInfoTest : public test::EngineFixture {};

TEST_F(DeviceInfoTest, FirstUseStoresTheDefaultsAndReadsThemBack) {
    SettingsStore& store = engine().Settings();
    store.SetFloat("WebDpiRatio", 3.0f);  // whatever was stored before
    store.SetString("istablet", "true");
    store.SetInt("Dpi", 320);
    test::LogCapture log;
    EXPECT_FLOAT_EQ(DeviceInfo::WebDpiRatio(), 2.0f);
    EXPECT_FLOAT_EQ(DeviceInfo::DpiRatio(), 0.5f);
    EXPECT_FALSE(DeviceInfo::IsTablet());
    EXPECT_EQ(DeviceInfo::Dpi(), 320);
    EXPECT_EQ(DeviceInfo::GetAndroidAPILevel(), 0);
    EXPECT_EQ(DeviceInfo::GetiPhoneType(), "iPhone4S");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Dpi->320/DpiRatio->0.5/WebDpiRatio->2"}));
    EXPECT_FLOAT_EQ(store.GetFloat("WebDpiRatio"), 2.0f);
    EXPECT_FLOAT_EQ(store.GetFloat("DpiRatio"), 0.5f);
    EXPECT_EQ(store.GetString("istablet"), "false");
}

TEST(DeviceInfo, DensityTableAndModelNames) {
    // Each pair is 160 / dpi and dpi / 160, with the fraction cut to three digits: 240 gives 0.666
    // and 1.5. A density outside the table, such as 700, gets 1 and 1 instead of a computed ratio.
    const std::pair<int, std::pair<float, float>> cases[] = {
        {120, {1.333f, 0.75f}}, {160, {1, 1}},     {240, {0.666f, 1.5f}}, {320, {0.5f, 2}},
        {480, {0.333f, 3}},     {640, {0.25f, 4}}, {700, {1, 1}},
    };
    for (const auto& [dpi, ratios] : cases) EXPECT_EQ(DeviceInfo::DensityRatios(dpi), ratios) << dpi;
    EXPECT_EQ(DeviceInfo::iPhoneModelName("iPhone4,1"), "iPhone4S");
    EXPECT_EQ(DeviceInfo::iPhoneModelName("iPhone99,9"), "iPhone4(Unknown)");
}

}  // namespace
}  // namespace vn
