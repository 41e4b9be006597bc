/*
 * Checks Flag, a bit mask indexed by the values of an enum, with two small enums made for the
 * purpose. Each enum describes itself through EnumMembers, which gives Flag the names it logs and
 * the END member it leaves out. Door covers the plain case, Wide the edges of a 32-bit mask.
 */
#include "game/data/Flag.h"

#include <gtest/gtest.h>

#include "tests/game/data/LogCapture.h"

namespace vn {

enum class Door { A = 0, B = 1, END = 2 };
// Top is the highest bit that fits; Far and Below fall just outside, one on each side.
enum class Wide { Low = 0, Top = 31, Far = 32, Below = -1, END = 33 };

// Specialized in vn itself, as a specialization cannot be placed in the unnamed namespace below.
template <>
struct EnumMembers<Door> {
    static constexpr std::string_view type_name = "Door";
    static constexpr std::array members = {std::pair{Door::A, std::string_view("A")},
                                           std::pair{Door::B, std::string_view("B")},
                                           std::pair{Door::END, std::string_view("END")}};
};

template <>
struct EnumMembers<Wide> {
    static constexpr std::string_view type_name = "Wide";
    static constexpr std::array members = {
        std::pair{Wide::Low, std::string_view("Low")}, std::pair{Wide::Top, std::string_view("Top")},
        std::pair{Wide::Far, std::string_view("Far")}, std::pair{Wide::Below, std::string_view("Below")},
        std::pair{Wide::END, std::string_view("END")}};
};

namespace {

TEST(Flag, SetAllLeavesTheTerminatorOff) {
    Flag<Door> flags(Door::A);
    flags.SetFlag(true);
    EXPECT_EQ(flags.GetFlags(), (std::vector<bool>{true, true, false}));
    // A is bit 0 and B is bit 1; had END been set too, the mask would be 0b111.
    EXPECT_EQ(flags.flag, 0b11);
    flags.OffFlag(Door::A);
    EXPECT_EQ(flags.GetFlags(), (std::vector<bool>{false, true, false}));
    flags.SetFlag(false);
    EXPECT_EQ(flags.flag, 0);
}

TEST(Flag, Bit31IsTheLastUsableFlag) {
    Flag<Wide> flags(Wide::Low);
    flags.OnFlag(Wide::Top);
    EXPECT_TRUE(flags.GetFlag(Wide::Top));
    // Bit 31 is the sign bit of a 32-bit int, so the bits are compared as unsigned.
    EXPECT_EQ(static_cast<std::uint32_t>(flags.flag), 0x80000000u);
}

TEST(Flag, MembersOutsideTheMaskAreRefused) {
    Flag<Wide> flags(Wide::Low);
    test::LogCapture log;
    flags.OnFlag(Wide::Far);
    flags.OffFlag(Wide::Below);
    // This overload refuses without a log line, which is why only two lines are expected below.
    flags.SetFlag(Wide::Far, true);  // silently
    EXPECT_EQ(flags.flag, 0);
    EXPECT_FALSE(flags.GetFlag(Wide::Far));
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Not able to turn ON the Far", "Not able to turn OFF the Below"}));
    // True means that the member is out of range.
    EXPECT_TRUE(Flag<Wide>::ErrorCheck(Wide::Far));
    EXPECT_FALSE(Flag<Wide>::ErrorCheck(Wide::Top));
}

TEST(Flag, ShowAllFlagNamesEveryMemberButTheTerminator) {
    Flag<Door> flags(Door::A);
    flags.OnFlag(Door::B);
    test::LogCapture log;
    flags.ShowAllFlag();
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Door.A: False", "Door.B: True"}));
}

}  // namespace
}  // namespace vn
