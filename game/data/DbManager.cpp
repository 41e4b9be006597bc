#include "game/data/DbManager.h"

#include "game/app/BuildConfig.h"
#include "platform/engine/Engine.h"

namespace vn {

std::filesystem::path DbManager::DatabasePath() {
    std::filesystem::path folder;
    if (Engine* engine = Engine::Current()) folder = engine->Options().data_dir;
    return folder / BuildConfig::Current().String("DATABASE_FILE", "varnelo.db");
}

Database& DbManager::Db() {
    if (!db_) db_ = Database::Open(DatabasePath());
    return *db_;
}

void DbManager::Close() {
    // Closing rolls back whatever transaction is still open, so a half-done seed never lands.
    db_.reset();
}

void DbManager::OnDestroy() {
    Close();
}

}  // namespace vn
