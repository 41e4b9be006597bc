/*
 * Ties each column of the ProgressDataSource table to the struct member that holds it.
 */
#include "game/data/ProgressDataSource.h"

namespace vn {

const RecordDescription<ProgressDataSource>& ProgressDataSource::Description() {
    using R = ProgressDataSource;
    // Built once, on the first call. The key matters beyond identity: queries order a stage's
    // steps by id.
    static const RecordDescription<R> description(
        "ProgressDataSource",
        {Column("id", &R::id, ColumnFlags::PrimaryKey | ColumnFlags::AutoIncrement),
         Column("object_name", &R::object_name), Column("clear_stat", &R::clear_stat),
         Column("is_hint", &R::is_hint), Column("is_answer", &R::is_answer), Column("isclear", &R::isclear),
         Column("hint_no", &R::hint_no), Column("stage_no", &R::stage_no)});
    return description;
}

}  // namespace vn
