/*
 * Follows values through SettingsStore: set in memory, written by Save, by destruction or at once
 * with autosave, and read back by opening the same file again. Each value keeps its type, and a
 * getter of another type returns the default and logs a warning. FileTest fails a test that leaves
 * log lines untaken, so tests without a Take also check that nothing was logged.
 */
#include "platform/store/SettingsStore.h"

#include <cmath>
#include <limits>

#include "tests/platform/store/FileTest.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class SettingsStoreTest : public FileTest {
  protected:
    fs::path File() const { return scratch / "settings.json"; }
};

// Calls the setter that matches the type the variant holds. The branches are if constexpr because,
// for instance, SetString would not compile with a float.
void Set(SettingsStore& store, const std::string& key, const SettingsValue& value) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) store.SetString(key, v);
            if constexpr (std::is_same_v<V, std::int32_t>) store.SetInt(key, v);
            if constexpr (std::is_same_v<V, float>) store.SetFloat(key, v);
        },
        value);
}

TEST_F(SettingsStoreTest, EveryTypeSurvivesReopenUnchanged) {
    // Covers the edges of each type, keys outside ASCII and text that itself needs escaping in
    // JSON.
    const std::vector<std::pair<std::string, SettingsValue>> cases = {
        {"MUTESETTING", std::string("OFF")},
        {"EmptyText", std::string()},
        {"ClearStage1", std::int32_t{1}},
        {"Lowest", std::numeric_limits<std::int32_t>::min()},
        {"Highest", std::numeric_limits<std::int32_t>::max()},
        {"Volume", 0.1f},
        {"Whole", 3.0f},  // must come back a float, not an int
        {"Tiny", -1.0e-30f},
        {"クッキー", std::string("暗号化された値==")},
        {"ステージ", std::int32_t{8}},
        {"quote\"back\\slash\nnewline", std::string("{\"not\": \"json\"}")},
    };
    {
        auto store = SettingsStore::Open(File());
        for (const auto& [key, value] : cases) Set(store, key, value);
        ASSERT_TRUE(store.Save());
    }
    auto reopened = SettingsStore::Open(File());
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        // Comparing variants compares the held type too, so 3.0f coming back as the int 3 would
        // fail.
        EXPECT_EQ(reopened.Find(key), value);
    }
}

TEST_F(SettingsStoreTest, TypedGettersReadTheirOwnTypeAndDefaultsOtherwise) {
    auto store = SettingsStore::Open(File());
    store.SetString("name", "はさみ");
    store.SetInt("count", 42);
    store.SetFloat("ratio", 2.5f);

    EXPECT_EQ(store.GetString("name"), "はさみ");
    EXPECT_EQ(store.GetInt("count"), 42);
    EXPECT_EQ(store.GetFloat("ratio"), 2.5f);
    EXPECT_EQ(store.GetString("absent", "fallback"), "fallback");
    // An absent key is normal and logs nothing, which the empty Take below confirms.
    EXPECT_EQ(store.GetInt("absent", -1), -1);
    EXPECT_THAT(log.Take(), IsEmpty());

    EXPECT_EQ(store.GetFloat("count", 9.5f), 9.5f);  // an int is not silently widened
    EXPECT_EQ(store.GetInt("name", 7), 7);
    EXPECT_EQ(store.GetString("ratio", "d"), "d");
    // One line for each mismatched read, in the order of the reads, with the key in quotes.
    EXPECT_THAT(log.Take(),
                ElementsAre(HasSubstr("\"count\""), HasSubstr("\"name\""), HasSubstr("\"ratio\"")));
}

TEST_F(SettingsStoreTest, WrongTypeIsLoggedOncePerKeyUntilTheKeyIsSetAgain) {
    auto store = SettingsStore::Open(File());
    store.SetString("CREATETABLE", "YES");
    // Three wrong reads leave one line, so a getter called every frame does not flood the log.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(store.GetInt("CREATETABLE", 0), 0);
    EXPECT_THAT(log.Take(), SizeIs(1));

    // The new value is still a string; setting the key is enough to let the warning come once
    // more.
    store.SetString("CREATETABLE", "NO");
    EXPECT_EQ(store.GetInt("CREATETABLE", 0), 0);
    EXPECT_THAT(log.Take(), SizeIs(1));
}

TEST_F(SettingsStoreTest, KeysAreExactAndCaseSensitive) {
    auto store = SettingsStore::Open(File());
    store.SetInt("Stage", 1);
    store.SetInt("stage", 2);
    // The trailing space is part of the key and is not trimmed.
    store.SetInt("stage ", 3);

    EXPECT_EQ(store.GetInt("Stage"), 1);
    EXPECT_EQ(store.GetInt("stage"), 2);
    EXPECT_EQ(store.GetInt("stage "), 3);
    EXPECT_FALSE(store.HasKey("STAGE"));
}

TEST_F(SettingsStoreTest, NonFiniteFloatIsRefusedAndTheOldValueKept) {
    auto store = SettingsStore::Open(File());
    store.SetFloat("speed", 1.5f);
    // Both refused values log a line, and neither touches the 1.5 set before.
    store.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("speed", std::numeric_limits<float>::infinity());

    EXPECT_EQ(store.GetFloat("speed"), 1.5f);
    EXPECT_THAT(log.Take(), SizeIs(2));
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAllPersist) {
    {
        // No block here calls Save; each store writes its changes when it is destroyed at the
        // closing brace, and the next one reads them.
        auto store = SettingsStore::Open(File());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetString("c", "3");
    }
    {
        auto store = SettingsStore::Open(File());
        store.DeleteKey("a");
        // Deleting an unknown key is no error and logs nothing.
        store.DeleteKey("never-there");
    }
    {
        auto store = SettingsStore::Open(File());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_TRUE(store.HasKey("b"));
        // Both the change in memory and the one on disk are checked: HasKey right after, then
        // again in a new store.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("b"));
    }
    auto store = SettingsStore::Open(File());
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    // DeleteAll leaves a file without values; it does not remove the file.
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(SettingsStoreTest, WritesReachTheFileOnSaveOrDestruction) {
    auto store = SettingsStore::Open(File());
    store.SetString("ENDING", "1");
    EXPECT_TRUE(store.HasPendingWrites());
    // The second store sees only what is on disk. It has no changes of its own, so its destruction
    // writes nothing over the first one's work.
    EXPECT_FALSE(SettingsStore::Open(File()).HasKey("ENDING"));

    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasPendingWrites());
    EXPECT_EQ(SettingsStore::Open(File()).GetString("ENDING"), "1");

    // Left unsaved on purpose, so that only the destruction of the moved-to store can bring "2" to
    // the file.
    store.SetString("ENDING", "2");
    { SettingsStore last = std::move(store); }  // the moved-to store flushes; the moved-from one must not
    EXPECT_EQ(SettingsStore::Open(File()).GetString("ENDING"), "2");
}

TEST_F(SettingsStoreTest, AutosaveWritesEveryChangeAtOnce) {
    auto store = SettingsStore::Open(File());
    store.SetAutoSave(true);

    store.SetInt("LastStage", 3);
    // The first store is still alive and Save was not called, so the value can only have come from
    // autosave.
    EXPECT_EQ(SettingsStore::Open(File()).GetInt("LastStage"), 3);
    store.DeleteKey("LastStage");
    EXPECT_FALSE(SettingsStore::Open(File()).HasKey("LastStage"));
    EXPECT_FALSE(store.HasPendingWrites());
}

TEST_F(SettingsStoreTest, MissingFileIsAnEmptyStoreAndItsFolderIsCreatedOnSave) {
    // Neither folder exists yet. Opening treats that like a missing file and logs nothing; Save
    // creates both.
    const fs::path nested = scratch / "user" / "data" / "settings.json";
    auto store = SettingsStore::Open(nested);
    EXPECT_FALSE(store.HasKey("CREATETABLE"));
    EXPECT_EQ(store.GetString("CREATETABLE", "NO"), "NO");

    store.SetString("CREATETABLE", "YES");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore::Open(nested).GetString("CREATETABLE"), "YES");
}

}  // namespace
}  // namespace vn::test
