/*
 * Holds the table behind Session and writes it out for debugging. ShowTable joins all entries, in
 * key order, into one log message, and TextOf turns each value into text by trying the known types
 * in turn.
 */
#include "game/data/Session.h"

#include <charconv>

namespace vn {
namespace {

std::string TextOf(const std::any& value) {
    // Prints the stored bits with the offset still added, not the plain number.
    if (const auto* i = std::any_cast<Session::HeldInt>(&value)) return std::to_string(i->bits);
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    if (const auto* f = std::any_cast<float>(&value)) {
        char buffer[32];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *f);
        return ec == std::errc() ? std::string(buffer, end) : std::string("?");
    }
    return std::string("(") + value.type().name() + ")";
}

}  // namespace

std::map<std::string, std::any>& Session::d() {
    // Created on first use, so it is ready whichever caller comes first.
    static std::map<std::string, std::any> table;
    return table;
}

void Session::ShowTable() {
    std::string text = "ShowTable Session\n";
    for (const auto& [key, value] : d()) text += "\n" + key + " -> " + TextOf(value);
    Log::Info(text);
}

}  // namespace vn
