/*
 * Checks how component types are wired by name: mistakes throw an error that names the types, a
 * repeated registration is harmless, and inherited members come before a type's own. The tests
 * build their own registry, so nothing registered in one can affect another or the process-wide
 * instance. RegisterLamp supplies the first entry, and the tests then add a second registration to
 * it.
 */
#include "platform/core/Registry.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace vn::test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

class Lamp : public Component {
  public:
    int watts = 0;
    void Toggle() {}
};
class Spotlight : public Lamp {
  public:
    float angle = 0;
};
class Candle : public Component {};
class Torch : public Candle {};

// Kept in one function because the place of a registration counts: running this again is accepted,
// while the same type and name registered from another line is a mistake.
void RegisterLamp(ComponentRegistry& r) {
    r.Register<Lamp>("Lamp").Field("watts", &Lamp::watts).Method("Toggle", &Lamp::Toggle);
}

// Returns the message of a RegistryError, or an empty string if nothing was thrown. Other
// exceptions pass through and fail the test.
std::string ErrorOf(const std::function<void()>& wiring) {
    try {
        wiring();
    } catch (const RegistryError& e) {
        return e.what();
    }
    return "";
}

struct WiringCase {
    const char* name;
    // Runs on a registry that already holds Lamp.
    std::function<void(ComponentRegistry&)> second;
    // Pieces that must all appear in the error message, in whatever order.
    std::vector<std::string> said;
};
void PrintTo(const WiringCase& c, std::ostream* out) {
    *out << c.name;
}

class WiringMistake : public ::testing::TestWithParam<WiringCase> {};

TEST_P(WiringMistake, FailsNamingTheType) {
    const WiringCase& c = GetParam();
    ComponentRegistry registry;
    RegisterLamp(registry);
    const std::string error = ErrorOf([&] { c.second(registry); });
    for (const std::string& word : c.said) EXPECT_THAT(error, HasSubstr(word));
    // A refused registration must leave the first one in place, still bound to the Lamp class,
    // even when another class asked for its name.
    const ComponentType* lamp = registry.Find("Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->cpp_type, std::type_index(typeid(Lamp)));
}

// The first case also expects the source file's name in the message, so that the clashing place
// can be found. The last one fails because Candle itself was never registered, although Torch
// derives from it.
INSTANTIATE_TEST_SUITE_P(
    Registry, WiringMistake,
    ::testing::Values(WiringCase{"SameTypeAndNameFromAnotherPlace",
                                 [](ComponentRegistry& r) { r.Register<Lamp>("Lamp"); },
                                 {"\"Lamp\"", "registered twice", "registry_test.cpp"}},
                      WiringCase{"SameNameForAnotherType",
                                 [](ComponentRegistry& r) { r.Register<Candle>("Lamp"); },
                                 {"\"Lamp\"", "Candle", "registered twice"}},
                      WiringCase{"SameTypeUnderAnotherName",
                                 [](ComponentRegistry& r) { r.Register<Lamp>("Light"); },
                                 {"\"Lamp\"", "\"Light\"", "registered twice"}},
                      WiringCase{"BaseNotRegistered",
                                 [](ComponentRegistry& r) { r.Register<Torch>("Torch").Inherits<Candle>(); },
                                 {"\"Torch\"", "Candle", "not registered"}}),
    [](const auto& test) { return std::string(test.param.name); });

// Every engine in one process runs the same registrations; that is not a mistake.
TEST(Registry, TheSameRegistrationRunAgainKeepsTheFirstEntry) {
    ComponentRegistry registry;
    RegisterLamp(registry);
    const ComponentType* first = registry.Find("Lamp");
    // Kept to show that the method entry stays at the same address, so a pointer taken before the
    // second run is still good after it.
    const MethodInfo* toggle = first->FindMethod("Toggle");
    EXPECT_TRUE(ErrorOf([&] { RegisterLamp(registry); }).empty());
    EXPECT_EQ(registry.Find("Lamp"), first);
    EXPECT_EQ(first->FindMethod("Toggle"), toggle);
    // The second run calls Field again, which must not add "watts" twice.
    EXPECT_EQ(first->fields.size(), 1u);
}

TEST(Registry, InheritsPutsTheBaseMembersFirst) {
    ComponentRegistry registry;
    RegisterLamp(registry);
    // Inherits is called last here on purpose: the base's fields must come first whatever the
    // order of the calls.
    registry.Register<Spotlight>("Spotlight").Field("angle", &Spotlight::angle).Inherits<Lamp>();
    const ComponentType* spot = registry.Find("Spotlight");
    ASSERT_EQ(spot->fields.size(), 2u);
    EXPECT_EQ(spot->fields[0].name, "watts");
    EXPECT_EQ(spot->fields[1].name, "angle");
    EXPECT_NE(spot->FindMethod("Toggle"), nullptr);
}

}  // namespace
}  // namespace vn::test
