/*
 * Answers a spreadsheet-style CSV query with a file from the content folder. The handler checks
 * the format, then the sheet name, and only then builds a path from it. Refuse logs and answers
 * the 400 and 404 cases, while a file that exists but can't be read gives 500.
 */
#include "tools/devserver/SheetExport.h"

#include <fstream>
#include <string>
#include <system_error>

#include "platform/core/Log.h"

namespace vn {

namespace {
constexpr std::size_t kMaxSheetName = 64;

void Refuse(httplib::Response& response, int status, const std::string& why) {
    Log::Warn("devserver: sheet export " + std::to_string(status) + ": " + why);
    response.status = status;
    response.set_content(why + "\n", "text/plain");
}
}  // namespace

bool IsPlainSheetName(std::string_view name) {
    if (name.empty() || name.size() > kMaxSheetName) return false;
    for (char c : name) {
        // Explicit ASCII ranges keep the test independent of the locale. A dot or slash fails, so
        // "../x" cannot leave the folder, and so does any byte of a non-ASCII character.
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain) return false;
    }
    return true;
}

void AddSheetExport(DevServer& server, std::filesystem::path content_dir) {
    auto answer = [dir = std::move(content_dir)](const httplib::Request& request,
                                                 httplib::Response& response) {
        if (request.get_param_value("tqx") != "out:csv")
            return Refuse(response, 400, "only tqx=out:csv is served");
        const std::string sheet = request.get_param_value("sheet");
        if (!IsPlainSheetName(sheet)) {
            // Encoded, so whatever bytes were sent stay out of the log and the answer.
            return Refuse(response, 400,
                          "bad sheet name '" + httplib::detail::encode_query_param(sheet) + "'");
        }

        const std::filesystem::path file = dir / "bundles" / "myresources" / (sheet + ".csv");
        std::error_code error;
        // The error_code overload returns false instead of throwing, so a missing file and a
        // directory of that name both end as 404.
        if (!std::filesystem::is_regular_file(file, error)) {
            return Refuse(response, 404, "no sheet '" + sheet + "' at " + file.string());
        }
        const auto size = std::filesystem::file_size(file, error);
        // On failure file_size returns the largest value of its type, so the buffer must not be
        // sized from it.
        std::string csv(error ? 0 : static_cast<std::size_t>(size), '\0');
        std::ifstream in(file, std::ios::binary);
        // A file that shrank since it was measured fails the read and gives 500, not a padded
        // answer. An empty file reads zero bytes successfully and is served empty.
        if (error || !in || !in.read(csv.data(), static_cast<std::streamsize>(csv.size()))) {
            Log::Error("devserver: cannot read " + file.string());
            response.status = 500;
            response.set_content("cannot read the sheet\n", "text/plain");
            return;
        }
        response.set_content(csv, "text/csv; charset=utf-8");
    };
    server.Route("GET", R"(/spreadsheets/d/[^/]+/gviz/tq)", answer);
}

}  // namespace vn
