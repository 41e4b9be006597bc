#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/services/ads/AdNetworkSettings.h"
#include "platform/services/ads/AdWorker.h"

namespace vn {

enum class AdFormat { Rewarded, Interstitial, AppOpen };
enum class AdViewKind { Banner, MRec };
enum class AdPosition { TopCenter, BottomCenter };

const char* AdFormatName(AdFormat format);

// The events of one full-screen format; any may be left empty. They arrive on the network's worker
// thread, never on the caller's.
struct FullscreenAdListener {
    std::function<void(const std::string& unit)> loaded;
    std::function<void(const std::string& unit, int code)> load_failed;
    std::function<void(const std::string& unit)> displayed;
    std::function<void(const std::string& unit)> clicked;
    std::function<void(const std::string& unit, const std::string& label, int amount)> reward;
    std::function<void(const std::string& unit)> hidden;
    std::function<void(const std::string& unit, int code)> display_failed;
};

// The full-screen ad on screen, for the placeholder that draws it.
struct ShowingAd {
    AdFormat format;
    std::string unit;
    double seconds_left;
};

// A simulated ad-mediation SDK: initialise with a key, then per ad unit load / is-ready / show with
// their events, banner and medium rectangle views, and the app-open ad. Time moves only through
// Advance (the game's clock), events are delivered on a worker thread, and fill is drawn from a
// seeded source, so a run repeats exactly. Every call is counted for tests.
class AdNetwork {
  public:
    // Error codes of the events.
    static constexpr int kNoFill = 204;
    static constexpr int kNotReady = -24;
    static constexpr int kDisplayFailed = -23;
    static constexpr int kScriptedFailure = -5001;

    explicit AdNetwork(AdNetworkSettings settings);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    void SetSdkKey(std::string key);
    bool HasSdkKey() const;
    // `initialised` runs on the worker thread once, after the settings' delay.
    void Initialize(std::function<void()> initialised);
    bool IsInitialized() const;

    // Listeners add up, as the SDK's events do: adding one twice delivers every event twice.
    void AddListener(AdFormat format, FullscreenAdListener listener);
    std::size_t ListenerCount(AdFormat format) const;

    void Load(AdFormat format, const std::string& unit);
    bool IsReady(AdFormat format, const std::string& unit);
    void Show(AdFormat format, const std::string& unit);

    void CreateView(AdViewKind kind, const std::string& unit, AdPosition position);
    void SetExtraParameter(AdViewKind kind, const std::string& unit, const std::string& key,
                           const std::string& value);
    void ShowView(AdViewKind kind, const std::string& unit);
    void HideView(AdViewKind kind, const std::string& unit);

    // Moves the network's clock to `now` (seconds) and delivers every event due by then.
    void Advance(double now);
    // The close button of the full-screen ad: a rewarded ad closed before its end grants nothing.
    void Close();

    std::optional<ShowingAd> Showing() const;
    bool ViewCreated(AdViewKind kind) const;
    // Created, shown and filled: something is drawn where it sits.
    bool ViewVisible(AdViewKind kind) const;
    std::optional<AdPosition> ViewPosition(AdViewKind kind) const;
    std::string ExtraParameter(AdViewKind kind, const std::string& key) const;

    // How often a call was made: "Initialize", "Load Rewarded", "Show Interstitial", "IsReady AppOpen",
    // "CreateView Banner", "ShowView MRec", "HideView Banner", ... and the events delivered:
    // "loaded Rewarded", "load_failed Interstitial", "reward Rewarded", "hidden AppOpen", ...
    int Calls(std::string_view name) const;
    // The thread the last events were delivered on.
    std::thread::id WorkerThread() const { return worker_.Id(); }
    const AdNetworkSettings& Settings() const { return settings_; }

  private:
    struct FormatState {
        AdFormatSettings settings;
        std::string unit;  // of the ad loaded or loading
        bool loading = false;
        bool ready = false;
    };
    struct ViewState {
        bool created = false;
        bool shown = false;
        bool filled = false;
        AdPosition position = AdPosition::BottomCenter;
        std::map<std::string, std::string> extras;
    };
    struct Showing_ {
        AdFormat format;
        std::string unit;
        double ends_at;
    };
    struct Pending {
        double due;
        long order;
        std::function<void()> deliver;
    };
    using Lock = std::unique_lock<std::mutex>;

    FormatState& State(AdFormat format);
    const FormatState& State(AdFormat format) const;
    void Count(Lock&, const std::string& name);
    void Schedule(Lock&, double due, std::function<void()> deliver);
    // Runs on the worker: the event with every listener of the format.
    void Deliver(AdFormat format, const std::string& event,
                 const std::function<void(const FullscreenAdListener&)>& call);
    void StartLoad(Lock& lock, AdFormat format, const std::string& unit);
    void LoadDone(AdFormat format, std::string unit, bool filled, int code);
    void Finish(Lock& lock, bool ran_its_length);

    AdNetworkSettings settings_;
    mutable std::mutex mutex_;
    std::mt19937_64 random_;
    std::string sdk_key_;
    bool initialised_ = false;
    double now_ = 0;
    long order_ = 0;
    std::map<AdFormat, FormatState> formats_;
    std::map<AdFormat, std::vector<FullscreenAdListener>> listeners_;
    std::map<AdViewKind, ViewState> views_;
    std::optional<Showing_> showing_;
    std::vector<Pending> pending_;
    std::vector<std::pair<AdFormat, std::string>> waiting_loads_;  // until initialised
    std::map<std::string, int, std::less<>> calls_;
    AdWorker worker_;
};

}  // namespace vn
