/*
 * Checks how the install identifier is made, enciphered, stored and kept out of the log.
 * CookieCreate makes the identifier on its first call, saves its enciphered form under kCookieKey
 * and returns that same stored text on later calls. It also leaves an InstallCheck object in the
 * active scene, so a scene has to be loaded first.
 */
#include "game/telemetry/InstallCheck.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "game/data/Crypt.h"
#include "game/telemetry/AppInit.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/task/TaskOwner.h"
#include "tests/game/telemetry/TelemetryTest.h"

namespace vn {
namespace {

class InstallCheckTest : public test::TelemetryTest {};

TEST_F(InstallCheckTest, TheIdentifierIsSmAndTwentyHexDigits) {
    const std::regex form("sm[0-9a-f]{20}");
    std::set<std::string> seen;
    // Twenty draws test the form of each identifier. The set only has to hold more than one value,
    // which rules out a constant result without demanding that all twenty differ.
    for (int i = 0; i < 20; ++i) {
        const std::string id = InstallCheck::NewIdentifier();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(InstallCheckTest, CookieCreateStoresTheEncipheredIdentifierOnce) {
    ASSERT_TRUE(engine().Scenes().LoadScene("Title"));
    engine().Frame();
    const std::string stored = InstallCheck::CookieCreate();
    EXPECT_EQ(engine().Settings().GetString(InstallCheck::kCookieKey), stored);
    // The identifier is already written out when CookieCreate returns, so it does not wait for a
    // later save.
    EXPECT_FALSE(engine().Settings().HasPendingWrites());
    EXPECT_TRUE(std::regex_match(Crypt::Decrypt(stored), std::regex("sm[0-9a-f]{20}")));
    EXPECT_EQ(stored.size(), 44u);  // 22 characters: one cipher block

    EXPECT_EQ(InstallCheck::CookieCreate(), stored);  // never replaced
    InstallCheck* check = InstallCheck::Instance();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->Owner()->Name(), "InstallCheck");
    EXPECT_EQ(check->Owner()->GetScene(), engine().Scenes().ActiveScene());
}

TEST_F(InstallCheckTest, TheExecutionEndsAtOnceAndSetsNothing) {
    TaskOwner owner;
    // Start hands back a task that is no longer running, so the coroutine finishes within its
    // first step and no frame is needed.
    EXPECT_FALSE(owner.Start(InstallCheck::IEexecution(), "install check").IsRunning());
    EXPECT_FALSE(InstallCheck::IsDone);
    EXPECT_FALSE(InstallCheck::IsTimeout);
}

// The cipher's key and IV and the identifier in the clear must never reach the log file.
TEST_F(InstallCheckTest, NoSecretReachesTheLogFile) {
    const std::string key = "Kx9#mQ2$vL7!pR4%tN8&wZ3*bH6@cJ1^";
    const std::string iv = "Yd5(Fs0)Ag9-Ue2+Io8=Pl3[Kj6]Hn1;";
    Configure({"CRYPT_KEY=" + key, "CRYPT_IV=" + iv});
    Play("start ServerCheck");
    GameObject* manager = engine().Scenes().ActiveScene()->AddRoot(std::make_unique<GameObject>("AdManager"));
    AppInit* init = manager->AddComponent<AppInit>();
    const std::string stored = InstallCheck::CookieCreate();
    // A write and a read through Crypt add their own log output, if there is any, to the text
    // searched below.
    Crypt::SetString("name", "value");
    Crypt::GetString("name");
    ASSERT_TRUE(StepUntil([&] { return init->isComplete && engine().Scenes().GetSceneByName("Title"); }));
    const std::string identifier = Crypt::Decrypt(stored);
    // The full length proves that the deciphering worked. Otherwise the search below would look
    // for the wrong text and could pass without testing anything.
    ASSERT_EQ(identifier.size(), 22u);

    Log::Flush();  // the file is still open, its info lines batched
    std::ifstream in(data_dir() / engine().Options().log_file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    ASSERT_NE(log.find("url === "), std::string::npos);  // the file is the run's log
    for (const std::string& secret : {key, iv, identifier})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

}  // namespace
}  // namespace vn
