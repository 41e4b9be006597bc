#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace vn {

// C++ cannot list an enumeration's members, so an enumeration used with Flag describes itself:
//   template <> struct EnumMembers<Door> {
//       static constexpr std::string_view type_name = "Door";
//       static constexpr std::array members = {std::pair{Door::Open, std::string_view("Open")}, ...};
//   };
// in declaration order, the terminator (not a flag) last.
template <class T>
struct EnumMembers;

// Up to 32 on/off flags addressed by the members of an enumeration, in one 32-bit mask: bit n is the
// flag of the member whose value is n.
template <class T>
class Flag {
  public:
    explicit Flag(T member) : temp(member) {}

    std::int32_t flag = 0;
    static constexpr std::int32_t BASE_FLAG = 1;
    T temp;  // any member; only its type matters

    static bool ErrorCheck(T member) {
        const auto v = Value(member);
        return v > 31 || v < 0;
    }
    void OnFlag(T member) {
        if (ErrorCheck(member)) {
            Log::Warn("Not able to turn ON the " + std::string(NameOf(member)));
            return;
        }
        SetFlag(member, true);
    }
    void OffFlag(T member) {
        if (ErrorCheck(member)) {
            Log::Warn("Not able to turn OFF the " + std::string(NameOf(member)));
            return;
        }
        SetFlag(member, false);
    }
    void SetFlag(T member, bool on) {
        if (ErrorCheck(member)) return;
        const auto bit = static_cast<std::uint32_t>(BASE_FLAG) << Value(member);
        flag = static_cast<std::int32_t>(on ? static_cast<std::uint32_t>(flag) | bit
                                            : static_cast<std::uint32_t>(flag) & ~bit);
    }
    void SetFlag(bool on) {
        for (std::size_t i = 0; i + 1 < Members().size(); ++i) SetFlag(Members()[i].first, on);
    }
    bool GetFlag(T member) const {
        if (ErrorCheck(member)) return false;
        return (static_cast<std::uint32_t>(flag) >> Value(member)) & 1u;
    }
    // One entry per member in declaration order; the terminator's is always false.
    std::vector<bool> GetFlags() const {
        std::vector<bool> out;
        for (std::size_t i = 0; i < Members().size(); ++i)
            out.push_back(i + 1 < Members().size() && GetFlag(Members()[i].first));
        return out;
    }
    void ShowFlag(T member) const {
        Log::Info(std::string(EnumMembers<T>::type_name) + "." + std::string(NameOf(member)) + ": " +
                  (GetFlag(member) ? "True" : "False"));
    }
    void ShowAllFlag() const {
        for (std::size_t i = 0; i + 1 < Members().size(); ++i) ShowFlag(Members()[i].first);
    }

  private:
    static constexpr const auto& Members() { return EnumMembers<T>::members; }
    static long long Value(T member) { return static_cast<long long>(member); }
    static std::string_view NameOf(T member) {
        for (const auto& [m, name] : Members())
            if (m == member) return name;
        return "?";
    }
};

}  // namespace vn
