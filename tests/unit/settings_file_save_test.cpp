// The settings file on disk: loading, and saving so that a failure never costs the old file.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/settings/ini_file.h"

namespace orteva {
namespace {

namespace fs = std::filesystem;

// Each test gets its own new folder under the system temp directory, and TearDown deletes it, so
// no test sees another's files.
class IniFileOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "orteva-ini-XXXXXX").string();
        // mkdtemp rewrites the trailing XXXXXX of the buffer in place, so pattern must be a
        // mutable string. A failed ASSERT here stops the test before dir_ is used.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // Owner rights are added back first because ReadOnlyFolderOrFileFailsAndKeepsTheOldFile
        // leaves dir_ at 0555, and remove_all cannot delete entries inside it otherwise. The
        // error_code overloads keep a cleanup failure from throwing out of TearDown.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir_, ignored);
    }

    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    static void WriteBytes(const std::string& path, const std::string& bytes) {
        // The temporary stream is flushed and closed at the end of this statement. Binary mode
        // writes the CRLF bytes exactly as given.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string BytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // Only the direct entries of the folder are listed. Tests compare the set to a single name to
    // show that a save left no temporary or stray file beside the target.
    std::set<std::string> Listing(const fs::path& folder) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    // The result serializes as "[setting]\r\nadres=" plus the address plus "\r\n", as the expected
    // texts below show.
    static IniFile WithAddress(const std::string& address) {
        IniFile ini;
        ini.WriteString("setting", "adres", address);
        return ini;
    }

    fs::path dir_;
};

// The file as it was before a save. Failure tests compare the file against it to show that nothing
// was written to it.
const std::string OldFile = "[setting]\r\nadres=5\r\n";

TEST_F(IniFileOnDisk, CyrillicTextRoundTripsThroughWindows1251Bytes) {
    const std::string path = PathOf("orteva.INI");
    IniFile ini;
    ini.WriteString("setting_modem", "phone_number", "Иванов");
    ASSERT_TRUE(ini.Save(path));
    // Six letters become six single bytes on disk, and the section and key lines end in CRLF.
    EXPECT_EQ(BytesOf(path), "[setting_modem]\r\nphone_number=\xC8\xE2\xE0\xED\xEE\xE2\r\n");

    IniFile loaded;
    ASSERT_TRUE(loaded.Load(path));
    // The lookup uses a different letter case than the one written, so this also checks that names
    // match in any case.
    EXPECT_EQ(loaded.ReadString("SETTING_MODEM", "Phone_Number", ""), "Иванов");
}

TEST_F(IniFileOnDisk, MissingFileLoadsEmpty) {
    IniFile ini;
    // The parsed content makes the test show that a failed Load clears what the object held,
    // rather than keeping it.
    ini.Parse(OldFile);
    EXPECT_FALSE(ini.Load(PathOf("absent.INI")));
    EXPECT_EQ(ini.Serialize(), "");
    EXPECT_EQ(ini.ReadString("setting", "adres", "0"), "0");
}

// Opening a FIFO for reading blocks until a writer appears, so Load must return false without
// waiting for one. A folder path must also fail.
TEST_F(IniFileOnDisk, FolderOrFifoIsNotLoadedAndDoesNotHang) {
    const std::string fifo = PathOf("fifo.INI");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    IniFile ini;
    EXPECT_FALSE(ini.Load(fifo));
    EXPECT_FALSE(ini.Load(dir_.string()));
}

TEST_F(IniFileOnDisk, SaveCreatesMissingFolders) {
    const std::string path = PathOf("config/orteva/orteva.INI");
    // Neither config nor config/orteva exists beforehand, so Save has to create both levels.
    ASSERT_TRUE(WithAddress("17").Save(path));
    EXPECT_EQ(BytesOf(path), "[setting]\r\nadres=17\r\n");
}

TEST_F(IniFileOnDisk, SaveReplacesTheFileKeepingItsPermissionsAndNoTemporaryFile) {
    const std::string path = PathOf("orteva.INI");
    WriteBytes(path, OldFile);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WithAddress("17").Save(path));
    EXPECT_EQ(BytesOf(path), "[setting]\r\nadres=17\r\n");
    // A single entry shows that any temporary file used for the write was renamed over the target
    // or removed.
    EXPECT_EQ(Listing(dir_), std::set<std::string>{"orteva.INI"});
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // Masking with 07777 drops the file-type bits and keeps the permission, setuid, setgid and
    // sticky bits. The mode set by chmod must survive the replacement.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(IniFileOnDisk, SaveThroughASymbolicLinkReplacesItsTarget) {
    const std::string target = PathOf("real.INI");
    const std::string link = PathOf("orteva.INI");
    WriteBytes(target, OldFile);
    fs::create_symlink(target, link);
    ASSERT_TRUE(WithAddress("17").Save(link));
    // The link must still be a link afterwards, with the new text in its target. Replacing the
    // link with a regular file would fail this test.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(BytesOf(target), "[setting]\r\nadres=17\r\n");
}

TEST_F(IniFileOnDisk, PathThatIsAFolderFailsAndLeavesNothingBehind) {
    const fs::path folder = dir_ / "orteva.INI";
    fs::create_directory(folder);
    WriteBytes((folder / "inside").string(), "kept");
    EXPECT_FALSE(WithAddress("17").Save(folder.string()));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(BytesOf((folder / "inside").string()), "kept");
    // Save must not delete or rename the folder, and must leave no partial file beside it.
    EXPECT_EQ(Listing(dir_), std::set<std::string>{"orteva.INI"});
}

TEST_F(IniFileOnDisk, FolderThatIsAFileFails) {
    WriteBytes(PathOf("plain"), "not a folder");
    // A parent component of the path is a regular file, so the folders cannot be created. The file
    // itself must not be changed.
    EXPECT_FALSE(WithAddress("17").Save(PathOf("plain/orteva.INI")));
    EXPECT_EQ(BytesOf(PathOf("plain")), "not a folder");
}

// A write that fails half way (here the file size limit stands in for a full disk) must not
// touch the old file. Run in a child so that the limit does not reach the rest of the tests.
TEST_F(IniFileOnDisk, WriteFailingHalfWayKeepsTheOldFile) {
    const std::string path = PathOf("orteva.INI");
    WriteBytes(path, OldFile);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ignoring SIGXFSZ makes a write past the size limit fail with an error instead of killing
        // the child, so Save sees the failure and returns.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64, 64};
        // Soft and hard limits are both 64 bytes. The 1000-character value makes the new text far
        // longer than that, so the write stops part way.
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = WithAddress(std::string(1000, '7')).Save(path);
        // The exit code is inverted: 0 means Save reported failure. _exit ends the child without
        // running the rest of the test program or flushing buffers copied from the parent.
        _exit(saved ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // If the child was killed by a signal, for example SIGXFSZ, it did not exit normally, and the
    // status code below would mean nothing.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "Save reported success";
    EXPECT_EQ(BytesOf(path), OldFile);
    EXPECT_EQ(Listing(dir_), std::set<std::string>{"orteva.INI"});
}

TEST_F(IniFileOnDisk, ReadOnlyFolderOrFileFailsAndKeepsTheOldFile) {
    // Root ignores permission bits, so neither half of the test could produce a failure.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    const std::string path = PathOf("orteva.INI");
    WriteBytes(path, OldFile);
    // Only the file is read-only here; the folder is still writable. The test requires Save to
    // fail in this case.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    EXPECT_FALSE(WithAddress("17").Save(path));
    EXPECT_EQ(BytesOf(path), OldFile);

    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    // Now the file is writable but the folder is not, so no new entry can be created beside it.
    // TearDown restores owner rights before it deletes the folder.
    ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
    EXPECT_FALSE(WithAddress("17").Save(path));
    EXPECT_EQ(BytesOf(path), OldFile);
}

}  // namespace
}  // namespace orteva
