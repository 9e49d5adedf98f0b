// End-to-end check on a real X server: a database error dialog and a warning box are on screen.
// The test starts its own Xvfb, re-runs this binary as the program side on that display, finds
// the windows with xdotool and reads the screen with xwd.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/messages.h"
#include "common/messages_test_util.h"
#include "common/xvfb_test_util.h"
#include "main/dberror_dlg.h"

namespace {

const char kHelperEnv[] = "TK_SCREEN_TEST_HELPER";
const char kDirEnv[] = "TK_SCREEN_TEST_DIR";  // the test's folder; file "box" there asks for the box
const char kDialogTitle[] = "Database Error";

// Runs a program on X display `display` from "/" (the current folder may be one an earlier test
// removed); answers its standard output, and its exit status in *status.
std::string runOnDisplay(int display, const std::vector<std::string> &args, int *status = nullptr) {
  std::string out;
  int fds[2];
  if (pipe(fds) != 0) return out;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::string displayName = ":" + std::to_string(display);
    setenv("DISPLAY", displayName.c_str(), 1);
    if (chdir("/") != 0) _exit(127);
    std::vector<char *> argv;
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  char chunk[256];
  ssize_t got;
  while ((got = read(fds[0], chunk, sizeof chunk)) > 0) out.append(chunk, got);
  close(fds[0]);
  int result = -1;
  if (pid > 0) waitpid(pid, &result, 0);
  if (status) *status = result;
  return out;
}

// A child process that is killed and reaped when the owner goes out of scope.
struct Child {
  pid_t pid = -1;
  ~Child() {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
};

// A folder removed with everything in it when the owner goes out of scope. Declared before the
// children, so they are ended before it goes.
struct RemovedAtEnd {
  std::string path;
  ~RemovedAtEnd() { std::filesystem::remove_all(path); }
};

// Re-runs this test binary as the program side on the display.
void startHelper(Child *helper, int display, const std::string &dir) {
  helper->pid = fork();
  if (helper->pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);  // the test's own folder, whatever earlier tests did
    std::string displayName = ":" + std::to_string(display);
    setenv("DISPLAY", displayName.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv(kHelperEnv, "1", 1);
    setenv(kDirEnv, dir.c_str(), 1);
    for (const char *xdg : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
      setenv(xdg, dir.c_str(), 1);
    setenv("TOCKLEY_TONE_FILE", (dir + "/tones.wav").c_str(), 1);
    execl("/proc/self/exe", "main_test", "--gtest_filter=ScreenHelper.ShowsDialogAndMessageBox", (char *)nullptr);
    _exit(127);
  }
}

// The first visible window whose title is exactly title, or "" once about 30 s have passed.
std::string waitForWindow(int display, const std::string &title) {
  for (int attempt = 0; attempt < 300; attempt++) {
    std::string found = runOnDisplay(display, {"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"});
    if (!found.empty()) return found.substr(0, found.find('\n'));
    usleep(100 * 1000);
  }
  return "";
}

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};

Geometry windowGeometry(int display, const std::string &window) {
  Geometry g;
  std::string shell = runOnDisplay(display, {"xdotool", "getwindowgeometry", "--shell", window});
  sscanf(shell.c_str() + shell.find("X="), "X=%d\nY=%d\nWIDTH=%d\nHEIGHT=%d", &g.x, &g.y, &g.width, &g.height);
  return g;
}

// A screen dump in X window dump format: a header of big-endian 32-bit fields, the window name,
// the colour map (12 bytes an entry), then the pixels row by row.
struct ScreenDump {
  int width = 0, height = 0, bytesPerLine = 0, bitsPerPixel = 0;
  bool msbFirst = false;
  std::vector<unsigned char> pixels;

  uint32_t pixel(int x, int y) const {
    const unsigned char *p = pixels.data() + (size_t)y * bytesPerLine + (size_t)x * (bitsPerPixel / 8);
    uint32_t value = 0;
    for (int i = 0; i < bitsPerPixel / 8; i++)
      value = msbFirst ? (value << 8) | p[i] : value | (uint32_t)p[i] << (8 * i);
    return value;
  }
};

bool readScreenDump(const std::string &path, ScreenDump *dump) {
  FILE *f = fopen(path.c_str(), "rb");
  if (!f) return false;
  std::vector<unsigned char> data;
  unsigned char chunk[65536];
  size_t got;
  while ((got = fread(chunk, 1, sizeof chunk, f)) > 0) data.insert(data.end(), chunk, chunk + got);
  fclose(f);
  if (data.size() < 100) return false;
  auto field = [&](int index) {
    const unsigned char *p = data.data() + index * 4;
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
  };
  uint32_t headerSize = field(0), ncolors = field(19);
  dump->width = (int)field(4);
  dump->height = (int)field(5);
  dump->msbFirst = field(7) == 1;
  dump->bitsPerPixel = (int)field(11);
  dump->bytesPerLine = (int)field(12);
  size_t start = headerSize + (size_t)ncolors * 12;
  size_t size = (size_t)dump->bytesPerLine * dump->height;
  if (dump->bitsPerPixel < 24 || data.size() < start + size) return false;
  dump->pixels.assign(data.begin() + start, data.begin() + start + size);
  return true;
}

// How much of a window's area differs from the root window's background (the top left pixel).
struct ScreenArea {
  long drawn = 0, total = 0;
  size_t colours = 0;
  bool looksDrawn() const { return total > 0 && drawn > total / 2 && colours >= 3; }
};

ScreenArea measureArea(const ScreenDump &dump, const Geometry &g) {
  ScreenArea area;
  uint32_t background = dump.pixel(0, 0);
  std::set<uint32_t> colours;
  for (int y = std::max(g.y, 0); y < std::min(g.y + g.height, dump.height); y++)
    for (int x = std::max(g.x, 0); x < std::min(g.x + g.width, dump.width); x++) {
      uint32_t p = dump.pixel(x, y);
      colours.insert(p);
      area.drawn += p != background;
      area.total++;
    }
  area.colours = colours.size();
  return area;
}

}  // namespace

// The program side: shows a database error dialog on the display it was given, then, once the
// test asks for it, a warning box, and runs until the test ends it. It is a test only in the
// child that startHelper runs, so the suite itself never lists it.
class ProgramSide : public testing::Test {
  void TestBody() override {
    MessagesTestEnvironment program;
    ASSERT_TRUE(program.start()) << program.failure;
    program.client.showDialogs = true;
    program.client.openDbErrorDialog = ShowDbErrorDialog;
    ReportDbError(-126, "/home/user/tockley/EVENTS.EVD");
    std::string askFile = std::string(getenv(kDirEnv)) + "/box";
    ASSERT_TRUE(PmTestPumpUntil([&] { return access(askFile.c_str(), F_OK) == 0; }, 120000));
    PostWarningBox(5024);
    PmTestPumpUntil([] { return false; }, 120000);
  }
};

[[maybe_unused]] const bool kProgramSideRegistered =
    getenv(kHelperEnv) && testing::RegisterTest("ScreenHelper", "ShowsDialogAndMessageBox", nullptr, nullptr, __FILE__,
                                                __LINE__, []() -> testing::Test * { return new ProgramSide; });

TEST(ScreenTest, DatabaseErrorDialogAndWarningBoxAreOnScreen) {
  char dir[] = "/tmp/tk_screen_test_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  RemovedAtEnd folder{dir};
  std::string dumpPath = std::string(dir) + "/screen.xwd";

  Child server, helper;
  int display = StartXvfb(&server.pid);
  ASSERT_GE(display, 0) << "Xvfb did not start";
  startHelper(&helper, display, dir);

  std::string dialog = waitForWindow(display, kDialogTitle);
  ASSERT_FALSE(dialog.empty()) << "no window titled \"" << kDialogTitle << "\" appeared";

  Geometry g = windowGeometry(display, dialog);
  ASSERT_GT(g.width, 100);
  ASSERT_GT(g.height, 50);
  EXPECT_EQ(g.x, (1024 - g.width) / 2) << "the dialog is not centred across";
  // Centring halves from the bottom; X counts from the top, so an odd remainder moves it by one.
  EXPECT_NEAR(g.y, (768 - g.height) / 2, 1) << "the dialog is not centred up and down";
  // The dialog stands in the middle of the screen; the top left corner still shows the root.
  // A window is mapped before it is painted, so the screen is read again until it shows.
  ScreenArea area;
  for (int attempt = 0; attempt < 50 && !area.looksDrawn(); attempt++) {
    if (attempt) usleep(200 * 1000);
    int status;
    runOnDisplay(display, {"xwd", "-root", "-silent", "-out", dumpPath}, &status);
    ASSERT_EQ(status, 0) << "xwd failed";
    ScreenDump dump;
    ASSERT_TRUE(readScreenDump(dumpPath, &dump));
    ASSERT_EQ(dump.width, 1024);
    ASSERT_EQ(dump.height, 768);
    area = measureArea(dump, g);
  }
  ASSERT_GT(area.total, 0);
  EXPECT_GT(area.drawn, area.total / 2) << "the dialog's area mostly shows the bare root window";
  EXPECT_GE(area.colours, 3u) << "the dialog's area has no text or controls drawn";

  // Then a message box, titled with the program's caption, comes up over it.
  std::string askFile = std::string(dir) + "/box";
  FILE *ask = fopen(askFile.c_str(), "w");
  ASSERT_NE(ask, nullptr);
  fclose(ask);
  EXPECT_FALSE(waitForWindow(display, "Tockley").empty()) << "the warning box titled \"Tockley\" did not appear";
}
