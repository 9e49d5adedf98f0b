// End-to-end tests of the real program under a private Xvfb display, driven with xdotool.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "common/current_files.h"
#include "common/preferences.h"
#include "common/xvfb_test_util.h"
#include "events/event_files_fixture.h"
#include "events/event_store.h"
#include "lock/lock_password.h"
#include "pm_prf.h"
#include "test_temp_dir.h"
#include "tkstore.h"

namespace {

// Runs a shell command line and answers its standard output.
std::string run(const std::string &command) {
  std::string out;
  FILE *pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

bool waitFor(const std::function<bool()> &done, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds((long)(seconds * 1000));
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return done();
}

pid_t spawn(const std::vector<std::string> &args) {
  pid_t pid = fork();
  if (pid == 0) {
    std::vector<char *> argv;
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// Waits up to `seconds` for the child to end; answers its exit status, or -1 if it still runs.
int waitExit(pid_t pid, double seconds) {
  int status = -1;
  bool ended = waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, seconds);
  if (!ended) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// An image grabbed with xwd: 32-bit pixels, read back as RGB.
struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB
  // The most frequent colours, for failure messages.
  std::string commonest() const {
    std::map<uint32_t, int> counts;
    for (uint32_t p : pixels) counts[p]++;
    std::vector<std::pair<int, uint32_t>> byCount;
    for (auto [rgb, n] : counts) byCount.push_back({n, rgb});
    std::sort(byCount.rbegin(), byCount.rend());
    std::string text;
    char item[32];
    for (size_t i = 0; i < byCount.size() && i < 5; i++) {
      snprintf(item, sizeof item, " %06X x%d", byCount[i].second, byCount[i].first);
      text += item;
    }
    return text;
  }
  int count(uint32_t rgb) const {
    int n = 0;
    for (uint32_t p : pixels) n += (p == rgb);
    return n;
  }
};

uint32_t be32(const unsigned char *p) { return (uint32_t)p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

// Grabs window `id` in the XWD format (a 100-byte big-endian header, the window name, the colour
// table, then the rows) and decodes its pixels.
Image grab(const std::string &id) {
  Image image;
  std::string data = run("xwd -silent -id " + id);
  const unsigned char *p = (const unsigned char *)data.data();
  if (data.size() < 100) return image;
  uint32_t headerSize = be32(p), width = be32(p + 16), height = be32(p + 20), byteOrder = be32(p + 28);
  uint32_t bitsPerPixel = be32(p + 44), bytesPerLine = be32(p + 48), colours = be32(p + 76);
  uint32_t redMask = be32(p + 56), greenMask = be32(p + 60), blueMask = be32(p + 64);
  size_t start = headerSize + 12 * (size_t)colours;
  // 24-bit pixels are stored in 3 or 4 bytes; the line length tells which.
  uint32_t step = width ? bytesPerLine / width : 0;
  if (bitsPerPixel < 24 || (step != 3 && step != 4) || data.size() < start + (size_t)bytesPerLine * height)
    return image;
  image.width = (int)width;
  image.height = (int)height;
  auto channel = [](uint32_t v, uint32_t mask) {
    int shift = __builtin_ctz(mask);
    return ((v & mask) >> shift) & 0xFF;
  };
  for (uint32_t y = 0; y < height; y++)
    for (uint32_t x = 0; x < width; x++) {
      const unsigned char *q = p + start + (size_t)y * bytesPerLine + step * x;
      uint32_t v = 0;
      for (uint32_t i = 0; i < step; i++) v |= (uint32_t)q[byteOrder ? step - 1 - i : i] << (8 * i);
      image.pixels.push_back(channel(v, redMask) << 16 | channel(v, greenMask) << 8 | channel(v, blueMask));
    }
  return image;
}

// Milliseconds of sound in a WAV file (its data chunk over its byte rate); 0 when there is none.
long wavMilliseconds(const std::string &file) {
  std::ifstream in(file, std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t fmt = data.find("fmt "), chunk = data.find("data");
  if (fmt == std::string::npos || chunk == std::string::npos || data.size() < chunk + 8) return 0;
  auto le32 = [&](size_t at) {
    const unsigned char *p = (const unsigned char *)data.data() + at;
    return (uint32_t)p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24;
  };
  uint32_t byteRate = le32(fmt + 16);
  uint32_t bytes = (uint32_t)(data.size() - chunk - 8);
  return byteRate ? (long)((uint64_t)bytes * 1000 / byteRate) : 0;
}

// A private X display, data and configuration directories, and the program's path.
class TockleyE2eTest : public testing::Test {
 protected:
  void SetUp() override {
    // The program is built beside the test binary.
    char self[4096] = {0};
    if (readlink("/proc/self/exe", self, sizeof self - 1) > 0) *strrchr(self, '/') = '\0';
    program = std::string(self) + "/tockley";
    if (access(program.c_str(), X_OK) != 0) GTEST_SKIP() << "no program at " << program;
    if (run("command -v Xvfb").empty() || run("command -v xdotool").empty()) GTEST_SKIP() << "needs Xvfb and xdotool";
    int number = StartXvfb(&xvfb, dir.path() + "/xvfb.log");
    if (number >= 0) {
      display = ":" + std::to_string(number);
      setenv("DISPLAY", display.c_str(), 1);
    }
    ASSERT_GE(number, 0) << "no X display could be started: " << dir.read("xvfb.log");
    setenv("HOME", dir.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
    setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    setenv("TOCKLEY_TONE_FILE", dir.file("tones.wav").c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    printf("display %s, files in %s\n", display.c_str(), dir.path().c_str());
  }

  void TearDown() override {
    for (pid_t pid : programs) {
      if (waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
    if (xvfb > 0) {
      kill(xvfb, SIGTERM);
      waitpid(xvfb, nullptr, 0);
    }
  }

  pid_t start(const std::vector<std::string> &args = {}) {
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    pid_t pid = spawn(all);
    programs.push_back(pid);
    return pid;
  }

  // The id of the visible top-level window of class tockley whose name matches, or "".
  std::string window(const std::string &name, bool onlyVisible = true) {
    std::string ids = run("xdotool search " + std::string(onlyVisible ? "--onlyvisible " : "") + "--name '" + name + "' 2>/dev/null");
    return ids.substr(0, ids.find('\n'));
  }

  // Visible windows of the program, top-level ones (not owned by another) or owned ones.
  std::vector<std::string> windows(bool owned) {
    std::vector<std::string> found;
    std::string ids = run("xdotool search --onlyvisible --class tockley 2>/dev/null");
    for (size_t at = 0; at < ids.size();) {
      size_t end = ids.find('\n', at);
      std::string id = ids.substr(at, end == std::string::npos ? std::string::npos : end - at);
      bool transient = run("xprop -id " + id + " WM_TRANSIENT_FOR").find("window id") != std::string::npos;
      if (!id.empty() && transient == owned) found.push_back(id);
      if (end == std::string::npos) break;
      at = end + 1;
    }
    return found;
  }

  std::string mainWindow() {
    std::vector<std::string> found = windows(false);
    return found.empty() ? "" : found[0];
  }

  // Answers the message boxes start-up may show (a missing print module is reported) with Enter.
  void dismissMessageBoxes() {
    for (const std::string &id : windows(true))
      if (run("xdotool getwindowname " + id) == "Tockley") run("xdotool windowfocus --sync " + id + " key Return");
  }

  // Clicks at a fraction of a window's width and height (from its top left).
  void clickAt(const std::string &id, double fx, double fy) {
    std::string geometry = run("xdotool getwindowgeometry --shell " + id);
    int x = 0, y = 0, w = 0, h = 0;
    for (const char *line = geometry.c_str(); line && *line; line = strchr(line, '\n') ? strchr(line, '\n') + 1 : nullptr) {
      sscanf(line, "X=%d", &x);
      sscanf(line, "Y=%d", &y);
      sscanf(line, "WIDTH=%d", &w);
      sscanf(line, "HEIGHT=%d", &h);
    }
    run("xdotool mousemove " + std::to_string(x + (int)(w * fx)) + " " + std::to_string(y + (int)(h * fy)) +
        " click 1");
  }

  std::string program, display;
  TempDir dir;
  pid_t xvfb = -1;
  std::vector<pid_t> programs;
};

TEST_F(TockleyE2eTest, StartsShowsAClockRefusesASecondCopyAndExitsCleanly) {
  pid_t first = start();
  std::string id;
  ASSERT_TRUE(waitFor([&] { return !(id = mainWindow()).empty(); }, 20)) << "no main window";
  // The default analog face: a dark cyan disc with the blue hour hand and the red minute hand.
  Image image;
  EXPECT_TRUE(waitFor([&] { image = grab(id); return image.count(0x0000FF) > 20 && image.count(0xFF0000) > 20; }, 10))
      << "no clock drawn in a " << image.width << "x" << image.height << " grab:" << image.commonest();
  EXPECT_GT(image.count(0x008080), image.width * image.height / 10);
  EXPECT_EQ(access(dir.file("data/tockley").c_str(), F_OK), 0) << "data directory not made";
  for (const std::string &owned : windows(true))  // the logo may be up; a message box is titled Tockley
    EXPECT_NE(run("xdotool getwindowname " + owned), "Tockley") << "a message box at start (5631: no print module)";

  pid_t second = start();
  EXPECT_EQ(waitExit(second, 20), 0) << "a second copy keeps running";
  EXPECT_EQ(waitpid(first, nullptr, WNOHANG), 0) << "the first copy ended";

  dismissMessageBoxes();
  run("xdotool windowfocus --sync " + id + " key F3");
  auto before = std::chrono::steady_clock::now();
  int status = waitExit(first, 15);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
  printf("exit took %.2f s\n", seconds);
  EXPECT_EQ(status, 0);
}

TEST_F(TockleyE2eTest, WithoutItsResourceModuleOnlyTheLoadErrorIsShown) {
  // A copy of the program beside its libraries but without the resource module.
  std::string bin = program.substr(0, program.rfind('/'));
  std::string lonely = dir.file("lonely");
  run("mkdir -p " + lonely + " && cp " + program + " " + lonely + "/ && for f in " + bin +
      "/libtk*.so; do ln -s $f " + lonely + "/; done");
  setenv("LD_LIBRARY_PATH", lonely.c_str(), 1);
  program = lonely + "/tockley";
  pid_t pid = start();
  std::string box;
  ASSERT_TRUE(waitFor([&] { return !(box = window("^Tockley$")).empty(); }, 20)) << "no message box";
  EXPECT_EQ(run("xdotool search --onlyvisible --class tockley | wc -l"), "1") << "more than the message box";
  run("xdotool windowfocus --sync " + box + " key Return");
  EXPECT_EQ(waitExit(pid, 15), 0);
}

// A file where the data folder should be: the program runs, but makes no file in the directory
// it was started from, and leaves the file alone.
TEST_F(TockleyE2eTest, WithAFileForItsDataFolderItMakesNothingWhereItWasStarted) {
  run("mkdir -p " + dir.file("data") + " " + dir.file("start"));
  dir.write("data/tockley", "notes\n");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir.file("start").c_str()), 0);
  start();
  ASSERT_EQ(chdir(cwd), 0);
  std::string id;
  ASSERT_TRUE(waitFor([&] { return !(id = mainWindow()).empty(); }, 20)) << "no main window";
  std::this_thread::sleep_for(std::chrono::seconds(3));  // the day's alarm queue is built by now
  EXPECT_EQ(run("ls -A " + dir.file("start")), "");
  EXPECT_EQ(dir.read("data/tockley"), "notes\n");
}

TEST_F(TockleyE2eTest, IconicStartsMinimized) {
  start({"ICONIC"});
  std::string id;
  ASSERT_TRUE(waitFor([&] { return !(id = run("xdotool search --class tockley 2>/dev/null | head -1")).empty() &&
                                   run("xprop -id " + id + " WM_HINTS _NET_WM_STATE").find("Iconic") != std::string::npos; },
                      20))
      << run("xprop -id " + id);
  EXPECT_NE(run("xprop -id " + id + " _NET_WM_STATE").find("HIDDEN"), std::string::npos);
}

TEST_F(TockleyE2eTest, AReminderFiresBeepsSnoozesAndItsOneTimeEventIsDeleted) {
  // Snooze for one minute, so the reminder comes back within the test.
  const std::string data = dir.file("data/tockley");
  run("mkdir -p " + data);
  PREFERENCES prefs;
  const LONG colours[5] = {0x008080, 0x008080, 0x0000FF, 0xFF0000, 0xCCCCCC};
  DefaultPreferences(&prefs, colours, data.c_str());
  prefs.position = {0, 300, 300, 300, 100, 0, 0, 0, 0};
  prefs.snoozeMinutes = 1;
  BYTE record[PREFERENCES_SIZE];
  EncodePreferences(&prefs, record);
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, PROFILE_APP, "Preferences", record, sizeof record));

  // A one-time reminder at the next minute that leaves the program time to start.
  time_t now = time(nullptr);
  struct tm local;
  localtime_r(&now, &local);
  if (local.tm_sec > 40) {
    std::this_thread::sleep_for(std::chrono::seconds(61 - local.tm_sec));
    now = time(nullptr);
  }
  time_t due = now + 60;
  localtime_r(&due, &local);
  snprintf(EventFile, sizeof EventFile, "%s/EVENT.EVD", data.c_str());
  snprintf(EventIndex, sizeof EventIndex, "%s/EVENT.EVT", data.c_str());
  ASSERT_EQ(CreateEventFiles(EventFile, EventIndex), 0);
  LONG date = 0;
  LONG recnum = AddEvent(MakeEvent(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                   0, 0, 0, "Water the plants"),
                         &date);
  ASSERT_GE(recnum, 0);

  start();
  std::string reminder;
  ASSERT_TRUE(waitFor([&] { return !(reminder = window("Tockley Reminder")).empty(); }, 100)) << "no reminder";
  Image image = grab(reminder);
  EXPECT_GT(image.count(0x000000), 20) << "the reminder shows no text";
  long firstTones = 0;
  EXPECT_TRUE(waitFor([&] { return (firstTones = wavMilliseconds(dir.file("tones.wav"))) >= 380; }, 10))
      << firstTones << " ms of tones";
  auto deleted = [&] {
    SHORT db = DBOPEN(EventFile, 0);
    SHORT live = db < 0 ? db : CHECKREC(db, recnum);
    if (db >= 0) DBCLOSE(db);
    return live == 0;
  };
  EXPECT_TRUE(waitFor(deleted, 10)) << "the one-time event is still in the file";

  clickAt(reminder, 120.0 / 240, 1 - 15.0 / 100);  // the Snooze button
  ASSERT_TRUE(waitFor([&] { return window("Tockley Reminder").empty(); }, 10)) << "snooze did not close it";
  ASSERT_TRUE(waitFor([&] { return !(reminder = window("Tockley Reminder")).empty(); }, 100)) << "snooze never came back";
  EXPECT_TRUE(waitFor([&] { return wavMilliseconds(dir.file("tones.wav")) >= 2 * firstTones - 20; }, 10));
  clickAt(reminder, 40.0 / 240, 1 - 15.0 / 100);  // Close
  EXPECT_TRUE(waitFor([&] { return window("Tockley Reminder").empty(); }, 10));
}

// Another client's keyboard grab on the root window: "1" (AlreadyGrabbed) while the lock holds it.
std::string foreignKeyboardGrab() {
  return run("python3 -c \"import ctypes as c; x = c.CDLL('libX11.so.6'); x.XOpenDisplay.restype = c.c_void_p; "
             "d = c.c_void_p(x.XOpenDisplay(None)); x.XDefaultRootWindow.restype = c.c_ulong; "
             "print(x.XGrabKeyboard(d, c.c_ulong(x.XDefaultRootWindow(d)), 1, 1, 1, 0))\"");
}

TEST_F(TockleyE2eTest, HotKeyLocksHoldsTheKeyboardAndOnlyThePasswordUnlocks) {
  LOCKSETTINGS lock;
  DefaultLockSettings(&lock);
  lock.enabled = 1;
  lock.idleMinutes = 30;
  lock.passwordRequired = 1;
  lock.hotKey = 'k';
  ASSERT_TRUE(SetLockPassword(&lock, "pw1"));
  ASSERT_TRUE(SaveLockPassword());
  BYTE record[LOCK_SETTINGS_SIZE];
  EncodeLockSettings(&lock, record);
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, PROFILE_APP, "LOCK", record, LOCK_SETTINGS_SIZE));

  start();
  ASSERT_TRUE(waitFor([&] { return !mainWindow().empty(); }, 20)) << "no main window";
  dismissMessageBoxes();
  EXPECT_EQ(foreignKeyboardGrab(), "0") << "the keyboard is grabbed before any lock";
  run("xdotool key ctrl+alt+k");
  std::string curtain;
  ASSERT_TRUE(waitFor([&] { return !(curtain = window("Hide")).empty(); }, 2)) << "the hot key did not lock";
  EXPECT_TRUE(waitFor([&] { return foreignKeyboardGrab() == "1"; }, 5)) << "another client could grab the keyboard";
  Image image = grab(curtain);
  EXPECT_EQ(image.count(0x000000), image.width * image.height) << image.commonest();

  long tones = 0;
  ASSERT_TRUE(waitFor([&] { return (tones = wavMilliseconds(dir.file("tones.wav"))) > 0; }, 5)) << "no note at lock";
  run("xdotool type --delay 20 pw2");
  run("xdotool key Return");
  ASSERT_TRUE(waitFor([&] { return wavMilliseconds(dir.file("tones.wav")) > tones; }, 5)) << "no error tone";
  EXPECT_FALSE(window("Hide").empty()) << "a wrong password unlocked";
  run("xdotool click 1");  // buttons do nothing while a password is required
  run("xdotool type --delay 20 pw1");  // holds the lock until Enter, wrong or right
  EXPECT_FALSE(window("Hide").empty()) << "a button or typing unlocked without Enter";
  run("xdotool key Return");
  EXPECT_TRUE(waitFor([&] { return window("Hide").empty(); }, 10)) << "the right password did not unlock";
  EXPECT_TRUE(waitFor([&] { return foreignKeyboardGrab() == "0"; }, 5)) << "the keyboard stayed grabbed";
}

}  // namespace
