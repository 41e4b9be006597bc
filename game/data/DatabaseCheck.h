#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace vn {

// What a start finds in the game database file before it uses it. A file that does not open, fails
// SQLite's quick check, or claims to be seeded without its three tables is broken: it is moved aside
// and the seed runs again. A file or folder that cannot take writes is reported, never moved.
struct DatabaseCheck {
    enum class Verdict { Usable, Broken, ReadOnly };

    Verdict verdict = Verdict::Usable;
    std::string why;  // for Broken and ReadOnly, a few words naming the fault

    // `expect_tables`: the settings say the tables were made, so a file without them is broken.
    static DatabaseCheck Inspect(const std::filesystem::path& file, bool expect_tables);

    // Renames the file (a folder too) and its journals to "<name>.broken-<UTC time>" beside it. The
    // new path of the file; none when it could not be moved (the reason in `error`).
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                          std::string& error);
};

}  // namespace vn
