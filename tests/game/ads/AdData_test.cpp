/*
 * Checks the ad layer's data types and its list-of-names filter on literal values alone, with no
 * engine or server. Enum names and link checks run from tables whose failing row is printed. The
 * catalogue cases parse a JSON text, let DecodeCatalogue fill an object made beforehand, and read
 * it back through its accessors.
 */
#include "game/ads/AdData.h"

#include <gtest/gtest.h>

#include "game/ads/JsonCheck.h"

namespace vn {
namespace {

TEST(AdData, ABannerTypeNamesItsMemberAndNothingForAValueOutside) {
    struct Case {
        int value;
        const char* name;
    };
    // Names run one behind the values from 2 on, so 11 is "Other10". 12 and -1 lie just outside
    // either end and must give an empty text.
    for (const Case c : {Case{0, "Normal"}, Case{1, "UpScreen"}, Case{2, "Other1"}, Case{11, "Other10"},
                         Case{12, ""}, Case{-1, ""}}) {
        AdData::WebViewData::BannerData banner;
        banner.type = static_cast<AdData::WebViewData::BannerType>(c.value);
        EXPECT_EQ(banner.Type(), c.name) << c.value;
    }
}

TEST(AdData, ACrewLinkIsAvailableWhenItHoldsAWebAddressAnywhere) {
    struct Case {
        const char* link;
        bool available;
    };
    // A text before the address does not matter, but both slashes do: "https:/a" is refused.
    for (const Case c : {Case{"https://a.example/x", true}, Case{"see http://a.example", true},
                         Case{"market://details?id=x", false}, Case{"", false}, Case{"https:/a", false}}) {
        AdDataExtension::CrewData crew;
        crew.and_link = c.link;
        EXPECT_EQ(crew.IsAvailability(), c.available) << c.link;
        EXPECT_EQ(crew.URL(), c.link);
    }
}

TEST(AdData, FieldsLeftOutKeepTheirDefaultsAndListsReadFromArray) {
    AdData::WebViewData data;
    // The item has no point, so it keeps TOP_CENTER, while size 3 is read as SIZE_300x250. An
    // object without "array" leaves its list empty, and a key the type lacks is passed over.
    DecodeCatalogue(nlohmann::json::parse(R"({"rectangles": {"array": [{"calltag": "r", "size": 3}]},
                                             "topbanners": {}, "unknown": 1})"),
                    data);
    ASSERT_EQ(data.Rectangles().list.size(), 1u);
    EXPECT_EQ(data.Rectangles().list[0].CallTag(), "r");
    EXPECT_EQ(data.Rectangles().list[0].Point(), AdData::BannerPoint::TOP_CENTER);
    EXPECT_EQ(data.Rectangles().list[0].Size(), AdData::BannerSize::SIZE_300x250);
    EXPECT_TRUE(data.TopBanners().list.empty());

    AdDataExtension::TwoDataObj pair;
    DecodeCatalogue(nlohmann::json::parse(R"({"key": "k", "value": [1, "two"]})"), pair);
    EXPECT_EQ(pair.Key(), "k");
    EXPECT_EQ(pair.Value(), nlohmann::json::parse(R"([1, "two"])"));
}

TEST(JsonCheck, TakesPlainNamesOnlyAndDropsEmptyItems) {
    struct Case {
        const char* list;
        std::vector<std::string> names;
    };
    // Items are not trimmed: " a" and "b " each hold a space, so that row yields nothing. Slashes,
    // dots and non-ASCII bytes also rule out an item, without affecting its neighbours.
    for (const Case& c : {Case{"a,b", {"a", "b"}}, Case{"a,,b,", {"a", "b"}}, Case{",,", {}},
                          Case{" a,b ", {}}, Case{"x-1,Y_2,../z,z/..,c.json,\xE5\xA4\x9C", {"x-1", "Y_2"}}}) {
        EXPECT_EQ(JsonCheck::AcceptedNames(c.list, ','), c.names) << c.list;
    }
}

}  // namespace
}  // namespace vn
