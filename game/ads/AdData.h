#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The in-house ad catalogue's records. A catalogue file is a JSON object keyed by the field names;
// enumerations travel as their integers and a list is {"array": [...]}. A field left out keeps its
// default.
namespace vn::AdData {

enum class BannerPoint {
    TOP_CENTER = 0,
    TOP_CENTER_HALF = 1,
    MIDDLE_CENTER = 2,
    BOTTOM_CENTER_HALF = 3,
    BOTTOM_CENTER = 4
};
enum class BannerSize { SIZE_320x50 = 0, SIZE_320x100 = 1, SIZE_300x100 = 2, SIZE_300x250 = 3 };
enum class SwitchType { OFF = 0, ON = 1 };

// The in-house web-view ad placements.
struct WebViewData {
    enum class BannerType {
        Normal = 0,
        UpScreen = 1,
        Other1 = 2,
        Other2 = 3,
        Other3 = 4,
        Other4 = 5,
        Other5 = 6,
        Other6 = 7,
        Other7 = 8,
        Other8 = 9,
        Other9 = 10,
        Other10 = 11,
    };

    struct BannerData {
        std::string calltag;
        BannerPoint point = BannerPoint::TOP_CENTER;
        BannerSize size = BannerSize::SIZE_320x50;
        BannerType type = BannerType::Normal;

        const std::string& CallTag() const { return calltag; }
        BannerPoint Point() const { return point; }
        BannerSize Size() const { return size; }
        // The member's name; "" for a value the enumeration does not have.
        std::string Type() const;
    };

    struct BannerList {
        std::vector<BannerData> list;
    };

    BannerList topbanners;
    BannerList bottombanners;
    BannerList up_bottombanners;
    BannerList rectangles;

    const BannerList& TopBanners() const { return topbanners; }
    const BannerList& BottomBanners() const { return bottombanners; }
    const BannerList& UpBottomBanners() const { return up_bottombanners; }
    const BannerList& Rectangles() const { return rectangles; }
};

}  // namespace vn::AdData

namespace vn::AdDataExtension {

struct StringList {
    std::vector<std::string> list;
};

// Call tags per placement.
struct BannerTagData {
    StringList tops;
    StringList bottoms;
    StringList upbottoms;
    StringList rectans;

    const StringList& Tops() const { return tops; }
    const StringList& Bottoms() const { return bottoms; }
    const StringList& UpBottoms() const { return upbottoms; }
    const StringList& Rectans() const { return rectans; }
};

// A partner app's store links. The Android link is stored under the JSON key "and", a word C++
// keeps for itself.
struct CrewData {
    bool foldout = false;  // authoring only
    std::string and_link;
    std::string ios;

    const std::string& URL() const { return and_link; }
    bool IsAvailability() const;
};

struct TwoDataObj {
    std::string key;
    nlohmann::json value;

    const std::string& Key() const { return key; }
    const nlohmann::json& Value() const { return value; }
};

struct ViewMargin {
    float left = 0, top = 0, right = 0, bottom = 0;

    float Left() const { return left; }
    float Top() const { return top; }
    float Right() const { return right; }
    float Bottom() const { return bottom; }
};

struct WebViewMargin {
    WebViewMargin() = default;
    WebViewMargin(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b)
        : left(l), top(t), right(r), bottom(b) {}

    std::int32_t left = 0, top = 0, right = 0, bottom = 0;

    std::int32_t Left() const { return left; }
    std::int32_t Top() const { return top; }
    std::int32_t Right() const { return right; }
    std::int32_t Bottom() const { return bottom; }
};

// For authoring tools that clear every ad code of an asset.
class IAdData {
  public:
    virtual ~IAdData() = default;
    virtual void Editor_AdCodeAllDelete() = 0;
};

}  // namespace vn::AdDataExtension

namespace vn {

// Fills a record from catalogue JSON. Throws std::runtime_error naming the JSON path of the first
// field whose value has the wrong type; fields left out keep what the record holds.
void DecodeCatalogue(const nlohmann::json& json, AdData::WebViewData& out);
void DecodeCatalogue(const nlohmann::json& json, AdData::WebViewData::BannerData& out);
void DecodeCatalogue(const nlohmann::json& json, AdDataExtension::StringList& out);
void DecodeCatalogue(const nlohmann::json& json, AdDataExtension::BannerTagData& out);
void DecodeCatalogue(const nlohmann::json& json, AdDataExtension::CrewData& out);
void DecodeCatalogue(const nlohmann::json& json, AdDataExtension::TwoDataObj& out);
void DecodeCatalogue(const nlohmann::json& json, AdDataExtension::ViewMargin& out);

}  // namespace vn
