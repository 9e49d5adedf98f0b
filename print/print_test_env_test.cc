// The print tests' surroundings: a private font configuration and the PrintTest fixture.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "print_test_env.h"

// useQueue copies this face into every setup's font, and DejaVuSans.ttf is among the files the
// private font folder links, so the face the tests name is always installed.
const char *const kOutlineFace = "DejaVu Sans";

namespace {

// fontconfig reads FONTCONFIG_FILE when Qt starts: the fonts are the same on every machine.
struct PrivateFonts {
  TempDir dir;
  // Links each system font file into a temporary fonts folder, then writes a fonts.conf that lists
  // only that folder and a cache folder beside it, so fontconfig sees just these five files.
  PrivateFonts() {
    mkdir(dir.file("fonts").c_str(), 0755);
    const char *files[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", "/usr/share/fonts/X11/misc/7x14-ISO8859-1.pcf.gz",
        "/usr/share/fonts/X11/misc/10x20-ISO8859-1.pcf.gz"};
    for (const char *file : files)
      symlink(file, dir.file("fonts/" + std::filesystem::path(file).filename().string()).c_str());
    dir.write("fonts.conf",
              "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
              "<fontconfig><dir>" +
                  dir.file("fonts") + "</dir><cachedir>" + dir.file("cache") + "</cachedir></fontconfig>\n");
    setenv("FONTCONFIG_FILE", dir.file("fonts.conf").c_str(), 1);
  }
};
// A namespace-scope object: its constructor runs during static initialization, before main, so
// FONTCONFIG_FILE is already set when a test starts Qt.
PrivateFonts privateFonts;

// One runtime folder for all print tests of the process: it keeps the print semaphore's name from
// its first job on.
struct RuntimeDir {
  TempDir dir;
  RuntimeDir() { setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1); }
} runtimeDir;

}  // namespace

std::vector<USHORT> printDoneStatuses() {
  std::vector<USHORT> statuses;
  // Keeps the low word of mp1 of each recorded UM_PRINTDONE, in the order seenOf hands them back.
  for (const SeenMsg &m : seenOf(UM_PRINTDONE)) statuses.push_back(SHORT1FROMMP(m.mp1));
  return statuses;
}

void PrintTest::SetUp() {
  ASSERT_TRUE(server.running()) << server.error();
  PmTest::SetUp();
  // Set again before every test, so each test uses the one shared folder whatever the environment
  // holds at that point.
  setenv("XDG_RUNTIME_DIR", runtimeDir.dir.path().c_str(), 1);
  notify = makeRecorder();
  useQueue("capture");
}

void PrintTest::TearDown() {
  WinDestroyWindow(notify);
  PmTest::TearDown();
}

void PrintTest::useQueue(const char *name) {
  ULONG returned = 0, total = 0, needed = 0;
  // The first call passes no buffer to learn `needed`; the second fills a buffer of exactly that
  // size with level-3 records (PRQINFO3) and the texts they point at.
  SplEnumQueue(nullptr, 3, nullptr, 0, &returned, &total, &needed, nullptr);
  queues.assign(needed, 0);
  ASSERT_EQ(SplEnumQueue(nullptr, 3, queues.data(), needed, &returned, &total, &needed, nullptr), (ULONG)NO_ERROR);
  PPRQINFO3 chosen = nullptr;
  // A name that appears twice resolves to its last record.
  for (ULONG i = 0; i < returned; i++)
    if (strcmp(reinterpret_cast<PPRQINFO3>(queues.data())[i].pszName, name) == 0)
      chosen = reinterpret_cast<PPRQINFO3>(queues.data()) + i;
  ASSERT_TRUE(chosen) << name;
  // The job properties are copied into the fixture, so a job can change them without touching the
  // queue list.
  properties = *chosen->pDriverData;
  font = {};
  font.usRecordLength = sizeof font;
  strcpy(font.szFacename, kOutlineFace);
  setup = {};
  setup.pQueueInfo = chosen;
  setup.cbQueueInfo = sizeof *chosen;
  setup.pDriverData = &properties;
  setup.cbDriverData = sizeof properties;
  setup.pFattrs = &font;
  setup.cbFattrs = sizeof font;
  // Tenths of a point: 120 is the 12 points the header promises.
  setup.usPointSize = 120;
}

PRINTJOB PrintTest::job(const char *docName, ULONG left, ULONG right, ULONG top, ULONG bottom) {
  PRINTJOB j = {};
  j.hwndNotify = notify;
  j.pszDocName = const_cast<PSZ>(docName);
  j.usLeft = USHORT(left);
  j.usRight = USHORT(right);
  j.usTop = USHORT(top);
  j.usBottom = USHORT(bottom);
  return j;
}

USHORT PrintTest::print(PRINTJOB *j, bool file) {
  // Notifications from earlier jobs are counted first, so the status returned comes from the first
  // UM_PRINTDONE after this start.
  size_t before = seenOf(UM_PRINTDONE).size();
  ULONG started = file ? PRINTFILE(j, &setup) : PRINTBUFF(j, &setup);
  // A nonzero start result comes back at once, cut to USHORT, and no notification is awaited.
  if (started != 0) return USHORT(started);
  if (!PmTestPumpUntil([&] { return seenOf(UM_PRINTDONE).size() > before; }, 60000)) return 0xFFFF;
  return SHORT1FROMMP(seenOf(UM_PRINTDONE)[before].mp1);
}
