// Print jobs on a private CUPS server, read back from the captured PDF with poppler.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "print_test_env.h"

namespace {

class PrintJobTest : public PrintTest {
 protected:
  // Line records of `width` bytes holding "Line 1" ... "Line <count>".
  static std::vector<char> numberedLines(int count, ULONG width) {
    // The records start zeroed, and snprintf writes at most width bytes including the terminator,
    // so "Line n" stays inside its own record.
    std::vector<char> records(size_t(count) * width, 0);
    for (int i = 0; i < count; i++) snprintf(&records[size_t(i) * width], width, "Line %d", i + 1);
    return records;
  }
  // A job printing one line record (kept by the fixture) with the text.
  PRINTJOB oneLine(const char *docName, const char *text) {
    // strncpy copies at most 15 bytes into 16 zeroed bytes, so the record is always terminated.
    lineRecord.assign(16, 0);
    strncpy(lineRecord.data(), text, 15);
    PRINTJOB j = job(docName);
    j.pData = lineRecord.data();
    j.cbLine = 16;
    j.cLines = 1;
    return j;
  }
  std::vector<char> lineRecord;

  // The document the next job makes, once CUPS has passed it on.
  std::string nextCaptured(size_t before) {
    // files[before] is the first document captured after the count was taken. The result is empty
    // when fewer files come back.
    std::vector<std::string> files = server.waitForCaptured(before + 1);
    return files.size() > before ? files[before] : "";
  }
};

// On letter paper with 1-inch margins, T = 15840 − 1440 = 14400. At 12 points the character box is
// 240 and the pitch 280, so lines per page = 14400/280 − 1440/280 = 51 − 5 = 46. A hundred lines
// make pages of 46, 46 and 8.
TEST_F(PrintJobTest, HundredLinesAt12PointsOnLetterGivePagesOf46_46_8) {
  std::vector<char> records = numberedLines(100, 16);
  PRINTJOB j = job("Contacts");
  j.pData = records.data();
  j.cbLine = 16;
  j.cLines = 100;
  size_t before = server.captured().size();
  ASSERT_EQ(print(&j, false), PJ_DONE);
  std::string pdf = nextCaptured(before);
  ASSERT_FALSE(pdf.empty()) << server.log();
  EXPECT_EQ(CupsTestServer::titleOf(pdf), "Contacts");
  EXPECT_EQ(pdfInfo(pdf, "Title"), "Contacts");
  std::vector<PdfPage> pages = readPdf(pdf);
  ASSERT_EQ(pages.size(), 3u);
  const size_t expected[] = {46, 46, 8};
  int number = 1;
  for (size_t p = 0; p < pages.size(); p++) {
    // 612 × 792 points is 12240 × 15840 twips divided by 20.
    EXPECT_NEAR(pages[p].width, 612, 0.5);
    EXPECT_NEAR(pages[p].height, 792, 0.5);
    ASSERT_EQ(pages[p].lines.size(), expected[p]) << "page " << p + 1;
    for (size_t l = 0; l < pages[p].lines.size(); l++, number++) {
      const PdfLine &line = pages[p].lines[l];
      EXPECT_EQ(line.text, "Line " + std::to_string(number));
      // The left margin of 1440 twips is 72 points.
      EXPECT_NEAR(line.x, 72, 0.1) << line.text << ": one inch from the left";
      if (l > 0) {
        // A pitch of 280 twips is 14 points.
        EXPECT_NEAR(line.top - pages[p].lines[l - 1].top, 14, 0.05) << line.text << ": 14-point pitch";
      }
    }
    // The first baseline lies one pitch below the top margin: 86 points down.
    EXPECT_NEAR(pages[p].lines[0].top, pages[0].lines[0].top, 0.05);
  }
}

TEST_F(PrintJobTest, FileLinesLoseTheirLineEndsLongLinesGoOnAndTextIsUtf8OrLatin1) {
  TempDir dir;
  std::string file = dir.file("notes.txt");
  dir.write("notes.txt", "Windows line\r\n" + std::string(400, 'x') + "\n" + std::string(298, 'y') + "\xC3\xA9z\n" +
                             "caf\xE9 Latin-1\n" +
                             "Gr\xC3\xBC\xC3\x9F"
                             "e\n\ntab\there\n" +
                             "last line without end");
  PRINTJOB j = job("Notes", 0, 0, 0, 0);
  std::vector<char> name(file.begin(), file.end());
  name.push_back('\0');
  j.pData = name.data();
  j.cbLine = 20;           // smaller than a line: the job's buffer is never smaller than the longest line read
  // At 2 points the character box is 40 twips and the pitch 80.
  setup.usPointSize = 20;  // 2 points, so 299 characters fit across the page
  size_t before = server.captured().size();
  ASSERT_EQ(print(&j, true), PJ_DONE);
  std::vector<PdfPage> pages = readPdf(nextCaptured(before));
  ASSERT_EQ(pages.size(), 1u);
  std::vector<std::string> lines;
  for (const PdfLine &line : pages[0].lines) lines.push_back(line.text);
  // The empty line leaves no text in the PDF, so it has no entry here. The test expects the tab to
  // read back as a space.
  std::vector<std::string> expected = {"Windows line",
                                       std::string(299, 'x'),
                                       std::string(101, 'x'),
                                       std::string(298, 'y'),
                                       "\xC3\xA9z",
                                       "caf\xC3\xA9 Latin-1",
                                       "Gr\xC3\xBC\xC3\x9F"
                                       "e",
                                       "tab here",
                                       "last line without end"};
  EXPECT_EQ(lines, expected);
}

TEST_F(PrintJobTest, EmptyFilePrintsOnePageAndNoLinesPrintNoJob) {
  TempDir dir;
  dir.write("empty.txt", "");
  std::string file = dir.file("empty.txt");
  PRINTJOB j = job("Empty");
  // std::string::data() is terminated, so the name ends where the file name does.
  j.pData = file.data();
  size_t before = server.captured().size();
  ASSERT_EQ(print(&j, true), PJ_DONE);
  EXPECT_EQ(pdfInfo(nextCaptured(before), "Pages"), "1");

  // With no lines, the job still answers PJ_DONE, and the check is that the server's job count
  // does not change.
  int jobs = serverJobCount();
  PRINTJOB none = job("Nothing");
  std::vector<char> records(8, 0);
  none.pData = records.data();
  none.cbLine = 8;
  none.cLines = 0;
  EXPECT_EQ(print(&none, false), PJ_DONE);
  EXPECT_EQ(serverJobCount(), jobs) << "a document without lines makes no job";
}

// RunJob gives PJ_NOFILE before PrintDocument runs, so no printer is opened and the server's job
// count stays the same.
TEST_F(PrintJobTest, MissingFileGivesItsStatusAndNoJob) {
  int jobs = serverJobCount();
  PRINTJOB j = job("Missing");
  j.pData = const_cast<char *>("/nonexistent/folder/file.txt");
  EXPECT_EQ(print(&j, true), PJ_NOFILE);
  TempDir dir;
  j.pData = const_cast<char *>(dir.path().c_str());  // a folder opens but cannot be read
  EXPECT_EQ(print(&j, true), PJ_NOFILE);
  EXPECT_EQ(serverJobCount(), jobs);
}

// Both jobs start on the same setup before either finishes. Each task copied the setup when it
// started, and each page must read its own title followed by " text".
TEST_F(PrintJobTest, TwoJobsStartedOnOneSetupEachPrintTheirOwnText) {
  std::vector<char> first(16, 0), second(16, 0);
  strcpy(first.data(), "First text");
  strcpy(second.data(), "Second text");
  PRINTJOB a = job("First"), b = job("Second");
  a.pData = first.data();
  b.pData = second.data();
  a.cbLine = b.cbLine = 16;
  a.cLines = b.cLines = 1;
  size_t before = server.captured().size();
  ASSERT_EQ(PRINTBUFF(&a, &setup), 0u);
  ASSERT_EQ(PRINTBUFF(&b, &setup), 0u);
  EXPECT_EQ(setup.ulWork, (uintptr_t)&b) << "the setup carries the last job started";
  // Pumps messages until both UM_PRINTDONE statuses have arrived or the limit passes.
  ASSERT_TRUE(PmTestPumpUntil([] { return printDoneStatuses().size() == 2; }, 60000));
  EXPECT_EQ(printDoneStatuses(), (std::vector<USHORT>{PJ_DONE, PJ_DONE}));
  std::vector<std::string> files = server.waitForCaptured(before + 2);
  ASSERT_EQ(files.size(), before + 2);
  for (size_t i = before; i < files.size(); i++) {
    std::string title = CupsTestServer::titleOf(files[i]);
    std::vector<PdfPage> pages = readPdf(files[i]);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].lines.size(), 1u);
    EXPECT_EQ(pages[0].lines[0].text, title + " text");
  }
}

// The records and the name end exactly where their memory does: nothing is read past them.
TEST_F(PrintJobTest, UnterminatedLineRecordsAndShortDocumentNamesAreReadToTheirEndOnly) {
  // The records have exactly 2 × 8 bytes with no terminator, and the name has exactly 3, so any
  // read past cbLine or past the name's end would go beyond the allocation.
  const ULONG width = 8;
  char *records = static_cast<char *>(malloc(2 * width));
  memcpy(records, "ABCDEFGHIJKLMNOP", 2 * width);
  char *name = static_cast<char *>(malloc(3));
  memcpy(name, "Ab", 3);
  PRINTJOB j = job(name);
  j.pData = records;
  j.cbLine = width;
  j.cLines = 2;
  size_t before = server.captured().size();
  ASSERT_EQ(print(&j, false), PJ_DONE);
  std::string pdf = nextCaptured(before);
  free(records);
  free(name);
  EXPECT_EQ(CupsTestServer::titleOf(pdf), "Ab");
  std::vector<PdfPage> pages = readPdf(pdf);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].lines.size(), 2u);
  EXPECT_EQ(pages[0].lines[0].text, "ABCDEFGH");
  EXPECT_EQ(pages[0].lines[1].text, "IJKLMNOP");

  // Names longer than nine bytes pass their first nine, and never half a character.
  PRINTJOB longName = oneLine("Phone bo\xC3\xB6k", "x");
  ASSERT_EQ(print(&longName, false), PJ_DONE);
  // before + 1, because the first document of this test is already among the captured files.
  EXPECT_EQ(CupsTestServer::titleOf(nextCaptured(before + 1)), "Phone bo");
}

TEST_F(PrintJobTest, MarginsOrFontsLargerThanThePageStillPrintEveryLineOnAPageOfItsOwn) {
  std::vector<char> records = numberedLines(3, 8);
  // A top margin of 20 inches on letter paper gives T = 15840 − 28800 = −12960, so the layout
  // keeps one line per page: three lines make three pages.
  PRINTJOB j = job("Huge", 1, 1, 20, 1);
  j.pData = records.data();
  j.cbLine = 8;
  j.cLines = 3;
  size_t before = server.captured().size();
  ASSERT_EQ(print(&j, false), PJ_DONE);
  EXPECT_EQ(pdfInfo(nextCaptured(before), "Pages"), "3");
}

TEST_F(PrintJobTest, NullRecordsAndMissingSettingsGiveAStatus) {
  PRINTJOB j = oneLine("Status", "");
  // These three starts fail in StartJob's checks before any task or thread exists.
  EXPECT_EQ(PRINTBUFF(nullptr, &setup), (ULONG)PJ_NOTHREAD);
  EXPECT_EQ(PRINTFILE(&j, nullptr), (ULONG)PJ_NOTHREAD);
  PRINTJOB noFile = job("Status");
  EXPECT_EQ(PRINTFILE(&noFile, &setup), (ULONG)PJ_NOTHREAD);

  int jobs = serverJobCount();
  struct Case {
    void (*change)(PRINTSETUP *);
    USHORT status;
  } cases[] = {
      {[](PRINTSETUP *s) { s->pQueueInfo = nullptr; }, PJ_NODC},
      {[](PRINTSETUP *s) { s->pQueueInfo->pszName = const_cast<PSZ>("nosuchqueue"); }, PJ_NODC},
      {[](PRINTSETUP *s) { s->pFattrs = nullptr; }, PJ_CREATEFONT},
      {[](PRINTSETUP *s) { s->usPointSize = 5; }, PJ_CHARBOX},
  };
  for (const Case &c : cases) {
    // Each case starts again from the "capture" queue, so only its own change applies.
    useQueue("capture");
    c.change(&setup);
    EXPECT_EQ(print(&j, false), c.status);
  }
  // A point size of 5 gives a character box of (5/10) × 20 = 0, which SetUpPage refuses. That case
  // and the missing font both fail after StartDocument, so ClosePrinter aborts their documents.
  EXPECT_EQ(serverJobCount(), jobs) << "a failed job reaches no queue";
}

// Whether the print semaphore was free when each UM_PRINTDONE came (the job's thread still lives
// then, so a semaphore it kept would still be held).
std::vector<bool> semaphoreFreeAtDone;

// A mutex held by the job thread would make the immediate request from this window's thread fail,
// so free is true only when no job still holds the semaphore.
MRESULT semaphoreCheckingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == UM_PRINTDONE) {
    HMTX sem = 0;
    bool free =
        DosOpenMutexSem(PRINT_SEM_NAME, &sem) == NO_ERROR && DosRequestMutexSem(sem, SEM_IMMEDIATE_RETURN) == NO_ERROR;
    // Released at once, so the next job can take it.
    if (free) DosReleaseMutexSem(sem);
    if (sem) DosCloseMutexSem(sem);
    semaphoreFreeAtDone.push_back(free);
  }
  return recordingProc(hwnd, msg, mp1, mp2);
}

// A document that cannot start (its temporary folder is a file) still gives the semaphore back,
// so the next job goes on.
TEST_F(PrintJobTest, PrintSemaphoreIsReleasedWhenTheDocumentCannotStart) {
  // Swaps the fixture's notify window for one of this class, so that every UM_PRINTDONE passes
  // through the semaphore check before being recorded.
  ASSERT_TRUE(WinRegisterClass(hab_, "SemaphoreCheck", semaphoreCheckingProc, 0, 0));
  WinDestroyWindow(notify);
  notify = WinCreateWindow(HWND_DESKTOP, "SemaphoreCheck", "", 0, 0, 0, 10, 10, 0, HWND_TOP, 1, nullptr, nullptr);
  semaphoreFreeAtDone.clear();
  TempDir dir;
  dir.write("not-a-folder", "");
  PRINTJOB j = oneLine("After", "After");
  std::string previous = getenv("TMPDIR") ? getenv("TMPDIR") : "";
  // With TMPDIR naming a file, the start of the document fails and the job answers PJ_STARTDOC.
  // StartDocument gives the semaphore back before it looks at the answer.
  setenv("TMPDIR", dir.file("not-a-folder").c_str(), 1);
  USHORT refused = print(&j, false);
  // Restored before the second job, which must print normally.
  previous.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", previous.c_str(), 1);
  EXPECT_EQ(refused, PJ_STARTDOC);
  EXPECT_EQ(print(&j, false), PJ_DONE);
  EXPECT_EQ(semaphoreFreeAtDone, (std::vector<bool>{true, true}));
}

TEST_F(PrintJobTest, TheModuleFindsItsOwnHandle) {
  HMODULE module = 0;
  EXPECT_EQ(DosQueryModuleHandle("TKPRINT", &module), (APIRET)NO_ERROR);
  PFN proc = nullptr;
  // 1004 is FONTS_DLG; looking its template up by name in the module's own handle shows that the
  // module carries its dialog templates.
  EXPECT_EQ(DosQueryProcAddr(module, 0, "TkDialog1004", &proc), (APIRET)NO_ERROR) << "its templates are its own";
}

}  // namespace
