#pragma once

namespace vn {

// Registers the game database's scene components: the SQLite access object and the queries.
void RegisterDatabaseComponents();

}  // namespace vn
