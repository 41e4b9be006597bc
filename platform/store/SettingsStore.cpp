/*
 * Keeps typed settings in a map in memory and mirrors them to a JSON document of the form
 * {"version": 1, "values": {key: {"type": ..., "value": ...}}}. Open loads the file through
 * ReadWholeFile and ParseSettings; a file that fails either step goes to SetAside and the store
 * starts empty. Setters funnel into Put and typed getters into Get. Changes raise dirty_, which
 * Save clears once the atomic write has succeeded. writable_ drops when a bad file could not be
 * moved away, and from then on Save refuses to write.
 */
#include "platform/store/SettingsStore.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/store/AtomicFile.h"

namespace vn {

namespace {
// Null until SetCurrent is called, and not owning: the store must outlive its stay here, and
// moving a store does not update this pointer.
SettingsStore* g_current_store = nullptr;
}

SettingsStore* SettingsStore::Current() { return g_current_store; }
void SettingsStore::SetCurrent(SettingsStore* store) { g_current_store = store; }


namespace {

using Json = nlohmann::json;
using Values = SettingsValues;

constexpr int kFormatVersion = 1;

const char* TypeName(const SettingsValue& value) {
    // The cases follow the order of the alternatives in SettingsValue, so reordering the variant
    // would mislabel saved values.
    switch (value.index()) {
        case 0:
            return "string";
        case 1:
            return "int";
        default:
            return "float";
    }
}

// Wraps a default-made V in the variant to get its index, so both overloads share one table of
// names.
template <class V>
const char* TypeName() {
    return TypeName(SettingsValue(V{}));
}

std::optional<SettingsValue> ParseEntry(const Json& entry) {
    // Exactly two members are allowed, so an entry with an extra one is rejected. The const
    // lookups below need both keys to be present.
    if (!entry.is_object() || entry.size() != 2 || !entry.contains("type") || !entry.contains("value"))
        return std::nullopt;
    const Json& type = entry["type"];
    const Json& value = entry["value"];
    if (type == "string" && value.is_string()) return SettingsValue(value.get<std::string>());
    // is_number accepts integers too, so a 3 under "float" loads as 3.0, while "int" below refuses
    // 3.0.
    if (type == "float" && value.is_number()) {
        double d = value.get<double>();
        // The negated <= makes NaN fail as well. 1e39 is past the float maximum of about 3.4e38
        // and is refused before the cast.
        if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return std::nullopt;
        return SettingsValue(float(d));
    }
    if (type == "int" && value.is_number_integer()) {
        constexpr auto lo = std::numeric_limits<std::int32_t>::min();
        constexpr auto hi = std::numeric_limits<std::int32_t>::max();
        // Large unsigned numbers must be compared as such: 18446744073709551615 read as int64
        // would come out as -1 and pass the range check.
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() > std::uint64_t(hi)) return std::nullopt;
        } else if (value.get<std::int64_t>() < lo || value.get<std::int64_t>() > hi) {
            return std::nullopt;
        }
        return SettingsValue(value.get<std::int32_t>());
    }
    return std::nullopt;
}

// Everything or nothing: a file with one bad entry is kept aside whole rather than half-trusted.
std::optional<Values> ParseSettings(std::string_view text, std::string* reason) {
    // The last argument turns parse exceptions off, so bad syntax comes back as a discarded value.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        *reason = "not valid JSON";
        return std::nullopt;
    }
    // The order matters: each [] follows the contains that proves the key is there, and is_object
    // comes before both.
    if (!root.is_object() || !root.contains("version") || root["version"] != kFormatVersion ||
        !root.contains("values") || !root["values"].is_object()) {
        *reason = "not a settings document";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, entry] : root["values"].items()) {
        auto value = ParseEntry(entry);
        if (!value) {
            *reason = "bad entry \"" + key + "\"";
            return std::nullopt;
        }
        values.emplace(key, std::move(*value));
    }
    return values;
}

std::string Serialize(const Values& values) {
    Json entries = Json::object();
    for (const auto& [key, value] : values) {
        Json entry = {{"type", TypeName(value)}};
        // The visit stores the value as its own JSON type, so int 3 gives {"type": "int", "value":
        // 3}. Float 0.1 is widened to double, printed as 0.10000000149011612, and narrows back to
        // the same float on load.
        std::visit([&](const auto& v) { entry["value"] = v; }, value);
        entries[key] = std::move(entry);
    }
    Json root = {{"version", kFormatVersion}, {"values", std::move(entries)}};
    // Replacing bad UTF-8 rather than throwing: a save must never take the frame loop down.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* reason) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *reason = "cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Only bad() is tested because copying an empty file sets failbit on text. Such a file gives
    // an empty string here and is then turned down by the JSON parser.
    if (in.bad() || text.bad()) {
        *reason = "cannot be read";
        return std::nullopt;
    }
    return std::move(text).str();
}

}  // namespace

SettingsStore SettingsStore::Open(std::filesystem::path path) {
    SettingsStore store(std::move(path));
    store.Load();
    return store;
}

std::optional<SettingsValues> SettingsStore::ParseText(std::string_view text, std::string* reason) {
    return ParseSettings(text, reason);
}

std::string SettingsStore::FormatText(const SettingsValues& values) {
    return Serialize(values);
}

// The moved-from store is left with dirty_ false, so its destructor does not write an emptied map.
SettingsStore::SettingsStore(SettingsStore&& other) noexcept
    : path_(std::move(other.path_)),
      values_(std::move(other.values_)),
      type_warned_(std::move(other.type_warned_)),
      dirty_(std::exchange(other.dirty_, false)),
      auto_save_(other.auto_save_),
      writable_(other.writable_) {}

SettingsStore& SettingsStore::operator=(SettingsStore&& other) noexcept {
    if (this == &other) return *this;
    // Pending changes of the store being replaced must go to its old path before path_ and values_
    // are overwritten.
    Save();
    path_ = std::move(other.path_);
    values_ = std::move(other.values_);
    type_warned_ = std::move(other.type_warned_);
    dirty_ = std::exchange(other.dirty_, false);
    auto_save_ = other.auto_save_;
    writable_ = other.writable_;
    return *this;
}

SettingsStore::~SettingsStore() {
    Save();
}

void SettingsStore::Load() {
    std::error_code ec;
    auto status = std::filesystem::status(path_, ec);
    // Tested before ec, since a missing file may set ec as well and has to count as an empty
    // store, not as a failure.
    if (status.type() == std::filesystem::file_type::not_found) return;
    std::string reason;
    if (ec || status.type() != std::filesystem::file_type::regular) {
        SetAside(ec ? ec.message() : "not a regular file");
        return;
    }
    auto text = ReadWholeFile(path_, &reason);
    // Parsing runs only on text that was read, so reason holds the message of whichever step
    // failed.
    auto values = text ? ParseSettings(*text, &reason) : std::nullopt;
    if (!values) {
        SetAside(reason);
        return;
    }
    values_ = std::move(*values);
}

void SettingsStore::SetAside(const std::string& reason) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = path_;
        aside += ".corrupt-" + std::to_string(n);
        // Takes the first free number: with ".corrupt-1" present the file becomes ".corrupt-2", so
        // earlier copies survive. A name that cannot be checked is skipped like a taken one.
        if (std::filesystem::exists(aside, ec) || ec) continue;
        std::filesystem::rename(path_, aside, ec);
        if (!ec) {
            Log::Warn("settings: " + path_.string() + " unreadable (" + reason + "); kept as " +
                      aside.filename().string() + ", starting empty");
            return;
        }
        // The name was free, so the rename failed for another reason and higher numbers are not
        // tried; ec keeps that reason for the log.
        break;
    }
    writable_ = false;
    Log::Error("settings: " + path_.string() + " unreadable (" + reason + ") and cannot be moved aside (" +
               ec.message() + "); starting empty and leaving the file alone");
}

void SettingsStore::Put(const std::string& key, SettingsValue value) {
    values_.insert_or_assign(key, std::move(value));
    // The new value may have another type, so a later mismatched read of this key may log again.
    type_warned_.erase(key);
    dirty_ = true;
    if (auto_save_) Save();
}

template <class V>
V SettingsStore::Get(const std::string& key, V default_value) const {
    auto it = values_.find(key);
    if (it == values_.end()) return default_value;
    if (const V* v = std::get_if<V>(&it->second)) return *v;
    // insert reports true only the first time a key goes in, which keeps a read repeated every
    // frame from flooding the log.
    if (type_warned_.insert(key).second)
        Log::Warn("settings: key \"" + key + "\" holds " + TypeName(it->second) + ", read as " +
                  TypeName<V>() + "; using the default");
    return default_value;
}

void SettingsStore::SetString(const std::string& key, std::string value) {
    Put(key, std::move(value));
}

std::string SettingsStore::GetString(const std::string& key, std::string_view default_value) const {
    return Get<std::string>(key, std::string(default_value));
}

void SettingsStore::SetInt(const std::string& key, std::int32_t value) {
    Put(key, value);
}

std::int32_t SettingsStore::GetInt(const std::string& key, std::int32_t default_value) const {
    return Get<std::int32_t>(key, default_value);
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    // A non-finite number would be written as null, and ParseEntry would then reject the entry and
    // with it the whole file on the next load. The key's earlier value stays.
    if (!std::isfinite(value)) {
        Log::Warn("settings: key \"" + key + "\" not set: " + std::to_string(value) + " cannot be stored");
        return;
    }
    Put(key, value);
}

float SettingsStore::GetFloat(const std::string& key, float default_value) const {
    return Get<float>(key, default_value);
}

std::vector<std::string> SettingsStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

bool SettingsStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

// Gives the value in its stored type, so unlike the typed getters it has no mismatch to log.
std::optional<SettingsValue> SettingsStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void SettingsStore::DeleteKey(const std::string& key) {
    // Deleting an absent key changes nothing, so it neither marks the store dirty nor triggers a
    // save.
    if (values_.erase(key) == 0) return;
    dirty_ = true;
    if (auto_save_) Save();
}

void SettingsStore::DeleteAll() {
    values_.clear();
    type_warned_.clear();
    dirty_ = true;
    if (auto_save_) Save();
}

bool SettingsStore::Save() {
    // A store without changes counts as saved, even one that is not writable.
    if (!dirty_) return true;
    if (!writable_) {
        Log::Error("settings: not saving over the unreadable " + path_.string() + "; changes kept in memory");
        return false;
    }
    std::string error;
    if (!WriteFileAtomically(path_, Serialize(values_), &error)) {
        Log::Error("settings: could not save " + path_.string() + ": " + error);
        return false;
    }
    // Reached only after the write went through, so a failed save leaves dirty_ set and the next
    // Save tries again.
    dirty_ = false;
    return true;
}

}  // namespace vn
