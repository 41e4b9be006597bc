#pragma once
#include "platform/db/Database.h"

namespace vn {

// BEGIN now, ROLLBACK at scope end unless Commit() succeeded. Seeding hundreds of rows inside one
// is milliseconds instead of a disk sync per row. Transactions do not nest: a second one while
// another is open logs and stays inactive, leaving the outer one alone.
class Transaction {
  public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // False (logged) when the commit failed; the changes are then rolled back at scope end.
    bool Commit();
    bool Active() const { return active_; }

  private:
    Database& db_;
    bool active_ = false;
};

}  // namespace vn
