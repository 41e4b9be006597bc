#pragma once
#include <filesystem>
#include <optional>

#include "platform/core/Component.h"
#include "platform/db/Database.h"

namespace vn {

// The scene's SQLite access object: the game database file in the user's data folder, named by
// the build setting DATABASE_FILE ("varnelo.db"). Opened on first use, so components that reach
// it from their own Awake find it open whatever the order of creation.
class DbManager : public Component {
  public:
    static std::filesystem::path DatabasePath();

    Database& Db();
    // Closes the file; the next Db() opens it again at DatabasePath() (a tool that moved the data
    // folder).
    void Close();
    void OnDestroy() override;

  private:
    std::optional<Database> db_;
};

}  // namespace vn
