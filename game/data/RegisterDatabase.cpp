/*
 * Registers the database access component and the query component by name. The query component's
 * dbManager reference is declared as a required field.
 */
#include "game/data/RegisterDatabase.h"

#include "game/data/DbManager.h"
#include "game/data/QueryManager.h"
#include "platform/core/Registry.h"

namespace vn {

void RegisterDatabaseComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<DbManager>("DbManager");
    r.Register<QueryManager>("QueryManager").Field("dbManager", &QueryManager::dbManager, FieldUse::Required);
}

}  // namespace vn
