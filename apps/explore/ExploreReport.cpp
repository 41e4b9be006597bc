/*
 * Turns the finished search graph of one stage into findings, and those into a text or JSON
 * report. Analyse walks forward from node 0, the entry, for the shortest paths, and backward from
 * the goals and from the unexplored states, to tell a dead end from an unknown. The states it
 * lists carry the path that leads to them, and ReportText and ReportJson only format the findings
 * next to the graph's counters.
 */
#include "apps/explore/ExploreReport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <set>

namespace vn {

namespace {

// What the forward walk leaves behind. parent_edge holds indices into the graph's edges, not
// nodes, so a path can be read back together with the labels of its moves.
struct Paths {
    std::vector<int> parent_edge;  // -1 for the entry and for states not reached
    std::vector<bool> reached;
};

// Shortest paths from the entry over the moves found.
Paths ShortestPaths(const SearchGraph& g) {
    Paths p{std::vector<int>(g.nodes.size(), -1), std::vector<bool>(g.nodes.size(), false)};
    std::vector<std::vector<int>> out(g.nodes.size());
    for (std::size_t e = 0; e < g.edges.size(); ++e)
        if (g.edges[e].from >= 0 && std::size_t(g.edges[e].from) < g.nodes.size())
            out[std::size_t(g.edges[e].from)].push_back(int(e));
    // Without nodes there is no entry, and reached[0] below would not exist.
    if (g.nodes.empty()) return p;
    std::deque<int> queue{0};
    p.reached[0] = true;
    while (!queue.empty()) {
        const int n = queue.front();
        queue.pop_front();
        for (int e : out[std::size_t(n)]) {
            const int to = g.edges[std::size_t(e)].to;
            if (to < 0 || std::size_t(to) >= g.nodes.size() || p.reached[std::size_t(to)]) continue;
            // Marked when queued, not when taken out, so the first edge to reach a state stays its
            // parent. With the edges 0 to 1, 0 to 2, 1 to 3 and 2 to 3 in that order, state 3
            // keeps the edge from 1.
            p.reached[std::size_t(to)] = true;
            p.parent_edge[std::size_t(to)] = e;
            queue.push_back(to);
        }
    }
    return p;
}

// The states from which some state in `targets` can be reached.
std::vector<bool> CanReach(const SearchGraph& g, const std::vector<bool>& targets) {
    std::vector<std::vector<int>> in(g.nodes.size());
    for (const SearchEdge& e : g.edges)
        if (e.to >= 0 && std::size_t(e.to) < g.nodes.size() && e.from >= 0)
            in[std::size_t(e.to)].push_back(e.from);
    // A target counts as reaching itself. The walk then goes backwards from all targets at once:
    // with edges 0 to 1 and 1 to 2 and only 2 a target, it marks 1 and then 0.
    std::vector<bool> can = targets;
    std::deque<int> queue;
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i]) queue.push_back(int(i));
    while (!queue.empty()) {
        const int n = queue.front();
        queue.pop_front();
        for (int from : in[std::size_t(n)])
            if (!can[std::size_t(from)]) {
                can[std::size_t(from)] = true;
                queue.push_back(from);
            }
    }
    return can;
}

// Follows the parent edges back to the entry, then reverses them into playing order. The entry and
// a state that was not reached both give an empty list, so test `reached` where the difference
// matters.
std::vector<int> EdgePath(const SearchGraph& g, const Paths& p, int node) {
    std::vector<int> edges;
    for (int n = node; n > 0 && p.parent_edge[std::size_t(n)] >= 0;
         n = g.edges[std::size_t(p.parent_edge[std::size_t(n)])].from)
        edges.push_back(p.parent_edge[std::size_t(n)]);
    std::reverse(edges.begin(), edges.end());
    return edges;
}

// `node` must be a valid index. `via` is the last move of the path and stays empty for the entry.
FoundState Found(const SearchGraph& g, const Paths& p, int node, std::string what) {
    FoundState s;
    s.state = node;
    s.what = std::move(what);
    for (int e : EdgePath(g, p, node)) s.path.push_back(g.edges[std::size_t(e)].label);
    if (!s.path.empty()) s.via = s.path.back();
    s.text = g.nodes[std::size_t(node)].facts.value("text", "");
    return s;
}

// A missing fact counts as false; a value that is not a flag makes the JSON library throw.
bool Fact(const SearchNode& n, const char* name) {
    return n.facts.value(name, false);
}

// An empty result means no problem, and a hint of 0 or less is taken as no hint at all. The number
// is itself the index into the rows, and a row needs at least four cells with text in cells 1 and
// 3.
std::string HintProblem(const StageFacts& facts, int hint) {
    if (hint <= 0) return "";
    if (std::size_t(hint) >= facts.hint.size()) return "the HINT sheet has no row " + std::to_string(hint);
    const auto& row = facts.hint[std::size_t(hint)];
    if (row.size() < 4 || row[1].empty() || row[3].empty())
        return "HINT row " + std::to_string(hint) + " has no hint or no answer text";
    if (!facts.packaged_hint) return "the stage has no packaged hint text";
    return "";
}

// A state goes on the list when it has the property and the state it came from on its shortest
// path did not: the door into the trap, not every room behind it.
template <class Has>
std::vector<FoundState> Doors(const SearchGraph& g, const Paths& p, Has has, const std::string& what) {
    std::vector<FoundState> found;
    for (std::size_t n = 0; n < g.nodes.size(); ++n) {
        // On a path 0, 1, 2, 3 where 2 and 3 have the property, only 2 is listed. The entry has no
        // parent edge, so it is listed whenever it has the property.
        if (!p.reached[n] || !has(int(n))) continue;
        const int e = p.parent_edge[n];
        if (e >= 0 && has(g.edges[std::size_t(e)].from)) continue;
        found.push_back(Found(g, p, int(n), what));
    }
    // Stable, so states with equally long paths keep their index order.
    std::stable_sort(found.begin(), found.end(),
                     [](const FoundState& a, const FoundState& b) { return a.path.size() < b.path.size(); });
    return found;
}

std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

ExploreFindings Analyse(const SearchGraph& g, const StageFacts& facts) {
    ExploreFindings f;
    const std::size_t n = g.nodes.size();
    // Set before the early return, so an empty graph still tells whether the budget ran out.
    f.incomplete = g.budget_hit;
    if (n == 0) return f;
    const Paths paths = ShortestPaths(g);
    std::vector<bool> goal(n), open(n);
    for (std::size_t i = 0; i < n; ++i) {
        const SearchNode& node = g.nodes[i];
        goal[i] = Fact(node, "goal");
        // The moves of a state that was not expanded are unknown, except for a terminal one, which
        // is taken to have none.
        open[i] = !node.expanded && !node.terminal;
    }
    // Where a move could not be played, where it leads is unknown: no soft-lock is claimed there.
    for (const SearchFailure& failure : g.failures)
        if (failure.from >= 0 && std::size_t(failure.from) < n) open[std::size_t(failure.from)] = true;
    const std::vector<bool> can_clear = CanReach(g, goal);
    // A state that leads into one not yet explored may still reach the clear.
    const std::vector<bool> unknown = CanReach(g, open);

    // Only a strictly shorter path replaces the best one, so of equally short ways the goal with
    // the lowest index stays.
    int best = -1;
    for (std::size_t i = 0; i < n; ++i)
        if (goal[i] && paths.reached[i] &&
            (best < 0 || EdgePath(g, paths, int(i)).size() < EdgePath(g, paths, best).size()))
            best = int(i);
    if (best >= 0) {
        f.clear_reachable = true;
        f.clear_script.push_back("# The shortest way to the goal the explorer found in " + facts.stage + ".");
        // The entry's lines come first, as the moves after them start from the state those lines
        // lead to.
        for (const std::string& line : g.entry_lines) f.clear_script.push_back(line);
        for (int e : EdgePath(g, paths, best)) {
            const SearchEdge& edge = g.edges[std::size_t(e)];
            f.clear_path.push_back(edge.label);
            f.clear_script.push_back("# " + edge.label);
            for (const std::string& line : edge.lines) f.clear_script.push_back(line);
        }
        f.clear_script.push_back("expect " + facts.goal_condition);
    }

    // Locked only if no goal can be reached, no unexplored state can be reached and the stage was
    // not left. Say 0 leads to goal 1 and to 2, and no edge leaves 2: if 2 was expanded it is
    // locked, but if the budget ended before its turn it is unknown and not reported.
    auto soft_locked = [&](int i) {
        const SearchNode& node = g.nodes[std::size_t(i)];
        return !can_clear[std::size_t(i)] && !unknown[std::size_t(i)] && !Fact(node, "left");
    };
    for (std::size_t i = 0; i < n; ++i)
        if (paths.reached[i] && soft_locked(int(i))) ++f.soft_locked_states;
    // Without a reachable goal no reached state can clear, so there is no single door to name: the
    // list stays empty and only the count above is given.
    if (f.clear_reachable)
        f.soft_locks = Doors(g, paths, soft_locked, "the clear cannot be reached from here");

    // A text is closed by the toolbar's tap, back or close button; one that none of them is
    // offered for stays until something else happens to replace it.
    auto closer = [](const std::string& target) {
        // Compares the end of the path with its slash: "Room/BtnBack" matches, "Room/MyBtnBack"
        // does not. The length is tested first, as the unsigned subtraction would wrap round for a
        // shorter target.
        for (const char* button : {"/BtnTap", "/BtnBack", "/BtnClose"})
            if (target.size() >= std::strlen(button) &&
                target.compare(target.size() - std::strlen(button), std::string::npos, button) == 0)
                return true;
        return false;
    };
    f.open_texts = Doors(
        g, paths,
        [&](int i) {
            const SearchNode& node = g.nodes[std::size_t(i)];
            // Only expanded states count, as a missing button proves nothing about a state whose
            // moves were not tried.
            return Fact(node, "text_open") && !node.terminal && node.expanded &&
                   std::none_of(node.targets.begin(), node.targets.end(), closer);
        },
        "a text is open and no button closes it");

    std::set<std::string> done;
    std::set<std::string> targets;
    std::set<int> stalled_numbers;
    // Shortest first, so each stalled hint number is shown with its shortest path.
    std::vector<int> order;
    for (std::size_t i = 0; i < n; ++i)
        if (paths.reached[i]) order.push_back(int(i));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return g.nodes[std::size_t(a)].depth < g.nodes[std::size_t(b)].depth;
    });
    for (int i : order) {
        const SearchNode& node = g.nodes[std::size_t(i)];
        for (const auto& name : node.facts.value("done", nlohmann::json::array()))
            done.insert(name.get<std::string>());
        targets.insert(node.targets.begin(), node.targets.end());
        // A terminal state has added its done rows and targets by now; only its hint is not
        // judged.
        if (node.terminal) continue;
        const int hint = node.facts.value("hint", 0);
        const std::string problem = HintProblem(facts, hint);
        // The problem is tested first, so only numbers with a problem enter the set, and `second`
        // is true just once for each of them.
        if (!problem.empty() && stalled_numbers.insert(hint).second)
            f.stalled_hints.push_back(Found(g, paths, i, "hint " + std::to_string(hint) + ": " + problem));
    }
    // `done` and `targets` come from reached states alone, so after a budget hit these two lists
    // can name rows and objects a longer search would still find.
    for (const std::string& row : facts.progress_rows)
        if (!done.count(row)) f.progress_never_done.push_back(row);
    for (const std::string& object : facts.tappables)
        if (!targets.count(object)) f.unreached_objects.push_back(object);
    for (const SearchFailure& failure : g.failures) {
        FoundState s = failure.from >= 0 && std::size_t(failure.from) < n
                           ? Found(g, paths, failure.from, failure.what)
                           : FoundState{};
        // Found set `via` to the last move into the state. Here it becomes the move that failed,
        // which is not part of the path.
        s.via = failure.label;
        f.failures.push_back(std::move(s));
    }
    return f;
}

namespace {

// The shortest few; the JSON report has them all.
constexpr std::size_t kListed = 5;

// The heading gives the full count though only the first kListed states are printed: of 8 states,
// 5 are shown and the last line says 3 more. The order is the caller's, so the list must come in
// sorted if the shortest are to be shown.
void AddStates(std::string& out, const char* heading, const std::vector<FoundState>& states) {
    out += std::string(heading) + ": " + (states.empty() ? "none" : std::to_string(states.size())) + "\n";
    for (std::size_t k = 0; k < states.size() && k < kListed; ++k) {
        const FoundState& s = states[k];
        out += "  state " + std::to_string(s.state) + ", " + s.what +
               (s.text.empty() ? "" : "; text " + Quote(s.text)) + "\n";
        out += "    path:";
        if (s.path.empty()) out += " (the entry)";
        for (std::size_t i = 0; i < s.path.size(); ++i) out += (i ? " | " : " ") + s.path[i];
        out += "\n";
    }
    if (states.size() > kListed) out += "  ... and " + std::to_string(states.size() - kListed) + " more\n";
}

// Prints every name, with no limit like the one for states.
void AddNames(std::string& out, const char* heading, const std::vector<std::string>& names) {
    out += std::string(heading) + ": " + (names.empty() ? "none" : std::to_string(names.size())) + "\n";
    for (const std::string& name : names) out += "  " + name + "\n";
}

nlohmann::json StatesJson(const std::vector<FoundState>& states) {
    // Made an array at once, so that no states give an empty list and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const FoundState& s : states)
        list.push_back(
            {{"state", s.state}, {"what", s.what}, {"via", s.via}, {"path", s.path}, {"text", s.text}});
    return list;
}

}  // namespace

std::string ReportText(const SearchGraph& g, const StageFacts& facts, const ExploreFindings& f) {
    char line[256];
    std::snprintf(
        line, sizeof line,
        "%s: %zu states, %llu moves tried (%llu changed nothing), %llu left out (%s), %zu moves between "
        "states, %.1f s, %d worker(s), fork chains of %d\n",
        facts.stage.c_str(), g.nodes.size(), static_cast<unsigned long long>(g.moves_tried),
        static_cast<unsigned long long>(g.moves_pruned), static_cast<unsigned long long>(g.moves_skipped),
        facts.every_hand ? "every item in hand a state of its own" : "the item in hand did not matter",
        g.edges.size(), g.seconds, g.workers, g.chain);
    std::string out = line;
    out += g.budget_hit ? "budget: hit (" + g.budget_reason + "); states past it are not explored\n"
                        : "budget: not hit; every reachable state explored\n";
    if (f.clear_reachable) {
        out += "clear: reachable in " + std::to_string(f.clear_path.size()) + " moves:\n";
        for (const std::string& m : f.clear_path) out += "  " + m + "\n";
    } else {
        // "NOT reachable" is said only when the search ran to its end, as a goal not found within
        // the budget may still exist.
        out += f.incomplete ? "clear: not reached within the budget\n" : "clear: NOT reachable\n";
    }
    AddStates(out, "soft-locks", f.soft_locks);
    // Counts all locked states, not just the doors: one door with ten locked states behind it
    // gives a list of 1 and a count of 11.
    if (f.soft_locked_states)
        out += "  (" + std::to_string(f.soft_locked_states) + " states in all cannot reach the clear)\n";
    AddStates(out, "open texts nothing closes", f.open_texts);
    AddNames(out, "PROGRESS rows no path marks done", f.progress_never_done);
    AddStates(out, "stalled hints", f.stalled_hints);
    AddNames(out, "tappable objects no move reaches", f.unreached_objects);
    AddStates(out, "moves that failed", f.failures);
    return out;
}

// Holds what the text report shortens or leaves out: every listed state with its `via`, the clear
// script and the result of Failed(). The counters come straight from the graph.
nlohmann::json ReportJson(const SearchGraph& g, const StageFacts& facts, const ExploreFindings& f) {
    return {{"stage", facts.stage},
            {"states", g.nodes.size()},
            {"moves_tried", g.moves_tried},
            {"moves_pruned", g.moves_pruned},
            {"moves_left_out", g.moves_skipped},
            {"every_hand", facts.every_hand},
            {"edges", g.edges.size()},
            {"seconds", g.seconds},
            {"chain", g.chain},
            {"workers", g.workers},
            {"budget_hit", g.budget_hit},
            {"budget_reason", g.budget_reason},
            {"clear_reachable", f.clear_reachable},
            {"clear_path", f.clear_path},
            {"clear_script", f.clear_script},
            {"soft_locks", StatesJson(f.soft_locks)},
            {"soft_locked_states", f.soft_locked_states},
            {"open_texts", StatesJson(f.open_texts)},
            {"progress_never_done", f.progress_never_done},
            {"stalled_hints", StatesJson(f.stalled_hints)},
            {"unreached_objects", f.unreached_objects},
            {"failures", StatesJson(f.failures)},
            {"failed", f.Failed()}};
}

}  // namespace vn
