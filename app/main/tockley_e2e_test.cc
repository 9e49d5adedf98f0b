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
#include "main/e2e_test_util.h"
#include "main/session_bus_test_util.h"
#include "phone/phone_store.h"
#include "pm_prf.h"
#include "test_temp_dir.h"
#include "timedated_test_util.h"
#include "tkstore.h"
#include "todo/todo_files.h"
#include "todo/todo_store.h"

namespace {

// A private X display, bare or managed by openbox (the parameter), data and configuration
// directories, and the program's path.
class TockleyE2eTest : public testing::TestWithParam<bool> {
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
    if (managed()) {
      if (run("command -v openbox").empty()) GTEST_SKIP() << "needs openbox";
      ASSERT_TRUE(StartOpenbox(&windowManager, display, dir.path() + "/openbox.log")) << dir.read("openbox.log");
    }
    setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
    setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + dir.file("no-session-bus")).c_str(), 1);
    setenv("TOCKLEY_TONE_FILE", dir.file("tones.wav").c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    printf("display %s, files in %s\n", display.c_str(), dir.path().c_str());
  }

  void TearDown() override {
    // What the servers said goes with a failure: a display that refused clients shows there.
    if (HasFailure()) {
      printf("windows of the program:\n%s\nxvfb.log:\n%s\nopenbox.log:\n%s\n",
             run("for w in $(xdotool search --class tockley 2>/dev/null); do echo \"$w $(xdotool getwindowname $w)\"; "
                 "done")
                 .c_str(),
             dir.read("xvfb.log").c_str(), dir.read("openbox.log").c_str());
    }
    for (pid_t pid : programs) {
      if (waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
    if (windowManager > 0) {
      kill(windowManager, SIGTERM);
      waitpid(windowManager, nullptr, 0);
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
    std::string ids =
        run("xdotool search " + std::string(onlyVisible ? "--onlyvisible " : "") + "--name '" + name + "' 2>/dev/null");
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

  // The decorations the program asks of the window manager (_MOTIF_WM_HINTS): they differ in
  // each frame-control mode.
  std::string decorations(const std::string &id) { return run("xprop -id " + id + " _MOTIF_WM_HINTS"); }

  // The outermost window holding `id` below the root: the window manager's frame, or the window
  // itself when none manages it; its absolute geometry as x, y, width, height.
  std::vector<int> outerGeometry(const std::string &id) {
    std::string at = id;
    std::string root = run("xwininfo -root | sed -n 's/.*Window id: \\(0x[0-9a-f]*\\).*/\\1/p'");
    for (int depth = 0; depth < 8; depth++) {
      std::string parent =
          run("xwininfo -tree -id " + at + " | sed -n 's/.*Parent window id: \\(0x[0-9a-f]*\\).*/\\1/p'");
      if (parent.empty() || parent == root) break;
      at = parent;
    }
    std::string info = run("xwininfo -id " + at);
    std::vector<int> g(4, -1);
    const char *keys[] = {"Absolute upper-left X:", "Absolute upper-left Y:", "Width:", "Height:"};
    for (int i = 0; i < 4; i++) {
      size_t k = info.find(keys[i]);
      if (k != std::string::npos) g[i] = atoi(info.c_str() + k + strlen(keys[i]));
    }
    return g;
  }

  // Makes the data directory's EVENT.EVD the current event file and fills it with one event a
  // day from 1 March next year, TEXT1 the text given; a text starting with "-" is deleted as the
  // program deletes (key, then record).
  void makeEvents(const std::vector<std::string> &texts) {
    const std::string data = dir.file("data/tockley");
    run("mkdir -p " + data);
    snprintf(EventFile, sizeof EventFile, "%s/EVENT.EVD", data.c_str());
    snprintf(EventIndex, sizeof EventIndex, "%s/EVENT.EVT", data.c_str());
    ASSERT_EQ(CreateEventFiles(EventFile, EventIndex), 0);
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    for (size_t i = 0; i < texts.size(); ++i) {
      LONG date = 0;
      const bool deleted = texts[i][0] == '-';
      LONG recnum = AddEvent(
          MakeEvent(local.tm_year + 1901, 3, (UCHAR)(i + 1), 9, 0, 0, 0, 0, texts[i].c_str() + deleted), &date);
      ASSERT_EQ(recnum, (LONG)i);
      if (!deleted) continue;
      SHORT db, ndx;
      ASSERT_EQ(OpenEventPair(EventFile, EventIndex, 1, FALSE, &db, &ndx), 0);
      ASSERT_EQ(REMOVEKEY(db, ndx, recnum, EVF_DATE), 0);
      ASSERT_EQ(DELETEREC(db, recnum), 0);
      CloseEventPair(db, ndx);
    }
  }

  // Keys in the event file's index.
  LONG keyCount() {
    SHORT ndx = BTREEOPEN(EventIndex, 0);
    TREEINFO info = {};
    if (ndx >= 0) BTREEINFO(ndx, &info);
    if (ndx >= 0) BTREECLOSE(ndx);
    return info.count;
  }

  // Starts the program and waits for its main window, with the message boxes of start-up answered.
  std::string startAndWait() {
    start();
    std::string id;
    if (!waitFor([&] { return !(id = mainWindow()).empty(); }, kStartSeconds)) return "";
    std::this_thread::sleep_for(std::chrono::seconds(1));
    dismissMessageBoxes();
    return id;
  }

  // Clicks at a fraction of a window's width and height (from its top left). xwininfo, not
  // xdotool getwindowgeometry: under a window manager the latter adds the frame to the position.
  void clickAt(const std::string &id, double fx, double fy, int clicks = 1) {
    std::string info = run("xwininfo -id " + id);
    auto value = [&](const char *key) {
      size_t at = info.find(key);
      return at == std::string::npos ? 0 : atoi(info.c_str() + at + strlen(key));
    };
    int x = value("Absolute upper-left X:"), y = value("Absolute upper-left Y:"), w = value("Width:"),
        h = value("Height:");
    run("xdotool mousemove " + std::to_string(x + (int)(w * fx)) + " " + std::to_string(y + (int)(h * fy)) +
        " click --repeat " + std::to_string(clicks) + " --delay 80 1");
  }

  bool managed() const { return GetParam(); }

  // The Preferences of a first start with the data folder data/tockley (answered), the window at a
  // known place and the snooze length given.
  std::string writePreferences(UCHAR snoozeMinutes) {
    const std::string data = dir.file("data/tockley");
    run("mkdir -p " + data);
    PREFERENCES prefs;
    const LONG colours[5] = {0x008080, 0x008080, 0x0000FF, 0xFF0000, 0xCCCCCC};
    DefaultPreferences(&prefs, colours, data.c_str());
    prefs.position = {0, 300, 300, 300, 100, 0, 0, 0, 0};
    prefs.snoozeMinutes = snoozeMinutes;
    BYTE record[PREFERENCES_SIZE];
    EncodePreferences(&prefs, record);
    EXPECT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, PROFILE_APP, "Preferences", record, sizeof record));
    return data;
  }

  std::string program, display;
  TempDir dir;
  pid_t xvfb = -1, windowManager = -1;
  std::vector<pid_t> programs;
};

TEST_P(TockleyE2eTest, StartsShowsAClockRefusesASecondCopyAndExitsCleanly) {
  pid_t first = start();
  std::string id;
  ASSERT_TRUE(waitFor([&] { return !(id = mainWindow()).empty(); }, kStartSeconds)) << "no main window";
  // The default analog face: a dark cyan disc with the blue hour hand and the red minute hand.
  Image image;
  EXPECT_TRUE(waitFor(
      [&] {
        image = grab(id);
        return image.count(0x0000FF) > 20 && image.count(0xFF0000) > 20;
      },
      kAnswerSeconds))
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

// Under openbox the press that starts a window move used to hand the pointer to the window
// manager, so the second click of a double click never reached the face.
TEST_P(TockleyE2eTest, EveryDoubleClickOnTheFaceAdvancesTheFrameMode) {
  start();
  std::string id;
  ASSERT_TRUE(waitFor([&] { return !(id = mainWindow()).empty() && !decorations(id).empty(); }, kStartSeconds))
      << "no main window";
  dismissMessageBoxes();
  int advanced = 0;
  std::string first = decorations(id), seen[3];
  for (int i = 0; i < 10; i++) {
    std::string before = decorations(id);
    clickAt(id, 0.5, 0.6, 2);
    std::string after;
    if (waitFor([&] { return (after = decorations(id)) != before; }, 3)) advanced++;
    if (i < 3) seen[i] = after;
    std::this_thread::sleep_for(std::chrono::milliseconds(700));  // the next press starts a new click
  }
  EXPECT_EQ(advanced, 10);
  EXPECT_EQ(seen[2], first) << "three double clicks come back to the full frame";
  EXPECT_NE(seen[0], seen[1]);
}

// With no settings yet the window is placed so that the window manager's title bar, which shows
// the date, and the rest of the frame are on the screen.
TEST_P(TockleyE2eTest, AtFirstStartTheWholeFrameIsOnTheScreen) {
  start();
  std::string id;
  ASSERT_TRUE(waitFor([&] { return !(id = mainWindow()).empty(); }, kStartSeconds)) << "no main window";
  // The window manager frames the window once it is mapped, and says so on the window.
  std::string extents;
  if (managed()) {
    EXPECT_TRUE(waitFor(
        [&] { return (extents = run("xprop -id " + id + " _NET_FRAME_EXTENTS")).find(" = ") != std::string::npos; },
        kAnswerSeconds));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  std::vector<int> frame = outerGeometry(id);
  printf("frame at %d,%d size %dx%d\n", frame[0], frame[1], frame[2], frame[3]);
  EXPECT_GE(frame[0], 0);
  EXPECT_GE(frame[1], 0);
  EXPECT_LE(frame[0] + frame[2], 1024);
  EXPECT_LE(frame[1] + frame[3], 768);
  if (managed()) {
    int left = 0, right = 0, top = 0, bottom = 0;
    sscanf(extents.c_str(), "_NET_FRAME_EXTENTS(CARDINAL) = %d, %d, %d, %d", &left, &right, &top, &bottom);
    EXPECT_GT(top, 0) << "openbox gave the window no title bar: " << extents;
  }
}

// The question about missed events opened under the start-up boxes (the logo, the report of the
// missing print module), and "Show" pressed while a box was up showed nothing until it closed.
TEST_P(TockleyE2eTest, TheMissedEventsQuestionIsInViewAndShowActsAtOnce) {
  const std::string data = dir.file("data/tockley");
  run("mkdir -p " + data);
  snprintf(EventFile, sizeof EventFile, "%s/EVENT.EVD", data.c_str());
  snprintf(EventIndex, sizeof EventIndex, "%s/EVENT.EVT", data.c_str());
  ASSERT_EQ(CreateEventFiles(EventFile, EventIndex), 0);
  time_t yesterday = time(nullptr) - 24 * 3600;
  struct tm local;
  localtime_r(&yesterday, &local);
  LONG date = 0;
  ASSERT_GE(
      AddEvent(MakeEvent(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, 9, 30, 0, 0, 0, "Dentist"), &date), 0);
  start();
  std::string question, logo;
  ASSERT_TRUE(waitFor([&] { return !(question = window("^Missed Events$")).empty(); }, kStartSeconds)) << "no question";
  ASSERT_TRUE(waitFor([&] { return !(logo = window("^Product Information$")).empty(); }, kAnswerSeconds)) << "no logo";
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));  // every start-up box is up
  std::vector<std::string> shown = windows(true);
  std::vector<int> asked = outerGeometry(question);
  for (const std::string &other : shown) {
    if (other == question) continue;
    std::vector<int> g = outerGeometry(other);
    bool apart = g[0] + g[2] <= asked[0] || asked[0] + asked[2] <= g[0] || g[1] + g[3] <= asked[1] ||
                 asked[1] + asked[3] <= g[1];
    EXPECT_TRUE(apart) << run("xdotool getwindowname " + other) << " at " << g[0] << "," << g[1] << " " << g[2] << "x"
                       << g[3] << " covers the question at " << asked[0] << "," << asked[1] << " " << asked[2] << "x"
                       << asked[3];
  }
  // "Show" while the other boxes are still up brings the missed event at once.
  clickAt(question, 38.0 / 220, 1 - 15.0 / 92);
  std::string missed;
  EXPECT_TRUE(waitFor([&] { return !(missed = window("^Missed event$")).empty(); }, kAnswerSeconds))
      << "Show showed nothing";
}

TEST_P(TockleyE2eTest, WithoutItsResourceModuleOnlyTheLoadErrorIsShown) {
  // A copy of the program beside its libraries but without the resource module.
  std::string bin = program.substr(0, program.rfind('/'));
  std::string lonely = dir.file("lonely");
  run("mkdir -p " + lonely + " && cp " + program + " " + lonely + "/ && for f in " + bin + "/libtk*.so; do ln -s $f " +
      lonely + "/; done");
  setenv("LD_LIBRARY_PATH", lonely.c_str(), 1);
  program = lonely + "/tockley";
  pid_t pid = start();
  std::string box;
  ASSERT_TRUE(waitFor([&] { return !(box = window("^Tockley$")).empty(); }, kStartSeconds)) << "no message box";
  EXPECT_EQ(run("xdotool search --onlyvisible --class tockley | wc -l"), "1") << "more than the message box";
  run("xdotool windowfocus --sync " + box + " key Return");
  EXPECT_EQ(waitExit(pid, 15), 0);
}

// A file where the data folder should be: the program runs, but makes no file in the directory
// it was started from, and leaves the file alone.
TEST_P(TockleyE2eTest, WithAFileForItsDataFolderItMakesNothingWhereItWasStarted) {
  run("mkdir -p " + dir.file("data") + " " + dir.file("start"));
  dir.write("data/tockley", "notes\n");
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir.file("start").c_str()), 0);
  start();
  ASSERT_EQ(chdir(cwd), 0);
  std::string id;
  ASSERT_TRUE(waitFor([&] { return !(id = mainWindow()).empty(); }, kStartSeconds)) << "no main window";
  std::this_thread::sleep_for(std::chrono::seconds(3));  // the day's alarm queue is built by now
  EXPECT_EQ(run("ls -A " + dir.file("start")), "");
  EXPECT_EQ(dir.read("data/tockley"), "notes\n");
}

TEST_P(TockleyE2eTest, IconicStartsMinimized) {
  start({"ICONIC"});
  std::string id;
  ASSERT_TRUE(waitFor(
      [&] {
        return !(id = run("xdotool search --class tockley 2>/dev/null | head -1")).empty() &&
               run("xprop -id " + id + " WM_HINTS _NET_WM_STATE").find("Iconic") != std::string::npos;
      },
      20))
      << run("xprop -id " + id);
  // A window manager sets the state once it has iconified the window.
  EXPECT_TRUE(waitFor([&] { return run("xprop -id " + id + " _NET_WM_STATE").find("HIDDEN") != std::string::npos; },
                      kAnswerSeconds))
      << run("xprop -id " + id + " _NET_WM_STATE WM_STATE");
}

TEST_P(TockleyE2eTest, AReminderFiresBeepsSnoozesAndItsOneTimeEventIsDeleted) {
  // Snooze for one minute, so the reminder comes back within the test.
  const std::string data = writePreferences(1);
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
  // The start-up boxes beep too: their tones are counted out before the reminder's.
  ASSERT_TRUE(waitFor([&] { return !mainWindow().empty(); }, kStartSeconds)) << "no main window";
  std::this_thread::sleep_for(std::chrono::seconds(2));
  dismissMessageBoxes();
  long startTones = wavMilliseconds(dir.file("tones.wav"));
  std::string reminder;
  ASSERT_TRUE(waitFor([&] { return !(reminder = window("Tockley Reminder")).empty(); }, 100)) << "no reminder";
  Image image = grab(reminder);
  EXPECT_GT(image.countDark(), 40) << "the reminder shows no text:" << image.commonest();
  long firstTones = 0;
  EXPECT_TRUE(waitFor([&] { return (firstTones = wavMilliseconds(dir.file("tones.wav")) - startTones) >= 380; },
                      kAnswerSeconds))
      << firstTones << " ms of tones";
  auto deleted = [&] {
    SHORT db = DBOPEN(EventFile, 0);
    SHORT live = db < 0 ? db : CHECKREC(db, recnum);
    if (db >= 0) DBCLOSE(db);
    return live == 0;
  };
  EXPECT_TRUE(waitFor(deleted, 10)) << "the one-time event is still in the file";

  clickAt(reminder, 120.0 / 240, 1 - 15.0 / 100);  // the Snooze button
  ASSERT_TRUE(waitFor([&] { return window("Tockley Reminder").empty(); }, kAnswerSeconds)) << "snooze did not close it";
  ASSERT_TRUE(waitFor([&] { return !(reminder = window("Tockley Reminder")).empty(); }, 100))
      << "snooze never came back";
  EXPECT_TRUE(waitFor([&] { return wavMilliseconds(dir.file("tones.wav")) - startTones >= 2 * firstTones - 20; },
                      kAnswerSeconds));
  clickAt(reminder, 40.0 / 240, 1 - 15.0 / 100);  // Close
  EXPECT_TRUE(waitFor([&] { return window("Tockley Reminder").empty(); }, kAnswerSeconds));
}

// A person's new reminder, from Ctrl+N to its window: the program's clock starts at 10:58:20; the
// time is typed into the dialog, the rest of the form is found by name in the accessibility tree
// and filled as a screen reader user would, the text is typed, and at 10:59 the reminder comes.
TEST_P(TockleyE2eTest, ANewReminderForTheNextMinuteIsSavedAndComes) {
  if (run("command -v dbus-daemon").empty() || !AccessibilityBusInstalled() ||
      system("/usr/bin/python3 -c 'import dbus' 2>/dev/null") != 0)
    GTEST_SKIP() << "needs dbus-daemon, at-spi2-core and python3-dbus";
  PrivateSessionBus bus;
  ASSERT_TRUE(bus.start()) << "no session bus";
  setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
  setenv("TOCKLEY_FAKE_CLOCK", "2026-12-10 10:58:20", 1);
  start();
  unsetenv("TOCKLEY_FAKE_CLOCK");
  std::string main;
  ASSERT_TRUE(waitFor([&] { return !(main = mainWindow()).empty(); }, kStartSeconds)) << "no main window";
  dismissMessageBoxes();
  const std::string driver = std::string("/usr/bin/python3 ") + ATSPI_DRIVER + " ";
  auto accessible = [&](const std::string &args) { return run(driver + args + " 2>&1"); };

  run("xdotool windowfocus --sync " + main + " key ctrl+n");
  std::string dialog;
  ASSERT_TRUE(waitFor([&] { return !(dialog = window("^New Event$")).empty(); }, kAnswerSeconds))
      << "Ctrl+N opened nothing";
  run("xdotool windowfocus --sync " + dialog + " type --delay 40 '10'");
  run("xdotool windowfocus --sync " + dialog + " key Tab type --delay 40 '59'");

  std::string controls;
  ASSERT_TRUE(waitFor([&] { return (controls = accessible("controls 'New Event'")).find("OK") != std::string::npos; },
                      kAnswerSeconds))
      << controls;
  for (size_t at = 0; at < controls.size();) {
    size_t end = controls.find('\n', at);
    std::string line = controls.substr(at, end == std::string::npos ? std::string::npos : end - at);
    EXPECT_GT(line.size(), line.find('\t') + 1) << "a control without a name: " << line;
    at = end == std::string::npos ? controls.size() : end + 1;
  }
  for (const char *name :
       {"text\tHour:", "text\tMinute:", "radio button\tA.M.", "radio button\tReminder", "push button\tOK"})
    EXPECT_NE(controls.find(name), std::string::npos) << name << " in\n" << controls;
  for (auto [field, value] : {std::pair{"Month:", "12"}, {"Day:", "10"}, {"Year:", "2026"}})
    EXPECT_EQ(accessible(std::string("set 'New Event' '") + field + "' " + value), "") << field;
  EXPECT_EQ(accessible("press 'New Event' Reminder"), "");
  EXPECT_EQ(accessible("press 'New Event' OK"), "");

  std::string text;
  ASSERT_TRUE(waitFor([&] { return !(text = window("^Reminder Text$")).empty(); }, kAnswerSeconds))
      << "no reminder text dialog";
  run("xdotool windowfocus --sync " + text + " type --delay 40 'Water the plants'");
  run("xdotool windowfocus --sync " + text + " key Return");

  snprintf(EventFile, sizeof EventFile, "%s/tockley/EVENT.EVD", dir.file("data").c_str());
  EVENTREC saved = {};
  auto savedOne = [&] {
    SHORT db = DBOPEN(EventFile, 0);
    DBREPORT report = {};
    bool one = db >= 0 && DBINFO(db, &report) == 0 && report.maxrec == 1 && ReadEvent(db, 0, &saved) == 0;
    if (db >= 0) DBCLOSE(db);
    return one;
  };
  ASSERT_TRUE(waitFor(savedOne, 10)) << "no event saved in " << EventFile;
  EXPECT_EQ(saved.hour, 10);
  EXPECT_EQ(saved.minute, 59);
  EXPECT_STREQ(saved.date, "20261210");
  EXPECT_EQ(saved.type, EVENT_REMINDER);
  EXPECT_EQ(saved.keep, KEEP_ONCE);
  EXPECT_EQ(saved.dow, 0);
  EXPECT_STREQ(saved.text1, "Water the plants");
  EXPECT_STREQ(saved.text2, "");
  EXPECT_STREQ(saved.text3, "");
  EXPECT_STREQ(saved.sysname, "ALL");
  EXPECT_EQ(saved.custrec, -1);

  std::string reminder;
  ASSERT_TRUE(waitFor([&] { return !(reminder = window("Tockley Reminder")).empty(); }, 60))
      << "the reminder never came";
  EXPECT_NE(accessible("controls 'Tockley Reminder'").find("push button\tSnooze"), std::string::npos);
}

TEST_P(TockleyE2eTest, AnAlarmAddedFromTheCommandLineComesToTheRunningCopy) {
  setenv("TOCKLEY_FAKE_CLOCK", "2026-12-10 10:58:20", 1);
  ASSERT_FALSE(startAndWait().empty()) << "no main window";
  // The copy that adds runs beside the window without a display of its own.
  const std::string shell = "env -u DISPLAY TOCKLEY_FAKE_CLOCK='2026-12-10 10:58:25' " + program;
  EXPECT_EQ(run(shell + " --add 10:59 'Water the plants' 2>&1; echo status $?"),
            "10:59 2026-12-10 Water the plants\nstatus 0");
  EXPECT_EQ(run(shell + " --add 10:30 'Too late' 2>&1 >/dev/null; echo status $?"),
            "tockley: That date and time have already passed. Choose the current minute or a later one.\nstatus 1");
  EXPECT_EQ(run(shell + " --list"), "10:59  once     Water the plants");
  unsetenv("TOCKLEY_FAKE_CLOCK");
  ASSERT_TRUE(waitFor([&] { return !window("Tockley Reminder").empty(); }, 60)) << "the reminder never came";
}

TEST_P(TockleyE2eTest, TheEventListStepsWithPageDownAndDeletesAnEvent) {
  makeEvents({"first", "second"});
  const std::string main = startAndWait();
  ASSERT_FALSE(main.empty()) << "no main window";
  run("xdotool windowfocus --sync " + main + " key ctrl+l");
  std::string list;
  ASSERT_TRUE(waitFor([&] { return !(list = window("^Event List$")).empty(); }, kStartSeconds)) << "no event list";
  run("xdotool windowfocus --sync " + list + " key Next");  // Page Down: the second event
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  run("xdotool windowfocus --sync " + list + " key alt+d");
  std::string question;
  ASSERT_TRUE(waitFor([&] { return !(question = window("^Tockley$")).empty(); }, kAnswerSeconds)) << "no question";
  run("xdotool windowfocus --sync " + question + " key Return");  // Yes is the default
  EXPECT_TRUE(waitFor(
      [&] {
        return RecordTexts(EventFile) == std::vector<std::string>{"first", "-second"};
      },
      kAnswerSeconds))
      << "the event was not deleted";
  run("xdotool windowfocus --sync " + list + " key alt+c");
  EXPECT_TRUE(waitFor([&] { return window("^Event List$").empty(); }, kAnswerSeconds)) << "the list did not close";
  EXPECT_EQ(keyCount(), 1);
}

TEST_P(TockleyE2eTest, ThePackLeavesOnlyTheLiveRecordsInOrder) {
  makeEvents({"a", "-b", "c", "d", "-e", "f", "g", "-h", "i", "j"});
  const std::string main = startAndWait();
  ASSERT_FALSE(main.empty()) << "no main window";
  run("xdotool windowfocus --sync " + main + " key alt+e");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  run("xdotool key p");
  const std::vector<std::string> live = {"a", "c", "d", "f", "g", "i", "j"};
  EXPECT_TRUE(waitFor([&] { return RecordTexts(EventFile) == live; }, 30)) << "not packed";
  EXPECT_EQ(keyCount(), (LONG)live.size());
  EXPECT_TRUE(waitFor([&] { return access(dir.file("data/tockley/TMPEVENT.DB").c_str(), F_OK) != 0; }, kAnswerSeconds))
      << "the temporary pair stayed";
}

// A person's to-do item with an alarm, from Ctrl+T to its reminder: the program's clock starts at
// 10:58:20; the item is typed for 10:59 with no priority, its alarm box ticked, and the window
// closed with Escape. The item is stored with priority L and the record number of its one-time
// reminder, which comes at 10:59.
TEST_P(TockleyE2eTest, ATodoItemWithAnAlarmForTheNextMinuteIsStoredAndItsReminderComes) {
  const std::string data = writePreferences(5);
  setenv("TOCKLEY_FAKE_CLOCK", "2026-12-10 10:58:20", 1);
  start();
  unsetenv("TOCKLEY_FAKE_CLOCK");
  std::string main;
  ASSERT_TRUE(waitFor([&] { return !(main = mainWindow()).empty(); }, 20)) << "no main window";
  if (waitFor([&] { return !window("^Tockley$").empty(); }, 3)) dismissMessageBoxes();
  auto keys = [&](const std::string &id, const std::string &what) {
    run("xdotool windowfocus --sync " + id + " " + what);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  };

  keys(main, "key ctrl+t");
  std::string todo;
  ASSERT_TRUE(waitFor([&] { return !(todo = window("^To-do list ")).empty(); }, 10)) << "Ctrl+T opened nothing";
  EXPECT_NE(run("xdotool getwindowname " + todo).find("2026"), std::string::npos);
  // Row 0 in tab order: hour, minute, P.M., note, priority, contact, alarm.
  keys(todo, "type 10");
  keys(todo, "key Tab type 59");
  keys(todo, "key Tab Tab type 'Water the plants'");
  keys(todo, "key Tab Tab Tab space");
  EXPECT_TRUE(window("^Tockley$").empty()) << "the alarm was refused";
  keys(todo, "key Escape");
  ASSERT_TRUE(waitFor([&] { return window("^To-do list ").empty(); }, 10)) << "Escape left the window open";

  const std::string todoFile = data + "/TODO.TDD", todoIndex = data + "/TODO.TDT";
  TODOITEM item = {};
  auto stored = [&] {
    SHORT db, ndx;
    if (OpenTodoPair(todoFile.c_str(), todoIndex.c_str(), 0, FALSE, &db, &ndx) != 0) return false;
    bool read = ReadTodoItem(db, 0, &item) == 0;
    CloseTodoPair(db, ndx);
    return read;
  };
  ASSERT_TRUE(waitFor(stored, 10)) << "no item in " << todoFile;
  EXPECT_STREQ(item.date, "20261210");
  EXPECT_STREQ(item.time, "1059");
  EXPECT_STREQ(item.note, "Water the plants");
  EXPECT_EQ(item.priority, 'L');
  EXPECT_EQ(item.done, 0);
  EXPECT_EQ(item.contact, -1);
  ASSERT_GE(item.notify, 0);

  snprintf(EventFile, sizeof EventFile, "%s/EVENT.EVD", data.c_str());
  SHORT db = DBOPEN(EventFile, 0);
  ASSERT_GE(db, 0) << EventFile;
  EVENTREC event = {};
  EXPECT_EQ(ReadEvent(db, item.notify, &event), 0);
  DBCLOSE(db);
  EXPECT_STREQ(event.date, "20261210");
  EXPECT_EQ(event.hour, 10);
  EXPECT_EQ(event.minute, 59);
  EXPECT_EQ(event.type, EVENT_REMINDER);
  EXPECT_EQ(event.keep, KEEP_ONCE);
  EXPECT_STREQ(event.text1, "Water the plants");

  std::string reminder;
  ASSERT_TRUE(waitFor([&] { return !(reminder = window("Tockley Reminder")).empty(); }, 90))
      << "the reminder never came";
  EXPECT_GT(grab(reminder).countDark(), 40) << "the reminder shows no text";
}

// The to-do pack with the archive move (command 124, answered Yes): finished items of earlier days
// go to the archive and leave the to-do file, unfinished ones are copied and stay, deleted records
// are dropped.
TEST_P(TockleyE2eTest, TheTodoPackMovesFinishedPastItemsToTheArchive) {
  const std::string data = writePreferences(5);
  const std::string todoFile = data + "/TODO.TDD", todoIndex = data + "/TODO.TDT";
  SHORT db, ndx;
  ASSERT_EQ(OpenTodoPair(todoFile.c_str(), todoIndex.c_str(), 1, TRUE, &db, &ndx), 0);
  const struct {
    const char *date, *note;
    UCHAR done;
  } items[] = {{"20261201", "done before", 1},
               {"20261201", "open before", 0},
               {"20261210", "deleted", 0},
               {"20261210", "today", 0}};
  for (const auto &wanted : items) {
    TODOITEM item;
    ClearTodoItem(&item);
    strcpy(item.date, wanted.date);
    strcpy(item.note, wanted.note);
    item.done = wanted.done;
    ASSERT_EQ(WriteTodoItem(db, ndx, &item), 0);
    if (strcmp(wanted.note, "deleted") == 0) {
      ASSERT_EQ(REMOVEKEY(db, ndx, item.record, TDF_DATE), 0);
      ASSERT_EQ(DELETEREC(db, item.record), 0);
    }
  }
  CloseTodoPair(db, ndx);
  // The live notes of a pair in record order, with the count of its records, deleted ones too.
  auto notes = [](const std::string &file, const std::string &index) {
    std::vector<std::string> found;
    SHORT rdb, rndx;
    if (OpenTodoPair(file.c_str(), index.c_str(), 0, FALSE, &rdb, &rndx) != 0) return found;
    DBREPORT info = {};
    DBINFO(rdb, &info);
    for (LONG r = 0; r < info.maxrec; ++r) {
      TODOITEM item;
      found.push_back(CHECKREC(rdb, r) == 1 && ReadTodoItem(rdb, r, &item) == 0 ? item.note : "-");
    }
    CloseTodoPair(rdb, rndx);
    return found;
  };

  setenv("TOCKLEY_FAKE_CLOCK", "2026-12-10 09:00:00", 1);
  const std::string main = startAndWait();
  unsetenv("TOCKLEY_FAKE_CLOCK");
  ASSERT_FALSE(main.empty()) << "no main window";
  run("xdotool windowfocus --sync " + main + " key alt+t");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  run("xdotool key p");
  std::string question;
  ASSERT_TRUE(waitFor([&] { return !(question = window("^Tockley$")).empty(); }, 10)) << "no question";
  run("xdotool windowfocus --sync " + question + " key Return");  // Yes: move to the archive first
  const std::vector<std::string> kept = {"open before", "today"};
  EXPECT_TRUE(waitFor([&] { return notes(todoFile, todoIndex) == kept; }, 30)) << "not packed";
  const std::vector<std::string> archived = {"done before", "open before"};
  EXPECT_EQ(notes(data + "/TODO.ARD", data + "/TODO.ART"), archived);
  EXPECT_TRUE(window("Database").empty()) << "a database error was shown";
}

INSTANTIATE_TEST_SUITE_P(Display, TockleyE2eTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "Openbox" : "Bare"; });

// A person adds an entry with a note, finds it again, lists the book, and sees the entry from the
// reminder linked to it.
TEST_P(TockleyE2eTest, APhoneBookEntryIsAddedFoundListedAndShownFromItsReminder) {
  const std::string data = writePreferences(5);
  const std::string book = data + "/PHONBOOK.PBD";
  // The program's clock starts at 10:57:30; the reminder comes at 10:59, after the phone book work.
  EVENTREC event = MakeEvent(2026, 12, 10, 10, 59, 0, 0, 0, "Call Smithers");
  snprintf(event.text3, sizeof event.text3, "%s", book.c_str());
  event.custrec = 0;  // the first entry the person adds
  snprintf(EventFile, sizeof EventFile, "%s/EVENT.EVD", data.c_str());
  snprintf(EventIndex, sizeof EventIndex, "%s/EVENT.EVT", data.c_str());
  ASSERT_EQ(CreateEventFiles(EventFile, EventIndex), 0);
  LONG date = 0;
  ASSERT_GE(AddEvent(event, &date), 0);
  setenv("TOCKLEY_FAKE_CLOCK", "2026-12-10 10:57:30", 1);
  start();
  unsetenv("TOCKLEY_FAKE_CLOCK");
  std::string main;
  ASSERT_TRUE(waitFor([&] { return !(main = mainWindow()).empty(); }, kStartSeconds)) << "no main window";
  // A box start-up may show a moment later would take the keys typed into the phone book.
  if (waitFor([&] { return !window("^Tockley$").empty(); }, 3)) dismissMessageBoxes();
  auto keys = [&](const std::string &id, const std::string &what) {
    run("xdotool windowfocus --sync " + id + " " + what);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  };
  auto entry = [&](PHONEENTRY *out) {
    SHORT db = DBOPEN(book.c_str(), 0);
    DBREPORT info = {};
    bool one = db >= 0 && DBINFO(db, &info) == 0 && info.maxrec == 1;
    if (one) {
      BYTE record[PHONE_RECORD_LENGTH];
      one = GETREC(db, record, 0) == 0;
      DecodePhoneRecord(record, out);
    }
    if (db >= 0) DBCLOSE(db);
    return one;
  };

  keys(main, "key ctrl+p");
  std::string phone;
  ASSERT_TRUE(waitFor([&] { return !(phone = window("^Phone Book$")).empty(); }, kAnswerSeconds)) << "no phone book";
  keys(phone, "key alt+w");  // New puts the cursor into the name
  keys(phone, "type Smith");
  keys(phone, "key Tab Tab Tab Tab Tab Tab Tab type 555-0101");
  keys(phone, "key Tab Tab type 'Gate code 4711'");
  keys(phone, "key alt+v");
  PHONEENTRY saved = {};
  ASSERT_TRUE(waitFor([&] { return entry(&saved) && saved.note[0]; }, kAnswerSeconds))
      << "the entry was not saved with a note: '" << saved.name << "' '" << saved.phn1 << "'";
  EXPECT_STREQ(saved.name, "Smith");
  EXPECT_STREQ(saved.phn1, "555-0101");
  EXPECT_EQ(dir.read(std::string("data/tockley/") + saved.note), std::string("Gate code 4711\0", 15));

  keys(phone, "key alt+w");  // a new, empty entry, then Find brings Smith back
  keys(phone, "key alt+f");
  std::string list;
  ASSERT_TRUE(waitFor([&] { return !(list = window("^Phone Book List$")).empty(); }, kAnswerSeconds)) << "no list";
  keys(list, "key Down");
  keys(list, "key alt+c");
  ASSERT_TRUE(waitFor([&] { return window("^Phone Book List$").empty(); }, kAnswerSeconds));
  keys(phone, "type ers");  // the cursor stands at the end of the name found
  keys(phone, "key alt+v");
  EXPECT_TRUE(waitFor([&] { return entry(&saved) && strcmp(saved.name, "Smithers") == 0; }, kAnswerSeconds))
      << "the entry found was not the one saved again: " << saved.name;
  keys(phone, "key alt+l");
  ASSERT_TRUE(waitFor([&] { return window("^Phone Book$").empty(); }, kAnswerSeconds))
      << "Close left the phone book up";

  keys(main, "key alt+p l");
  std::string listing;
  EXPECT_TRUE(waitFor([&] { return !(listing = window("^Phone book listing: " + book + "$")).empty(); }, kStartSeconds))
      << "no listing of " << book;
  if (!listing.empty()) {
    keys(listing, "key Return");
    EXPECT_TRUE(waitFor([&] { return window("^Phone book listing").empty(); }, kAnswerSeconds));
  }

  std::string reminder;
  ASSERT_TRUE(waitFor([&] { return !(reminder = window("Tockley Reminder")).empty(); }, 120)) << "no reminder";
  clickAt(reminder, 200.0 / 240, 1 - 15.0 / 100);  // the phone book button
  std::string view;
  EXPECT_TRUE(waitFor([&] { return !(view = window("^Phone Book Entry$")).empty(); }, kAnswerSeconds))
      << "no entry view";
  EXPECT_TRUE(window("Database").empty()) << "a database error was shown";
  if (!view.empty()) keys(view, "key Return");
  EXPECT_TRUE(waitFor([&] { return window("^Phone Book Entry$").empty(); }, kAnswerSeconds));
}

// Another client's keyboard grab on the root window: "1" (AlreadyGrabbed) while the lock holds it.
std::string foreignKeyboardGrab() {
  return run(
      "python3 -c \"import ctypes as c; x = c.CDLL('libX11.so.6'); x.XOpenDisplay.restype = c.c_void_p; "
      "d = c.c_void_p(x.XOpenDisplay(None)); x.XDefaultRootWindow.restype = c.c_ulong; "
      "print(x.XGrabKeyboard(d, c.c_ulong(x.XDefaultRootWindow(d)), 1, 1, 1, 0))\"");
}

TEST_P(TockleyE2eTest, HotKeyLocksHoldsTheKeyboardAndOnlyThePasswordUnlocks) {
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
  // The input hook is installed a moment after the main window appears (later on a loaded machine),
  // and a key before it is nobody's: the hot key is pressed again until a press locks within 2 s.
  std::string curtain;
  bool locked = false;
  for (int press = 0; press < 10 && !locked; press++) {
    run("xdotool key ctrl+alt+k");
    locked = waitFor([&] { return !(curtain = window("Hide")).empty(); }, 2);
  }
  ASSERT_TRUE(locked) << "the hot key did not lock";
  EXPECT_TRUE(waitFor([&] { return foreignKeyboardGrab() == "1"; }, 5)) << "another client could grab the keyboard";
  Image image = grab(curtain);
  EXPECT_EQ(image.count(0x000000), image.width * image.height) << image.commonest();

  long tones = 0;
  ASSERT_TRUE(waitFor([&] { return (tones = wavMilliseconds(dir.file("tones.wav"))) > 0; }, 5)) << "no note at lock";
  run("xdotool type --delay 20 pw2");
  run("xdotool key Return");
  ASSERT_TRUE(waitFor([&] { return wavMilliseconds(dir.file("tones.wav")) > tones; }, 5)) << "no error tone";
  EXPECT_FALSE(window("Hide").empty()) << "a wrong password unlocked";
  run("xdotool click 1");              // buttons do nothing while a password is required
  run("xdotool type --delay 20 pw1");  // holds the lock until Enter, wrong or right
  EXPECT_FALSE(window("Hide").empty()) << "a button or typing unlocked without Enter";
  run("xdotool key Return");
  EXPECT_TRUE(waitFor([&] { return window("Hide").empty(); }, 10)) << "the right password did not unlock";
  EXPECT_TRUE(waitFor([&] { return foreignKeyboardGrab() == "0"; }, 5)) << "the keyboard stayed grabbed";
}

// The date and time typed into dialog 2300 reach timedated as one SetTime call: Ctrl+D opens the
// dialog on the program's fake day, Up selects the hours, 11 Right 05 Right 30 fills the time and
// Enter sets it. The program's zone is one hour east of UTC.
TEST_P(TockleyE2eTest, TheTimeTypedIntoTheDateAndTimeDialogIsSetThroughTimedated) {
  if (!TimedatedStandIn::available()) GTEST_SKIP() << "needs python3-gi and dbus-daemon";
  TimedatedStandIn timedated;
  ASSERT_TRUE(timedated.startBus());
  ASSERT_TRUE(timedated.start(""));
  setenv("TZ", "CET-1", 1);
  setenv("TOCKLEY_FAKE_CLOCK", "2026-12-10 10:58:20", 1);
  const std::string main = startAndWait();
  unsetenv("TOCKLEY_FAKE_CLOCK");
  unsetenv("TZ");
  ASSERT_FALSE(main.empty()) << "no main window";
  run("xdotool windowfocus --sync " + main + " key ctrl+d");
  std::string dialog;
  ASSERT_TRUE(waitFor([&] { return !(dialog = window("^Date and Time$")).empty(); }, kAnswerSeconds)) << "no dialog";
  run("xdotool windowfocus --sync " + dialog + " key --delay 60 Up 1 1 Right 0 5 Right 3 0 Return");
  std::string calls;
  ASSERT_TRUE(waitFor([&] { return !(calls = timedated.calls()).empty(); }, kAnswerSeconds))
      << "timedated was not called";
  // "SetTime (microseconds, False, True)": the hundredths are the clock's, so only whole seconds count.
  const long long microseconds = atoll(calls.c_str() + strlen("SetTime ("));
  EXPECT_EQ(microseconds / 1000000, 1796897130LL) << calls;  // 2026-12-10 10:05:30 UTC
  EXPECT_NE(calls.find(", False, True)"), std::string::npos) << calls;
  EXPECT_TRUE(waitFor([&] { return window("^Date and Time$").empty(); }, kAnswerSeconds)) << "the dialog stayed";
}

}  // namespace
