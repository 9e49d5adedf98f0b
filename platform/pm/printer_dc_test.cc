// Tests of the spooler services on a private CUPS server: queue records, job properties, and printer contexts whose
// documents are read back from the captured PDF.
#include <cstring>
#include <vector>

#include "cups_test_server.h"
#include "pdf_test_util.h"
#include "win_test_util.h"

namespace {

// Fixture for the spooler tests: each test gets a queued printer context and a twips space through
// open(), draws with text(), drives the document with escape() and releases both with close().
class SpoolerTest : public PmTest {
 protected:
  // The private CUPS server is checked before the window layer starts. A server that failed to
  // start stops the test here with its own error, not with failures inside the spooler calls.
  void SetUp() override {
    ASSERT_TRUE(server.running()) << server.error();
    PmTest::SetUp();
  }

  // Job properties of a queue as the queue gives them.
  DRIVDATA defaults(const char *queue) {
    DRIVDATA driv = {};
    // The record's size must be filled in; a record whose cb is 8 is refused (see the last check
    // of the job-properties test).
    driv.cb = sizeof driv;
    EXPECT_EQ(DevPostDeviceModes(hab_, &driv, nullptr, nullptr, queue, DPDM_QUERYJOBPROP), DEV_OK) << queue;
    return driv;
  }

  // A queued context with a twips space on it; the space's page is the paper.
  void open(const char *queue, DRIVDATA *driv = nullptr) {
    // The count of 4 lets the context read pszDataType; with fewer fields the data type is not
    // looked at and standard data is taken.
    DEVOPENSTRUC dop = {};
    dop.pszLogAddress = const_cast<PSZ>(queue);
    dop.pdriv = driv;
    dop.pszDataType = const_cast<PSZ>("PM_Q_STD");
    hdc = DevOpenDC(hab_, OD_QUEUED, "*", 4, (PDEVOPENDATA)&dop, 0);
    ASSERT_NE(hdc, DEV_ERROR);
    // A zero page size leaves the page to the context; GpiQueryPS then reads it back into
    // pageTwips, which for A4 is 595 × 20 by 842 × 20.
    SIZEL page = {0, 0};
    hps = GpiCreatePS(hab_, hdc, &page, PU_TWIPS | GPIF_LONG | GPIA_ASSOC);
    ASSERT_NE(hps, GPI_ERROR);
    GpiQueryPS(hps, &pageTwips);
  }
  // Closing a context whose document is still open drops that document without a job, as the last
  // test checks.
  void close() {
    GpiDestroyPS(hps);
    DevCloseDC(hdc);
  }
  // The title goes without its terminator: STARTDOC measures it with strnlen bounded by the count,
  // so "Frames" arrives as its 6 bytes.
  LONG escape(LONG code, const char *text = nullptr) {
    LONG outCount = 0;
    return DevEscape(hdc, code, text ? LONG(strlen(text)) : 0, (PBYTE)text, &outCount, nullptr);
  }
  void text(const char *line) {
    // The origin is lower left with y up, so one inch in from the left is x 1440 and one inch down
    // from the top is pageTwips.cy - 1440. This lands at 72 points in the PDF.
    POINTL at = {1440, pageTwips.cy - 1440};
    ASSERT_EQ(GpiCharStringAt(hps, &at, LONG(strlen(line)), line), GPI_OK);
  }

  CupsTestServer &server = CupsTestServer::instance();
  HDC hdc = 0;
  HPS hps = 0;
  SIZEL pageTwips = {0, 0};
};

// Queue records are followed in the same buffer by their strings and driver data. That is why the
// size needed is more than two PRQINFO3 records.
TEST_F(SpoolerTest, QueuesComeWithTheirTextsAndDefaultsInsideTheBuffer) {
  ULONG returned = 9, total = 0, needed = 0;
  EXPECT_EQ(SplEnumQueue(nullptr, 3, nullptr, 0, &returned, &total, &needed, nullptr), (SPLERR)NERR_BufTooSmall);
  ASSERT_EQ(total, 2u);
  EXPECT_EQ(returned, 0u);
  ASSERT_GT(needed, 2 * sizeof(PRQINFO3));

  std::vector<BYTE> buffer(needed);
  // An empty computer name asks the local server, as the null name does above.
  ASSERT_EQ(SplEnumQueue("", 3, buffer.data(), needed, &returned, &total, &needed, nullptr), (SPLERR)NO_ERROR);
  ASSERT_EQ(returned, 2u);
  auto *queues = reinterpret_cast<PRQINFO3 *>(buffer.data());
  // Every pointer in a record must point into the caller's buffer, not into memory of the layer.
  auto inside = [&](const void *p) { return p >= buffer.data() && p < buffer.data() + buffer.size(); };
  struct Expected {
    const char *name, *comment, *driver;
  } expected[] = {{"capture", "Capture queue", "CUPS.Tockley PDF Capture"}, {"plain", "", "CUPS.Local Raw Printer"}};
  for (int i = 0; i < 2; i++) {
    const PRQINFO3 &q = queues[i];
    for (const void *p : {(const void *)q.pszName, (const void *)q.pszComment, (const void *)q.pszDriverName,
                          (const void *)q.pszPrinters, (const void *)q.pDriverData})
      EXPECT_TRUE(inside(p)) << i;
    EXPECT_STREQ(q.pszName, expected[i].name);
    EXPECT_STREQ(q.pszComment, expected[i].comment);
    EXPECT_STREQ(q.pszDriverName, expected[i].driver);
    EXPECT_STREQ(q.pszPrinters, expected[i].name);
    EXPECT_EQ(q.pDriverData->cb, (LONG)sizeof(DRIVDATA));
  }

  // Room for less than both: the first queue whole.
  std::vector<BYTE> small(needed - 1);
  // One byte short of both: the first record and everything it points to still fit, and the call
  // reports ERROR_MORE_DATA with one record returned.
  EXPECT_EQ(SplEnumQueue(nullptr, 3, small.data(), ULONG(small.size()), &returned, &total, &needed, nullptr),
            (SPLERR)ERROR_MORE_DATA);
  ASSERT_EQ(returned, 1u);
  EXPECT_STREQ(reinterpret_cast<PRQINFO3 *>(small.data())->pszName, "capture");

  EXPECT_EQ(SplEnumQueue("faraway", 3, nullptr, 0, &returned, &total, &needed, nullptr), (SPLERR)NERR_InvalidComputer);
  EXPECT_EQ(total, 0u);
}

TEST_F(SpoolerTest, JobPropertiesComeFromTheQueueAndTheResponderChangesThem) {
  DRIVDATA driv = defaults("capture");
  // Letter is 612 × 792 points.
  EXPECT_STREQ(driv.szPageSize, "Letter");
  EXPECT_EQ(driv.cxPage, 612);
  EXPECT_EQ(driv.cyPage, 792);
  EXPECT_STREQ(driv.szDeviceName, "Tockley PDF Capture");

  std::string asked;
  PmTestSetJobPropertiesResponder([&](const char *queue, PDRIVDATA edited) {
    asked = queue;
    strcpy(edited->szPageSize, "A4");
    edited->lOrientation = DDO_LANDSCAPE;
    return true;
  });
  EXPECT_EQ(DevPostDeviceModes(hab_, &driv, "CUPS", "", "capture", DPDM_POSTJOBPROP), DEV_OK);
  EXPECT_EQ(asked, "capture");
  EXPECT_STREQ(driv.szPageSize, "A4");
  // A4 is 595 points wide: naming the size alone is enough for the dimensions to be derived from
  // it.
  EXPECT_EQ(driv.cxPage, 595) << "the dimensions follow the name";
  EXPECT_EQ(driv.lOrientation, DDO_LANDSCAPE);

  PmTestSetJobPropertiesResponder([](const char *, PDRIVDATA edited) {
    strcpy(edited->szPageSize, "Letter");
    return false;
  });
  // A responder that returns false is a cancel: DPDM_NONE, and the caller's record keeps its
  // properties even though the responder edited its copy.
  EXPECT_EQ(DevPostDeviceModes(hab_, &driv, "CUPS", "", "capture", DPDM_POSTJOBPROP), DPDM_NONE);
  EXPECT_STREQ(driv.szPageSize, "A4") << "Cancel keeps the properties";

  // Without a record the call answers the size of one.
  EXPECT_EQ(DevPostDeviceModes(hab_, nullptr, nullptr, nullptr, "capture", DPDM_POSTJOBPROP), (LONG)sizeof(DRIVDATA));
  EXPECT_EQ(DevPostDeviceModes(hab_, &driv, nullptr, nullptr, "nosuchqueue", DPDM_POSTJOBPROP), DPDM_ERROR);
  driv.cb = 8;
  EXPECT_EQ(DevPostDeviceModes(hab_, &driv, nullptr, nullptr, "capture", DPDM_QUERYJOBPROP), DPDM_ERROR);
}

// In each case "x" draws a line of text and "-" ends the frame (DEVESC_NEWFRAME); then ENDDOC or
// ABORTDOC closes the document.
TEST_F(SpoolerTest, DocumentsBecomeOneJobWithThePagesThatWereAskedFor) {
  // Traces: for "x-", the text begins page 0 (pagesUsed 1), then NEWFRAME moves frame to 1 and
  // ENDDOC submits one page. For "-", NEWFRAME itself begins page 0, so one blank page prints. For
  // "", pagesUsed stays 0 and nothing is submitted.
  struct Case {
    const char *frames;
    bool abort;
    int pages;  // 0: no job
  } cases[] = {
      {"", false, 0},                        // started and ended: nothing reaches CUPS
      {"x", false, 1},                       // no new frame: the drawn page prints
      {"x-", false, 1},                      // the last frame ended: no blank page after it
      {"-", false, 1},                       // an ended empty frame is a blank page
      {"x-x-", false, 2}, {"x-x", true, 0},  // aborted
  };
  for (const Case &c : cases) {
    int jobsBefore = serverJobCount();
    size_t capturedBefore = server.captured().size();
    open("capture");
    ASSERT_EQ(escape(DEVESC_STARTDOC, "Frames"), DEV_OK) << c.frames;
    for (const char *f = c.frames; *f; f++) {
      if (*f == 'x') text("Some text");
      if (*f == '-') {
        EXPECT_EQ(escape(DEVESC_NEWFRAME), DEV_OK);
      }
    }
    EXPECT_EQ(escape(c.abort ? DEVESC_ABORTDOC : DEVESC_ENDDOC), DEV_OK) << c.frames;
    // The ended or aborted document has released its printer, so a further ENDDOC finds nothing
    // open.
    EXPECT_EQ(escape(DEVESC_ENDDOC), DEVESC_ERROR) << "no document is open any more";
    close();
    EXPECT_EQ(serverJobCount() - jobsBefore, c.pages ? 1 : 0) << c.frames;
    if (c.pages == 0) continue;
    // The captured file arrives after the job does, so the test waits for one more file than
    // before.
    std::vector<std::string> files = server.waitForCaptured(capturedBefore + 1);
    ASSERT_EQ(files.size(), capturedBefore + 1) << server.log();
    EXPECT_EQ(pdfInfo(files.back(), "Pages"), std::to_string(c.pages)) << c.frames;
    EXPECT_EQ(CupsTestServer::titleOf(files.back()), "Frames");
  }
}

TEST_F(SpoolerTest, TextLandsWhereThePageUnitsPutItOnThePaperOfTheJobProperties) {
  DRIVDATA driv = defaults("capture");
  strcpy(driv.szPageSize, "A4");
  open("capture", &driv);
  // Twips are 20 per point: 595 × 20 = 11900.
  EXPECT_EQ(pageTwips.cx, 595 * 20);
  EXPECT_EQ(pageTwips.cy, 842 * 20);
  LONG caps[2];
  ASSERT_TRUE(DevQueryCaps(hdc, CAPS_HEIGHT, 2, caps));
  // caps[1] is the width: 595 × 1200 / 72 = 9916.67, rounded to 9917 pels.
  EXPECT_EQ(caps[1], std::lround(595 * 1200 / 72.0)) << "pels across the paper at 1200 per inch";
  ASSERT_EQ(escape(DEVESC_STARTDOC, "Placed"), DEV_OK);
  text("Placed one inch in");
  ASSERT_EQ(escape(DEVESC_ENDDOC), DEV_OK);
  close();
  std::vector<std::string> files = server.waitForCaptured(server.captured().size() + 1);
  std::vector<PdfPage> pages = readPdf(files.back());
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NEAR(pages[0].width, 595, 0.5);
  EXPECT_NEAR(pages[0].height, 842, 0.5);
  ASSERT_EQ(pages[0].lines.size(), 1u);
  EXPECT_EQ(pages[0].lines[0].text, "Placed one inch in");
  EXPECT_NEAR(pages[0].lines[0].x, 72, 0.5);
  EXPECT_LT(pages[0].lines[0].top, 72) << "the baseline is an inch down, the top of the text above it";
}

TEST_F(SpoolerTest, UnknownQueuesAndOutOfOrderEscapesAreRefused) {
  DEVOPENSTRUC dop = {};
  dop.pszLogAddress = const_cast<PSZ>("nosuchqueue");
  // A queue CUPS does not have fails at open, before any context exists.
  EXPECT_EQ(DevOpenDC(hab_, OD_QUEUED, "*", 1, (PDEVOPENDATA)&dop, 0), DEV_ERROR);
  dop.pszLogAddress = const_cast<PSZ>("capture");
  dop.pszDataType = const_cast<PSZ>("PM_Q_RAW");
  // Raw printer data is refused; only drawing makes pages.
  EXPECT_EQ(DevOpenDC(hab_, OD_QUEUED, "*", 4, (PDEVOPENDATA)&dop, 0), DEV_ERROR);

  HDC info = DevOpenDC(hab_, OD_INFO, "*", 1, (PDEVOPENDATA)&dop, 0);
  ASSERT_NE(info, DEV_ERROR);
  LONG out = 0;
  // An OD_INFO context is not queued, so STARTDOC is refused.
  EXPECT_EQ(DevEscape(info, DEVESC_STARTDOC, 4, (PBYTE) "Info", &out, nullptr), DEVESC_ERROR)
      << "an information context prints nothing";
  DevCloseDC(info);

  open("capture");
  // Before STARTDOC there is no printer, so NEWFRAME and ABORTDOC both fail.
  EXPECT_EQ(escape(DEVESC_NEWFRAME), DEVESC_ERROR);
  EXPECT_EQ(escape(DEVESC_ABORTDOC), DEVESC_ERROR);
  ASSERT_EQ(escape(DEVESC_STARTDOC, "Twice"), DEV_OK);
  // A second STARTDOC is refused while the first document is still open.
  EXPECT_EQ(escape(DEVESC_STARTDOC, "Twice"), DEVESC_ERROR);
  text("dropped with its context");
  int jobsBefore = serverJobCount();
  close();
  EXPECT_EQ(serverJobCount(), jobsBefore) << "closing an open document drops it";
}

}  // namespace
