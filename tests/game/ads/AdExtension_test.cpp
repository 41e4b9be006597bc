// The ad layer's shared operations: colours, flags, guarded calls, encodings, the silent debug log
// and the find-only single instance.
#include <gtest/gtest.h>

#include "game/ads/AdDebug.h"
#include "game/ads/AdException.h"
#include "game/ads/AdExtensionTypes.h"
#include "game/ads/AdExtensions.h"
#include "game/ads/Singleton.h"
#include "tests/game/ads/AdsTest.h"

namespace vn::test {
namespace {

using AdExtension::AdExtensions;
using AdExtension::TextCode;

TEST(AdExtensionsTest, ColoursConvertBothWays) {
    EXPECT_EQ(AdExtensions::ColorToUInt({1, 0, 0, 0.2f}), "#FF0000");
    // 0.5 of 255 is 127.5 and must come out as 7F, which is 127: the fraction is dropped, not
    // rounded up. Alpha has no place in the text, as the 0.2 above shows.
    EXPECT_EQ(AdExtensions::ColorToUInt({0.5f, 0.5f, 1, 1}), "#7F7FFF");
    const Color green = AdExtensions::ColorCodeToColor(0x00FF00);
    EXPECT_EQ(green, (Color{0, 1, 0, 1}));
    // The round trip guards against a channel landing just under its whole number as a float,
    // which dropping the fraction would turn into one less.
    EXPECT_EQ(AdExtensions::ColorToUInt(AdExtensions::ColorCodeToColor(0x12AB7F)), "#12AB7F");
}

TEST(AdExtensionsTest, FlagsTextsAndTitleCase) {
    using AdExtension::AdBannerPoint;
    EXPECT_TRUE(AdExtensions::HasFlag(AdBannerPoint::ALL, AdBannerPoint::TOP));
    EXPECT_TRUE(AdExtensions::HasFlag(AdBannerPoint::ALL, AdBannerPoint::BOTTOM));
    // Holding both TOP and BOTTOM does not make ALL hold UP_BOTTOM, which is a flag of its own.
    EXPECT_FALSE(AdExtensions::HasFlag(AdBannerPoint::ALL, AdBannerPoint::UP_BOTTOM));
    // 6 is binary 110 and 1 is 001, so they share no bit.
    EXPECT_FALSE(AdExtensions::HasFlag(6, 1));
    EXPECT_EQ(AdExtensions::StringBuild("stage", 3, ':', 1.5), "stage3:1.5");
    EXPECT_TRUE(AdExtensions::MultipleContains("reward received", {"close", "reward"}));
    EXPECT_FALSE(AdExtensions::MultipleContains("reward received", {}));
    // A word wholly in capitals is left alone, and the letter after a hyphen counts as the start
    // of a word.
    EXPECT_EQ(AdExtensions::ToTitleCase("rewarded VIDEO ad-network"), "Rewarded VIDEO Ad-Network");
}

TEST(AdExtensionsTest, AGuardedCallRaisesAnAdExceptionHoldingTheErrorAfterItsFinallyAction) {
    bool finally_ran = false;
    try {
        // The action must run on the way out of a failing call too, so the flag is read only after
        // the catch.
        AdExtensions::ExceptionCheck([] { throw std::out_of_range("no unit"); }, [&] { finally_ran = true; });
        FAIL() << "nothing was raised";
    } catch (const AdExtension::AdException& error) {
        EXPECT_STREQ(error.what(), "Ad Exception");
        // The first error travels inside the new one as an exception pointer. Raising it again is
        // how its type is checked.
        ASSERT_TRUE(error.Inner());
        EXPECT_THROW(std::rethrow_exception(error.Inner()), std::out_of_range);
    }
    EXPECT_TRUE(finally_ran);
    // Cleared so that the second call, which raises nothing, has to set it by itself.
    finally_ran = false;
    AdExtensions::ExceptionCheck([] {}, [&] { finally_ran = true; });
    EXPECT_TRUE(finally_ran);
}

TEST(AdExtensionsTest, GetCodeTellsTheJapaneseEncodings) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        std::optional<TextCode> code;
    };
    // The JIS rows hold only 7-bit bytes, so the escape sequence, two or three bytes after 0x1B,
    // is all that sets them apart from ASCII. A zero byte after a plain letter marks UTF-16. In
    // the last row C3 81 is a valid UTF-8 pair while 81 41 is a valid Shift_JIS pair, so neither
    // wins and no code is given.
    const Case cases[] = {
        {"empty", {}, TextCode::ASCII},
        {"plain", {'a', 'd', '\n'}, TextCode::ASCII},
        {"UTF-16", {'a', 0x00, 'd', 0x00}, TextCode::UTF16LE},
        {"binary", {0xFF, 0xD8, 0xFF, 0xE0}, std::nullopt},
        {"JIS", {0x1B, 0x24, 0x42, 0x30, 0x21, 0x1B, 0x28, 0x42}, TextCode::ISO2022JP},
        {"JIS, three after", {0x1B, 0x24, 0x28, 0x44, 0x30}, TextCode::ISO2022JP},
        {"Shift_JIS", {0x82, 0xA0, 0x82, 0xA2, 0x82, 0xA4}, TextCode::ShiftJIS},  // あいう
        {"EUC-JP", {0xA4, 0xA2, 0xA4, 0xA4, 0xA4, 0xA6}, TextCode::EUCJP},        // あいう
        {"UTF-8", {0xE6, 0x97, 0xA5, 0xE6, 0x9C, 0xAC}, TextCode::UTF8},          // 日本
        {"Shift_JIS and UTF-8 tie", {0xC3, 0x81, 0x41}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(AdExtensions::GetCode(c.bytes), c.code) << c.name;
}

class FoundOnly : public AdExtension::Singleton<FoundOnly> {};

class AdExtensionEngineTest : public AdsTest {};

TEST_F(AdExtensionEngineTest, TheDebugLogIsSilentUntilSwitchedOnAndThenFramed) {
    // Drops what the engine logged while starting, so the counts below cover these calls alone.
    ForgetLog();
    AdDebug::Log("a line of the ad layer");
    AdExtensions::MethodCall("step");
    EXPECT_EQ(LogCount("a line of the ad layer"), 0);
    EXPECT_EQ(LogCount("***********************Ad***********************"), 0);
    // The switch is class-level and outlives this test's engine, so it goes back to false right
    // after the one call that needs it.
    AdDebug::isad = true;
    AdExtensions::MethodCall("step");
    AdDebug::isad = false;
    EXPECT_EQ(LogCount("***********************Ad***********************"), 1);
    // The framed entry names the caller's source file and the given step, so renaming this file
    // breaks the expectation.
    EXPECT_EQ(LogCount("AdExtension_test.cpp:step("), 1);
}

TEST_F(AdExtensionEngineTest, TheAdSingletonFindsButNeverMakes) {
    // With no such component in a scene the lookup gives null and logs one line, rather than
    // making an object.
    EXPECT_EQ(FoundOnly::Instance(), nullptr);
    EXPECT_EQ(LogCount(" is nothing"), 1);
    Scene* scene = engine().Scenes().CreateScene("SingletonTest");
    FoundOnly* first = scene->AddRoot(std::make_unique<GameObject>("First"))->AddComponent<FoundOnly>();
    // Asked while only the first exists, so there is no doubt which one is the instance when the
    // second arrives.
    EXPECT_EQ(FoundOnly::Instance(), first);
    FoundOnly* second = scene->AddRoot(std::make_unique<GameObject>("Second"))->AddComponent<FoundOnly>();
    EXPECT_TRUE(first->CheckInstance());
    EXPECT_FALSE(second->CheckInstance());
    // The check that refuses the duplicate also destroys its owner object, visible at once without
    // stepping a frame.
    EXPECT_TRUE(second->Owner()->IsDestroyed());
}

}  // namespace
}  // namespace vn::test
