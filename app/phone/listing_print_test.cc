// Tests of printing the phone book listing: its line records, and a job on a queue of a private CUPS server.
#include "phone/listing_print.h"

#include <stdlib.h>

#include "cups_test_server.h"
#include "pdf_test_util.h"
#include "phone/listing_ids.h"
#include "phone/phone_dialog_fixture.h"
#include "print_ids.h"
#include "tkprint.h"

namespace {

TEST(ListingLineRecords, OneRecordPerLineAndLongLinesGoOnInTheNext) {
  const std::string longLine(LISTING_LINE_SIZE + 10, 'x');
  struct Case {
    std::string text;
    std::vector<std::string> records;
  } cases[] = {
      {"", {}},
      {"Adams\r\n\r\nBaker\n", {"Adams", "", "Baker"}},
      {"last line without end", {"last line without end"}},
      {longLine, {longLine.substr(0, LISTING_LINE_SIZE - 1), longLine.substr(LISTING_LINE_SIZE - 1)}},
  };
  for (const Case &c : cases) {
    LONG count = -1;
    CHAR *records = ListingLineRecords(c.text.c_str(), &count);
    ASSERT_NE(records, nullptr);
    std::vector<std::string> found;
    for (LONG i = 0; i < count; ++i) {
      const CHAR *record = records + (size_t)i * LISTING_LINE_SIZE;
      found.push_back(std::string(record, strnlen(record, LISTING_LINE_SIZE)));
    }
    free(records);
    EXPECT_EQ(found, c.records) << c.text;
  }
}

class ListingPrintTest : public PhoneDialogTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.running()) << server.error();
    PhoneDialogTest::SetUp();
  }

  // In the printer dialog, picks the queue described so and presses OK (Cancel with "").
  void choosePrinter(const std::string &description) {
    scripts[PRINTERS_DLG] = [description](HWND dlg) {
      SHORT count = SHORT1FROMMR(WinSendDlgItemMsg(dlg, PRINTERS_LIST, LM_QUERYITEMCOUNT, 0, 0));
      for (SHORT i = 0; i < count; i++) {
        char text[100] = "";
        WinSendDlgItemMsg(dlg, PRINTERS_LIST, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof text), MPFROMP(text));
        if (text == description)
          WinSendDlgItemMsg(dlg, PRINTERS_LIST, LM_SELECTITEM, MPFROMSHORT(i), MPFROMSHORT(TRUE));
      }
      press(dlg, description.empty() ? DID_CANCEL : DID_OK);
    };
  }

  // Runs the listing: once its text is complete, presses Print, and tries Cancel while the job
  // runs (when it has not ended already); answers whether the dialog stayed through that, and
  // whether Close came back.
  void runListing(bool *closeRefused, bool *closable) {
    scripts[LISTING_DIALOG_ID] = [&](HWND dlg) {
      HWND close = WinWindowFromID(dlg, LISTING_CLOSE_ID);
      PmTestPumpUntil([&] { return WinIsWindowEnabled(close) && !textOf(dlg, LISTING_TEXT_ID).empty(); });
      press(dlg, LISTING_PRINT_ID);
      if (!WinIsWindowEnabled(close)) {
        press(dlg, DID_CANCEL);
        *closeRefused = showing(dlg);
      }
      *closable = PmTestPumpUntil([&] { return WinIsWindowEnabled(close); }, 60000);
      press(dlg, DID_OK);
    };
    WinDlgBox(HWND_DESKTOP, client, ListingDlgProc, HmodResources, LISTING_DIALOG_ID, nullptr);
  }

  CupsTestServer &server = CupsTestServer::instance();
};

// The listing goes to the chosen queue as one document with the entries' lines; the dialog stays
// until the job has ended.
TEST_F(ListingPrintTest, PrintSendsTheListingToTheChosenPrinter) {
  addEntries({MakeEntry("Adams"), MakeEntry("Baker")});
  choosePrinter("Capture queue");
  const size_t before = server.captured().size();
  bool closeRefused = true, closable = false;
  runListing(&closeRefused, &closable);
  EXPECT_TRUE(closeRefused);
  EXPECT_TRUE(closable);
  EXPECT_TRUE(boxes.empty()) << boxes[0];
  std::vector<std::string> files = server.waitForCaptured(before + 1);
  ASSERT_EQ(files.size(), before + 1) << server.log();
  std::string printed;
  for (const PdfPage &page : readPdf(files.back()))
    for (const PdfLine &line : page.lines) printed += line.text + "\n";
  EXPECT_NE(printed.find("Adams"), std::string::npos) << printed;
  EXPECT_LT(printed.find("Adams"), printed.find("Baker")) << printed;
}

// Cancelling the printer dialog prints nothing and leaves the listing usable.
TEST_F(ListingPrintTest, ACancelledPrinterChoicePrintsNothing) {
  addEntries({MakeEntry("Adams")});
  choosePrinter("");
  const size_t before = server.captured().size();
  bool closeRefused = true, closable = false;
  runListing(&closeRefused, &closable);
  EXPECT_TRUE(closable);
  EXPECT_TRUE(boxes.empty()) << boxes[0];
  EXPECT_EQ(server.captured().size(), before);
}

}  // namespace
