/*
 * Turns the keypads, toggle rows, keyboards and drag boards of the loaded scenes into search
 * moves, each a label, player-script lines and the paths of the objects tapped or dragged. The
 * constructor collects the bindings of active buttons and press relays; Moves() then runs four
 * passes, three of which look their controls up in that list. Nothing is played here: a pass reads
 * an input's present state and writes the steps from there, so a move fits only the state it was
 * built in. The passes also fill controls_, so Controls() means nothing before Moves() has run,
 * and a second run appends again.
 */
#include "apps/explore/PuzzleMoves.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "apps/explore/SceneWalk.h"
#include "apps/explore/ScriptWords.h"
#include "game/stages/gestures/DragMoveObject.h"
#include "game/stages/gestures/EventTriggerRelay.h"
#include "game/stages/gestures/PhysicsTriggerRelay.h"
#include "game/stages/inputs/Gimmic_DragObject.h"
#include "game/stages/inputs/Gimmic_Keyboard.h"
#include "game/stages/inputs/Gimmic_Keyboard2.h"
#include "game/stages/inputs/KeyboardText.h"
#include "game/stages/inputs/KeypadInput.h"
#include "game/stages/inputs/SoftKeyboard.h"
#include "game/stages/inputs/ToggleInputBase.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneManager.h"
#include "platform/player/Player.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace vn {

namespace {

// Codes a key passes in place of a digit. Both lie above 9, so one method can take digits and
// commands alike; toggle rows are searched for the check code too.
constexpr int kCheckKey = 100;
constexpr int kResetKey = 101;
constexpr double kKeypadKeyWait = 0.2;  // keypads ignore a key for 0.1 s after the last one
// DragBoards prints this with one decimal, so a finer value such as 0.45 would not reach the
// script intact.
constexpr double kDragSeconds = 0.4;

// Null when the binding carries an argument of another type, so callers test the result before
// reading it. The pointer leads into the binding itself.
const int* IntArg(const EventBinding& b) {
    return std::get_if<int>(&b.arg);
}

const std::string* StringArg(const EventBinding& b) {
    return std::get_if<std::string>(&b.arg);
}

// Matches the target by identity and the method by name; a binding without a method never matches.
bool Calls(const EventBinding& b, const Component& target, const char* method) {
    return b.target.Get() == &target && b.method && b.method->name == method;
}

// Ignores the arguments on purpose: keys that differ only in their code count as making the same
// call, which is how ControlFor finds a confirm key from a digit key.
bool SameCall(const EventBinding& a, const EventBinding& b) {
    return a.target.Get() == b.target.Get() && a.method == b.method;
}

// The three keyboards share no base; what the moves need of them.
struct Keyboard {
    // The pointers borrow from the live component, so a Keyboard must not outlive the pass that
    // builds it. The label may be null.
    const Component* component = nullptr;
    const std::vector<std::string>* answers = nullptr;
    const Label* label = nullptr;
    // A label showing this text counts as having nothing typed into it.
    std::string init_text;
};

}  // namespace

// Keeps raw pointers to objects and to the bindings inside their components, so build a new
// PuzzleMoves once the scenes change. Inactive objects are left out with everything below them.
// The order of the walk matters, as lookups return the first match.
PuzzleMoves::PuzzleMoves(const SceneManager& scenes, std::function<bool(const GameObject&)> reachable)
    : scenes_(scenes), reachable_(std::move(reachable)) {
    // Named rather than passed inline because EachActiveObject takes its visitor by non-const
    // reference.
    auto visit = [&](GameObject& o) {
        if (auto* button = o.GetComponent<Button>())
            for (const EventBinding& b : button->on_click.bindings) bound_.push_back({&o, &b});
        if (auto* relay = o.GetComponent<EventTriggerRelay>())
            for (const EventBinding& b : relay->On_Press.bindings) bound_.push_back({&o, &b});
    };
    for (Scene* scene : scenes.AllScenes())
        for (GameObject* root : scene->RootObjects()) EachActiveObject(root, visit);
}

std::vector<SearchMove> PuzzleMoves::Moves() {
    std::vector<SearchMove> moves;
    Keypads(moves);
    Toggles(moves);
    Keyboards(moves);
    DragBoards(moves);
    return moves;
}

// Gives the first binding found on the object, used as the pattern of what a digit key or toggle
// element calls. A null object matches nothing and gives null.
const EventBinding* PuzzleMoves::BindingOf(const GameObject* object) const {
    for (const Bound& b : bound_)
        if (b.object == object) return b.binding;
    return nullptr;
}

// A control matches in two ways: it calls the target's method directly, or it passes the code to
// whatever `like` calls. The second finds keys wired through another component: if the digit keys
// call some relay method with 0 to 9, the key calling that method with 100 is the confirm key. A
// negative code accepts any argument or none on the direct way. The first match in walk order
// wins.
const GameObject* PuzzleMoves::ControlFor(const Component& target, const char* method, int code,
                                          const EventBinding* like) const {
    for (const Bound& b : bound_) {
        const int* arg = IntArg(*b.binding);
        const bool code_matches = code < 0 || (arg && *arg == code);
        if (code_matches && Calls(*b.binding, target, method)) return b.object;
        if (like && arg && *arg == code && SameCall(*b.binding, *like)) return b.object;
    }
    return nullptr;
}

// The control must not be null; callers ensure it through Reachable, which rejects null. Pressing
// a control twice lists its path twice. The wait follows the tap, so it spaces this key from the
// next one.
void PuzzleMoves::Tap(SearchMove& move, const GameObject* control, double wait_after) {
    move.lines.push_back("tap " + control->Path());
    move.targets.push_back(control->Path());
    if (wait_after > 0) move.lines.push_back(ScriptWait(wait_after));
}

void PuzzleMoves::Keypads(std::vector<SearchMove>& moves) {
    for (KeypadInput* pad : scenes_.FindObjectsOfType<KeypadInput>()) {
        std::vector<const GameObject*> digits;
        // Null entries keep their slot because the position is the key number: digits[7] must stay
        // the key for 7.
        for (const auto& key : pad->tenkey_obj) digits.push_back(key.Get());
        const EventBinding* digit_call = digits.empty() ? nullptr : BindingOf(digits[0]);
        // The confirm and reset keys call what the digit keys call, with their codes, or the pad.
        const GameObject* confirm = ControlFor(*pad, "TenkeyInput", kCheckKey, digit_call);
        if (!confirm) confirm = ControlFor(*pad, "TenkeyCheck");
        const GameObject* reset = ControlFor(*pad, "TenkeyInput", kResetKey, digit_call);
        if (!reset) reset = ControlFor(*pad, "TenkeyReset");
        // Registered before any check below can skip the pad, so the keys of a pad that yields no
        // move still count as controls. Missing digit keys go in as null.
        controls_.insert(controls_.end(), digits.begin(), digits.end());
        for (const GameObject* key : {confirm, reset})
            if (key) controls_.push_back(key);

        const std::string& answer = pad->answer_text;
        // A number outside the list gives null, which Reachable turns into false, so the code
        // counts as untypeable instead of reading past the end.
        auto key_of = [&](int d) -> const GameObject* {
            return d >= 0 && d < int(digits.size()) ? digits[std::size_t(d)] : nullptr;
        };
        // A weighted pad enters a code by other keys than its digits: the pad says which.
        auto typeable = [&](const std::string& code) {
            const std::vector<int> keys = pad->KeysFor(code);
            // The emptiness test is needed because all_of is true for an empty list, which would
            // pass a code the pad has no keys for.
            return !keys.empty() &&
                   std::all_of(keys.begin(), keys.end(), [&](int k) { return Reachable(key_of(k)); });
        };
        if (answer.empty() || !typeable(answer)) continue;
        // The wrong code: the last digit turned to the next one the pad has a key for.
        std::string wrong;
        // For answer 1239, step 1 gives (9 + 1) % 10 = 0, so 1230 is tried, then 1231 and so on.
        // Steps 1 to 9 never return to the answer's own digit. If none can be typed, wrong stays
        // empty and only the right answer is offered.
        for (int step = 1; step < 10 && wrong.empty(); ++step) {
            std::string code = answer;
            code.back() = char('0' + (answer.back() - '0' + step) % 10);
            if (typeable(code)) wrong = code;
        }
        // Without its own check a keypad keeps what was entered until it is reset.
        const bool needs_reset = !pad->autocheck && pad->input_cnt > 0 && Reachable(reset);
        const bool needs_confirm = !pad->autocheck && Reachable(confirm);
        for (const std::string& code : {answer, wrong}) {
            if (code.empty()) continue;
            SearchMove m{"enter " + code + " on " + pad->Owner()->Path() + ":" + pad->TypeName(), {}, {}};
            // The reset comes first, or digits already entered would stand before the new code.
            if (needs_reset) Tap(m, reset, kKeypadKeyWait);
            for (int k : pad->KeysFor(code)) Tap(m, key_of(k), kKeypadKeyWait);
            if (needs_confirm) Tap(m, confirm, kKeypadKeyWait);
            moves.push_back(std::move(m));
        }
    }
}

void PuzzleMoves::Toggles(std::vector<SearchMove>& moves) {
    for (ToggleInputBase* row : scenes_.FindObjectsOfType<ToggleInputBase>()) {
        std::vector<const GameObject*> elements;
        for (const auto& element : row->input_objs) elements.push_back(element.Get());
        const EventBinding* element_call = elements.empty() ? nullptr : BindingOf(elements[0]);
        const GameObject* confirm = ControlFor(*row, "ToggleInput", kCheckKey, element_call);
        if (!confirm) confirm = ControlFor(*row, "ToggleCheck");
        controls_.insert(controls_.end(), elements.begin(), elements.end());
        if (confirm) controls_.push_back(confirm);

        const std::string& answer = row->answer_text;
        const std::size_t n = elements.size();
        // The answer and the current values are read by element index, so both need exactly one
        // entry per element. input_max is a divisor below and must be positive.
        if (n == 0 || answer.size() != n || row->input_num.size() != n || row->input_max <= 0) continue;
        if (!std::all_of(elements.begin(), elements.end(), [&](const GameObject* e) { return Reachable(e); }))
            continue;
        const bool needs_confirm = !row->autocheck && Reachable(confirm);
        // The wrong setting is the answer with its first element turned one further.
        std::string wrong = answer;
        // With input_max 4, answer 302 becomes 002, since (3 + 1) % 4 = 0.
        wrong[0] = char('0' + (answer[0] - '0' + 1) % row->input_max);
        for (const std::string& setting : {answer, wrong}) {
            if (setting == wrong && wrong == answer) continue;
            SearchMove m{"set " + setting + " on " + row->Owner()->Path() + ":" + row->TypeName(), {}, {}};
            for (std::size_t i = 0; i < n; ++i) {
                const int want = setting[i] - '0';
                // Presses are counted from the present value, wrapping at input_max. From 3 to 1
                // with input_max 4: (1 - 3) % 4 is -2 in C++, adding 4 gives 2, so two presses go
                // 3, 0, 1. Without the addition a negative count would tap nothing.
                const int presses =
                    ((want - row->input_num[i]) % row->input_max + row->input_max) % row->input_max;
                for (int p = 0; p < presses; ++p) Tap(m, elements[i]);
            }
            if (needs_confirm) Tap(m, confirm);
            // A row already at this setting with no confirm key to tap produces no lines, and an
            // empty move is dropped.
            if (!m.lines.empty()) moves.push_back(std::move(m));
        }
    }
}

void PuzzleMoves::Keyboards(std::vector<SearchMove>& moves) {
    std::vector<Keyboard> keyboards;
    for (SoftKeyboard* k : scenes_.FindObjectsOfType<SoftKeyboard>())
        keyboards.push_back({k, &k->answer_text, k->input_label.Get(), k->init_text});
    for (Gimmic_Keyboard* k : scenes_.FindObjectsOfType<Gimmic_Keyboard>())
        keyboards.push_back({k, &k->answer_text, k->input_label.Get(), k->init_text});
    for (Gimmic_Keyboard2* k : scenes_.FindObjectsOfType<Gimmic_Keyboard2>())
        keyboards.push_back({k, &k->answer_text, k->input_label.Get(), k->init_text});
    for (const Keyboard& board : keyboards) {
        std::vector<std::pair<std::string, const GameObject*>> keys;  // the text a key adds, the key
        for (const Bound& b : bound_) {
            const std::string* text = StringArg(*b.binding);
            if (!text || !Calls(*b.binding, *board.component, "TextInput")) continue;
            controls_.push_back(b.object);
            // The blank test also guards spell below: an empty key text would match anywhere and
            // advance by zero, so its loop would never end.
            if (Reachable(b.object) && !TrimKeyText(*text).empty())
                keys.push_back({TrimKeyText(*text), b.object});
        }
        const GameObject* confirm = ControlFor(*board.component, "TextCheck");
        const GameObject* clear = ControlFor(*board.component, "InitInput");
        for (const GameObject* control : {confirm, clear})
            if (control) controls_.push_back(control);
        // A keyboard that takes its text from a text field is typed into that field.
        const GameObject* field = nullptr;
        // The field is tied to the keyboard by sharing the same label object. It is used only when
        // no letter key can be tapped, but is registered as a control either way.
        if (board.label)
            for (InputField* f : scenes_.FindObjectsOfType<InputField>())
                if (f->label.Get() == board.label) {
                    controls_.push_back(f->Owner());
                    if (keys.empty() && Reachable(f->Owner())) field = f->Owner();
                }
        if ((keys.empty() && !field) || !board.answers || board.answers->empty()) continue;
        const std::string& answer = board.answers->front();
        // The answer as keys, longest key first; none when the keys cannot spell it.
        auto spell = [&](const std::string& word) {
            // Greedy, without going back on a choice: with keys a, ab and c, the word abc takes
            // ab, then c. Positions count bytes, so a key with multi-byte text advances by its
            // whole length. Among equally long keys the first bound one wins.
            std::vector<const GameObject*> taps;
            for (std::size_t at = 0; at < word.size();) {
                const std::pair<std::string, const GameObject*>* best = nullptr;
                for (const auto& key : keys)
                    if (word.compare(at, key.first.size(), key.first) == 0 &&
                        (!best || key.first.size() > best->first.size()))
                        best = &key;
                if (!best) return std::vector<const GameObject*>{};
                taps.push_back(best->second);
                at += best->first.size();
            }
            return taps;
        };
        const std::string where = board.component->Owner()->Path() + ":" + board.component->TypeName();
        const bool typed = board.label && !board.label->text.empty() && board.label->text != board.init_text;
        // Starts a move, clearing first if text is already there, since the new letters would
        // otherwise join the old ones.
        auto entry = [&](const std::string& label) {
            SearchMove m{label + " on " + where, {}, {}};
            if (typed && Reachable(clear)) Tap(m, clear);
            return m;
        };
        // Moves the finished entry into the result, so the caller must not use its move
        // afterwards.
        auto finish = [&](SearchMove& m) {
            if (Reachable(confirm)) Tap(m, confirm);
            moves.push_back(std::move(m));
        };
        if (field) {
            // The wrong word is the answer with its first character repeated at the end: cat gives
            // catc.
            for (const std::string& word : {answer, answer + answer.substr(0, 1)}) {
                SearchMove m = entry("type \"" + word + "\"");
                Tap(m, field);
                m.lines.push_back("type \"" + word + "\"");
                finish(m);
            }
            continue;
        }
        std::vector<const GameObject*> right = spell(answer);
        if (right.empty()) continue;
        std::vector<const GameObject*> wrong = right;
        // Swaps the last tap for the first key that is a different object: with keys c, a, t the
        // word cat becomes c, a, c. With a single key there is nothing to swap, and the wrong word
        // is left out below.
        for (const auto& key : keys)
            if (key.second != right.back()) {
                wrong.back() = key.second;
                break;
            }
        SearchMove m = entry("type \"" + answer + "\"");
        for (const GameObject* key : right) Tap(m, key);
        finish(m);
        if (wrong == right) continue;
        SearchMove w = entry("type a wrong word");
        for (const GameObject* key : wrong) Tap(w, key);
        finish(w);
    }
}

void PuzzleMoves::DragBoards(std::vector<SearchMove>& moves) {
    std::vector<const GameObject*> board_pieces;
    auto drag = [&](const GameObject* piece, const GameObject* place, const std::string& label) {
        Vec2 to;
        // The end point is fixed as screen coordinates when the move is built; a place without a
        // screen point gives no move.
        if (!Player::ScreenPointOf(*place, to)) return;
        char seconds[16];
        std::snprintf(seconds, sizeof seconds, " %.1f", kDragSeconds);
        moves.push_back(
            {label, {"drag " + piece->Path() + " " + ScriptPoint(to) + seconds}, {piece->Path()}});
    };
    // Goes by the piece's name, not its identity, so pieces sharing a name are all taken as
    // resting there. A missing relay holds nothing.
    auto resting_in = [](const PhysicsTriggerRelay* relay, const GameObject* piece) {
        return relay && relay->object_name == piece->Name();
    };
    // An empty target list admits every piece. The relay is dereferenced, so callers check it for
    // null first.
    auto accepts = [](const PhysicsTriggerRelay* relay, const GameObject* piece) {
        return relay->target.empty() ||
               std::any_of(relay->target.begin(), relay->target.end(),
                           [&](const Ref<GameObject>& t) { return t.Get() == piece; });
    };
    // Placement boards: the places the answer names filled one piece at a time, and one piece put
    // where the answer wants none (or, when it wants every place, nowhere the piece is accepted).
    for (Gimmic_DragObject* board : scenes_.FindObjectsOfType<Gimmic_DragObject>()) {
        // Runs parallel to set_space, with null for a place lacking a relay, so that index k
        // remains the place number used by the answer.
        std::vector<const PhysicsTriggerRelay*> relays;
        for (const auto& place : board->set_space)
            relays.push_back(place ? place->GetComponent<PhysicsTriggerRelay>() : nullptr);
        // Each character of the answer is a place number: 02 wants places 0 and 2.
        auto wanted = [&](std::size_t k) {
            return board->answer_text.find(char('0' + k)) != std::string::npos;
        };
        std::vector<const GameObject*> loose;
        for (const auto& ref : board->drag_obj) {
            const GameObject* piece = ref.Get();
            if (!piece) continue;
            // Noted before the reachability check, so the second half of this method skips even
            // the pieces that cannot be dragged now.
            board_pieces.push_back(piece);
            controls_.push_back(piece);
            if (!Reachable(piece)) continue;
            if (std::none_of(relays.begin(), relays.end(), [&](auto* r) { return resting_in(r, piece); }))
                loose.push_back(piece);
        }
        // At most one move per piece, onto the first wanted, empty place that accepts it. The
        // moves are alternatives from the same state, so two pieces may aim at the same place.
        for (const GameObject* piece : loose)
            for (std::size_t k = 0; k < relays.size(); ++k)
                if (relays[k] && wanted(k) && relays[k]->object_name.empty() && accepts(relays[k], piece)) {
                    drag(piece, relays[k]->Owner(),
                         "drag " + piece->Path() + " onto " + relays[k]->Owner()->Path());
                    break;
                }
        if (loose.empty()) continue;
        for (std::size_t k = 0; k < relays.size(); ++k)
            if (relays[k] && !wanted(k) && relays[k]->object_name.empty()) {
                drag(loose[0], relays[k]->Owner(), "drag " + loose[0]->Path() + " onto the wrong place");
                break;
            }
    }
    // Boards the stage checks itself: each piece onto the place whose trigger names it, and the
    // first onto another's.
    std::vector<std::pair<const GameObject*, const GameObject*>> pieces;  // piece, its place
    const std::vector<PhysicsTriggerRelay*> relays = scenes_.FindObjectsOfType<PhysicsTriggerRelay>();
    for (DragMoveObject* gesture : scenes_.FindObjectsOfType<DragMoveObject>()) {
        const GameObject* piece = gesture->Owner();
        if (std::find(board_pieces.begin(), board_pieces.end(), piece) != board_pieces.end()) continue;
        controls_.push_back(piece);
        if (!Reachable(piece)) continue;
        for (PhysicsTriggerRelay* relay : relays) {
            // A relay without targets would accept any piece and so says nothing about where this
            // one belongs.
            if (relay->target.empty() || !accepts(relay, piece)) continue;
            // Recorded before the distance check, so a piece already in place can still serve for
            // the wrong move at the end.
            pieces.push_back({piece, relay->Owner()});
            Vec2 place, at;
            if (!Player::ScreenPointOf(*relay->Owner(), place) || !Player::ScreenPointOf(*piece, at)) break;
            // A piece within 4 screen units counts as placed: an offset of (3, 2) is about 3.6 and
            // gives no move, while (3, 4) is 5 and does.
            if (std::hypot(place.x - at.x, place.y - at.y) >= 4)  // not there yet
                drag(piece, relay->Owner(), "drag " + piece->Path() + " onto " + relay->Owner()->Path());
            break;
        }
    }
    // The wrong place is borrowed from the second piece, so a lone piece gets no wrong move.
    if (pieces.size() >= 2)
        drag(pieces[0].first, pieces[1].second, "drag " + pieces[0].first->Path() + " onto the wrong place");
}

}  // namespace vn
