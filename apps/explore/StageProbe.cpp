#include "apps/explore/StageProbe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>
#include <type_traits>

#include "apps/explore/ComponentKinds.h"
#include "apps/explore/PuzzleMoves.h"
#include "apps/explore/SceneWalk.h"
#include "apps/explore/ScriptWords.h"
#include "game/data/DbManager.h"
#include "game/data/QueryManager.h"
#include "game/engine/BtnManager.h"
#include "game/engine/GameManager.h"
#include "game/engine/ItemManager.h"
#include "game/engine/ScreenManager.h"
#include "game/engine/StoryText.h"
#include "game/engine/ToolbarView.h"
#include "game/engine/UpscreenManager.h"
#include "platform/core/Registry.h"
#include "platform/engine/Engine.h"
#include "platform/input/Camera.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimator.h"
#include "platform/ui/Tweener.h"

namespace vn {

namespace {

constexpr float kScreenWidth = 720;
constexpr float kScreenHeight = 1280;
constexpr int kSettleChunk = 6;          // frames between two looks at the scene
constexpr int kSettleFrames = 60 * 12;   // a sequence still running after this is taken as it is
constexpr int kLoopingQuietChecks = 10;  // a polling task with nothing changing for 1 s is at rest
// Some guards hold a button back for a moment without showing it (a quick double tap on back must
// not move); a scene unchanged for this many looks has outlasted them.
constexpr int kRestChecks = 3;
constexpr double kPuzzleKeyWait = 0.2;  // keypads ignore a key for 0.1 s after the last one

std::string Seconds(int frames, double step) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", frames * step);
    return text;
}

bool OnScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= kScreenWidth && p.y <= kScreenHeight;
}

bool HasLiveCollider(const GameObject& o) {
    if (auto* c = o.GetComponent<Collider2D>()) return c->Enabled();
    if (auto* c = o.GetComponent<Collider>()) return c->Enabled();
    return false;
}

// The collider's centre first, then the middles of its four quarters: a close-up's frame is mostly
// covered by what lies on it, but still catches taps around the edges.
std::vector<Vec2> TapPoints(const GameObject& o) {
    std::vector<Vec2> points;
    Vec2 centre;
    if (!Player::ScreenPointOf(o, centre)) return points;
    points.push_back(centre);
    Vec2 half;
    if (auto* box = o.GetComponent<BoxCollider2D>()) {
        const Vec3 corner =
            o.transform.TransformPoint({box->offset.x + box->size.x / 2, box->offset.y + box->size.y / 2, 0});
        half = Camera::Ui()->WorldToScreenPoint(corner).xy() - centre;
    } else if (auto* box3 = o.GetComponent<BoxCollider>()) {
        const Aabb b = box3->WorldBounds();
        half = Camera::Main()->WorldToScreenPoint(b.max).xy() - centre;
    }
    half = {std::fabs(half.x) / 2, std::fabs(half.y) / 2};
    if (half.x >= 2 && half.y >= 2)
        for (Vec2 d : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}})
            points.push_back({centre.x + d.x * half.x, centre.y + d.y * half.y});
    return points;
}

template <class Visit>
void EachObject(GameObject* o, Visit& visit) {
    visit(*o);
    for (GameObject* child : o->Children()) EachObject(child, visit);
}

// The controller's references point at the same objects in every state; only values matter.
class NoRefs : public RefWriter {
  public:
    nlohmann::json WriteObject(const GameObject*) const override { return nullptr; }
    nlohmann::json WriteComponent(const Component*) const override { return nullptr; }
};

// The plain values registered on the controller's components: the stage's flags and what its
// puzzle inputs hold. References and texts are the same in every state and are left out.
std::string ControllerValues(const GameObject& controller) {
    std::string key;
    for (const auto& c : controller.Components()) {
        if (ComponentKinds::Of(*c) & ComponentKinds::kStoryText) continue;
        for (const FieldInfo* field : ComponentKinds::ValueFields(*c))
            key += c->TypeName() + "." + field->name + "=" +
                   field->write(*c, NoRefs()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                   "\n";
    }
    return key;
}

// Of the toolbar only the buttons that play: moving, advancing and closing texts, the item boxes.
// The panels over the stage (menu, hint, backlog) are opened and closed again in one move.
bool PlayableControl(const GameObject& o) {
    const std::string path = o.Path();
    if (path.rfind("Toolbar/", 0) != 0 && path.find("/Toolbar/") == std::string::npos) return true;
    static const std::set<std::string> buttons = {"BtnMoveLeft", "BtnMoveRight", "BtnMoveCenter",
                                                  "BtnTap",      "BtnBack",      "BtnClose"};
    return buttons.count(o.Name()) || o.Name().rfind("ItemBox", 0) == 0;
}

// A flame flickering or a light pulsing forever shows a different frame at every look without
// anything having happened: the phase of an endless animation is no part of a state, or no state
// would ever come to rest.
bool Cycling(const GameObject& o) {
    for (const auto& c : o.Components()) {
        if (!c->Enabled()) continue;
        const unsigned kind = ComponentKinds::Of(*c);
        if (kind & ComponentKinds::kAnimator) {
            const auto& animator = static_cast<const SpriteAnimator&>(*c);
            if (animator.loop && animator.IsPlaying()) return true;
        }
        if ((kind & ComponentKinds::kTweener) && static_cast<const Tweener&>(*c).style != TweenStyle::Once)
            return true;
    }
    return false;
}

// A button that opens a panel over the stage ("BtnMenuShow") and the one that closes it
// ("BtnMenuClose"); "" for any other.
std::string CloserOf(const GameObject& o) {
    const std::string& name = o.Name();
    static constexpr std::string_view kShow = "Show";
    if (name.rfind("Btn", 0) != 0 || !name.ends_with(kShow)) return "";
    return name.substr(0, name.size() - kShow.size()) + "Close";
}

// A task's name, as the scheduler's list starts its line ("Manager01.OpenLockCan: ...").
std::string TaskName(const std::string& line) {
    return line.substr(0, line.find(": "));
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace

StageProbe::StageProbe(Engine& engine, std::string stage, StageGoal goal, bool every_hand)
    : engine_(engine),
      stage_(std::move(stage)),
      goal_(std::move(goal)),
      player_(engine,
              [] {
                  PlayerOptions options;
                  options.screenshots = false;
                  return options;
              }()),
      every_hand_(every_hand) {}

bool StageProbe::Run(const std::vector<std::string>& lines, std::string& error) {
    auto script = ParseScript(Join(lines), error);
    if (!script) return false;
    for (const Step& step : script->steps) {
        const PlayResult r = player_.RunStep(step);
        if (!r.ok) {
            error = r.message;
            return false;
        }
    }
    return true;
}

int StageProbe::Settle() {
    std::string last = SceneKey();
    int quiet = 0;
    int frames = 0;
    while (frames < kSettleFrames) {
        player_.Frames(kSettleChunk);
        frames += kSettleChunk;
        std::string now = SceneKey();
        quiet = now == last ? quiet + 1 : 0;
        last = std::move(now);
        if (quiet == 0) continue;
        // A sequence waiting out its seconds is still going; one waiting for a condition that
        // nothing changes (a loop polling every frame) is at rest once the scene stays the same.
        // The tasks that outlasted the entry (a server asked again every few seconds) go on
        // forever behind the stage and hold nothing back.
        bool timed = false, waiting = false;
        for (const std::string& task : engine_.Tasks().DebugDump()) {
            if (background_.count(TaskName(task))) continue;
            waiting = true;
            timed = timed || task.find(" ends at ") != std::string::npos;
        }
        if (quiet >= kRestChecks && (!waiting || (!timed && quiet >= kLoopingQuietChecks))) break;
    }
    return frames;
}

bool StageProbe::Enter(const std::vector<std::string>& lines, std::vector<std::string>& played,
                       std::string& error) {
    if (!Run(lines, error)) return false;
    played = lines;
    played.push_back("wait " + Seconds(Settle(), engine_.Options().step));
    for (const std::string& task : engine_.Tasks().DebugDump()) background_.insert(TaskName(task));
    return true;
}

bool StageProbe::Play(const SearchMove& move, std::vector<std::string>& lines, std::string& error) {
    ended_alike_ = false;
    lines.clear();
    auto run = [&](const std::vector<std::string>& part) {
        if (!Run(part, error)) return false;
        lines.insert(lines.end(), part.begin(), part.end());
        lines.push_back("wait " + Seconds(Settle(), engine_.Options().step));
        return true;
    };
    if (!move.select.empty() && !run(move.select)) return false;
    const ItemManager* items = FindManagers().items;
    const std::string hand_before = items ? items->ItemState() : std::string();
    const std::uint64_t reads_before = items ? items->SelectionReads() : 0;
    if (!run(move.lines)) return false;
    // A panel that came up without its close button stays open: the state shows it.
    if (!move.closer.empty())
        if (const GameObject* closer = engine_.Scenes().FindObject(move.closer); closer && Reachable(*closer))
            if (!run({"tap " + closer->Path()})) return false;
    // A move that never read the hand played alike with anything in hand; it ends alike when it also
    // put something else in hand, or when the hand it left is free to change (brought to the
    // canonical item below, as it would be from any other item).
    if (every_hand_) return true;  // nothing folded: the hand stays as the move left it
    // The stage's scene, and with it the hand counted, may be gone (the player left, or the next
    // scene came): nothing is folded then.
    const Managers now = FindManagers();
    if (!engine_.Scenes().GetSceneByName(stage_) || now.items != items || !items) return true;
    const bool read = items->SelectionReads() != reads_before;
    const Hand after = HandNow(now);
    ended_alike_ = !read && (after.held != hand_before || after.boxes_take_taps);
    return Canonical(after, lines, error);
}

// The item in hand multiplies every state by the items held, and most moves never look at it. So:
// (1) Where a tap on any full box selects its item and does nothing else (boxes_take_taps), the
// states that differ only in which item is selected are one another's by such free taps, so each
// reaches what the others reach: a move that leaves such a state brings the hand to the canonical
// item (one more tap on its box), and only that state is explored.
// (2) From it, every move is tried with the canonical item in hand; the same move with another item
// in hand (selected first) is a variant, tried only when the move read the hand (ItemManager counts
// every read) or left the canonical item in hand where the hand is not free to change. A move that
// never read the hand ran alike whatever was in hand (the game is deterministic), so its variants
// would end in the same state after (1).
// (3) Looking at an item is a tap on its box with the item selected: the canonical item's box once,
// another item's box twice.
// Every state of the full game is thus one free tap from a state explored, with every move of it
// tried or shown to end alike, and the two graphs agree on what can reach the clear: a soft-lock
// is found in one exactly when it is in the other.
std::string StageProbe::Hand::BoxOf(const std::string& item) const {
    for (const auto& [id, path] : boxes)
        if (id == item) return path;
    return "";
}

StageProbe::Hand StageProbe::HandNow(const Managers& m) const {
    Hand hand;
    const ItemManager* items = m.items;
    const BtnManager* btn = m.btn;
    if (!items) return hand;
    hand.held = items->ItemState();
    bool take = btn && btn->CanAct("BtnItemSelect").value_or(false);
    for (std::size_t i = 0; i < items->box_state.size() && i < items->item_box.size(); ++i) {
        const std::string& id = items->box_state[i];
        if (id == "none") continue;
        const GameObject* box = items->item_box[i].Get();
        if (!box || !Reachable(*box)) {
            take = false;
            continue;
        }
        if (hand.BoxOf(id).empty()) hand.boxes.emplace_back(id, box->Path());
        if (hand.canonical.empty() || id < hand.canonical) hand.canonical = id;
    }
    hand.boxes_take_taps = take && !hand.boxes.empty();
    return hand;
}

bool StageProbe::Canonical(const Hand& hand, std::vector<std::string>& lines, std::string& error) {
    if (!hand.boxes_take_taps || !hand.held.ends_with("_use") || hand.StandsForAll()) return true;
    const std::vector<std::string> tap = {"tap " + hand.BoxOf(hand.canonical)};
    if (!Run(tap, error)) return false;
    lines.insert(lines.end(), tap.begin(), tap.end());
    lines.push_back("wait " + Seconds(Settle(), engine_.Options().step));
    return true;
}

void StageProbe::AddHandVariants(std::vector<SearchMove>& moves) const {
    if (every_hand_) return;
    const Hand hand = HandNow(FindManagers());
    if (!hand.boxes_take_taps) return;
    auto box_item = [&](const SearchMove& m) -> std::string {
        if (m.targets.size() != 1) return "";
        for (const auto& [id, path] : hand.boxes)
            if (path == m.targets[0]) return id;
        return "";
    };
    if (!hand.StandsForAll()) {
        // With nothing or a looked-at item in hand, a tap on any other box selects its item, and
        // every such state is brought to the canonical one: one of those taps is enough.
        const std::string looked_at =
            hand.held.ends_with("_up") ? hand.held.substr(0, hand.held.size() - 3) : std::string();
        // The taps left out still reach their boxes: the one kept names them all.
        std::vector<SearchMove> kept;
        int tap = -1;
        for (SearchMove& m : moves) {
            const std::string id = box_item(m);
            if (id.empty() || id == looked_at) {
                kept.push_back(std::move(m));
            } else if (tap < 0) {
                tap = int(kept.size());
                kept.push_back(std::move(m));
            } else {
                kept[std::size_t(tap)].targets.push_back(m.targets[0]);
            }
        }
        moves = std::move(kept);
        return;
    }
    const std::size_t base_moves = moves.size();
    for (std::size_t k = 0; k < base_moves; ++k) {
        const std::string id = box_item(moves[k]);
        if (id.empty()) {
            for (const auto& [other, box] : hand.boxes) {
                if (other == hand.canonical) continue;
                SearchMove variant = moves[k];
                variant.label = "with " + other + " in hand, " + moves[k].label;
                variant.select = {"tap " + box};
                variant.variant_of = int(k);
                moves.push_back(std::move(variant));
            }
        } else if (id != hand.canonical) {
            // Selected first, then looked at.
            moves[k].select = {"tap " + moves[k].targets[0]};
            moves[k].label = "look at " + id + " (" + moves[k].label + " twice)";
        }
    }
}

bool StageProbe::Replay(const std::vector<std::string>& lines, std::string& error) {
    return Run(lines, error);
}

bool StageProbe::TapReaches(const GameObject& object, Vec2 screen, std::string& receivers) {
    GameObject* pointer = PointerDispatcher::PickAt(screen);
    GameObject* game = nullptr;
    if (Collider2D* hit = Physics2D::OverlapPoint(Camera::Ui()->ScreenToWorldPoint(screen).xy())) {
        game = hit->Owner();
    } else {
        RaycastHit hit3;
        if (Physics::Raycast(Camera::Main()->ScreenPointToRay(screen), kInfinity, hit3)) game = hit3.object;
    }
    if (pointer != &object && game != &object) return false;
    char text[64];
    std::snprintf(text, sizeof text, "%p %p", static_cast<void*>(pointer), static_cast<void*>(game));
    receivers = text;
    return true;
}

std::vector<SearchMove> StageProbe::Moves() {
    PuzzleMoves puzzles(engine_.Scenes(), [](const GameObject& o) { return Reachable(o); });
    std::vector<SearchMove> moves = puzzles.Moves();
    const std::vector<const GameObject*>& keys = puzzles.Controls();
    std::set<std::string> seen;
    auto visit = [&](GameObject& o) {
        if (!HasLiveCollider(o) || std::find(keys.begin(), keys.end(), &o) != keys.end()) return;
        const std::string closer = CloserOf(o);
        if (!PlayableControl(o) && closer.empty()) return;
        const std::vector<Vec2> points = TapPoints(o);
        for (std::size_t i = 0; i < points.size(); ++i) {
            std::string receivers;
            if (!OnScreen(points[i]) || !TapReaches(o, points[i], receivers)) continue;
            if (!seen.insert(receivers).second) return;
            const std::string path = o.Path();
            const std::string line = i == 0 ? "tap " + path : "tap " + ScriptPoint(points[i]);
            SearchMove move{i == 0 ? line : line + " (" + path + ")", {line}, {path}};
            if (!closer.empty()) {
                move.label = "open and close " + path;
                move.closer = closer;
            }
            moves.push_back(std::move(move));
            return;
        }
    };
    for (Scene* scene : engine_.Scenes().AllScenes())
        for (GameObject* root : scene->RootObjects()) EachActiveObject(root, visit);
    AddHandVariants(moves);
    return moves;
}

bool StageProbe::Reachable(const GameObject& o) {
    if (!o.ActiveInHierarchy() || !HasLiveCollider(o)) return false;
    Vec2 screen;
    std::string receivers;
    return Player::ScreenPointOf(o, screen) && OnScreen(screen) && TapReaches(o, screen, receivers);
}

std::string StageProbe::SceneKey() const {
    std::string key;
    auto visit = [&](GameObject& o, const std::string& path) {
        // The item boxes show the same items in the order they were picked up; which box holds what
        // changes nothing the items do, so the state names the items held (Observe), not their boxes.
        if (o.Name().starts_with("ItemBox")) return false;
        // An object with nothing to see or tap (a group, a layer some service adds) shows nothing.
        const std::size_t start = key.size();
        key += path;
        const bool cycling = Cycling(o);
        if (cycling) key += " cycling";
        const std::size_t before_seen = key.size();
        for (const auto& c : o.Components()) {
            const unsigned kind = ComponentKinds::Of(*c);
            if (kind & ComponentKinds::kSprite) {
                const auto& sprite = static_cast<const Sprite&>(*c);
                if (!sprite.Enabled()) continue;
                key += " s:";
                key += cycling ? std::string_view("~") : std::string_view(sprite.art);
            } else if (kind & ComponentKinds::kLabel) {
                const auto& label = static_cast<const Label&>(*c);
                if (!label.Enabled() || (!cycling && label.FinalAlpha() <= 0.01f)) continue;
                key += " t:";
                key += label.VisibleText();
            } else if (cycling) {
                continue;
            } else if (kind & ComponentKinds::kCollider) {
                // Where a tappable thing stands decides what a tap there reaches: a sliding screen
                // is not at rest until its things are.
                Vec2 at;
                key += c->Enabled() ? " c" : " -c";
                if (Player::ScreenPointOf(o, at)) {
                    key += " at:";
                    key += std::to_string(std::lround(at.x / 8) * 8);
                    key += ' ';
                    key += std::to_string(std::lround(at.y / 8) * 8);
                }
            }
        }
        if (key.size() == before_seen)
            key.resize(start);
        else
            key += '\n';
        return true;
    };
    std::string path;
    for (Scene* scene : engine_.Scenes().AllScenes()) {
        key += "scene " + scene->Name() + "\n";
        for (GameObject* root : scene->RootObjects()) EachActiveObjectPath(root, path, visit);
    }
    return key;
}

StageProbe::Managers StageProbe::FindManagers() const {
    Managers m;
    auto first = [](auto*& slot, Component& c) {
        if (!slot) slot = dynamic_cast<std::remove_reference_t<decltype(*slot)>*>(&c);
    };
    auto visit = [&](GameObject& o) {
        for (const auto& c : o.Components()) {
            const unsigned kind = ComponentKinds::Of(*c);
            if (kind & ComponentKinds::kGameManager) first(m.game, *c);
            if (kind & ComponentKinds::kItemManager) first(m.items, *c);
            if (kind & ComponentKinds::kUpscreenManager) first(m.ups, *c);
            if (kind & ComponentKinds::kScreenManager) first(m.screens, *c);
            if (kind & ComponentKinds::kBtnManager) first(m.btn, *c);
            if (kind & ComponentKinds::kStoryText) first(m.text, *c);
            if (kind & ComponentKinds::kQueryManager) first(m.db, *c);
        }
    };
    for (Scene* scene : engine_.Scenes().AllScenes())
        for (GameObject* root : scene->RootObjects()) EachActiveObject(root, visit);
    return m;
}

std::string StageProbe::RecordsKey(QueryManager* db, nlohmann::json& facts) const {
    std::string key;
    const int stage = GameEngine::stage_num();
    facts["hint"] = 0;
    facts["done"] = nlohmann::json::array();
    if (!db || !db->dbManager) return key;
    for (const auto& [name, stat] : db->GetObjectDataAll()) key += "o " + name + "=" + stat + "\n";
    const DbRows rows = db->dbManager->Db().QueryRows(
        "SELECT object_name, isclear, is_hint, is_answer FROM ProgressDataSource WHERE stage_no = " +
        std::to_string(stage) + " ORDER BY id");
    for (const auto& row : rows.rows) {
        std::string line = "p";
        for (const DbValue& v : row) line += " " + DbValueToText(v);
        key += line + "\n";
        if (row.size() > 1 && DbValueToText(row[1]) == "1") facts["done"].push_back(DbValueToText(row[0]));
    }
    facts["hint"] = db->GetNoClearHintno(stage);
    return key;
}

SearchObservation StageProbe::Observe() {
    SearchObservation o;
    SceneManager& scenes = engine_.Scenes();
    o.key = SceneKey();
    nlohmann::json& f = o.facts;
    const bool goal = (!goal_.scene.empty() && scenes.GetSceneByName(goal_.scene)) ||
                      (!goal_.active.empty() && scenes.FindObject(goal_.active));
    const bool left = !goal && !scenes.GetSceneByName(stage_);
    f["goal"] = goal;
    f["left"] = left;
    o.terminal = goal || left;
    const Managers m = FindManagers();
    if (GameManager* game = m.game) {
        o.key += "flags " + std::to_string(game->intro_flg) + std::to_string(game->clear_flg) +
                 std::to_string(game->clear_flg_2) + std::to_string(game->talk_flg) + "\n";
        o.key += ControllerValues(*game->Owner());
    }
    if (const ItemManager* items = m.items) {
        std::vector<std::string> held = items->box_state;
        std::sort(held.begin(), held.end());
        o.key += "items " + items->ItemState();
        for (const std::string& item : held) o.key += " " + item;
        o.key += "\n";
        f["item"] = items->ItemState();
    }
    if (const UpscreenManager* ups = m.ups) {
        o.key += "up " + ups->now_up;
        for (const std::string& up : ups->up_data) o.key += " " + up;
        o.key += "\n";
        f["close_up"] = ups->now_up;
    }
    if (const ScreenManager* screens = m.screens) {
        o.key += "screen " + std::to_string(screens->now_screen) + "\n";
        f["screen"] = screens->now_screen;
    }
    if (const BtnManager* btn = m.btn)
        o.key += "limiters " + std::to_string(btn->top_limiter) + std::to_string(btn->bottom_limiter) +
                 std::to_string(btn->system_limiter) + std::to_string(btn->item_limiter) + "\n";
    f["text_open"] = false;
    if (StoryText* text = m.text) {
        o.key += "text " + text->now_event + "\n";
        f["text_open"] = !text->now_event.empty();
        if (Label* label = text->text_labels.Get())
            f["text"] = (text->now_event.empty() ? "" : text->now_event + ": ") + label->VisibleText();
    }
    o.key += RecordsKey(m.db, f);
    o.progress = int(f["done"].size());
    return o;
}

void StageProbe::DataFolderMoved() {
    for (DbManager* db : engine_.Scenes().FindObjectsOfType<DbManager>(true)) db->Close();
}

std::vector<std::string> StageProbe::TappableObjects() const {
    std::vector<std::string> names;
    const SceneManager& scenes = engine_.Scenes();
    // The stage's things: on its screens, in its close-ups, and the toolbar's playing buttons.
    auto visit = [&](GameObject& o) {
        if (o.Name() == "Blocker" || !PlayableControl(o)) return;
        if (o.GetComponent<Collider2D>() || o.GetComponent<Collider>()) names.push_back(o.Path());
    };
    std::vector<GameObject*> areas;
    if (auto* screens = scenes.FindObjectOfType<ScreenManager>(true)) areas.push_back(screens->Owner());
    if (auto* ups = scenes.FindObjectOfType<UpscreenManager>(true)) areas.push_back(ups->Owner());
    if (auto* tool = scenes.FindObjectOfType<ToolbarView>(true)) areas.push_back(tool->Owner());
    for (GameObject* area : areas) EachObject(area, visit);
    return names;
}

std::vector<std::string> StageProbe::ProgressRows() const {
    std::vector<std::string> names;
    QueryManager* db = engine_.Scenes().FindObjectOfType<QueryManager>();
    if (!db || !db->dbManager) return names;
    const DbRows rows =
        db->dbManager->Db().QueryRows("SELECT object_name FROM ProgressDataSource WHERE stage_no = " +
                                      std::to_string(GameEngine::stage_num()) + " ORDER BY id");
    for (const auto& row : rows.rows)
        if (!row.empty()) names.push_back(DbValueToText(row[0]));
    return names;
}

}  // namespace vn
