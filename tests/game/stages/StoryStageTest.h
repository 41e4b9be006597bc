#pragma once
// The packaged prologue and stage 1 played the way a player plays them: the real boot seeds the
// database, then the scene is entered and driven through taps on named objects.
#include <algorithm>
#include <string>

#include "game/app/BuildConfig.h"
#include "game/data/DbManager.h"
#include "game/data/ObjectDataSource.h"
#include "game/engine/BtnManager.h"
#include "game/engine/ItemManager.h"
#include "game/engine/UpscreenManager.h"
#include "platform/core/SceneManager.h"
#include "platform/db/Database.h"
#include "platform/input/Input.h"
#include "platform/player/Player.h"
#include "platform/ui/Button.h"
#include "tests/support/EngineFixture.h"

namespace vn::test {

class StoryStageTest : public EngineFixture {
  protected:
    // Seeds from the packaged sheets and reads the packaged hint sheet: a test reaches for no spreadsheet.
    void Boot() {
        BuildConfig::SetCommandLine({"SetupLoadType=Local", "HintLoadType=Local"});
        Play("start Boot\nuntil scene Title 30");
    }
    void TearDown() override {
        BuildConfig::SetCommandLine({});
        EngineFixture::TearDown();
    }

    template <class T>
    T* Controller() {
        return engine().Scenes().FindObjectOfType<T>();
    }

    // The state written for an object row, "" when none was.
    std::string Stat(const std::string& name) {
        Database db = Database::Open(DbManager::DatabasePath());
        EXPECT_TRUE(db.IsValid());
        const auto found =
            db.Query<ObjectDataSource>("SELECT * FROM ObjectDataSource WHERE name = ?", {name});
        EXPECT_TRUE(found.ok) << found.error;
        return found.rows.empty() ? std::string() : found.rows[0].stat;
    }

    bool Shown(const std::string& path) {
        GameObject* o = engine().Scenes().FindObject(path);
        return o && o->ActiveInHierarchy();
    }

    // Types out the running text and leaves it on its last line, where the back button shows.
    void ReadToEnd() { Play("tap BtnTap until active BtnBack 30"); }

    void Back() { Play("tap BtnBack\nwait 0.3"); }
    void Tap(const std::string& name) { Play("tap " + name + "\nwait 0.3"); }
    // A press and release in one frame, so what the tap started can be seen before time moves on.
    void QuickPress(const std::string& path) {
        GameObject* object = engine().Scenes().FindObject(path);
        ASSERT_NE(object, nullptr) << path;
        Vec2 point;
        ASSERT_TRUE(Player::ScreenPointOf(*object, point)) << path;
        engine().GetInput().PointerDown(point);
        engine().Frame();
        engine().GetInput().PointerUp(point);
        engine().Frame();
    }

    // A scripted event holds the bars: they stay drawn with their item boxes, but take no tap, and
    // their buttons look so.
    void ExpectBarsHeld(bool held) {
        EXPECT_TRUE(Shown("Toolbar/Top"));
        EXPECT_TRUE(Shown("Toolbar/Top/ItemBox00"));
        EXPECT_TRUE(Shown("Toolbar/Bottom"));
        GameObject* menu = engine().Scenes().FindObject("Toolbar/Top/BtnMenuShow");
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->GetComponent<Button>()->is_enabled, !held);
    }

    static int Holding(const ItemManager& items, const std::string& id) {
        return int(std::count(items.box_state.begin(), items.box_state.end(), id));
    }
};

}  // namespace vn::test
