#pragma once
#include <filesystem>
#include <string_view>

#include "tools/devserver/DevServer.h"

namespace vn {

// Letters, digits and underscores only: the name becomes a file name, so nothing else gets near
// the file system.
bool IsPlainSheetName(std::string_view name);

// The published spreadsheet's CSV export:
// GET /spreadsheets/d/<key>/gviz/tq?tqx=out:csv&sheet=NAME answers
// <content_dir>/bundles/myresources/NAME.csv; 400 for a bad request, 404 for an unknown sheet.
void AddSheetExport(DevServer& server, std::filesystem::path content_dir);

}  // namespace vn
