/*
 * Builds a small content tree in the scratch folder and points the global resources root at it, so
 * tests read real files. The old root returns afterwards, as later tests share it.
 */
#pragma once
#include "platform/resources/Resources.h"
#include "tests/platform/store/FileTest.h"

namespace vn::test {

// A small content folder of real files, set as the resources root for the test's duration.
class ContentTest : public FileTest {
  protected:
    void SetUp() override {
        previous_root_ = Resources::Root();
        Resources::SetRoot(Content());
        WriteFile(Content() / "text" / "opening.json", R"({"event": "オープニング"})");
        WriteFile(Content() / "hint" / "st01.txt", "\xEF\xBB\xBFヒント1");
        // The explicit length keeps the two zero bytes; a plain literal would end at the first.
        WriteFile(Content() / "art" / "item_key_01.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
        WriteFile(Content() / "bundles" / "myresources" / "SAVEDATA.csv", "stage,stageclear_flg\n1,0\n");
        WriteFile(Content() / "bundles" / "myresources" / "OBJECTDATA.csv", "鍵,St01_GetKey,,,,\n");
        WriteFile(Content() / "bundles" / "myresources" / "HINT.txt", "1,探してみよう\n");
        WriteFile(Content() / "bundles" / "myresources" / "notes.v2.md", "two dots");
        WriteFile(Content() / "bundles" / "myresources" / ".gitkeep", "");
        // Sits beside the root, a target for paths that climb out with `..`.
        WriteFile(scratch / "secret.txt", "outside the content folder");
    }
    void TearDown() override {
        // Restored before the base class tears down, so the root stops naming the scratch folder
        // first.
        Resources::SetRoot(previous_root_);
        FileTest::TearDown();
    }
    fs::path Content() const { return scratch / "content"; }

  private:
    fs::path previous_root_;
};

}  // namespace vn::test
