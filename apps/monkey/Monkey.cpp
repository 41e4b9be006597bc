/*
 * Turns a seeded random stream into lines of player script and plays them one at a time against
 * the running game. NextAction picks the kind of action and its helpers pick a target among the
 * colliders on screen at that moment; Run writes the line out, parses it back and hands the steps
 * to the player, so the script and the play come from the same text. The order of the random draws
 * matters: a draw added or moved changes what a given seed plays. PlayableAfterRestart uses fixed
 * lines instead.
 */
#include "apps/monkey/Monkey.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "apps/explore/SceneWalk.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"

namespace vn {

namespace {

constexpr float kScreenWidth = 720, kScreenHeight = 1280;

std::string Point(float x, float y) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f %.0f", x, y);
    return text;
}

bool OnScreen(Vec2 p) {
    return p.x >= 0 && p.x <= kScreenWidth && p.y >= 0 && p.y <= kScreenHeight;
}

// Every active object with a collider whose centre is on screen, in scene order.
std::vector<GameObject*> Touchable(Engine& engine) {
    std::vector<GameObject*> out;
    auto visit = [&](GameObject& o) {
        if (!o.GetComponent<Collider2D>() && !o.GetComponent<Collider>()) return;
        Vec2 at;
        if (Player::ScreenPointOf(o, at) && OnScreen(at)) out.push_back(&o);
    };
    for (Scene* scene : engine.Scenes().AllScenes())
        for (GameObject* root : scene->RootObjects()) EachActiveObject(root, visit);
    return out;
}

}  // namespace

Monkey::Monkey(Engine& engine, Player& player, std::uint64_t seed)
    : engine_(engine), player_(player), random_(seed) {}

std::string Monkey::RandomPoint() {
    std::uniform_real_distribution<float> x(0, kScreenWidth), y(0, kScreenHeight);
    // Drawn in a statement of its own: the order in which function arguments are evaluated is
    // unspecified, and two draws inside the call could swap x and y between compilers.
    const float px = x(random_);
    return "tap " + Point(px, y(random_));
}

std::string Monkey::TapOnSomething() {
    const std::vector<GameObject*> things = Touchable(engine_);
    if (things.empty()) return RandomPoint();
    // Both bounds are inclusive, so three things give 0 to 2; with an empty list size() - 1 would
    // wrap round, hence the return above.
    GameObject* chosen = things[std::uniform_int_distribution<std::size_t>(0, things.size() - 1)(random_)];
    Vec2 at;
    Player::ScreenPointOf(*chosen, at);
    return "tap " + Point(at.x, at.y);
}

std::string Monkey::DragSomething() {
    const std::vector<GameObject*> things = Touchable(engine_);
    if (things.empty()) return RandomPoint();
    GameObject* chosen = things[std::uniform_int_distribution<std::size_t>(0, things.size() - 1)(random_)];
    // By path, so the script's line finds this very object again.
    const std::string path = chosen->Path();
    // Two objects can share a path, and the lookup may then give the other one. The drag is
    // dropped for a tap by coordinates, which needs no name and draws its target anew.
    if (engine_.Scenes().FindObject(path) != chosen) return TapOnSomething();
    std::uniform_real_distribution<float> x(0, kScreenWidth), y(0, kScreenHeight), seconds(0.05f, 1.0f);
    const float to_x = x(random_), to_y = y(random_);
    char duration[16];
    std::snprintf(duration, sizeof duration, "%.2f", seconds(random_));
    return "drag \"" + path + "\" " + Point(to_x, to_y) + " " + duration;
}

std::string Monkey::NextAction() {
    // Out of 100 rolls, 50 tap an object, 18 a random point, 8 drag, 12 go back and 12 wait. A
    // roll of 80 with no BtnBack to be found becomes another tap on an object.
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    if (roll < 50) return TapOnSomething();
    if (roll < 68) return RandomPoint();
    if (roll < 76) return DragSomething();
    if (roll < 88) {
        if (engine_.Scenes().FindObject("BtnBack")) return "tap BtnBack";
        return TapOnSomething();
    }
    // Mostly short pauses, now and then long enough for a timed sequence to finish.
    const int pause = std::uniform_int_distribution<int>(0, 9)(random_);
    return pause < 7 ? "wait 0.3" : pause < 9 ? "wait 1.5" : "wait 5";
}

MonkeyResult Monkey::Run(int actions, std::ostream* script) {
    MonkeyResult result;
    for (int i = 0; i < actions; ++i) {
        // A frantic player does not always wait for the last tap to land.
        const bool quick = std::uniform_int_distribution<int>(0, 3)(random_) == 0;
        const std::string line = NextAction() + (quick ? "" : "\nwait 0.1");
        // Flushed before the line is played, so that if the game crashes on it, the script on disk
        // already ends with the line responsible.
        if (script) *script << line << "\n" << std::flush;
        std::string error;
        const std::optional<Script> parsed = ParseScript(line, error);
        if (!parsed) {
            result.ok = false;
            result.message = "the monkey wrote a line the player cannot read: " + line + " (" + error + ")";
            return result;
        }
        for (const Step& step : parsed->steps) {
            const PlayResult played = player_.RunStep(step);
            if (!played.ok) {
                // The count is left at the actions completed: a failure in the fifth leaves 4, and
                // the caller reports the count plus one.
                result.ok = false;
                result.message = played.message;
                return result;
            }
        }
        for (Scene* scene : engine_.Scenes().LoadedScenes()) result.scenes.insert(scene->Name());
        result.actions = i + 1;
    }
    return result;
}

bool PlayableAfterRestart(Engine& engine, Player& player, std::string& message) {
    // Stops at the first step that fails and leaves its reason in the message, which stays
    // untouched on success.
    auto run = [&](const std::string& text) {
        std::string error;
        const std::optional<Script> script = ParseScript(text, error);
        if (!script) {
            message = error;
            return false;
        }
        const PlayResult played = player.Run(*script);
        if (!played.ok) message = played.message;
        return played.ok;
    };
    if (!run("start Boot\nuntil scene Title 30\nuntil inactive AppInitBg 10\nwait 1")) return false;
    // The title may open with the app-open ad loaded at an earlier start.
    if (engine.Scenes().FindObject("AdClose") && !run("tap AdClose\nwait 0.5")) return false;
    return run("until active BtnSelect 10\nwait 1\ntap BtnSelect\nuntil scene Select 10");
}

}  // namespace vn
