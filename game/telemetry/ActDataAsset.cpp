/*
 * Reads application data entries from JSON and looks them up by key, turning their text into typed
 * values. FromJson checks the document's shape and passes each list item to ReadEntry; a refusal
 * is logged and the remaining items are still read. Convert in the header uses Find and then the
 * function for its type, with numbers going through ParseWhole. Bad input ends as an empty asset,
 * a left-out entry or a zero value, not as an error for the caller.
 */
#include "game/telemetry/ActDataAsset.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace vn {
namespace {

// One spelling a field may have in the file, with the value it gives.
template <class E>
struct EnumWord {
    const char* word;
    E value;
};

// A missing field gives the fallback, but a present one must be a known word: nullopt makes
// ReadEntry refuse the entry, so a misspelling does not pass as the default. Case counts, so
// "android" is not taken.
template <class E, std::size_t N>
std::optional<E> ReadEnum(const nlohmann::json& entry, const char* field, E fallback,
                          const EnumWord<E> (&words)[N]) {
    auto it = entry.find(field);
    if (it == entry.end()) return fallback;
    if (!it->is_string()) return std::nullopt;
    for (const auto& w : words)
        if (*it == w.word) return w.value;
    return std::nullopt;
}

constexpr EnumWord<DEVICE_TYPE> kDeviceWords[] = {
    {"ALL", DEVICE_TYPE::ALL}, {"ANDROID", DEVICE_TYPE::ANDROID}, {"IOS", DEVICE_TYPE::IOS}};
constexpr EnumWord<LOAD_TYPE> kLoadWords[] = {{"ON", LOAD_TYPE::ON}, {"OFF", LOAD_TYPE::OFF}};
constexpr EnumWord<DATA_TYPE> kDataWords[] = {{"APPLI", DATA_TYPE::APPLI}, {"GAME", DATA_TYPE::GAME}};

// Why the entry cannot be taken, or nothing when it was read into `out`.
std::optional<std::string> ReadEntry(const nlohmann::json& entry, Data& out) {
    if (!entry.is_object()) return "not an object";
    auto key = entry.find("key");
    if (key == entry.end() || !key->is_string() || key->get<std::string>().empty()) return "no \"key\" text";
    // Fields are written as they pass, so a refused entry leaves `out` partly filled; FromJson
    // uses a fresh Data for each item.
    out.key = key->get<std::string>();
    auto value = entry.find("value");
    if (value == entry.end() || !value->is_string()) return "no \"value\" text";
    out.value = value->get<std::string>();
    auto device = ReadEnum(entry, "devicetype", DEVICE_TYPE::ALL, kDeviceWords);
    if (!device) return "\"devicetype\" is none of ALL, ANDROID, IOS";
    out.devicetype = *device;
    auto load = ReadEnum(entry, "loadtype", LOAD_TYPE::ON, kLoadWords);
    if (!load) return "\"loadtype\" is neither ON nor OFF";
    out.loadtype = *load;
    auto data = ReadEnum(entry, "datatype", DATA_TYPE::APPLI, kDataWords);
    if (!data) return "\"datatype\" is neither APPLI nor GAME";
    out.datatype = *data;
    auto isdelete = entry.find("isdelete");
    if (isdelete != entry.end() && !isdelete->is_boolean()) return "\"isdelete\" is no true/false";
    out.isdelete = isdelete != entry.end() && isdelete->get<bool>();
    return std::nullopt;
}

// Gives zero unless the whole text is a number in range: "12px" and "99999999999" as int both give
// 0.
template <class T>
T ParseWhole(const std::string& value) {
    T parsed{};
    const char* begin = value.data();
    const char* end = begin + value.size();
    // from_chars accepts no leading plus, so it is stepped over and "+5" reads as 5.
    if (begin != end && *begin == '+') ++begin;
    auto [stop, ec] = std::from_chars(begin, end, parsed);
    if (ec != std::errc() || stop != end) return T{};
    // from_chars also reads "inf" and "nan", which count as no number here.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(parsed)) return T{};
    return parsed;
}

}  // namespace

ActDataAsset ActDataAsset::FromJson(std::string_view text, const std::string& source) {
    ActDataAsset asset;
    // With exceptions turned off, text that does not parse comes back as a discarded value, tested
    // below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Error(source + ": not a JSON object; the application data store is empty");
        return asset;
    }
    if (auto it = document.find("isconect"); it != document.end() && it->is_boolean())
        asset.isconect = it->get<bool>();
    auto datas = document.find("datas");
    if (datas == document.end() || !datas->is_array()) {
        Log::Error(source + ": no \"datas\" list; the application data store is empty");
        return asset;
    }
    for (std::size_t i = 0; i < datas->size(); ++i) {
        Data entry;
        if (auto why = ReadEntry((*datas)[i], entry)) {
            Log::Error(source + ": /datas/" + std::to_string(i) + ": " + *why + "; entry left out");
            continue;
        }
        asset.datas.push_back(std::move(entry));
    }
    return asset;
}

// Does not look at devicetype, unlike Find, so a key can be present here and still have no entry
// there.
bool ActDataAsset::HasKey(const std::string& key) const {
    return std::any_of(datas.begin(), datas.end(), [&](const Data& d) { return d.key == key; });
}

// For a key listed first for IOS and then for ANDROID, this passes over the first and returns the
// second. The pointer leads into datas and holds only until that list changes.
const Data* ActDataAsset::Find(const std::string& key) const {
    for (const Data& d : datas)
        if (d.key == key && d.devicetype != DEVICE_TYPE::IOS) return &d;
    return nullptr;
}

bool ActDataAsset::ConvertBool(const std::string& value) {
    std::string lower = value;
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true";
}

int ActDataAsset::ConvertInt(const std::string& value) {
    return ParseWhole<int>(value);
}

float ActDataAsset::ConvertFloat(const std::string& value) {
    return ParseWhole<float>(value);
}

std::string ActDataAsset::ConvertString(const std::string& value) {
    return value;
}

}  // namespace vn
