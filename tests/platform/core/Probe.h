/*
 * Gives the core tests components to watch and a small engine to run them in. Probe hooks and
 * bound methods write "object.event" lines into one journal, which tests compare with the order
 * they expect. World ties it together: it makes a content folder, registers the component types,
 * becomes the current scene manager and empties the journal, after which Frame advances the scenes
 * one step at a time.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Registry.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"

namespace vn::test {

// Records its lifecycle into a shared journal and carries one field of every kind.
class Probe : public Component {
  public:
    // One journal for the whole process, so lines from different objects keep their order relative
    // to each other. World empties it when it is built; tests clear it again to drop the setup's
    // own lines.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    void Note(const std::string& what) { Journal().push_back(Owner()->Name() + "." + what); }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    // Only counted, not noted, so running frames does not flood the journal.
    void Update() override { ++updates; }
    void OnDestroy() override { Note("OnDestroy"); }

    void Ping() { Note("Ping"); }
    void PingInt(int v) { Note("PingInt " + std::to_string(v)); }
    void PingString(std::string v) { Note("PingString " + v); }
    // An object that is gone arrives as null and is noted as "none".
    void PingObject(GameObject* o) { Note(std::string("PingObject ") + (o ? o->Name() : "none")); }

    int updates = 0;
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Vec2 size;
    Vec3 offset;
    Color tint;
    Ref<GameObject> target;
    Ref<Probe> buddy;
    std::vector<int> numbers;
    std::vector<Ref<GameObject>> targets;
    EventList on_fire;
};

// A type with a required field, and one deriving from Probe.
class Needy : public Component {
  public:
    std::string key;
    Ref<GameObject> anchor;
};
class LoudProbe : public Probe {
  public:
    int volume = 0;
};

// Runs for every World against the process-wide registry. That is allowed because the same
// registration run again keeps the first entry; registering these types from a second place would
// throw.
inline void RegisterProbes() {
    auto& r = ComponentRegistry::Instance();
    r.Register<Probe>("Probe")
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("flag", &Probe::flag)
        .Field("label", &Probe::label)
        .Field("size", &Probe::size)
        .Field("offset", &Probe::offset)
        .Field("tint", &Probe::tint)
        .Field("target", &Probe::target)
        .Field("buddy", &Probe::buddy)
        .Field("numbers", &Probe::numbers)
        .Field("targets", &Probe::targets)
        .Field("on_fire", &Probe::on_fire)
        .Method("Ping", &Probe::Ping)
        .Method("PingInt", &Probe::PingInt)
        .Method("PingString", &Probe::PingString)
        .Method("PingObject", &Probe::PingObject);
    r.Register<Needy>("Needy")
        .Field("key", &Needy::key, FieldUse::Required)
        .Field("anchor", &Needy::anchor, FieldUse::Required);
    // Must come after Probe, since Inherits fails when the base is not registered yet.
    r.Register<LoudProbe>("LoudProbe").Inherits<Probe>().Field("volume", &LoudProbe::volume);
}

// A content folder of its own for each test, removed afterwards.
class ContentDir {
  public:
    ContentDir() {
        static int n = 0;
        // The process id keeps test programs running side by side apart, and the counter keeps
        // folders within one process apart.
        root_ = std::filesystem::temp_directory_path() /
                ("vn_core_test_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        std::filesystem::create_directories(root_ / "scenes");
        std::filesystem::create_directories(root_ / "prefabs");
    }
    ~ContentDir() { std::filesystem::remove_all(root_); }
    std::string Path() const { return root_.string(); }
    void Write(const std::string& relative, const std::string& text) const {
        // The stream does not create folders, so the path must lie in the root, scenes or prefabs.
        // The temporary closes at the end of the statement, so the text can be read back at once.
        std::ofstream(root_ / relative) << text;
    }

  private:
    std::filesystem::path root_;
};

// A scene manager over a fresh content folder; runs frames the way the engine does.
struct World {
    World() : loader(content.Path()), scenes(loader) {
        RegisterProbes();
        SceneManager::SetCurrent(&scenes);
        Probe::Journal().clear();
    }
    // Runs before the members are destroyed, so there is no current manager while the scenes are
    // torn down. It clears the pointer whoever set it, so keep one World alive at a time.
    ~World() { SceneManager::SetCurrent(nullptr); }
    void Frame() {
        // Starts come before updates, so a component added before the frame gets both in it.
        // Objects marked with Destroy go at the end of the frame.
        scenes.RunStarts();
        scenes.RunUpdates();
        scenes.RunLateUpdates();
        scenes.EndOfFrame();
    }
    // The order of these members matters: the loader reads the folder's path and the manager takes
    // the loader, so each must be built before the next and destroyed after it.
    ContentDir content;
    SceneLoader loader;
    SceneManager scenes;
};

}  // namespace vn::test
