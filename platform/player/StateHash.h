#pragma once
#include <filesystem>
#include <string>

namespace vn {

class Engine;

enum class StateDetail {
    // Every object of every loaded scene with its active flag, transform and components' enabled
    // flags: cheap enough to take after every step of a long script.
    Outline,
    // The outline plus every registered field of every component.
    Full,
};

// A fingerprint of the game's state: the loaded scenes at the chosen detail, the clock's frame, every
// key of the settings store and, when `database_file` is given (relative paths are in the data
// folder), every row of every table of that database. Two runs of the same script must pass through
// the same hashes.
std::string StateHash(Engine& engine, const std::filesystem::path& database_file = {},
                      StateDetail detail = StateDetail::Full);

}  // namespace vn
