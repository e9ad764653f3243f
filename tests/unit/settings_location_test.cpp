// Where the settings file is looked for when no --settings option names one.

#include "core/settings/settings_location.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace orteva {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied at once, because the pointer from getenv may be invalidated by
        // the next setenv.
        if (const char* old = std::getenv(name)) old_ = old;
        // A nullopt value unsets the variable for the length of the scope.
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive this object. The tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// The executable path is only a string: bin.d holds no program file. Tests create the files they
// need beside it.
class SettingsLocation : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "orteva-location-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::create_directory(dir_ / "bin.d");
        executable_ = (dir_ / "bin.d" / "orteva").string();
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    fs::path dir_;
    std::string executable_;
};

TEST_F(SettingsLocation, FileBesideTheExecutableWinsWhenItExists) {
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", (dir_ / "xdg").string());
    const std::string beside = (dir_ / "bin.d" / "orteva.INI").string();
    std::ofstream(beside) << "[setting]\r\n";
    // When a regular file orteva.INI sits beside the executable, it is chosen even though
    // XDG_CONFIG_HOME is set.
    EXPECT_EQ(DefaultSettingsPath(executable_), beside);
    // The extension of the executable's name is replaced, so orteva.bin leads to the same file.
    EXPECT_EQ(DefaultSettingsPath(executable_ + ".bin"), beside);
}

TEST_F(SettingsLocation, OtherwiseTheUsersConfigFolder) {
    // HOME is set to a folder that does not exist. The expected paths show it is used only as
    // text.
    const ScopedEnvironment home("HOME", (dir_ / "home").string());
    {
        const ScopedEnvironment xdg("XDG_CONFIG_HOME", (dir_ / "xdg").string());
        // An absolute XDG_CONFIG_HOME gives <xdg>/orteva/orteva.INI. Each inner block restores the
        // variable when it ends.
        EXPECT_EQ(DefaultSettingsPath(executable_), (dir_ / "xdg/orteva/orteva.INI").string());
    }
    {
        const ScopedEnvironment relativeXdg("XDG_CONFIG_HOME", std::string("relative/xdg"));
        // A relative XDG_CONFIG_HOME is ignored, and the path falls back to HOME/.config, the same
        // as when the variable is unset below.
        EXPECT_EQ(DefaultSettingsPath(executable_),
                  (dir_ / "home/.config/orteva/orteva.INI").string());
    }
    {
        const ScopedEnvironment noXdg("XDG_CONFIG_HOME", std::nullopt);
        EXPECT_EQ(DefaultSettingsPath(executable_),
                  (dir_ / "home/.config/orteva/orteva.INI").string());
    }
}

TEST_F(SettingsLocation, AFolderNamedLikeTheFileIsNotAPortableInstall) {
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", (dir_ / "xdg").string());
    fs::create_directory(dir_ / "bin.d" / "orteva.INI");
    // A folder with the file's name beside the executable does not count, so the config folder is
    // used.
    EXPECT_EQ(DefaultSettingsPath(executable_), (dir_ / "xdg/orteva/orteva.INI").string());
}

TEST(SettingsPathBesideExecutable, ReplacesOnlyTheFileNamesExtension) {
    EXPECT_EQ(SettingsPathBesideExecutable("/opt/orteva/orteva"), "/opt/orteva/orteva.INI");
    EXPECT_EQ(SettingsPathBesideExecutable("/opt/orteva/orteva.exe"), "/opt/orteva/orteva.INI");
    EXPECT_EQ(SettingsPathBesideExecutable("/opt/orteva-1.03/orteva"),
              "/opt/orteva-1.03/orteva.INI");
    // Only the last extension is replaced, and dots in folder names are left alone. A name with no
    // extension gets .INI added.
    EXPECT_EQ(SettingsPathBesideExecutable("/opt/orteva/orteva.tar.gz"),
              "/opt/orteva/orteva.tar.INI");
    EXPECT_EQ(SettingsPathBesideExecutable("orteva"), "orteva.INI");
}

TEST(SettingsLocationOfProgram, RunningExecutableIsThisTestProgram) {
    const std::string path = RunningExecutablePath();
    ASSERT_FALSE(path.empty());
    // The path must be absolute and point to an executable regular file.
    EXPECT_EQ(path[0], '/');
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(access(path.c_str(), X_OK), 0);
}

}  // namespace
}  // namespace orteva
