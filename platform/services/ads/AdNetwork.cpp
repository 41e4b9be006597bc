/*
 * Simulates the ad SDK as a queue of timed events. Calls change the state under mutex_ and put
 * their events into pending_ as closures with a due time; nothing is delivered until Advance moves
 * the clock, takes out the due closures and has the worker run them while it waits. The closures
 * start without the mutex held and lock it only for short stretches, so a listener may call back
 * into the network. A full-screen ad passes through Load, StartLoad, LoadDone and Show, and ends
 * in Finish, reached from Close or from Advance when its time is up.
 */
#include "platform/services/ads/AdNetwork.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace vn {

namespace {

const char* ViewName(AdViewKind kind) {
    return kind == AdViewKind::Banner ? "Banner" : "MRec";
}

}  // namespace

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::AppOpen:
            return "AppOpen";
    }
    return "?";
}

AdNetwork::AdNetwork(AdNetworkSettings settings) : settings_(settings), random_(settings.seed) {
    // The per-format copies are the ones whose scripted failures count down; settings_, which
    // Settings() returns, keeps the starting values.
    formats_[AdFormat::Rewarded].settings = settings.rewarded;
    formats_[AdFormat::Interstitial].settings = settings.interstitial;
    formats_[AdFormat::AppOpen].settings = settings.app_open;
}

AdNetwork::~AdNetwork() = default;

void AdNetwork::SetSdkKey(std::string key) {
    Lock lock(mutex_);
    Count(lock, "SetSdkKey");
    sdk_key_ = std::move(key);
}

bool AdNetwork::HasSdkKey() const {
    std::lock_guard lock(mutex_);
    return !sdk_key_.empty();
}

// Without a key nothing is scheduled, so the callback never runs and loads stay in waiting_loads_.
// Once the network is up, a further call skips the delay and its callback runs on the next
// Advance.
void AdNetwork::Initialize(std::function<void()> initialised) {
    Lock lock(mutex_);
    Count(lock, "Initialize");
    if (sdk_key_.empty()) {
        Log::Warn("ad network: initialise without an SDK key; no ads will load");
        return;
    }
    const double due = initialised_ ? now_ : now_ + settings_.init_seconds;
    Schedule(lock, due, [this, initialised = std::move(initialised)] {
        {
            Lock inner(mutex_);
            initialised_ = true;
            Count(inner, "initialised");
            // Waiting loads start at the clock of this Advance, not at the moment initialisation
            // fell due. With init due at 0.5 and a load time of 1.5, a single Advance(10) brings
            // the network up and sets the load's end to 11.5.
            for (const auto& [format, unit] : waiting_loads_) StartLoad(inner, format, unit);
            waiting_loads_.clear();
        }
        // Runs outside the inner lock: the mutex is not recursive, and the callback may well call
        // Load or AddListener.
        if (initialised) initialised();
    });
}

bool AdNetwork::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialised_;
}

void AdNetwork::AddListener(AdFormat format, FullscreenAdListener listener) {
    Lock lock(mutex_);
    Count(lock, std::string("AddListener ") + AdFormatName(format));
    listeners_[format].push_back(std::move(listener));
}

std::size_t AdNetwork::ListenerCount(AdFormat format) const {
    std::lock_guard lock(mutex_);
    auto found = listeners_.find(format);
    return found == listeners_.end() ? 0 : found->second.size();
}

void AdNetwork::Load(AdFormat format, const std::string& unit) {
    Lock lock(mutex_);
    Count(lock, std::string("Load ") + AdFormatName(format));
    FormatState& state = State(format);
    if (state.loading || (state.ready && state.unit == unit)) return;
    state.loading = true;
    state.unit = unit;
    // Asked for before the SDK is up: it loads once initialisation is done.
    if (!initialised_) {
        // The loading flag is already set and turns further requests away, so a format waits here
        // at most once.
        waiting_loads_.emplace_back(format, unit);
        return;
    }
    StartLoad(lock, format, unit);
}

// Decides the outcome now but reports it only after load_seconds. The result travels inside the
// closure to LoadDone.
void AdNetwork::StartLoad(Lock& lock, AdFormat format, const std::string& unit) {
    FormatState& state = State(format);
    state.unit = unit;
    bool filled = false;
    int code = kNoFill;
    if (state.settings.fail_loads > 0) {
        // A scripted failure uses no random draw, so it leaves the sequence of later fill draws
        // unchanged.
        --state.settings.fail_loads;
        code = kScriptedFailure;
    } else {
        // The top 53 bits times 2^-53 give a number from 0 up to but not including 1, so a fill of
        // 1 always succeeds and 0 never does. A raw draw of 2^62 becomes 0.25, which passes a fill
        // of 0.3 but not one of 0.25.
        filled = double(random_() >> 11) * 0x1.0p-53 < state.settings.fill;
    }
    Schedule(lock, now_ + state.settings.load_seconds,
             [this, format, unit, filled, code] { LoadDone(format, unit, filled, code); });
}

void AdNetwork::LoadDone(AdFormat format, std::string unit, bool filled, int code) {
    {
        // The state is settled before the event goes out, so a listener that asks IsReady or calls
        // Show sees the result. The lock must end with this block because Deliver takes it again.
        Lock lock(mutex_);
        FormatState& state = State(format);
        state.loading = false;
        state.ready = filled;
    }
    if (filled)
        Deliver(format, "loaded", [&](const FullscreenAdListener& l) {
            if (l.loaded) l.loaded(unit);
        });
    else
        Deliver(format, "load_failed", [&](const FullscreenAdListener& l) {
            if (l.load_failed) l.load_failed(unit, code);
        });
}

bool AdNetwork::IsReady(AdFormat format, const std::string& unit) {
    Lock lock(mutex_);
    Count(lock, std::string("IsReady ") + AdFormatName(format));
    const FormatState& state = State(format);
    return state.ready && state.unit == unit;
}

void AdNetwork::Show(AdFormat format, const std::string& unit) {
    Lock lock(mutex_);
    Count(lock, std::string("Show ") + AdFormatName(format));
    FormatState& state = State(format);
    // Failures are queued at the current clock and arrive with the next Advance, not inside Show.
    // The inner closure copies unit and code since it outlives this call.
    auto fail = [&](int code) {
        Schedule(lock, now_, [this, format, unit, code] {
            Deliver(format, "display_failed", [&](const FullscreenAdListener& l) {
                if (l.display_failed) l.display_failed(unit, code);
            });
        });
    };
    if (showing_) return fail(kDisplayFailed);
    if (!state.ready || state.unit != unit) return fail(kNotReady);
    // The loaded ad is used up before the scripted failure is checked, so after a failed display
    // the format needs a new load. A refusal above this point leaves the ad ready.
    state.ready = false;
    if (state.settings.fail_displays > 0) {
        --state.settings.fail_displays;
        return fail(kScriptedFailure);
    }
    showing_ = Showing_{format, unit, now_ + state.settings.show_seconds};
    Schedule(lock, now_, [this, format, unit] {
        Deliver(format, "displayed", [&](const FullscreenAdListener& l) {
            if (l.displayed) l.displayed(unit);
        });
    });
}

void AdNetwork::Close() {
    Lock lock(mutex_);
    Count(lock, "Close");
    if (showing_) Finish(lock, false);
}

// Needs showing_ to be set; both callers check it. The copy is taken first because the closures
// need the format and unit after the reset.
void AdNetwork::Finish(Lock& lock, bool ran_its_length) {
    const Showing_ ended = *showing_;
    showing_.reset();
    const AdFormatSettings& format = State(ended.format).settings;
    const bool reward = ended.format == AdFormat::Rewarded && ran_its_length && !format.close_without_reward;
    auto hidden = [this, ended] {
        Deliver(ended.format, "hidden", [&](const FullscreenAdListener& l) {
            if (l.hidden) l.hidden(ended.unit);
        });
    };
    auto granted = [this, ended] {
        Deliver(ended.format, "reward", [&](const FullscreenAdListener& l) {
            if (l.reward) l.reward(ended.unit, "coins", 1);
        });
    };
    // Both events get the same due time, so the order of these Schedule calls decides which one
    // listeners hear first.
    if (reward && !format.reward_after_close) Schedule(lock, now_, granted);
    Schedule(lock, now_, hidden);
    if (reward && format.reward_after_close) Schedule(lock, now_, granted);
}

void AdNetwork::CreateView(AdViewKind kind, const std::string& unit, AdPosition position) {
    Lock lock(mutex_);
    Count(lock, std::string("CreateView ") + ViewName(kind));
    (void)unit;
    ViewState& view = views_[kind];
    // A created view shows until it is hidden, as the SDK's do.
    view.created = true;
    view.shown = true;
    view.position = position;
    // Each creation draws anew from the same source as the loads, so the order of loads and
    // creations affects a repeatable run. Rectangles use banner_fill too.
    view.filled = double(random_() >> 11) * 0x1.0p-53 < settings_.banner_fill;
}

void AdNetwork::SetExtraParameter(AdViewKind kind, const std::string& unit, const std::string& key,
                                  const std::string& value) {
    Lock lock(mutex_);
    Count(lock, std::string("SetExtraParameter ") + ViewName(kind));
    (void)unit;
    // May come before CreateView: the entry is made here with created still false, and CreateView
    // keeps the extras.
    views_[kind].extras[key] = value;
}

void AdNetwork::ShowView(AdViewKind kind, const std::string& unit) {
    Lock lock(mutex_);
    Count(lock, std::string("ShowView ") + ViewName(kind));
    (void)unit;
    ViewState& view = views_[kind];
    if (view.created) view.shown = true;
}

void AdNetwork::HideView(AdViewKind kind, const std::string& unit) {
    Lock lock(mutex_);
    Count(lock, std::string("HideView ") + ViewName(kind));
    (void)unit;
    views_[kind].shown = false;
}

void AdNetwork::Advance(double now) {
    std::vector<std::function<void()>> batch;
    {
        Lock lock(mutex_);
        // The clock never runs backwards; an earlier time leaves it where it was.
        now_ = std::max(now_, now);
        // Finishing before the queue is read lets the hidden and reward events, due right now, go
        // out in this same call.
        if (showing_ && now_ >= showing_->ends_at) Finish(lock, true);
        std::stable_sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        auto due_end =
            std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.due > now_; });
        // The due closures leave the queue before they run. Whatever they schedule waits for a
        // later Advance, even if it is due at once.
        for (auto it = pending_.begin(); it != due_end; ++it) batch.push_back(std::move(it->deliver));
        pending_.erase(pending_.begin(), due_end);
    }
    // Must run after the lock is released, since the closures lock the mutex on the worker while
    // this thread waits for them.
    worker_.RunAndWait(std::move(batch));
}

std::optional<ShowingAd> AdNetwork::Showing() const {
    std::lock_guard lock(mutex_);
    if (!showing_) return std::nullopt;
    return ShowingAd{showing_->format, showing_->unit, std::max(0.0, showing_->ends_at - now_)};
}

bool AdNetwork::ViewCreated(AdViewKind kind) const {
    std::lock_guard lock(mutex_);
    auto found = views_.find(kind);
    return found != views_.end() && found->second.created;
}

bool AdNetwork::ViewVisible(AdViewKind kind) const {
    std::lock_guard lock(mutex_);
    auto found = views_.find(kind);
    return found != views_.end() && found->second.created && found->second.shown && found->second.filled;
}

std::optional<AdPosition> AdNetwork::ViewPosition(AdViewKind kind) const {
    std::lock_guard lock(mutex_);
    auto found = views_.find(kind);
    if (found == views_.end() || !found->second.created) return std::nullopt;
    return found->second.position;
}

std::string AdNetwork::ExtraParameter(AdViewKind kind, const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto view = views_.find(kind);
    if (view == views_.end()) return {};
    auto found = view->second.extras.find(key);
    return found == view->second.extras.end() ? std::string() : found->second;
}

int AdNetwork::Calls(std::string_view name) const {
    std::lock_guard lock(mutex_);
    auto found = calls_.find(name);
    // The map's transparent comparison looks up the string_view without building a string; a name
    // not yet counted gives 0.
    return found == calls_.end() ? 0 : found->second;
}

AdNetwork::FormatState& AdNetwork::State(AdFormat format) {
    return formats_[format];
}

const AdNetwork::FormatState& AdNetwork::State(AdFormat format) const {
    // Unlike the overload above it cannot insert; the constructor has already made an entry for
    // each of the three formats.
    return formats_.at(format);
}

void AdNetwork::Count(Lock&, const std::string& name) {
    ++calls_[name];
}

void AdNetwork::Schedule(Lock&, double due, std::function<void()> deliver) {
    pending_.push_back({due, order_++, std::move(deliver)});
}

void AdNetwork::Deliver(AdFormat format, const std::string& event,
                        const std::function<void(const FullscreenAdListener&)>& call) {
    std::vector<FullscreenAdListener> listeners;
    {
        Lock lock(mutex_);
        // Counted once per event, however many listeners there are, even none.
        Count(lock, event + " " + AdFormatName(format));
        // Iterating over a copy lets a listener add another one during the call; the new one hears
        // the next event.
        listeners = listeners_[format];
    }
    for (const FullscreenAdListener& listener : listeners) call(listener);
}

}  // namespace vn
