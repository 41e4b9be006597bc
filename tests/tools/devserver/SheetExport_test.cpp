/*
 * Checks over HTTP that a sheet is answered with the exact bytes of its CSV file in the test data
 * folder, and that other names and formats are refused. Fetch puts each query behind one fixed
 * document path, on a client that SetUp can make only once the server has a port.
 */
#include "tools/devserver/SheetExport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tools/devserver/DevServer.h"

namespace vn {
namespace {

class SheetExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        client = std::make_unique<httplib::Client>("127.0.0.1", server.Port());
    }

    // The query goes into the URL as it stands, so callers escape it themselves.
    httplib::Result Fetch(const std::string& query) {
        return client->Get("/spreadsheets/d/1aBc-D_e/gviz/tq?" + query);
    }

    DevServer server{DevServerOptions{VN_TEST_DATA_DIR}};
    std::unique_ptr<httplib::Client> client;
};

std::string ReadFile(const std::string& path) {
    // Binary mode leaves line ends untouched, so the comparison is byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(SheetExportTest, AnswersTheSheetFileAsCsv) {
    auto result = Fetch("tqx=out:csv&sheet=HINT");
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 200);
    // Only the start is compared, as a charset may follow.
    EXPECT_TRUE(result->get_header_value("Content-Type").starts_with("text/csv"));
    EXPECT_EQ(result->body, ReadFile(VN_TEST_DATA_DIR "/bundles/myresources/HINT.csv"));
}

TEST_F(SheetExportTest, RefusesAnythingButAPlainSheetName) {
    // 400 refuses the name or the format, 404 means a well-formed name without a sheet. 64 letters
    // still pass as a name, 65 do not; ..%2FHINT stands for ../HINT.
    const struct {
        std::string query;
        int status;
    } cases[] = {
        {"tqx=out:csv&sheet=..%2FHINT", 400},
        {"tqx=out:csv&sheet=..%2F..%2Fbundles%2Fmyresources%2FHINT", 400},
        {"tqx=out:csv&sheet=HINT.csv", 400},
        {"tqx=out:csv&sheet=HI%20NT", 400},
        {"tqx=out:csv&sheet=%E3%83%92%E3%83%B3%E3%83%88", 400},
        {"tqx=out:csv&sheet=HINT%00", 400},
        {"tqx=out:csv&sheet=", 400},
        {"tqx=out:csv", 400},
        {"tqx=out:json&sheet=HINT", 400},
        {"sheet=HINT", 400},
        {"tqx=out:csv&sheet=" + std::string(65, 'A'), 400},
        {"tqx=out:csv&sheet=" + std::string(64, 'A'), 404},
        {"tqx=out:csv&sheet=NO_SUCH_SHEET_2", 404},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        auto result = Fetch(c.query);
        ASSERT_TRUE(result) << httplib::to_string(result.error());
        EXPECT_EQ(result->status, c.status);
    }
}

}  // namespace
}  // namespace vn
