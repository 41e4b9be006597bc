// The screenshot for sharing: written scaled in the data folder, and a failed write reported.
#include "game/social/ScreenShot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/render/ImageFile.h"
#include "platform/task/TaskOwner.h"
#include "tests/support/EngineFixture.h"

namespace vn {
namespace {

namespace fs = std::filesystem;

class ScreenShotTest : public test::EngineFixture {
  protected:
    std::optional<bool> Take() {
        std::optional<bool> written;
        TaskOwner owner;
        TaskHandle handle = owner.Start(ScreenShot::ITakeScreenShot([&](bool ok) { written = ok; }), "shot");
        for (int frame = 0; handle.IsRunning() && frame < 10; ++frame) engine().Frame();
        EXPECT_FALSE(handle.IsRunning());
        return written;
    }
    std::string SizeOf(const fs::path& path) {
        std::string error;
        const ImageFile image = LoadImageFile(path.string(), error);
        if (!image.pixels) return error;
        return std::to_string(int(image.size.x)) + "x" + std::to_string(int(image.size.y));
    }
};

TEST_F(ScreenShotTest, TheScreenIsWrittenFiveHundredPixelsHighInTheDataFolder) {
    EXPECT_EQ(ScreenShot::ShareWidth(1080, 1920), 281);
    Play("start Title\nwait 0.5");
    EXPECT_EQ(Take(), std::optional<bool>(true));
    const fs::path file = data_dir() / "Screenshot.png";
    EXPECT_EQ(ScreenShot::FilePath(), file.string());
    EXPECT_EQ(SizeOf(file), "281x500");
    for (const auto& entry : fs::directory_iterator(data_dir()))
        EXPECT_EQ(entry.path().filename().string().find("Screenshot.png."), std::string::npos)
            << "left behind: " << entry.path();
    const auto bytes = ScreenShot::ReadPngFile(file.string());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), fs::file_size(file));
}

TEST_F(ScreenShotTest, AFolderThatTakesNoWritesReportsFailureAndKeepsTheOldPicture) {
    ExpectErrors();  // the renderer's line about the file it could not write
    Play("start Title\nwait 0.5");
    ASSERT_EQ(Take(), std::optional<bool>(true));
    const fs::path file = data_dir() / "Screenshot.png";
    const auto before = ScreenShot::ReadPngFile(file.string());
    ::chmod(data_dir().c_str(), 0555);
    // Permissions do not hold the superuser back: the temporary names are taken as well, so the
    // write fails all the same.
    if (::geteuid() == 0) {
        fs::create_directory(file.string() + ".screen.png");
        fs::create_directory(file.string() + ".screen.png.part");
        fs::create_directory(file.string() + ".part");
    }
    EXPECT_EQ(Take(), std::optional<bool>(false));
    ::chmod(data_dir().c_str(), 0755);
    EXPECT_EQ(ScreenShot::ReadPngFile(file.string()), before);
}

}  // namespace
}  // namespace vn
