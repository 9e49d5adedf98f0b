// The printer dialog (GETPRINTERS, LISTPRNPROC) on the private CUPS server, driven through the dialog and
// job-properties responders.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "print_ids.h"
#include "print_test_env.h"

namespace {

// A subclass procedure that counts what it sees and passes everything on.
int subclassed = 0;
// Counts every message and forwards it to the setup's pfnDlgProc, or to LISTPRNPROC while no setup
// is stored in QWL_USER.
MRESULT countingSubclass(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  subclassed++;
  PPRINTSETUP setup = (PPRINTSETUP)WinQueryWindowPtr(hwnd, QWL_USER);
  return setup ? setup->pfnDlgProc(hwnd, msg, mp1, mp2) : LISTPRNPROC(hwnd, msg, mp1, mp2);
}

class PrinterDialogTest : public PrintTest {
 protected:
  void TearDown() override {
    // Frees whatever GETPRINTERS allocated into `chosen`; free ignores null, so tests with no
    // selection pass through unharmed.
    free(chosen.pszQueueName);
    free(chosen.pQueueInfo);
    free(chosen.pDriverData);
    PrintTest::TearDown();
  }

  // The list's texts, read in the dialog.
  static std::vector<std::string> listed(HWND dlg) {
    std::vector<std::string> texts;
    SHORT count = SHORT1FROMMR(WinSendDlgItemMsg(dlg, PRINTERS_LIST, LM_QUERYITEMCOUNT, 0, 0));
    for (SHORT i = 0; i < count; i++) {
      char text[100] = "";
      // Texts longer than 99 bytes come back cut to fit the 100-byte buffer.
      WinSendDlgItemMsg(dlg, PRINTERS_LIST, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof text), MPFROMP(text));
      texts.push_back(text);
    }
    return texts;
  }
  static void select(HWND dlg, SHORT index) {
    WinSendDlgItemMsg(dlg, PRINTERS_LIST, LM_SELECTITEM, MPFROMSHORT(index), MPFROMSHORT(TRUE));
  }
  static void press(HWND dlg, USHORT id) {
    WinSendMsg(WinWindowFromID(dlg, id), BM_CLICK, 0, 0);
    // Pumping lets posted messages, such as the WM_COMMAND that LN_ENTER posts, be handled before
    // the responder goes on.
    PmTestPumpEvents();
  }

  // Runs GETPRINTERS on `chosen` with the responder acting in dialog 1000.
  ULONG run(const std::function<void(HWND)> &act) {
    PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
      // Only the printers dialog is acted on; any other dialog is left to run unanswered by `act`.
      if (id == PRINTERS_DLG) act(dlg);
    });
    return GETPRINTERS(HWND_DESKTOP, notify, &chosen);
  }

  PRINTSETUP chosen = {};
};

TEST_F(PrinterDialogTest, ListsTheQueuesAndHandsOverTheChosenOneWithItsJobProperties) {
  std::vector<std::string> texts;
  bool helpShown = true;
  ULONG result = run([&](HWND dlg) {
    texts = listed(dlg);
    helpShown = WinIsWindowVisible(WinWindowFromID(dlg, PRINTERS_HELP));
    // Index 1 is "plain" in the listed order, and ChoosePrinter stores that index in ulWork.
    select(dlg, 1);
    press(dlg, DID_OK);
  });
  EXPECT_EQ(result, (ULONG)PRT_OK);
  EXPECT_EQ(texts, (std::vector<std::string>{"Capture queue", "plain"}))
      << "a queue without a description shows its name";
  // fHelp starts at 0 in `chosen`, so the help button is hidden.
  EXPECT_FALSE(helpShown);
  EXPECT_EQ(chosen.ulWork, 1u);
  ASSERT_TRUE(chosen.pszQueueName);
  EXPECT_STREQ(chosen.pszQueueName, "plain");
  // Five letters of "plain" plus one zero make 6.
  EXPECT_EQ(chosen.cbQueueName, 6u) << "the name and its terminating zero";
  ASSERT_TRUE(chosen.pQueueInfo);
  EXPECT_EQ(chosen.cbQueueInfo, sizeof(PRQINFO3));
  // The record's texts outlive the queue list they came from.
  EXPECT_STREQ(chosen.pQueueInfo->pszName, "plain");
  EXPECT_STREQ(chosen.pQueueInfo->pszDriverName, "CUPS.Local Raw Printer");
  EXPECT_STREQ(chosen.pQueueInfo->pszComment, "");
  EXPECT_STREQ(chosen.pQueueInfo->pDriverData->szDeviceName, "Local Raw Printer");
  ASSERT_TRUE(chosen.pDriverData);
  EXPECT_EQ(chosen.cbDriverData, sizeof(DRIVDATA));
  EXPECT_STREQ(chosen.pDriverData->szDeviceName, "Local Raw Printer");
}

TEST_F(PrinterDialogTest, ResultsForCancelNoSelectionAndBadRecords) {
  EXPECT_EQ(run([](HWND dlg) { press(dlg, DID_CANCEL); }), (ULONG)PRT_CANCEL);
  // OK with nothing selected dismisses the dialog with PRT_NOSELECTION and allocates no queue
  // name.
  EXPECT_EQ(run([](HWND dlg) { press(dlg, DID_OK); }), (ULONG)PRT_NOSELECTION);
  EXPECT_FALSE(chosen.pszQueueName);

  bool asked = false;
  PmTestSetDialogResponder([&](HWND, ULONG) { asked = true; });
  PRQINFO3 tooSmall;
  PRINTSETUP badBuffer = {};
  badBuffer.pQueueInfo = &tooSmall;
  // One byte short of a PRQINFO3 is rejected, as is a null setup, before any dialog opens.
  badBuffer.cbQueueInfo = sizeof tooSmall - 1;
  EXPECT_EQ(GETPRINTERS(HWND_DESKTOP, notify, &badBuffer), (ULONG)PRT_BADBUFFER);
  EXPECT_EQ(GETPRINTERS(HWND_DESKTOP, notify, nullptr), (ULONG)PRT_BADBUFFER);
  PRINTSETUP remote = {};
  remote.pszComputer = const_cast<PSZ>("faraway");
  EXPECT_EQ(GETPRINTERS(HWND_DESKTOP, notify, &remote), (ULONG)PRT_NOQUEUES);
  EXPECT_FALSE(asked) << "no dialog for a bad record or a computer without reachable queues";
}

TEST_F(PrinterDialogTest, JobPropertiesThenOkGiveTheEditedProperties) {
  int asked = 0;
  PmTestSetJobPropertiesResponder([&](const char *queue, PDRIVDATA driv) {
    asked++;
    EXPECT_STREQ(queue, "capture");
    strcpy(driv->szPageSize, "A4");
    return true;
  });
  // A nonzero fHelp shows the help button; InitPrinters then clears it, so the later 1 comes only
  // from the properties edit.
  chosen.fHelp = 1;
  bool helpShown = false;
  ULONG result = run([&](HWND dlg) {
    helpShown = WinIsWindowVisible(WinWindowFromID(dlg, PRINTERS_HELP));
    // SelectedQueue answers -1 here, so EditJobProperties returns without asking.
    press(dlg, PRINTERS_JOBPROPS);  // nothing selected: nothing to edit
    EXPECT_EQ(asked, 0);
    select(dlg, 0);
    press(dlg, PRINTERS_JOBPROPS);
    EXPECT_TRUE(WinIsWindowVisible(dlg)) << "the dialog stays open";
    press(dlg, DID_OK);
  });
  EXPECT_EQ(result, (ULONG)PRT_OK);
  EXPECT_TRUE(helpShown);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(chosen.fHelp, 1u) << "marks the edited properties";
  EXPECT_STREQ(chosen.pDriverData->szPageSize, "A4");
  EXPECT_EQ(chosen.pDriverData->cxPage, 595);
}

// Editing one queue's properties and then choosing another used to hand over the first one's.
TEST_F(PrinterDialogTest, OkTakesTheSelectedQueuesOwnPropertiesAfterAnotherWasEdited) {
  PmTestSetJobPropertiesResponder([](const char *, PDRIVDATA driv) {
    strcpy(driv->szPageSize, "A4");
    return true;
  });
  // Queue 0 ("capture") is edited and queue 1 ("plain") is chosen; ChoosePrinter copies plain's
  // own properties from the list.
  ULONG result = run([](HWND dlg) {
    select(dlg, 0);
    press(dlg, PRINTERS_JOBPROPS);
    select(dlg, 1);
    press(dlg, DID_OK);
  });
  EXPECT_EQ(result, (ULONG)PRT_OK);
  EXPECT_STREQ(chosen.pszQueueName, "plain");
  EXPECT_STREQ(chosen.pDriverData->szDeviceName, "Local Raw Printer");
  EXPECT_STREQ(chosen.pDriverData->szPageSize, "") << "plain keeps its own default";
}

TEST_F(PrinterDialogTest, EnterOnAQueueChoosesItHelpGoesToTheOwnerAndTheSubclassSeesMessages) {
  subclassed = 0;
  chosen.pfnSubclass = countingSubclass;
  ULONG result = run([](HWND dlg) {
    // LISTPRNPROC posts this on to the dialog's owner with HELP_PRINTERS, and the test expects
    // that owner to be `notify`.
    WinPostMsg(dlg, WM_HELP, MPFROMSHORT(PRINTERS_HELP), 0);
    PmTestPumpEvents();
    select(dlg, 0);
    // LN_ENTER makes LISTPRNPROC post DID_OK, so the pump ends the dialog with the selected
    // "capture".
    WinSendMsg(dlg, WM_CONTROL, MPFROM2SHORT(PRINTERS_LIST, LN_ENTER), 0);
    PmTestPumpEvents();
  });
  EXPECT_EQ(result, (ULONG)PRT_OK);
  EXPECT_STREQ(chosen.pszQueueName, "capture");
  // The subclass forwards through pfnDlgProc, so it must hold LISTPRNPROC for the dialog to keep
  // working.
  EXPECT_EQ(chosen.pfnDlgProc, (PFNWP)LISTPRNPROC);
  EXPECT_GT(subclassed, 0);
  std::vector<SeenMsg> help = seenOf(WM_HELP);
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].hwnd, notify);
  EXPECT_EQ(SHORT1FROMMP(help[0].mp1), HELP_PRINTERS);
}

}  // namespace
