/*
 * Turns catalogue JSON into ad records. Each DecodeCatalogue overload starts at the path "$" and
 * hands its fields to a FieldReader, which checks the JSON type before it assigns. Lists go
 * through ReadArray, which lengthens the path for each element, so an error thrown deep inside
 * still names the exact place.
 */
#include "game/ads/AdData.h"

#include <array>
#include <cstdint>
#include <regex>
#include <stdexcept>

namespace vn {
namespace AdData {

// Decoding accepts any 32-bit integer as a type, so the range is checked before the table is
// indexed: 1 gives "UpScreen", while 12 or -1 gives "". The names must stay in the order of the
// enumeration.
std::string WebViewData::BannerData::Type() const {
    static constexpr std::array<const char*, 12> names{"Normal", "UpScreen", "Other1", "Other2",
                                                       "Other3", "Other4",   "Other5", "Other6",
                                                       "Other7", "Other8",   "Other9", "Other10"};
    const int value = static_cast<int>(type);
    return value >= 0 && value < static_cast<int>(names.size()) ? names[value] : "";
}

}  // namespace AdData

namespace AdDataExtension {

// The pattern may match anywhere in the Android link, not just at its start, and the ios link
// plays no part. An empty link gives false.
bool CrewData::IsAvailability() const {
    static const std::regex web_link("https?://");
    return std::regex_search(and_link, web_link);
}

}  // namespace AdDataExtension

namespace {

// Path and wanted type make up the message, for example "$.topbanners.array[2].size is not an
// integer".
[[noreturn]] void Fail(const std::string& path, const char* wanted) {
    throw std::runtime_error(path + " is not " + wanted);
}

// A list: {"array": [element, ...]}; without "array" it stays as it was.
template <class T, class Element>
void ReadArray(const nlohmann::json& json, const std::string& path, std::vector<T>& out,
               Element read_element) {
    if (!json.is_object()) Fail(path, "an object with \"array\"");
    auto array = json.find("array");
    if (array == json.end() || array->is_null()) return;
    if (!array->is_array()) Fail(path + ".array", "an array");
    // Elements are collected aside and swapped in at the end, so a bad element throws with the old
    // list intact. An empty array does replace the list, with an empty one.
    std::vector<T> items;
    for (std::size_t i = 0; i < array->size(); ++i) {
        // A fresh item for each element: a field left out takes the default, not the value of the
        // element before.
        T item{};
        read_element((*array)[i], path + ".array[" + std::to_string(i) + "]", item);
        items.push_back(std::move(item));
    }
    out = std::move(items);
}

void ReadString(const nlohmann::json& json, const std::string& path, std::string& out) {
    // A null element is refused here, whereas a null object field counts as left out.
    if (!json.is_string()) Fail(path, "a string");
    out = json.get<std::string>();
}

// Reads the fields of one JSON object, naming the path of a field whose value does not fit.
class FieldReader {
  public:
    FieldReader(const nlohmann::json& json, std::string path) : json_(json), path_(std::move(path)) {
        if (!json_.is_object()) Fail(path_, "an object");
    }

    void Read(const char* key, std::string& out) const {
        if (const nlohmann::json* v = Find(key)) {
            if (!v->is_string()) Fail(Path(key), "a string");
            out = v->get<std::string>();
        }
    }
    void Read(const char* key, bool& out) const {
        if (const nlohmann::json* v = Find(key)) {
            // Strict: a 0 or 1 in the JSON is an error, not a truth value.
            if (!v->is_boolean()) Fail(Path(key), "true or false");
            out = v->get<bool>();
        }
    }
    void Read(const char* key, float& out) const {
        if (const nlohmann::json* v = Find(key)) {
            if (!v->is_number()) Fail(Path(key), "a number");
            out = v->get<float>();
        }
    }
    template <class E>
    requires std::is_enum_v<E>
    void Read(const char* key, E& out) const {
        if (const nlohmann::json* v = Find(key)) {
            if (!v->is_number_integer()) Fail(Path(key), "an integer");
            const auto value = v->get<std::int64_t>();
            // Checked before the cast, so 4294967297 is refused instead of wrapping to 1. Whether
            // the enumeration has a member for the value is not checked.
            if (value < INT32_MIN || value > INT32_MAX) Fail(Path(key), "a 32-bit integer");
            out = static_cast<E>(value);
        }
    }
    void ReadAny(const char* key, nlohmann::json& out) const {
        if (const nlohmann::json* v = Find(key)) out = *v;
    }
    // A list field: {"array": [element, ...]}.
    template <class T, class Element>
    void ReadList(const char* key, std::vector<T>& out, Element read_element) const {
        if (const nlohmann::json* v = Find(key)) ReadArray(*v, Path(key), out, read_element);
    }
    std::string Path(const char* key) const { return path_ + "." + key; }

  private:
    // A missing key and an explicit null both give nullptr, which is how the Read methods leave
    // the record's value as it was.
    const nlohmann::json* Find(const char* key) const {
        auto it = json_.find(key);
        return it == json_.end() || it->is_null() ? nullptr : &*it;
    }

    // Held by reference, so a reader must not outlive the JSON it was built on.
    const nlohmann::json& json_;
    std::string path_;
};

void ReadBanner(const nlohmann::json& json, const std::string& path, AdData::WebViewData::BannerData& out) {
    FieldReader r(json, path);
    r.Read("calltag", out.calltag);
    r.Read("point", out.point);
    r.Read("size", out.size);
    r.Read("type", out.type);
}

void ReadBannerList(const FieldReader& r, const char* key, AdData::WebViewData::BannerList& out) {
    r.ReadList(key, out.list, ReadBanner);
}

void ReadStringList(const FieldReader& r, const char* key, AdDataExtension::StringList& out) {
    r.ReadList(key, out.list, ReadString);
}

}  // namespace

// The lists are replaced one by one. If "bottombanners" throws, "topbanners" has already changed,
// so a caller that catches the error holds a partly updated record.
void DecodeCatalogue(const nlohmann::json& json, AdData::WebViewData& out) {
    FieldReader r(json, "$");
    ReadBannerList(r, "topbanners", out.topbanners);
    ReadBannerList(r, "bottombanners", out.bottombanners);
    ReadBannerList(r, "up_bottombanners", out.up_bottombanners);
    ReadBannerList(r, "rectangles", out.rectangles);
}

void DecodeCatalogue(const nlohmann::json& json, AdData::WebViewData::BannerData& out) {
    ReadBanner(json, "$", out);
}

void DecodeCatalogue(const nlohmann::json& json, AdDataExtension::StringList& out) {
    // The document itself is the list here, so errors read "$.array[0]" with no field name
    // between.
    ReadArray(json, "$", out.list, ReadString);
}

void DecodeCatalogue(const nlohmann::json& json, AdDataExtension::BannerTagData& out) {
    FieldReader r(json, "$");
    ReadStringList(r, "tops", out.tops);
    ReadStringList(r, "bottoms", out.bottoms);
    ReadStringList(r, "upbottoms", out.upbottoms);
    ReadStringList(r, "rectans", out.rectans);
}

void DecodeCatalogue(const nlohmann::json& json, AdDataExtension::CrewData& out) {
    FieldReader r(json, "$");
    r.Read("foldout", out.foldout);
    r.Read("and", out.and_link);
    r.Read("ios", out.ios);
}

void DecodeCatalogue(const nlohmann::json& json, AdDataExtension::TwoDataObj& out) {
    FieldReader r(json, "$");
    r.Read("key", out.key);
    // Any JSON type is taken and copied as it is; only null leaves the old value.
    r.ReadAny("value", out.value);
}

void DecodeCatalogue(const nlohmann::json& json, AdDataExtension::ViewMargin& out) {
    FieldReader r(json, "$");
    r.Read("left", out.left);
    r.Read("top", out.top);
    r.Read("right", out.right);
    r.Read("bottom", out.bottom);
}

}  // namespace vn
