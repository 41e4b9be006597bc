/*
 * Tests a typed key-value cache in front of SettingsStore. Set calls change the cache, Flush
 * writes the values as text together with a type index under "KeysInfo", and Reload rebuilds the
 * cache from those entries. The cache is reached through static calls and outlives a single test,
 * so the fixture reloads it in both SetUp and TearDown. Tests check the cache and the store
 * separately, and use Relaunch to see what really reached the file.
 */
#include "game/data/MyPrefsStore.h"

#include <gtest/gtest.h>

#include "platform/store/SettingsStore.h"
#include "tests/game/data/LogCapture.h"
#include "tests/support/EngineFixture.h"

namespace vn {
namespace {

// Each test starts from the fresh store of its own engine; Relaunch() reads the cache again from the
// settings file, as the next start of the app would.
class MyPrefsStoreTest : public test::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MyPrefsStore::Reload();
    }
    void TearDown() override {
        // The current store may be relaunched_, which dies with the fixture. Pointing back to the
        // engine's store and reloading must happen while the engine still exists, so before the
        // base TearDown.
        SettingsStore::SetCurrent(&engine().Settings());
        MyPrefsStore::Reload();
        EngineFixture::TearDown();
    }

    SettingsStore& Relaunch() {
        // A second store opened on the same path sees only what was written to the file, so tests
        // must Flush or Save before calling this.
        relaunched_ = std::make_unique<SettingsStore>(SettingsStore::Open(engine().Settings().Path()));
        SettingsStore::SetCurrent(relaunched_.get());
        MyPrefsStore::Reload();
        return *relaunched_;
    }

  private:
    std::unique_ptr<SettingsStore> relaunched_;
};

TEST_F(MyPrefsStoreTest, FlushWritesTextValuesAndTheTypeIndex) {
    MyPrefsStore::SetInt("count", 5);
    EXPECT_FALSE(engine().Settings().HasKey("count"));  // nothing reaches the store before Flush
    MyPrefsStore::Flush();
    EXPECT_EQ(engine().Settings().GetString("count"), "5");
    // An index entry is the key, an underscore and a type letter, here "i" for an integer.
    EXPECT_EQ(engine().Settings().GetString("KeysInfo"), "count_i");
    EXPECT_FALSE(engine().Settings().HasPendingWrites());

    Relaunch();
    EXPECT_EQ(MyPrefsStore::GetInt("count"), 5);
}

TEST_F(MyPrefsStoreTest, EveryTypeSurvivesARelaunch) {
    MyPrefsStore::SetFloat("volume", 0.25f);
    MyPrefsStore::SetString("name", "駅員");
    MyPrefsStore::SetBoolean("muted", false);
    MyPrefsStore::SetValue("stage", MyPrefsStore::Value(std::int32_t{-3}));
    MyPrefsStore::Flush();
    // Entries stand in key order, not in the order they were set: "volume" was set first but comes
    // last.
    EXPECT_EQ(engine().Settings().GetString("KeysInfo"), "muted_b,name_s,stage_i,volume_f");
    EXPECT_EQ(engine().Settings().GetString("volume"), "0.25");
    EXPECT_EQ(engine().Settings().GetString("muted"), "False");

    Relaunch();
    EXPECT_FLOAT_EQ(MyPrefsStore::GetFloat("volume"), 0.25f);
    EXPECT_EQ(MyPrefsStore::GetString("name"), "駅員");
    // GetBoolean also gives false for an absent key, so HasKey is what proves that the stored
    // false came back.
    EXPECT_TRUE(MyPrefsStore::HasKey("muted"));
    EXPECT_FALSE(MyPrefsStore::GetBoolean("muted"));
    EXPECT_EQ(MyPrefsStore::GetValue("stage"), MyPrefsStore::Value(std::int32_t{-3}));
}

TEST_F(MyPrefsStoreTest, AReadWithDefaultAddsTheDefault) {
    EXPECT_TRUE(MyPrefsStore::GetBoolean("flag", true));
    EXPECT_TRUE(MyPrefsStore::HasKey("flag"));
    // The read itself marks the cache as changed, which lets the Flush below write a value that
    // was never set explicitly.
    EXPECT_TRUE(MyPrefsStore::hashTableChanged);
    MyPrefsStore::Flush();
    EXPECT_EQ(engine().Settings().GetString("flag"), "True");
    EXPECT_TRUE(MyPrefsStore::GetBoolean("flag", false));  // the cached value wins over a new default
}

TEST_F(MyPrefsStoreTest, AReadWithoutDefaultChangesNothing) {
    EXPECT_EQ(MyPrefsStore::GetString("a"), "");
    EXPECT_EQ(MyPrefsStore::GetInt("b"), 0);
    EXPECT_EQ(MyPrefsStore::GetFloat("c"), 0.0f);
    EXPECT_FALSE(MyPrefsStore::GetBoolean("d"));
    EXPECT_FALSE(MyPrefsStore::GetValue("e"));
    EXPECT_FALSE(MyPrefsStore::HasKey("a"));
    // Reads without a default return the type's empty value and add no entry, so there is nothing
    // to flush.
    EXPECT_FALSE(MyPrefsStore::hashTableChanged);
}

TEST_F(MyPrefsStoreTest, AKeyHoldingItsSuffixInsideKeepsIt) {
    // The index holds "max_item_i_i" for this key. Only the last "_i" is the type suffix; cutting
    // at the first one would give "max_item" and lose the value.
    MyPrefsStore::SetInt("max_item_i", 9);
    MyPrefsStore::Flush();
    Relaunch();
    EXPECT_EQ(MyPrefsStore::GetInt("max_item_i"), 9);
}

TEST_F(MyPrefsStoreTest, ABadStoredValueIsSkippedWithOneLine) {
    SettingsStore& store = engine().Settings();
    // Four entries are bad in different ways: "many" is no integer, "fast" is no number, "odd_x"
    // has an unknown type letter and "x" has no underscore at all. None of them may keep "name"
    // from loading.
    store.SetString("KeysInfo", "count_i,speed_f,name_s,odd_x,x");
    store.SetString("count", "many");
    store.SetString("speed", "fast");
    store.SetString("name", "ok");
    store.SetString("odd", "1");
    store.Save();
    test::LogCapture log;
    MyPrefsStore::Reload();
    EXPECT_EQ(MyPrefsStore::GetString("name"), "ok");
    EXPECT_FALSE(MyPrefsStore::HasKey("count"));
    EXPECT_FALSE(MyPrefsStore::HasKey("speed"));
    EXPECT_FALSE(MyPrefsStore::HasKey("odd"));
    EXPECT_EQ(log.Count(Log::Level::Warn, "\"count\" is not an integer"), 1);
    EXPECT_EQ(log.Count(Log::Level::Warn, "\"speed\" is not a number"), 1);
    EXPECT_EQ(store.GetString("count"), "many");  // left as it was, not lost
}

TEST_F(MyPrefsStoreTest, DeleteKeyRemovesTheStoredValueAtOnce) {
    MyPrefsStore::SetInt("count", 5);
    MyPrefsStore::SetInt("other", 6);
    MyPrefsStore::Flush();
    MyPrefsStore::DeleteKey("count");
    EXPECT_FALSE(MyPrefsStore::HasKey("count"));
    EXPECT_FALSE(engine().Settings().HasKey("count"));
    // Saves the deletion, so that the file Relaunch opens no longer holds "count" while "KeysInfo"
    // still lists it.
    engine().Settings().Save();

    Relaunch();  // the type index still names it, but a deleted key stays deleted
    EXPECT_FALSE(MyPrefsStore::HasKey("count"));
    EXPECT_EQ(MyPrefsStore::GetInt("other"), 6);
}

TEST_F(MyPrefsStoreTest, DeleteAllEmptiesCacheAndStore) {
    // Written past MyPrefsStore, this key shows that DeleteAll empties the whole store and not
    // just the keys the cache knows.
    engine().Settings().SetString("unrelated", "x");
    MyPrefsStore::SetInt("count", 5);
    MyPrefsStore::Flush();
    test::LogCapture log;
    MyPrefsStore::DeleteAll();
    EXPECT_EQ(log.Count(Log::Level::Warn, "DeleteAll"), 1);
    EXPECT_FALSE(MyPrefsStore::HasKey("count"));
    EXPECT_FALSE(engine().Settings().HasKey("unrelated"));
    EXPECT_FALSE(engine().Settings().HasKey("KeysInfo"));
}

TEST_F(MyPrefsStoreTest, ShowTableLogsOneLinePerEntry) {
    MyPrefsStore::SetInt("count", 5);
    MyPrefsStore::SetBoolean("on", true);
    test::LogCapture log;
    MyPrefsStore::ShowTable();
    // Compares the complete capture, so an extra line from elsewhere would fail the test too.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"count -> 5", "on -> True"}));
}

}  // namespace
}  // namespace vn
