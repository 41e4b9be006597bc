/*
 * Condenses the state of a running engine into 16 hex digits, so that two runs can be compared by
 * one short string. StateHash gathers the frame number, the scenes' object trees, the settings
 * and, if a file is given, the database into one JSON value, then hashes its text. Object keys are
 * sorted by the JSON library, while arrays keep their order, so a change in sibling or row order
 * changes the result.
 */
#include "platform/player/StateHash.h"

#include <cstdint>
#include <cstdio>

#include "platform/db/Database.h"
#include "platform/engine/Engine.h"
#include "platform/store/SettingsStore.h"

namespace vn {

namespace {
// References by scene and path: slot numbers differ from run to run.
class PathWriter : public RefWriter {
  public:
    nlohmann::json WriteObject(const GameObject* o) const override {
        if (!o) return nullptr;
        return (o->GetScene() ? o->GetScene()->Name() : std::string("?")) + ":" + o->Path();
    }
    nlohmann::json WriteComponent(const Component* c) const override {
        if (!c) return nullptr;
        // Extends the owner's reference, giving "scene:path:type".
        return WriteObject(c->Owner()).get<std::string>() + ":" + c->TypeName();
    }
};
// An object and everything below it, without the components' fields.
nlohmann::json Outline(const GameObject& o) {
    // Takes in z rotation and x and y scale only; a change on the other axes leaves the outline as
    // it was.
    const Transform& t = o.transform;
    nlohmann::json components = nlohmann::json::array();
    for (auto& c : o.Components()) components.push_back(c->TypeName() + (c->Enabled() ? "" : " (off)"));
    nlohmann::json children = nlohmann::json::array();
    for (std::size_t i = 0; i < o.ChildCount(); ++i) children.push_back(Outline(*o.Child(i)));
    // The braces build an array, not an object, because the library makes an object only when all
    // elements are pairs that start with a string.
    return {o.Name(),
            o.ActiveSelf(),
            {t.LocalPosition().x, t.LocalPosition().y, t.LocalPosition().z, t.LocalEuler().z,
             t.LocalScale().x, t.LocalScale().y},
            std::move(components),
            std::move(children)};
}

nlohmann::json SettingsState(const SettingsStore& settings) {
    nlohmann::json out = nlohmann::json::object();
    for (const std::string& key : settings.Keys()) {
        const auto value = settings.Find(key);
        if (!value) continue;
        std::visit([&](const auto& v) { out[key] = v; }, *value);
    }
    return out;
}

// Every table's rows in rowid order, so a row written twice or in another order changes the hash.
nlohmann::json DatabaseState(const std::filesystem::path& path) {
    // Passing an error code keeps exists from throwing; a failed check then counts as no database.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return "no database";
    Database db = Database::Open(path);
    // A fixed text here keeps an unreadable file distinct from a missing one and from one without
    // tables.
    if (!db.IsValid()) return "unreadable";
    nlohmann::json out = nlohmann::json::object();
    const DbRows tables = db.QueryRows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    for (const auto& row : tables.rows) {
        const std::string table = DbValueToText(row[0]);
        const DbRows rows = db.QueryRows("SELECT * FROM \"" + table + "\" ORDER BY rowid");
        nlohmann::json dump = nlohmann::json::array();
        for (const auto& r : rows.rows) {
            nlohmann::json values = nlohmann::json::array();
            for (const DbValue& v : r) values.push_back(DbValueToText(v));
            dump.push_back(std::move(values));
        }
        out[table] = std::move(dump);
    }
    return out;
}

}  // namespace

std::string StateHash(Engine& engine, const std::filesystem::path& database_file, StateDetail detail) {
    const PathWriter writer;
    nlohmann::json state;
    // The same scene reached on a different frame therefore hashes differently.
    state["frame"] = engine.Clock().frame;
    for (Scene* scene : engine.Scenes().AllScenes()) {
        nlohmann::json roots = nlohmann::json::array();
        for (GameObject* root : scene->RootObjects())
            roots.push_back(detail == StateDetail::Full ? SceneLoader::Describe(*root, writer)
                                                        : Outline(*root));
        state["scenes"][scene->Name()] = roots;
    }
    state["settings"] = SettingsState(engine.Settings());
    // With no file given the key is left out, which differs from the "no database" recorded for a
    // missing file.
    if (!database_file.empty()) {
        std::filesystem::path path = database_file;
        if (path.is_relative()) path = std::filesystem::path(engine.Options().data_dir) / path;
        state["database"] = DatabaseState(path);
    }
    // FNV-1a over the canonical dump: small, stable across runs and platforms.
    std::uint64_t h = 1469598103934665603ull;
    // Unsigned, because a signed char above 127 would be sign-extended and flip the upper bits of
    // h on some platforms.
    for (unsigned char c : state.dump()) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen digits and the closing zero; padding keeps the length fixed, so 255 prints as
    // 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace vn
