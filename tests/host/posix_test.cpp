/*
 * Runs the POSIX system layer against the real kernel: files, folders, permissions and child
 * processes. The fixture gives each test a fresh scratch folder and a fresh system, and takes its
 * file interface from that system. Two of the tests change environment variables, which belong to
 * the whole process. The table at the end starts nothing and only compares the command chosen for
 * a program and its argument.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <thread>

#include "host/posix/posix_system.h"
#include "host/posix/programs.h"
#include "support/scratch_folder.h"

namespace velorin::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

class Posix : public ::testing::Test {
 protected:
  ScratchFolder folder;
  host::PosixSystem system{"test"};
  FileSystem& files = system.Files();
};

TEST_F(Posix, OnlyASuccessfulCloseConfirmsAWrite) {
  EXPECT_THROW(files.CreateFile(folder / "missing/a.xml"), std::system_error);
  // On Linux this device accepts an open and answers each write with "no space left", so buffered
  // text raises no error until Close.
  const auto on_full_disk = files.CreateFile("/dev/full");
  on_full_disk->Write("buffered");
  EXPECT_THROW(on_full_disk->Close(), std::system_error);
  // A megabyte is expected to outgrow the buffer, so that Write itself meets the full device.
  EXPECT_THROW(files.CreateFile("/dev/full")->Write(std::string(1 << 20, 'x')), std::system_error);

  // The writer is destroyed without a Close, yet its text arrives, and nothing of the longer old
  // content may remain behind it.
  files.CreateFile(folder.Write("a.xml", "an earlier, longer file"))->Write("dropped");
  EXPECT_EQ(folder.Read("a.xml"), "dropped");
}

TEST_F(Posix, ListsFolders) {
  for (const char* name : {"b", "C", "a", ".hidden"}) fs::create_directory(folder / name);
  folder.Write("file", "");
  // The hidden folder and the plain file are left out. Case is ignored in the order: by byte value
  // "C" would come before "a".
  EXPECT_THAT(files.Subfolders(folder.Path()), ElementsAre("a", "b", "C"));
  EXPECT_EQ(files.FullPath(folder / "a/../b//"), folder / "b");
  EXPECT_EQ(files.FullPath("/"), files.DriveRoot("c:"));
  EXPECT_EQ(files.Drives().front(), "/");
  EXPECT_FALSE(files.FolderExists(""));
}

TEST_F(Posix, TheTemporaryFolderIsPrivateOrRefused) {
  setenv("TMPDIR", folder.Path().c_str(), 1);
  const std::string path = files.TemporaryFolder();
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
  EXPECT_EQ(files.TemporaryFolder(), path);

  // The path accepted a moment ago is refused once others can enter it. It is then removed so that
  // a link can take its name.
  fs::permissions(path, fs::perms::all);
  EXPECT_THROW(files.TemporaryFolder(), std::runtime_error);
  fs::remove(path);
  fs::create_directory_symlink(folder.Path(), path);
  EXPECT_THROW(files.TemporaryFolder(), std::runtime_error);
  unsetenv("TMPDIR");
}

TEST_F(Posix, StartsAProgramWithOneArgumentAndLeavesNoZombie) {
  // The script writes a draft and renames it, so the loop below can't find a half-written file. It
  // ends each argument with a bar, which shows that the text arrived as one argument, with no
  // shell expanding it.
  const std::string program = folder.Write(
      "my browser", "#!/bin/sh\ncd \"${0%/*}\"; printf '%s|' \"$@\" >draft; mv draft arguments\n");
  EXPECT_THROW(system.StartProgram(program, "x"), std::system_error);
  fs::permissions(program, fs::perms::owner_all);
  system.StartProgram(program, "a \"b\"; $(c)");
  // Waits up to 2000 times 10 ms, about 20 seconds, since the program runs on its own.
  for (int i = 0; i < 2000 && !fs::exists(folder / "arguments"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds{10});
  }
  EXPECT_EQ(folder.Read("arguments"), "a \"b\"; $(c)|");
  // The result is -1 only when no child is left; 0 would mean one still running, and a positive
  // number one that nobody had reaped.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST_F(Posix, NoticesAnOpenerThatFindsNoBrowser) {
  fs::permissions(folder.Write("xdg-open", "#!/bin/sh\nexit 3\n"), fs::perms::owner_all);
  // Copied, because the pointer from getenv may not survive the setenv that follows.
  const std::string path = std::getenv("PATH");
  setenv("PATH", folder.Path().c_str(), 1);
  EXPECT_THROW(system.StartProgram(kDefaultBrowser, "example.org"), std::runtime_error);
  setenv("PATH", path.c_str(), 1);
}

TEST(DesktopPrograms, TheOpenerStandsInForExplorerAndDefaultBrowser) {
  const struct {
    std::string_view program;
    const char* argument;
    host::Invocation expected;
  } cases[] = {
      {kFileExplorer, "/help/a b.htm", {"xdg-open", "/help/a b.htm"}},
      {kDefaultBrowser, "/tmp/page.htm", {"xdg-open", "/tmp/page.htm"}},
      {kDefaultBrowser, "https://example.org", {"xdg-open", "https://example.org"}},
      {kDefaultBrowser,
       "example.org:80/?u=http://x",
       {"xdg-open", "http://example.org:80/?u=http://x"}},
      {"browser", "example.org", {"browser", "example.org"}},
  };
  for (const auto& [program, argument, expected] : cases) {
    EXPECT_EQ(host::ForThisDesktop(program, argument), expected) << argument;
  }
}

}  // namespace
}  // namespace velorin::test
