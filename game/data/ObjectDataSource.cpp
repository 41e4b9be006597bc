/*
 * Ties each column of the ObjectDataSource table to the struct member that holds it.
 */
#include "game/data/ObjectDataSource.h"

namespace vn {

const RecordDescription<ObjectDataSource>& ObjectDataSource::Description() {
    using R = ObjectDataSource;
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const RecordDescription<R> description(
        "ObjectDataSource",
        {Column("id", &R::id, ColumnFlags::PrimaryKey | ColumnFlags::AutoIncrement),
         Column("name_jp", &R::name_jp), Column("name", &R::name), Column("stat", &R::stat),
         Column("section_data", &R::section_data), Column("action_data", &R::action_data),
         Column("trigger_data", &R::trigger_data)});
    return description;
}

}  // namespace vn
