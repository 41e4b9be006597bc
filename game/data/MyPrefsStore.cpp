/*
 * Caches typed settings in a map and exchanges them as text with the settings store. Reads, writes
 * and Flush first call EnsureLoaded, which empties the map and refills it through Load when the
 * watch reports a change. Setters touch only the map and raise hashTableChanged; Flush then writes
 * each value and the KeysInfo index, from which Load learns the type of each text. Deletions are
 * the exception and reach the store at once.
 */
#include "game/data/MyPrefsStore.h"

#include <charconv>

#include "game/data/SettingsStoreWatch.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace vn {
namespace {

constexpr const char* kKeysInfo = "KeysInfo";

SettingsStoreWatch store_watch;

// to_chars without a precision writes the shortest text that reads back as the same float,
// whatever the locale: 0.1f becomes "0.1".
std::string FloatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number in range: "12" passes, while "12x", "" and a value too large
    // for the type give none.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string TextOf(const MyPrefsStore::Value& value) {
    struct {
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return FloatText(v); }
        // Load compares with exactly this "True", so both places must keep the same spelling.
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
    } text;
    return std::visit(text, value);
}

const std::string& SuffixOf(const MyPrefsStore::Value& value) {
    // The cases follow the order of the types in Value. A change of that order must be made here
    // too, or values get saved under the wrong suffix.
    switch (value.index()) {
        case 0:
            return MyPrefsStore::Integer;
        case 1:
            return MyPrefsStore::Float;
        case 2:
            return MyPrefsStore::Boolean;
        default:
            return MyPrefsStore::String_;
    }
}

}  // namespace

SettingsStore* MyPrefsStore::Store() {
    SettingsStore* store = SettingsStore::Current();
    if (!store) Log::Warn("MyPrefsStore: no settings store");
    return store;
}

// A reload throws away entries not yet flushed, and the changed flag with them, since the map then
// holds only what the store gave. Without a store it stays empty.
void MyPrefsStore::EnsureLoaded() {
    if (!store_watch.Changed()) return;
    prefsHashtable.clear();
    hashTableChanged = false;
    if (SettingsStore* store = SettingsStore::Current()) Load(*store);
}

// The map is not cleared here but in the next EnsureLoaded.
void MyPrefsStore::Reload() {
    store_watch.Forget();
}

void MyPrefsStore::Load(SettingsStore& store) {
    const std::string info = store.GetString(kKeysInfo, "");
    std::size_t begin = 0;
    // For "volume_f,name_s" (size 15) the first entry ends at 8 and the second at 15; begin then
    // becomes 16 and the loop stops.
    while (!info.empty() && begin <= info.size()) {
        std::size_t end = info.find(',', begin);
        if (end == std::string::npos) end = info.size();
        const std::string entry = info.substr(begin, end - begin);
        begin = end + 1;
        // A shorter entry has no room for a suffix, and size() - 2 would wrap around to a huge
        // unsigned number.
        if (entry.size() < 2) continue;
        const std::string suffix = entry.substr(entry.size() - 2);
        // Only the final suffix goes, so a key like "max_item" keeps its own "_i".
        const std::string key = entry.substr(0, entry.size() - 2);
        if (suffix != Integer && suffix != Float && suffix != Boolean && suffix != String_) continue;
        // An entry whose value was deleted since the last Flush stays deleted.
        if (!store.HasKey(key)) continue;
        if (suffix == Integer) {
            // A skipped entry is absent from the map, so the next KeysInfo that Flush writes no
            // longer lists it, though its text stays in the store.
            if (auto v = ParseNumber<std::int32_t>(store.GetString(key, "0")))
                prefsHashtable[key] = *v;
            else
                Log::Warn("MyPrefsStore: \"" + key + "\" is not an integer; entry skipped");
        } else if (suffix == Float) {
            if (auto v = ParseNumber<float>(store.GetString(key, "0.0")))
                prefsHashtable[key] = *v;
            else
                Log::Warn("MyPrefsStore: \"" + key + "\" is not a number; entry skipped");
        } else if (suffix == Boolean) {
            prefsHashtable[key] = store.GetString(key, "False") == "True";
        } else {
            prefsHashtable[key] = store.GetString(key, "");
        }
    }
}

bool MyPrefsStore::HasKey(const std::string& key) {
    EnsureLoaded();
    return prefsHashtable.contains(key);
}

void MyPrefsStore::SetValue(const std::string& key, Value value) {
    EnsureLoaded();
    // The new value may have another type than the old one; the key's suffix follows it at the
    // next Flush.
    prefsHashtable[key] = std::move(value);
    hashTableChanged = true;
}

std::optional<MyPrefsStore::Value> MyPrefsStore::GetValue(const std::string& key) {
    EnsureLoaded();
    auto it = prefsHashtable.find(key);
    if (it == prefsHashtable.end()) return std::nullopt;
    return it->second;
}

MyPrefsStore::Value MyPrefsStore::GetValue(const std::string& key, Value default_value) {
    EnsureLoaded();
    // try_emplace leaves an existing value untouched, whatever its type. Only an added default
    // counts as a change, which is how defaults reach the store.
    auto [it, added] = prefsHashtable.try_emplace(key, std::move(default_value));
    if (added) hashTableChanged = true;
    return it->second;
}

template <class T>
T MyPrefsStore::Read(const std::string& key) {
    const auto value = GetValue(key);
    if (!value) return T{};
    if (const T* v = std::get_if<T>(&*value)) return *v;
    Log::Warn("MyPrefsStore: \"" + key + "\" holds another type than the one read");
    return T{};
}

// The default fills in for an absent key only. If "volume" holds the integer 3, GetFloat("volume",
// 0.5f) adds nothing, and Read then warns and returns 0.
template <class T>
T MyPrefsStore::ReadOr(const std::string& key, T default_value) {
    GetValue(key, Value(std::move(default_value)));
    return Read<T>(key);
}

std::string MyPrefsStore::GetString(const std::string& key) {
    return Read<std::string>(key);
}
std::string MyPrefsStore::GetString(const std::string& key, std::string v) {
    return ReadOr(key, std::move(v));
}
std::int32_t MyPrefsStore::GetInt(const std::string& key) {
    return Read<std::int32_t>(key);
}
std::int32_t MyPrefsStore::GetInt(const std::string& key, std::int32_t v) {
    return ReadOr(key, v);
}
float MyPrefsStore::GetFloat(const std::string& key) {
    return Read<float>(key);
}
float MyPrefsStore::GetFloat(const std::string& key, float v) {
    return ReadOr(key, v);
}
bool MyPrefsStore::GetBoolean(const std::string& key) {
    return Read<bool>(key);
}
bool MyPrefsStore::GetBoolean(const std::string& key, bool v) {
    return ReadOr(key, v);
}

// KeysInfo may go on listing the key until a Flush rewrites it; Load passes over such entries
// because the store no longer has the key.
void MyPrefsStore::DeleteKey(const std::string& key) {
    EnsureLoaded();
    prefsHashtable.erase(key);
    if (SettingsStore* store = Store()) store->DeleteKey(key);
}

// This reaches past the cache: KeysInfo and settings that other code keeps in the same store go
// too.
void MyPrefsStore::DeleteAll() {
    EnsureLoaded();
    Log::Warn("MyPrefsStore.DeleteAll: every cached value and every stored setting deleted");
    prefsHashtable.clear();
    if (SettingsStore* store = Store()) store->DeleteAll();
}

void MyPrefsStore::Flush() {
    EnsureLoaded();
    SettingsStore* store = Store();
    if (!store) return;
    if (hashTableChanged) {
        std::string info;
        // The map is sorted, so the index is as well: "volume" = 0.5 and "name" = "x" give
        // "name_s,volume_f".
        for (const auto& [key, value] : prefsHashtable) {
            store->SetString(key, TextOf(value));
            if (!info.empty()) info += ",";
            info += key + SuffixOf(value);
        }
        store->SetString(kKeysInfo, info);
    }
    // Save runs even when the map is unchanged, because DeleteKey and DeleteAll alter the store
    // without raising the flag.
    store->Save();
}

void MyPrefsStore::ShowTable() {
    EnsureLoaded();
    for (const auto& [key, value] : prefsHashtable) Log::Info(key + " -> " + TextOf(value));
}

}  // namespace vn
