#pragma once

namespace vn {

// Where a sheet comes from: the published spreadsheet, or the built-in copy in "myresources".
enum class HintLoadType { Remote = 0, Local = 1 };
enum class SetupLoadType { Remote = 0, Local = 1 };

}  // namespace vn
