#include "platform/player/StateSearch.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <thread>
#include <tuple>

#include "platform/core/Log.h"
#include "platform/player/DataFolderSnapshot.h"

namespace vn {

namespace {

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::uint64_t HashOf(const std::string& key) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : key) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h ? h : 1;
}

// Lives in memory shared by every process of the search. Workers run side by side, so counters
// and the state table are changed only through atomic operations.
struct Shared {
    std::uint64_t states = 0;
    std::uint64_t tried = 0;
    std::uint64_t pruned = 0;
    std::uint64_t skipped = 0;
    std::uint32_t stop = 0;
    std::uint32_t budget_hit = 0;
    char reason[64] = {};
    double start = 0;
    std::size_t capacity = 0;
};

// A claimed slot holds its hash at once and its state id (plus one) a moment later.
struct Slot {
    std::uint64_t hash;
    std::uint64_t id_plus_one;
};

template <class T>
std::atomic_ref<T> Atomic(T& value) {
    return std::atomic_ref<T>(value);
}

class Searcher {
  public:
    Searcher(SearchSubject& subject, const SearchOptions& options) : subject_(subject), options_(options) {}
    ~Searcher() {
        if (shared_) munmap(shared_, bytes_);
        if (fd_ >= 0) close(fd_);
        if (!records_path_.empty() && options_.records_file.empty()) std::filesystem::remove(records_path_);
    }

    bool Open(std::string& error) {
        std::size_t capacity = 1024;
        while (capacity < options_.state_budget * 4) capacity *= 2;
        bytes_ = sizeof(Shared) + capacity * sizeof(Slot);
        void* memory = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            error = std::string("cannot map the shared state table: ") + std::strerror(errno);
            return false;
        }
        shared_ = new (memory) Shared();
        shared_->capacity = capacity;
        shared_->start = Now();
        slots_ = reinterpret_cast<Slot*>(static_cast<char*>(memory) + sizeof(Shared));
        std::memset(static_cast<void*>(slots_), 0, capacity * sizeof(Slot));
        std::string path =
            options_.records_file.empty()
                ? (std::filesystem::temp_directory_path() / "varnelo-explore-records-XXXXXX").string()
                : options_.records_file;
        fd_ = options_.records_file.empty() ? mkstemp(path.data())
                                            : open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
        if (fd_ < 0) {
            error = std::string("cannot create the record file: ") + std::strerror(errno);
            return false;
        }
        records_path_ = path;
        // Every process appends whole lines through the one shared offset.
        fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_APPEND);
        return true;
    }

    void Run(const std::vector<std::string>& entry_lines) {
        const SearchObservation entry = subject_.Observe();
        const std::uint64_t hash = HashOf(entry.key);
        bool added = false;
        FindOrAdd(hash, added);
        WriteNode(0, hash, entry, 0, -1, "", entry_lines);
        if (entry.terminal) return;
        RunReplay(hash);
    }

    void Collect(SearchGraph& graph) {
        graph.moves_tried = shared_->tried;
        graph.moves_pruned = shared_->pruned;
        graph.moves_skipped = shared_->skipped;
        graph.budget_hit = shared_->budget_hit != 0;
        graph.workers = options_.workers;
        graph.budget_reason = shared_->reason;
        graph.seconds = Now() - shared_->start;
        graph.chain = options_.chain;
        std::map<int, SearchNode> nodes;
        ForEachRecord(0, [&](const nlohmann::json& r) {
            const std::string kind = r.value("t", "");
            if (kind == "node") {
                SearchNode& n = nodes[r["id"].get<int>()];
                n.hash = r["hash"].get<std::uint64_t>();
                n.facts = r["facts"];
                n.terminal = r["terminal"].get<bool>();
                n.depth = r["depth"].get<int>();
                if (r["id"].get<int>() == 0) graph.entry_lines = r["lines"].get<std::vector<std::string>>();
            } else if (kind == "edge") {
                graph.edges.push_back({r["from"].get<int>(), r["to"].get<int>(),
                                       r["label"].get<std::string>(),
                                       r["lines"].get<std::vector<std::string>>()});
            } else if (kind == "moves") {
                nodes[r["id"].get<int>()].targets = r["targets"].get<std::vector<std::string>>();
            } else if (kind == "expanded") {
                nodes[r["id"].get<int>()].expanded = true;
            } else if (kind == "failure") {
                graph.failures.push_back(
                    {r["from"].get<int>(), r["label"].get<std::string>(), r["what"].get<std::string>()});
            }
        });
        graph.nodes.clear();
        for (auto& [id, node] : nodes) {
            if (id != int(graph.nodes.size())) break;  // ids are handed out in order
            graph.nodes.push_back(std::move(node));
        }
    }

  private:
    bool Stopped() const { return Atomic(shared_->stop).load() != 0; }

    void Stop(const char* reason, bool everything) {
        if (Atomic(shared_->budget_hit).exchange(1) == 0)
            std::snprintf(shared_->reason, sizeof shared_->reason, "%s", reason);
        if (everything) Atomic(shared_->stop).store(1);
    }

    // The id of the state with that hash, claimed for it when it is new (`added` set).
    int FindOrAdd(std::uint64_t hash, bool& added) {
        added = false;
        const std::size_t mask = shared_->capacity - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            std::uint64_t held = Atomic(slot.hash).load();
            if (held == 0) {
                if (Atomic(shared_->states).load() >= options_.state_budget) return -1;
                if (Atomic(slot.hash).compare_exchange_strong(held, hash)) {
                    const std::uint64_t id = Atomic(shared_->states).fetch_add(1);
                    Atomic(slot.id_plus_one).store(id + 1);
                    added = true;
                    return int(id);
                }
            }
            if (held != hash) continue;
            std::uint64_t id;
            while ((id = Atomic(slot.id_plus_one).load()) == 0) std::this_thread::yield();
            return int(id - 1);
        }
    }

    void Write(const nlohmann::json& record) const {
        const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        for (std::size_t done = 0; done < line.size();) {
            const ssize_t n = write(fd_, line.data() + done, line.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            done += std::size_t(n);
        }
    }

    void WriteNode(int id, std::uint64_t hash, const SearchObservation& o, int depth, int from,
                   const std::string& label, const std::vector<std::string>& lines) const {
        if (!options_.records_file.empty()) Write({{"t", "key"}, {"id", id}, {"key", o.key}});
        Write({{"t", "node"},
               {"id", id},
               {"hash", hash},
               {"facts", o.facts},
               {"terminal", o.terminal},
               {"progress", o.progress},
               {"depth", depth},
               {"from", from},
               {"label", label},
               {"lines", lines}});
    }

    void WriteFailure(int from, const std::string& label, const std::string& what) const {
        Write({{"t", "failure"}, {"from", from}, {"label", label}, {"what", what}});
    }

    template <class Visit>
    std::size_t ForEachRecord(std::size_t offset, Visit visit) const {
        std::string text;
        char buffer[1 << 16];
        for (ssize_t n; (n = pread(fd_, buffer, sizeof buffer, off_t(offset + text.size()))) > 0;)
            text.append(buffer, std::size_t(n));
        std::size_t used = 0;
        for (std::size_t end; (end = text.find('\n', used)) != std::string::npos; used = end + 1) {
            auto record =
                nlohmann::json::parse(text.begin() + long(used), text.begin() + long(end), nullptr, false);
            if (!record.is_discarded()) visit(record);
        }
        return offset + used;
    }

    // A report through a child's pipe: how many of the state's moves it has dealt with, or (with
    // this bit) the index of a move that ended alike whatever was in hand.
    static constexpr std::uint32_t kAlike = 0x80000000u;

    // Runs `body` in a child and waits for it; the data folder is put back afterwards. The child
    // may tell, through `next`, how many of the state's moves it has dealt with, and which moves
    // ended alike (`alike`).
    bool InChild(const DataFolderSnapshot& snapshot, int from, const std::string& label,
                 const std::function<void(int report)>& body, std::size_t& next, std::vector<char>& alike) {
        Log::Flush();  // a child must not inherit, and later write out, lines still batched here
        int channel[2];
        if (pipe(channel) != 0) {
            WriteFailure(from, label, std::string("cannot open a pipe: ") + std::strerror(errno));
            Stop("pipe failed", true);
            return false;
        }
        const pid_t pid = fork();
        if (pid < 0) {
            close(channel[0]);
            close(channel[1]);
            WriteFailure(from, label, std::string("cannot fork: ") + std::strerror(errno));
            Stop("fork failed", true);
            return false;
        }
        if (pid == 0) {
            close(channel[0]);
            body(channel[1]);
            _exit(0);
        }
        close(channel[1]);
        std::uint32_t reported = 0;
        for (std::uint32_t value; ReadWhole(channel[0], value);) {
            if (!(value & kAlike))
                reported = value;
            else if ((value & ~kAlike) < alike.size())
                alike[value & ~kAlike] = 1;
        }
        close(channel[0]);
        if (reported > next) next = reported;
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        snapshot.Restore();
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
        // The state a move leads to tries its own last move in the same process.
        WriteFailure(
            from, label,
            (WIFSIGNALED(status) ? "the game crashed (signal " + std::to_string(WTERMSIG(status)) + ")"
                                 : "the game exited with " + std::to_string(WEXITSTATUS(status))) +
                " in this move or in the last move of a state after it");
        return false;
    }

    static bool ReadWhole(int fd, std::uint32_t& value) {
        char* at = reinterpret_cast<char*>(&value);
        for (std::size_t done = 0; done < sizeof value;) {
            const ssize_t n = read(fd, at + done, sizeof value - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += std::size_t(n);
        }
        return true;
    }

    static void Report(int fd, std::uint32_t value) {
        for (ssize_t n; (n = write(fd, &value, sizeof value)) < 0 && errno == EINTR;) {
        }
    }

    // Tries every move of the state this process is in, each in a child of its own. A move that
    // changes nothing leaves the child in this very state, so it goes on with the next move there
    // and saves a fork. A variant of a move that ended alike whatever was in hand is left out.
    void Expand(int id, std::uint64_t hash, int depth, int chain) {
        const std::vector<SearchMove> moves = subject_.Moves();
        nlohmann::json targets = nlohmann::json::array();
        for (const SearchMove& m : moves)
            for (const std::string& target : m.targets) targets.push_back(target);
        Write({{"t", "moves"}, {"id", id}, {"targets", targets}});
        DataFolderSnapshot snapshot(options_.data_dir);
        snapshot.Take();
        std::vector<char> alike(moves.size(), 0);
        auto left_out = [&](std::size_t j) {
            const int base = moves[j].variant_of;
            if (base < 0 || std::size_t(base) >= j || !alike[std::size_t(base)]) return false;
            Atomic(shared_->skipped).fetch_add(1);
            return true;
        };
        const std::size_t last = moves.empty() ? 0 : moves.size() - 1;
        for (std::size_t i = 0; i < last;) {
            if (Stopped()) return;
            if (left_out(i)) {
                ++i;
                continue;
            }
            std::size_t next = i + 1;
            InChild(
                snapshot, id, moves[i].label,
                [&](int report) {
                    for (std::size_t j = i; j < last; ++j) {
                        if (j > i && left_out(j)) {
                            Report(report, std::uint32_t(j + 1));
                            continue;
                        }
                        bool same = false;
                        const Outcome outcome = Trial(id, hash, depth, chain, moves[j], &same);
                        if (same) {
                            alike[j] = 1;
                            Report(report, kAlike | std::uint32_t(j));
                        }
                        if (outcome != Outcome::Unchanged || Stopped()) return;
                        Report(report, std::uint32_t(j + 1));
                    }
                },
                next, alike);
            i = next;
        }
        if (Stopped()) return;
        Write({{"t", "expanded"}, {"id", id}});
        // Nothing needs this state after its last move, so that one is tried right here, saving a fork;
        // the chain of waiting processes does not grow by it.
        if (!moves.empty() && !left_out(last)) Trial(id, hash, depth, chain - 1, moves.back(), nullptr);
    }

    enum class Outcome { Unchanged, Other };

    // Plays the move; `alike` (when given) is told whether it ended alike whatever was in hand.
    Outcome Trial(int from, std::uint64_t from_hash, int depth, int chain, const SearchMove& move, bool* alike) {
        Atomic(shared_->tried).fetch_add(1);
        std::vector<std::string> lines;
        std::string error;
        if (!subject_.Play(move, lines, error)) {
            WriteFailure(from, move.label, error);
            return Outcome::Other;
        }
        if (alike) *alike = subject_.EndedAlike();
        // A fork copies only the calling thread: a state whose move left a thread running cannot be
        // searched further, and saying so beats a search that hangs on a lock that thread held.
        if (const int threads = ThreadCount(); threads != 1) {
            WriteFailure(
                from, move.label,
                std::to_string(threads) + " threads are alive after this move; the search stops here");
            return Outcome::Other;
        }
        const SearchObservation o = subject_.Observe();
        const std::uint64_t hash = HashOf(o.key);
        if (hash == from_hash) {
            Atomic(shared_->pruned).fetch_add(1);
            if (!options_.records_file.empty())
                Write({{"t", "pruned"}, {"from", from}, {"label", move.label}, {"lines", lines}});
            return Outcome::Unchanged;
        }
        if (Now() - shared_->start > options_.seconds_budget) {
            Stop("time budget", true);
            return Outcome::Other;
        }
        bool added = false;
        const int to = FindOrAdd(hash, added);
        if (to < 0) {
            Stop("state budget", true);
            return Outcome::Other;
        }
        Write({{"t", "edge"}, {"from", from}, {"to", to}, {"label", move.label}, {"lines", lines}});
        if (!added) return Outcome::Other;
        WriteNode(to, hash, o, depth + 1, from, move.label, lines);
        if (o.terminal) return Outcome::Other;
        // Deeper chains of waiting processes make every fork dearer (the kernel copies each
        // ancestor's memory map links), so past the chain length the state is played again
        // from the entry instead.
        if (chain + 1 >= options_.chain)
            Write({{"t", "queued"}, {"id", to}});
        else
            Expand(to, hash, depth + 1, chain + 1);
        return Outcome::Other;
    }

    // States are reached again by playing their path in a fresh fork of the entry (a worker); from
    // there a chain of forks explores the states behind them, and the states at the end of the
    // chain are queued to be played again in turn. Workers run side by side, each in a copy of the
    // data folder of its own.
    void RunReplay(std::uint64_t entry_hash) {
        DataFolderSnapshot snapshot(options_.data_dir);
        snapshot.Take();
        struct Known {
            int from;
            std::vector<std::string> lines;
            std::uint64_t hash;
            int depth;
        };
        std::vector<Known> known{{-1, {}, entry_hash, 0}};
        // The states with the most steps done go first, and of those the deepest, so a way to the
        // goal turns up early even when a budget ends the search.
        std::set<std::tuple<int, int, int>> queue{{0, 0, 0}};  // (-steps done, -depth, id)
        std::vector<int> done_steps{0};
        std::map<pid_t, int> running;  // worker -> the state it started from
        std::size_t offset = ForEachRecord(0, [](const nlohmann::json&) {});
        while (true) {
            while (int(running.size()) < std::max(1, options_.workers) && !queue.empty() && !Stopped()) {
                const int next = std::get<2>(*queue.begin());
                queue.erase(queue.begin());
                std::vector<std::string> path;
                for (int n = next; n > 0; n = known[std::size_t(n)].from)
                    path.insert(path.begin(), known[std::size_t(n)].lines.begin(),
                                known[std::size_t(n)].lines.end());
                const Known state = known[std::size_t(next)];
                Log::Flush();
                const pid_t pid = fork();
                if (pid < 0) {
                    WriteFailure(next, "replay", std::string("cannot fork: ") + std::strerror(errno));
                    Stop("fork failed", true);
                    break;
                }
                if (pid == 0) {
                    std::string error;
                    if (options_.workers > 1 && !Isolate(error))
                        WriteFailure(next, "replay", error);
                    else if (!subject_.Replay(path, error))
                        WriteFailure(next, "replay", error);
                    else if (HashOf(subject_.Observe().key) != state.hash)
                        WriteFailure(next, "replay", "the path does not lead to the same state again");
                    else
                        Expand(next, state.hash, state.depth, 0);
                    _exit(0);
                }
                running[pid] = next;
            }
            if (running.empty()) break;
            int status = 0;
            const pid_t done = waitpid(-1, &status, 0);
            if (done < 0) {
                if (errno == EINTR) continue;
                break;
            }
            const auto it = running.find(done);
            if (it == running.end()) continue;
            if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0))
                WriteFailure(it->second, "replay", "the game crashed while its path was played");
            running.erase(it);
            std::error_code ec;
            std::filesystem::remove_all(WorkerFolder(done), ec);
            snapshot.Restore();
            offset = ForEachRecord(offset, [&](const nlohmann::json& r) {
                const std::string kind = r.value("t", "");
                if (kind == "queued") {
                    const int id = r["id"].get<int>();
                    queue.insert({-done_steps[std::size_t(id)], -known[std::size_t(id)].depth, id});
                }
                if (kind != "node") return;
                const int id = r["id"].get<int>();
                if (id >= int(known.size())) {
                    known.resize(std::size_t(id) + 1);
                    done_steps.resize(std::size_t(id) + 1);
                }
                done_steps[std::size_t(id)] = r.value("progress", 0);
                known[std::size_t(id)] = {r["from"].get<int>(), r["lines"].get<std::vector<std::string>>(),
                                          r["hash"].get<std::uint64_t>(), r["depth"].get<int>()};
            });
        }
    }

    static std::filesystem::path WorkerFolder(pid_t pid) { return "explore-worker-" + std::to_string(pid); }

    // Moves this worker into a copy of the data folder: the data folder is named relative to the
    // working folder, so changing into a folder holding a copy moves every path the game writes.
    bool Isolate(std::string& error) {
        namespace fs = std::filesystem;
        const fs::path data = options_.data_dir;
        if (data.is_absolute()) {
            error = "side-by-side workers need a data folder relative to the working folder";
            return false;
        }
        const fs::path folder = WorkerFolder(getpid());
        std::error_code ec;
        fs::create_directories(folder / data, ec);
        for (fs::directory_iterator it(data, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().filename() != "logs")
                fs::copy(it->path(), folder / data / it->path().filename(), fs::copy_options::recursive, ec);
        if (ec || chdir(folder.c_str()) != 0) {
            error = "cannot copy the data folder for a worker: " + (ec ? ec.message() : std::strerror(errno));
            return false;
        }
        subject_.DataFolderMoved();
        return true;
    }

    SearchSubject& subject_;
    const SearchOptions& options_;
    Shared* shared_ = nullptr;
    Slot* slots_ = nullptr;
    std::size_t bytes_ = 0;
    int fd_ = -1;
    std::string records_path_;
};

}  // namespace

namespace {

int ListedThreads() {
    std::error_code ec;
    int count = 0;
    for (std::filesystem::directory_iterator it("/proc/self/task", ec), end; !ec && it != end;
         it.increment(ec))
        ++count;
    return count > 0 ? count : 1;
}

}  // namespace

int ThreadCount() {
    // A thread that was just joined stays listed for a moment while the kernel finishes its exit
    // (the joiner is woken before the thread leaves the list), so give such a thread a little time.
    constexpr int kTries = 200;
    for (int i = 0; i < kTries; ++i) {
        const int count = ListedThreads();
        if (count == 1) return 1;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return ListedThreads();
}

bool Search(SearchSubject& subject, const std::vector<std::string>& entry_lines, const SearchOptions& options,
            SearchGraph& graph, std::string& error) {
    if (const int threads = ThreadCount(); threads != 1) {
        error = std::to_string(threads) + " threads are alive; a fork would copy only this one";
        return false;
    }
    Searcher searcher(subject, options);
    if (!searcher.Open(error)) return false;
    searcher.Run(entry_lines);
    searcher.Collect(graph);
    return true;
}

}  // namespace vn
