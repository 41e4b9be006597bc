/*
 * Holds the game's build settings as JSON values layered from three sources, the later winning:
 * the defaults file, an optional override file, and KEY=VALUE pairs from the command line. Current
 * keeps one shared result and builds it again after Reload or when the content or data folder
 * changes. The typed getters look values up through Find; a missing or unconvertible value gives
 * the caller's fallback and a warning once per key.
 */
#include "game/app/BuildConfig.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/resources/ResourcePath.h"
#include "platform/resources/Resources.h"

namespace vn {

namespace {

struct CurrentConfig {
    std::optional<BuildConfig> config;
    std::string loaded_for;  // the folders it was read from
    std::vector<std::string> command_line;
};

CurrentConfig& Shared() {
    static CurrentConfig shared;
    return shared;
}

// The whole text must be a whole number in range: "12px" and "" give nullopt.
std::optional<long long> ParseInteger(std::string_view text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which the finite test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

BuildConfig BuildConfig::Load(const std::filesystem::path& content_dir, const std::filesystem::path& data_dir,
                              const std::vector<std::string>& sets) {
    BuildConfig config;
    config.Merge(content_dir / kDefaultsFile, true);
    if (!data_dir.empty()) config.Merge(data_dir / kOverrideFile, false);
    for (const std::string& set : sets)
        if (!config.ApplySet(set))
            Log::Warn("build setting ignored (expected KEY=VALUE): " + set.substr(0, set.find('=')));
    return config;
}

// The reference points into the shared config, which Reload empties and a change of folders
// replaces, so fetch it for each use instead of keeping it.
const BuildConfig& BuildConfig::Current() {
    CurrentConfig& shared = Shared();
    std::string content = Resources::Root().string();
    std::string data;
    if (Engine* engine = Engine::Current()) {
        content = engine->Options().content_dir;
        data = engine->Options().data_dir;
    }
    const std::string key = content + '\n' + data;
    if (!shared.config || shared.loaded_for != key) {
        shared.config = Load(content, data, shared.command_line);
        shared.loaded_for = key;
    }
    return *shared.config;
}

// The pairs take effect at the next Current call, which loads afresh because of the Reload here.
// Reload drops only the built config, so the pairs outlast later reloads.
void BuildConfig::SetCommandLine(std::vector<std::string> sets) {
    Shared().command_line = std::move(sets);
    Reload();
}

void BuildConfig::Reload() {
    Shared().config.reset();
}

// Splits at the first '=', so "A=b=c" stores "b=c" under A, and "A=" stores an empty text. Text
// without '=' or with an empty key is refused.
bool BuildConfig::ApplySet(std::string_view set) {
    const auto equals = set.find('=');
    if (equals == std::string_view::npos || equals == 0) return false;
    // Kept as written: the typed getters read numbers and true/false out of text, and a string
    // setting made of digits (a key, an identifier) must not turn into a number on the way.
    values_[std::string(set.substr(0, equals))] = std::string(set.substr(equals + 1));
    return true;
}

void BuildConfig::Merge(const std::filesystem::path& file, bool required) {
    std::error_code error;
    if (!required && !std::filesystem::exists(file, error)) return;
    std::optional<std::string> text = ReadFileText(file);
    if (!text) {
        Log::Warn("build settings not read: " + file.string());
        return;
    }
    // The false argument turns off exceptions: malformed text comes back as a discarded value, and
    // the layers merged before stay as they are.
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Warn("build settings ignored, not a JSON object: " + file.string());
        return;
    }
    for (auto& [key, value] : document.items()) {
        if (value.is_object() || value.is_array()) {
            Log::Warn("build setting " + key + " in " + file.string() + " ignored: not a single value");
            continue;
        }
        // A null is stored too and hides the value of an earlier layer; Find then reports the key
        // as missing.
        values_[key] = value;
    }
}

const nlohmann::json* BuildConfig::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() || it->is_null() ? nullptr : &*it;
}

bool BuildConfig::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

void BuildConfig::WarnOnce(std::string_view key, std::string_view why) const {
    if (warned_.contains(key)) return;
    warned_.emplace(key);
    Log::Warn("build setting " + std::string(key) + " " + std::string(why) + "; using the built-in default");
}

// Numbers and booleans are turned into text, so 5 reads as "5" and 1.5 as "1.5"; the fallback is
// for a missing or null key only.
std::string BuildConfig::String(std::string_view key, std::string_view fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) {
        WarnOnce(key, "is missing");
        return std::string(fallback);
    }
    if (value->is_string()) return value->get<std::string>();
    if (value->is_boolean()) return value->get<bool>() ? "true" : "false";
    if (value->is_number_integer()) return std::to_string(value->get<long long>());
    return value->dump();
}

// `convert` returns nullopt for a value it cannot use, which gives the same fallback as a missing
// key but a different warning.
template <class T, class Convert>
T BuildConfig::Read(std::string_view key, T fallback, std::string_view kind, Convert convert) const {
    const nlohmann::json* value = Find(key);
    if (!value) {
        WarnOnce(key, "is missing");
        return fallback;
    }
    if (std::optional<T> converted = convert(*value)) return *converted;
    WarnOnce(key, "is not " + std::string(kind));
    return fallback;
}

// Takes text as well, the form command-line values have: "42" gives 42, while the text
// "3000000000" is beyond int and gives the fallback. A JSON 2.0 is not stored as an integer and is
// refused too.
int BuildConfig::Int(std::string_view key, int fallback) const {
    return Read<int>(key, fallback, "a whole number", [](const nlohmann::json& v) -> std::optional<int> {
        if (v.is_number_integer()) return v.get<int>();
        if (v.is_string())
            if (auto parsed = ParseInteger(v.get<std::string>());
                parsed && *parsed >= std::numeric_limits<int>::min() &&
                *parsed <= std::numeric_limits<int>::max())
                return int(*parsed);
        return std::nullopt;
    });
}

double BuildConfig::Number(std::string_view key, double fallback) const {
    return Read<double>(key, fallback, "a number", [](const nlohmann::json& v) -> std::optional<double> {
        if (v.is_number()) return v.get<double>();
        if (v.is_string()) return ParseNumber(v.get<std::string>());
        return std::nullopt;
    });
}

// As text only the exact lower-case words count: "True" and "1" give the fallback.
bool BuildConfig::Bool(std::string_view key, bool fallback) const {
    return Read<bool>(key, fallback, "true or false", [](const nlohmann::json& v) -> std::optional<bool> {
        if (v.is_boolean()) return v.get<bool>();
        if (v.is_string() && (v == "true" || v == "false")) return v == "true";
        return std::nullopt;
    });
}

}  // namespace vn
