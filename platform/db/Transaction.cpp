#include "platform/db/Transaction.h"

#include "platform/core/Log.h"

namespace vn {

Transaction::Transaction(Database& db) : db_(db) {
    if (db_.InTransaction()) {
        Log::Error("db: a transaction is already open; this one does nothing");
        return;
    }
    active_ = db_.Execute("BEGIN").ok;
}

Transaction::~Transaction() {
    // SQLite may have rolled back by itself after an I/O error; a second ROLLBACK would only fail.
    if (active_ && db_.InTransaction()) db_.Execute("ROLLBACK");
}

bool Transaction::Commit() {
    if (!active_) return false;
    if (!db_.Execute("COMMIT").ok) return false;
    active_ = false;
    return true;
}

}  // namespace vn
