/*
 * Checks how build settings are layered, converted and reported. The first fixture writes small
 * JSON files into two temporary folders and loads them together with command-line pairs, so each
 * test controls every layer it reads. Log listeners count or collect what loading and lookups say,
 * and their place before or after the load decides which lines are seen. The second fixture reads
 * the settings through MainController instead, where the command line is process-wide state that
 * each test sets for itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/app/BuildConfig.h"
#include "game/app/MainController.h"
#include "platform/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace vn {
namespace {

class BuildConfigTest : public ::testing::Test {
  protected:
    // The defaults are read from config/build.json under the content folder, the override from
    // build.json directly in the data folder. Only the config folder needs creating, because Write
    // does not make missing folders.
    void SetUp() override {
        content_ = test::FreshTempDir("config_content");
        data_ = test::FreshTempDir("config_data");
        std::filesystem::create_directories(content_ / "config");
    }
    void TearDown() override {
        std::filesystem::remove_all(content_);
        std::filesystem::remove_all(data_);
    }
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file) << text;
    }

    std::filesystem::path content_;
    std::filesystem::path data_;
};

// SHEET_RETRY_COUNT is in all three layers and goes from 2 to 5 to 7. BUNDLE is only in the
// defaults and must survive, so the override merges key by key and does not replace the whole
// file.
TEST_F(BuildConfigTest, TheDataFolderOverridesTheDefaultsAndTheCommandLineOverridesBoth) {
    Write(content_ / "config/build.json",
          R"({"DOMAIN": "a.example", "BUNDLE": "x", "SHEET_RETRY_COUNT": 2})");
    Write(data_ / "build.json", R"({"DOMAIN": "b.example", "SHEET_RETRY_COUNT": 5})");
    const BuildConfig config =
        BuildConfig::Load(content_, data_, {"SHEET_RETRY_COUNT=7", "SetupLoadType=Local"});
    EXPECT_EQ(config.String("DOMAIN"), "b.example");
    EXPECT_EQ(config.String("BUNDLE"), "x");
    EXPECT_EQ(config.Int("SHEET_RETRY_COUNT", 0), 7);
    EXPECT_EQ(config.String("SetupLoadType"), "Local");
}

// Command-line values arrive as text and are converted when read, so I=12 answers both as the
// number 12 and as "12". E= is present but empty, so it gives "" and not the fallback.
TEST_F(BuildConfigTest, ValuesReadAsTheKindAskedFor) {
    Write(content_ / "config/build.json", "{}");
    BuildConfig config =
        BuildConfig::Load(content_, data_, {"I=12", "F=0.25", "B=true", "S=abc", "N=1e3", "E="});
    EXPECT_EQ(config.Int("I", 0), 12);
    EXPECT_EQ(config.String("I"), "12");
    EXPECT_DOUBLE_EQ(config.Number("F", 0), 0.25);
    EXPECT_DOUBLE_EQ(config.Number("N", 0), 1000);
    EXPECT_TRUE(config.Bool("B", false));
    EXPECT_EQ(config.String("S"), "abc");
    EXPECT_EQ(config.String("E", "fallback"), "");
    // A pair needs an equals sign with a key before it; otherwise ApplySet returns false.
    EXPECT_FALSE(config.ApplySet("no equals sign"));
    EXPECT_FALSE(config.ApplySet("=value"));
}

// A 32-digit key given on the command line came back as "1.2345678901234568e+31".
TEST_F(BuildConfigTest, ACommandLineValueMadeOfDigitsReadsAsTheTextWritten) {
    Write(content_ / "config/build.json", R"({"CRYPT_KEY": "built-in key"})");
    // A double holds about 17 significant digits, so these 32 survive only if the value is kept as
    // text.
    const std::string key = "01234567890123456789012345678901";
    const BuildConfig config =
        BuildConfig::Load(content_, data_, {"CRYPT_KEY=" + key, "ID=007", "BIG=99999999999"});
    EXPECT_EQ(config.String("CRYPT_KEY"), key);
    // The same value reads two ways: the text keeps its leading zeros, and the integer is 7.
    EXPECT_EQ(config.String("ID"), "007");
    EXPECT_EQ(config.Int("ID", 0), 7);
    EXPECT_EQ(config.Int("BIG", -1), -1);  // past an int: the fallback, not a wrapped number
}

// S is text read as an integer twice, yet it adds one warning; Missing adds the other. Has answers
// false for a nested object and does not log.
TEST_F(BuildConfigTest, MissingOrMistypedValuesFallBackWithOneLogLinePerKey) {
    Write(content_ / "config/build.json", R"({"S": "text", "Nested": {"a": 1}})");
    const BuildConfig config = BuildConfig::Load(content_, data_, {});
    int warnings = 0;
    // Attached after the load, so only warnings raised by the lookups are counted.
    const int id =
        Log::AddListener([&](Log::Level level, std::string_view) { warnings += level == Log::Level::Warn; });
    EXPECT_EQ(config.Int("S", 4), 4);
    EXPECT_EQ(config.Int("S", 4), 4);
    EXPECT_EQ(config.String("Missing", "fb"), "fb");
    EXPECT_FALSE(config.Has("Nested"));
    Log::RemoveListener(id);
    EXPECT_EQ(warnings, 2);
}

TEST_F(BuildConfigTest, ACorruptOverrideIsLoggedAndIgnored) {
    Write(content_ / "config/build.json", R"({"DOMAIN": "a.example"})");
    Write(data_ / "build.json", "{not json");
    std::string logged;
    // Attached before the load, since the broken override is reported while loading.
    const int id =
        Log::AddListener([&](Log::Level, std::string_view line) { logged += std::string(line) + "\n"; });
    const BuildConfig config = BuildConfig::Load(content_, data_, {});
    Log::RemoveListener(id);
    EXPECT_EQ(config.String("DOMAIN"), "a.example");
    // The log must give the full path, as a file of the same name also exists among the defaults.
    EXPECT_NE(logged.find((data_ / "build.json").string()), std::string::npos);
}

// Both layers' values contain "s3cr3t", so one search catches either. Reading the text as an
// integer and as a boolean forces the mistyped path, where a message could easily quote the value.
TEST_F(BuildConfigTest, ValuesAreNeverLogged) {
    Write(content_ / "config/build.json", R"({"SECRET": "s3cr3t-value"})");
    std::string logged;
    const int id = Log::AddListener([&](Log::Level, std::string_view line) { logged += line; });
    const BuildConfig config = BuildConfig::Load(content_, data_, {"SECRET=other-s3cr3t"});
    EXPECT_EQ(config.Int("SECRET", 0), 0);
    EXPECT_EQ(config.Bool("SECRET", false), false);
    Log::RemoveListener(id);
    EXPECT_EQ(logged.find("s3cr3t"), std::string::npos);
}

class ShippedConfigTest : public test::EngineFixture {};

TEST_F(ShippedConfigTest, TheShippedDefaultsAnswerEveryBuildSetting) {
    // An empty command line leaves the shipped values in force, whatever an earlier test had set.
    BuildConfig::SetCommandLine({});
    EXPECT_EQ(MainController::DOMAIN(), "api.varnelo.example");
    EXPECT_FALSE(MainController::BUNDLE().empty());
    for (const std::string& unit :
         {MainController::MEDIATION_ANDROID_REWARD(), MainController::MEDIATION_ANDROID_INTERSTITIAL(),
          MainController::MEDIATION_ANDROID_BANNER(), MainController::MEDIATION_ANDROID_MREC(),
          MainController::MEDIATION_ANDROID_APPOPEN(), MainController::MEDIATION_IOS_REWARD()}) {
        // Checks the form only, 16 lowercase hexadecimal digits, so the identifiers can change
        // without touching this test.
        EXPECT_EQ(unit.size(), 16u);
        EXPECT_EQ(unit.find_first_not_of("0123456789abcdef"), std::string::npos) << unit;
    }
    EXPECT_EQ(MainController::isSetupLoadType(), SetupLoadType::Remote);
    EXPECT_EQ(MainController::isHintLoadType(), HintLoadType::Remote);
}

TEST_F(ShippedConfigTest, LoadTypesFollowTheCommandLine) {
    // A load type may be given by name or by number: HintLoadType=1 means Local.
    BuildConfig::SetCommandLine({"SetupLoadType=Local", "HintLoadType=1"});
    EXPECT_EQ(MainController::isSetupLoadType(), SetupLoadType::Local);
    EXPECT_EQ(MainController::isHintLoadType(), HintLoadType::Local);
    // Clearing the command line takes effect at the next read, and it also leaves the shared state
    // as later tests expect it.
    BuildConfig::SetCommandLine({});
    EXPECT_EQ(MainController::isSetupLoadType(), SetupLoadType::Remote);
}

}  // namespace
}  // namespace vn
