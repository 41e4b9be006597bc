/*
 * Ties each SaveDataSource member to a column name, with id as the auto-incremented primary key,
 * so code that works from a record description can handle the row.
 */
#include "game/data/SaveDataSource.h"

namespace vn {

const RecordDescription<SaveDataSource>& SaveDataSource::Description() {
    using R = SaveDataSource;
    // Built on the first call and shared afterwards, so the returned reference stays valid between
    // calls.
    static const RecordDescription<R> description(
        "SaveDataSource",
        {Column("id", &R::id, ColumnFlags::PrimaryKey | ColumnFlags::AutoIncrement),
         Column("stage", &R::stage), Column("stageclear_flg", &R::stageclear_flg),
         Column("hint1_flg", &R::hint1_flg), Column("hint2_flg", &R::hint2_flg),
         Column("hint3_flg", &R::hint3_flg), Column("answer1_flg", &R::answer1_flg),
         Column("answer2_flg", &R::answer2_flg), Column("shortstory_flg", &R::shortstory_flg),
         Column("minigame1_flg", &R::minigame1_flg), Column("minigame2_flg", &R::minigame2_flg),
         Column("minigame3_flg", &R::minigame3_flg), Column("minigame4_flg", &R::minigame4_flg)});
    return description;
}

}  // namespace vn
