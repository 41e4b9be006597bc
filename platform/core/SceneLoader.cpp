/*
 * Turns scene and prefab JSON into GameObject trees, and live trees back into JSON so they can be
 * copied. Building has two phases: Builder first creates the objects and components and queues
 * their field values in a Document, then FillFields reads those values once every object exists,
 * so a reference may point forward. A prefab is built and filled in a Document of its own before
 * the outer one goes on. The queue points into the parsed JSON, which must therefore outlive the
 * filling. The first error stops a build, and the partly built tree is dropped.
 */
#include "platform/core/SceneLoader.h"

#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace vn {

using nlohmann::json;

namespace {

std::optional<json> ReadJsonFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check turns into an error text.
    json doc = json::parse(buffer.str(), nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return doc;
}

// Scenes nest a few levels; far past that a file is broken, and building it would recurse as deep.
constexpr int kMaxJsonDepth = 128;

// Walked without recursion, so even a file nested thousands deep is measured safely.
bool NestedDeeperThan(const json& document, int limit) {
    // The document itself is level 1 and only arrays and objects count. With a limit of 2, [[1]]
    // passes, since the number is no level, while [[[]]] is too deep.
    std::vector<std::pair<const json*, int>> pending = {{&document, 1}};
    while (!pending.empty()) {
        // The pair is copied out, because pop_back destroys the element it came from.
        const auto [value, depth] = pending.back();
        pending.pop_back();
        if (!value->is_structured()) continue;
        if (depth > limit) return true;
        for (const json& child : *value) pending.emplace_back(&child, depth + 1);
    }
    return false;
}

std::string TooDeep(const std::string& label) {
    return label + ": /: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
}

// One document being built: its roots (the scope paths resolve against) and the fields still to fill.
struct Document {
    std::string label;
    std::vector<GameObject*> roots;
    bool prefab = false;  // paths start below the single root, "." is the root itself

    // Field values waiting for the second phase. The fields pointer aims into the parsed document
    // and owns nothing; the pointer text is the place in the JSON that error messages show.
    struct PendingFields {
        Component* component;
        const json* fields;
        std::string pointer;
        bool override_only = false;  // a prefab instance's changes: the prefab has the required fields
    };
    std::vector<PendingFields> pending;

    // In a scene the first part of the path names a root, as in "UI/Bar/Title". In a prefab the
    // root's name is left out, so the same object under root "UI" is "Bar/Title". When several
    // scene roots share a name, each is tried until one has the rest of the path.
    GameObject* FindPath(std::string_view path) const {
        if (prefab) {
            if (roots.empty()) return nullptr;
            return path.empty() || path == "." ? roots.front() : roots.front()->Find(path);
        }
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        for (GameObject* r : roots)
            if (r->Name() == head) {
                if (slash == std::string_view::npos) return r;
                if (GameObject* o = r->Find(path.substr(slash + 1))) return o;
            }
        return nullptr;
    }
};

// Resolves a reference either by path inside the document or, for copies, to a live object by slot.
class DocumentResolver : public RefResolver {
  public:
    explicit DocumentResolver(const Document& doc) : doc_(doc) {}

    GameObject* ResolveObject(const json& value, std::string& error) const override {
        if (value.is_object() && value.contains("$slot")) return ResolveSlotRef<GameObject>(value, error);
        if (!value.is_string()) {
            error = "expected an object path";
            return nullptr;
        }
        std::string path = value.get<std::string>();
        // A component suffix is allowed and ignored here: "UI/Bar:Sprite" gives the object
        // "UI/Bar".
        if (auto colon = path.find(':'); colon != std::string::npos) path.resize(colon);
        GameObject* o = doc_.FindPath(path);
        if (!o) error = "no object at \"" + path + "\"";
        return o;
    }

    // Takes "path" or "path:Type". With a type, the component must have that type name and also
    // pass is_a, the field's own check; without one, the first component on the object that passes
    // is_a is chosen. A slot reference goes through the same is_a check.
    Component* ResolveComponent(const json& value, std::type_index, bool (*is_a)(Component*),
                                std::string& error) const override {
        if (value.is_object() && value.contains("$slot")) {
            Component* c = ResolveSlotRef<Component>(value, error);
            if (c && !is_a(c)) {
                error = "component of the wrong type";
                return nullptr;
            }
            return c;
        }
        if (!value.is_string()) {
            error = "expected a component path";
            return nullptr;
        }
        const std::string text = value.get<std::string>();
        const auto colon = text.find(':');
        const std::string path = text.substr(0, colon);
        const std::string type = colon == std::string::npos ? "" : text.substr(colon + 1);
        GameObject* o = doc_.FindPath(path);
        if (!o) {
            error = "no object at \"" + path + "\"";
            return nullptr;
        }
        for (auto& c : o->Components())
            if ((type.empty() || c->TypeName() == type) && is_a(c.get())) return c.get();
        error = "object \"" + path + "\" has no " + (type.empty() ? "component of the field's type" : type);
        return nullptr;
    }

    // Finds a component by type name alone, without a field type to check against. A type written
    // in the path wins over the type argument: "UI/Bar:Button" looks for Button whatever was
    // passed. If neither names a type, the first component on the object is returned.
    Component* ResolveTarget(const json& target, const std::string& type, std::string& error) const override {
        if (target.is_object() && target.contains("$slot")) return ResolveSlotRef<Component>(target, error);
        if (!target.is_string()) {
            error = "expected a target path";
            return nullptr;
        }
        std::string path = target.get<std::string>();
        std::string want = type;
        if (auto colon = path.find(':'); colon != std::string::npos) {
            want = path.substr(colon + 1);
            path.resize(colon);
        }
        GameObject* o = doc_.FindPath(path);
        if (!o) {
            error = "no object at \"" + path + "\"";
            return nullptr;
        }
        for (auto& c : o->Components())
            if (want.empty() || c->TypeName() == want) return c.get();
        error = "object \"" + path + "\" has no " + (want.empty() ? "component" : want);
        return nullptr;
    }

  private:
    // Expects a [slot, generation] pair of unsigned numbers. The callers have already checked that
    // "$slot" exists, which the const operator[] relies on. A malformed pair, a dead object and a
    // live object of another class all end in the same error.
    template <class T>
    static T* ResolveSlotRef(const json& value, std::string& error) {
        const json& s = value["$slot"];
        if (s.is_array() && s.size() == 2 && s[0].is_number_unsigned() && s[1].is_number_unsigned())
            if (auto* o = dynamic_cast<T*>(
                    detail::ResolveSlot(s[0].get<std::uint32_t>(), s[1].get<std::uint32_t>())))
                return o;
        error = "referenced object is gone";
        return nullptr;
    }
    const Document& doc_;
};

// Builds objects for one request. BuildObject must run over the whole document before FillFields,
// and doc.roots must be set in between, since reference paths are resolved from there. The prefab
// stack is passed in by reference and lasts for the whole request, through every nested prefab.
class Builder {
  public:
    Builder(const SceneLoader& loader, std::set<std::string>& prefab_stack)
        : loader_(loader), prefab_stack_(prefab_stack) {}

    // Empty until something fails. FailB keeps the first message, so callers further up can fail
    // again without hiding the original cause.
    std::string error;

    std::unique_ptr<GameObject> BuildObject(Document& doc, const json& entry, const std::string& pointer) {
        if (!entry.is_object()) return Fail(doc, pointer, "expected an object entry");
        std::unique_ptr<GameObject> object;
        if (entry.contains("prefab")) {
            object = BuildPrefabInstance(doc, entry, pointer);
            if (!object) return nullptr;
        } else {
            object = std::make_unique<GameObject>("GameObject");  // a "name" is applied with the basics
        }
        // For a prefab instance this runs after its overrides, so a name or position on the entry
        // itself wins over an override aimed at the prefab's root.
        if (!ApplyObjectBasics(doc, *object, entry, pointer)) return nullptr;

        static const std::set<std::string> kKeys = {"name",       "active",   "position", "rotation", "scale",
                                                    "components", "children", "prefab",   "overrides"};
        for (auto& [key, value] : entry.items())
            if (!kKeys.count(key)) return Fail(doc, pointer + "/" + key, "unknown key");

        // On a prefab instance these are added beside the prefab's own components. Changing an
        // existing one goes through "overrides".
        if (auto it = entry.find("components"); it != entry.end()) {
            if (!it->is_array()) return Fail(doc, pointer + "/components", "expected a list");
            for (std::size_t i = 0; i < it->size(); ++i)
                if (!AddComponentEntry(doc, *object, (*it)[i], pointer + "/components/" + std::to_string(i)))
                    return nullptr;
        }
        if (auto it = entry.find("children"); it != entry.end()) {
            if (!it->is_array()) return Fail(doc, pointer + "/children", "expected a list");
            for (std::size_t i = 0; i < it->size(); ++i) {
                auto child = BuildObject(doc, (*it)[i], pointer + "/children/" + std::to_string(i));
                if (!child) return nullptr;
                object->AddChild(std::move(child));
            }
        }
        return object;
    }

    // Works through the queue in build order, checking each key against the registered fields
    // before reading it. An overridden prefab field is read twice: first from the prefab's own
    // document, then here from the instance's entry, so the later value stays.
    bool FillFields(Document& doc) {
        DocumentResolver resolver(doc);
        for (std::size_t p = 0; p < doc.pending.size(); ++p) {
            auto& pending = doc.pending[p];
            const ComponentType* type = ComponentRegistry::Instance().TypeOf(*pending.component);
            if (!pending.fields->is_object())
                return FailB(doc, pending.pointer, "expected an object of fields");
            for (auto& [key, value] : pending.fields->items()) {
                const FieldInfo* field = type->FindField(key);
                if (!field) return FailB(doc, pending.pointer + "/" + key, "unknown field of " + type->name);
                // Null is refused here because the check for missing fields below only asks
                // whether the key is present.
                if (field->use == FieldUse::Required && value.is_null())
                    return FailB(doc, pending.pointer + "/" + key, "required, but null");
                if (auto e = field->read(*pending.component, value, resolver))
                    return FailB(doc, pending.pointer + "/" + key, *e);
            }
            if (pending.override_only) continue;
            for (const FieldInfo& field : type->fields)
                if (field.use == FieldUse::Required && !pending.fields->contains(field.name))
                    return FailB(doc, pending.pointer, "missing required field \"" + field.name + "\"");
        }
        doc.pending.clear();
        return true;
    }

    std::unique_ptr<GameObject> BuildPrefabRoot(const std::string& name) {
        // Prefab names are folder/word paths; anything else could reach outside the content folder.
        if (name.empty() || name.find_first_of("\\.") != std::string::npos || name.front() == '/') {
            error = "bad prefab name \"" + name + "\"";
            return nullptr;
        }
        // The stack holds only prefabs still under construction. If "a" contains "b" and "b"
        // contains "a", the second "a" is refused; without this the build would recurse without
        // end. Two instances of "b" side by side are fine, as the name is erased after each build.
        if (prefab_stack_.count(name)) {
            error = "prefab \"" + name + "\" contains itself";
            return nullptr;
        }
        const std::string label = "prefabs/" + name + ".json";
        std::string read_error;
        auto file = ReadJsonFile(loader_.ContentDir() + "/" + label, read_error);
        if (!file) {
            error = label + ": " + read_error;
            return nullptr;
        }
        prefab_stack_.insert(name);
        auto root = BuildPrefabDocument(label, *file);
        prefab_stack_.erase(name);
        return root;
    }

    std::unique_ptr<GameObject> BuildPrefabDocument(const std::string& label, const json& file) {
        if (!file.is_object() || !file.contains("root")) {
            error = label + ": /: expected {\"root\": {...}}";
            return nullptr;
        }
        // Checked before BuildObject, which calls itself once per level of children.
        if (NestedDeeperThan(file, kMaxJsonDepth)) {
            error = TooDeep(label);
            return nullptr;
        }
        // A prefab gets its own document, so its references resolve only inside it and cannot
        // reach the scene around it. Its fields are filled before returning, while the JSON they
        // point into is still there.
        Document doc;
        doc.label = label;
        doc.prefab = true;
        auto root = BuildObject(doc, file["root"], "/root");
        if (root) {
            doc.roots = {root.get()};
            if (!FillFields(doc)) root.reset();
        }
        return root;
    }

  private:
    std::unique_ptr<GameObject> Fail(const Document& doc, const std::string& pointer,
                                     const std::string& what) {
        FailB(doc, pointer, what);
        return nullptr;
    }
    // Gives messages such as "scenes/Main.json: /objects/0/name: expected a string". It returns
    // false so that a check can fail in one return statement, and Fail does the same for functions
    // that return an object. An empty pointer, meaning the document's top, is shown as "/".
    bool FailB(const Document& doc, const std::string& pointer, const std::string& what) {
        if (error.empty()) error = doc.label + ": " + (pointer.empty() ? "/" : pointer) + ": " + what;
        return false;
    }

    // Applies only the keys that are present, so an instance or override entry leaves the rest of
    // the prefab's values alone. It ignores keys it does not know; the callers check for those.
    bool ApplyObjectBasics(Document& doc, GameObject& object, const json& entry, const std::string& pointer) {
        if (auto it = entry.find("name"); it != entry.end()) {
            if (!it->is_string()) return FailB(doc, pointer + "/name", "expected a string");
            object.SetName(it->get<std::string>());
        }
        if (auto it = entry.find("active"); it != entry.end()) {
            if (!it->is_boolean()) return FailB(doc, pointer + "/active", "expected true or false");
            object.SetActive(it->get<bool>());
        }
        // Each row pairs a JSON key with the getter and setter it drives, so all three vectors
        // share one set of checks.
        struct VecKey {
            const char* key;
            const Vec3& (Transform::*get)() const;
            void (Transform::*set)(Vec3);
        } keys[] = {{"position", &Transform::LocalPosition, &Transform::SetLocalPosition},
                    {"rotation", &Transform::LocalEuler, &Transform::SetLocalEuler},
                    {"scale", &Transform::LocalScale, &Transform::SetLocalScale}};
        for (auto& k : keys) {
            auto it = entry.find(k.key);
            if (it == entry.end()) continue;
            if (!it->is_array() || it->size() < 2 || it->size() > 3)
                return FailB(doc, pointer + "/" + k.key, "expected [x, y] or [x, y, z]");
            // Starting from the current value keeps z when only two numbers are given: over (1, 2,
            // 5), the entry [3, 4] gives (3, 4, 5).
            Vec3 v = (object.transform.*k.get)();
            float* f[3] = {&v.x, &v.y, &v.z};
            for (std::size_t i = 0; i < it->size(); ++i) {
                if (!(*it)[i].is_number()) return FailB(doc, pointer + "/" + k.key, "expected numbers");
                *f[i] = (*it)[i].get<float>();
            }
            (object.transform.*k.set)(v);
        }
        return true;
    }

    // The component is created and attached at once but its fields are only queued, since they may
    // refer to objects that are not built yet.
    bool AddComponentEntry(Document& doc, GameObject& object, const json& entry, const std::string& pointer) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            return FailB(doc, pointer, "expected {\"type\": ..., \"fields\": {...}}");
        const std::string type_name = entry["type"].get<std::string>();
        const ComponentType* type = ComponentRegistry::Instance().Find(type_name);
        if (!type) return FailB(doc, pointer + "/type", "unknown component type \"" + type_name + "\"");
        for (auto& [key, value] : entry.items())
            if (key != "type" && key != "fields" && key != "enabled")
                return FailB(doc, pointer + "/" + key, "unknown key");
        Component* c = object.AddComponent(type->create());
        if (auto it = entry.find("enabled"); it != entry.end()) {
            if (!it->is_boolean()) return FailB(doc, pointer + "/enabled", "expected true or false");
            c->SetEnabled(it->get<bool>());
        }
        // An entry without "fields" is queued too, with this empty object, so that missing
        // required fields are still reported. It is static because the queue keeps a pointer to it
        // past this call.
        static const json kNoFields = json::object();
        auto it = entry.find("fields");
        doc.pending.push_back({c, it != entry.end() ? &*it : &kNoFields, pointer + "/fields"});
        return true;
    }

    // Builds the prefab completely, then lays the overrides on top. Names, transforms and enabled
    // flags change at once, while field values join the outer document's queue, so references in
    // them resolve against the outer document and not the prefab.
    std::unique_ptr<GameObject> BuildPrefabInstance(Document& doc, const json& entry,
                                                    const std::string& pointer) {
        if (!entry["prefab"].is_string()) return Fail(doc, pointer + "/prefab", "expected a prefab name");
        auto root = BuildPrefabRoot(entry["prefab"].get<std::string>());
        if (!root) {
            // The prefab's message is taken out and cleared first, because FailB would otherwise
            // keep it and drop the new one. The result shows both places: "scenes/Main.json:
            // /objects/0/prefab: prefabs/ui/Bar.json: /root/name: expected a string".
            std::string inner = error;
            error.clear();
            return Fail(doc, pointer + "/prefab", inner);
        }
        auto it = entry.find("overrides");
        if (it == entry.end()) return root;
        if (!it->is_array()) return Fail(doc, pointer + "/overrides", "expected a list");
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& o = (*it)[i];
            const std::string p = pointer + "/overrides/" + std::to_string(i);
            if (!o.is_object()) return Fail(doc, p, "expected an object");
            auto path_entry = o.find("path");
            if (path_entry != o.end() && !path_entry->is_string())
                return Fail(doc, p + "/path", "expected a path in the prefab");
            // Without a path the override applies to the prefab's root. Otherwise the path starts
            // below the root, as in the prefab's own references.
            const std::string path = path_entry == o.end() ? "." : path_entry->get<std::string>();
            GameObject* target = path == "." || path.empty() ? root.get() : root->Find(path);
            if (!target) return Fail(doc, p + "/path", "no object \"" + path + "\" in the prefab");
            // With the two keys handled separately removed, whatever is left must be a basic key,
            // so the loop below can refuse the rest. This copy dies with the loop pass, so queued
            // field pointers are taken from the original entry instead.
            json basics = o;
            basics.erase("path");
            basics.erase("components");
            if (!ApplyObjectBasics(doc, *target, basics, p)) return nullptr;
            for (auto& [key, value] : basics.items())
                if (key != "name" && key != "active" && key != "position" && key != "rotation" &&
                    key != "scale")
                    return Fail(doc, p + "/" + key, "unknown key");
            if (auto comps = o.find("components"); comps != o.end()) {
                if (!comps->is_array()) return Fail(doc, p + "/components", "expected a list");
                for (std::size_t k = 0; k < comps->size(); ++k) {
                    const json& ce = (*comps)[k];
                    const std::string cp = p + "/components/" + std::to_string(k);
                    if (!ce.is_object() || !ce.contains("type") || !ce["type"].is_string())
                        return Fail(doc, cp, "expected {\"type\": ..., \"fields\": {...}}");
                    Component* existing = nullptr;
                    // The loop does not stop at a match, so with several components of one type
                    // the last one is changed.
                    for (auto& c : target->Components())
                        if (c->TypeName() == ce["type"].get<std::string>()) existing = c.get();
                    if (!existing) {
                        // A component the prefab lacks is added, as the scene asks.
                        if (!AddComponentEntry(doc, *target, ce, cp)) return nullptr;
                        continue;
                    }
                    if (auto en = ce.find("enabled"); en != ce.end()) {
                        if (!en->is_boolean()) return Fail(doc, cp + "/enabled", "expected true or false");
                        existing->SetEnabled(en->get<bool>());
                    }
                    // The final true marks these as changes only: the prefab's build has already
                    // checked its required fields, so the entry may list just the ones that
                    // differ.
                    if (auto f = ce.find("fields"); f != ce.end())
                        doc.pending.push_back({existing, &*f, cp + "/fields", true});
                }
            }
        }
        return root;
    }

    const SceneLoader& loader_;
    std::set<std::string>& prefab_stack_;
};

// Writes references inside the copied tree as paths from its root and anything else by slot.
class CloneWriter : public RefWriter {
  public:
    explicit CloneWriter(const GameObject& root) : root_(root) {}
    // An object inside the tree becomes a path that will lead to its counterpart in the copy. One
    // outside becomes {"$slot": [slot, generation]}, so the copy refers to the same live object as
    // the original.
    json WriteObject(const GameObject* o) const override {
        if (!o) return nullptr;
        if (auto path = Inside(o)) return *path;
        return json{{"$slot", {o->SlotIndex(), o->Generation()}}};
    }
    json WriteComponent(const Component* c) const override {
        if (!c) return nullptr;
        // Joins path and type in the form ResolveComponent splits again, such as "Bar:Sprite", or
        // ".:Sprite" for a component on the root itself.
        if (auto path = Inside(c->Owner())) {
            return *path + ":" + c->TypeName();
        }
        return json{{"$slot", {c->SlotIndex(), c->Generation()}}};
    }

  private:
    // Climbs the parents from the object, putting each name in front, until it meets the root. For
    // Title under Bar under the root this gives "Bar/Title", without the root's own name, which is
    // how Document::FindPath reads prefab paths. Running out of parents means the object lies
    // outside the tree.
    std::optional<std::string> Inside(const GameObject* o) const {
        std::string path;
        for (const GameObject* p = o; p; p = p->Parent()) {
            if (p == &root_) return path.empty() ? std::string(".") : path;
            path = path.empty() ? p->Name() : p->Name() + "/" + path;
        }
        return std::nullopt;
    }
    const GameObject& root_;
};

// Writes the same keys BuildObject reads, so the two must change together. Prefab instances are
// written out as plain objects with all their parts, so reading the result back needs no prefab
// file.
json DescribeObject(const GameObject& o, const RefWriter& writer) {
    json entry;
    entry["name"] = o.Name();
    entry["active"] = o.ActiveSelf();
    const Transform& t = o.transform;
    entry["position"] = {t.LocalPosition().x, t.LocalPosition().y, t.LocalPosition().z};
    entry["rotation"] = {t.LocalEuler().x, t.LocalEuler().y, t.LocalEuler().z};
    entry["scale"] = {t.LocalScale().x, t.LocalScale().y, t.LocalScale().z};
    json components = json::array();
    for (auto& c : o.Components()) {
        const ComponentType* type = ComponentRegistry::Instance().TypeOf(*c);
        if (!type) {
            Log::Warn("copy of \"" + o.Path() + "\" leaves out an unregistered component");
            continue;
        }
        json fields = json::object();
        // Every registered field is written, whatever its value, so no required field is missing
        // when the description is read back.
        for (const FieldInfo& f : type->fields) fields[f.name] = f.write(*c, writer);
        components.push_back({{"type", type->name}, {"enabled", c->Enabled()}, {"fields", fields}});
    }
    entry["components"] = components;
    json children = json::array();
    for (std::size_t i = 0; i < o.ChildCount(); ++i) children.push_back(DescribeObject(*o.Child(i), writer));
    entry["children"] = children;
    return entry;
}

}  // namespace

SceneLoader::SceneLoader(std::string content_dir) : content_dir_(std::move(content_dir)) {}

BuildResult SceneLoader::BuildScene(const std::string& name) const {
    BuildResult result;
    // Scene names are plain words; anything else could reach outside the content folder.
    if (name.empty() || name.find_first_of("/\\.") != std::string::npos) {
        result.error = "bad scene name \"" + name + "\"";
        return result;
    }
    std::string error;
    auto doc = ReadJsonFile(content_dir_ + "/scenes/" + name + ".json", error);
    if (!doc) {
        result.error = "scenes/" + name + ".json: " + error;
        return result;
    }
    return BuildFromJson("scenes/" + name + ".json", *doc);
}

// All roots are built before any field is filled, so a field in the first root may refer to an
// object in the last. On failure the result carries an error and no roots. The caller's document
// is only pointed into during this call.
BuildResult SceneLoader::BuildFromJson(const std::string& label, const json& document) const {
    BuildResult result;
    std::set<std::string> prefab_stack;
    Builder builder(*this, prefab_stack);
    Document doc;
    doc.label = label;
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        result.error = label + ": /: expected {\"objects\": [...]}";
        return result;
    }
    if (NestedDeeperThan(document, kMaxJsonDepth)) {
        result.error = TooDeep(label);
        return result;
    }
    const json& objects = document["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        auto root = builder.BuildObject(doc, objects[i], "/objects/" + std::to_string(i));
        if (!root) {
            result.error = builder.error;
            result.roots.clear();
            return result;
        }
        // The raw pointer stays valid after the move below, because moving a unique_ptr does not
        // move the object it owns.
        doc.roots.push_back(root.get());
        result.roots.push_back(std::move(root));
    }
    if (!builder.FillFields(doc)) {
        result.error = builder.error;
        result.roots.clear();
        return result;
    }
    result.ok = true;
    return result;
}

std::unique_ptr<GameObject> SceneLoader::BuildPrefab(const std::string& name, std::string& error) const {
    std::set<std::string> prefab_stack;
    Builder builder(*this, prefab_stack);
    auto root = builder.BuildPrefabRoot(name);
    if (!root) error = builder.error;
    return root;
}

// Builds from JSON already in memory, and the label serves only for messages. It is not put on the
// prefab stack, unlike a name loaded through BuildPrefabRoot.
std::unique_ptr<GameObject> SceneLoader::BuildPrefabFromJson(const std::string& label, const json& document,
                                                             std::string& error) const {
    std::set<std::string> prefab_stack;
    Builder builder(*this, prefab_stack);
    auto root = builder.BuildPrefabDocument(label, document);
    if (!root) error = builder.error;
    return root;
}

json SceneLoader::Describe(const GameObject& root) const {
    return DescribeObject(root, CloneWriter(root));
}

json SceneLoader::Describe(const GameObject& root, const RefWriter& writer) {
    return DescribeObject(root, writer);
}

// Copies by describing the original and building from that description. If a field on the root
// refers to its child Icon, it is written as "Icon" and resolves to the new Icon. The copy belongs
// to the caller and is in no scene yet; a failure is logged and gives nullptr.
std::unique_ptr<GameObject> SceneLoader::Clone(const GameObject& original) const {
    const json description = Describe(original);
    std::set<std::string> prefab_stack;
    Builder builder(*this, prefab_stack);
    Document doc;
    doc.label = "copy of " + original.Path();
    // CloneWriter writes paths from below the root, so they have to be resolved by the prefab
    // rule.
    doc.prefab = true;
    auto root = builder.BuildObject(doc, description, "");
    if (root) {
        doc.roots = {root.get()};
        if (!builder.FillFields(doc)) root.reset();
    }
    if (!root) Log::Error("copy failed: " + builder.error);
    return root;
}

}  // namespace vn
