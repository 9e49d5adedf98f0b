// Control tests: entry field, list box, multi-line edit, scroll bar, combination box, owner-drawn
// buttons and colours, each through its messages and notifications.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QWidget>

#include "win_internal.h"
#include "win_test_util.h"

namespace {

// Each test gets a fresh recording owner window from SetUp. Every control is made as its child and
// reports to it, and seenOf reads back what the owner received.
class ControlsTest : public PmTest {
 protected:
  void SetUp() override {
    PmTest::SetUp();
    owner_ = makeRecorder(true);
    ASSERT_NE(owner_, 0u);
  }
  // Every control is visible, placed at 5,5 with size 150x60, and has owner_ as both parent and
  // owner, so its notifications reach the recorder.
  HWND make(const char *cls, ULONG style, ULONG id, const char *text = "") {
    HWND hwnd =
        WinCreateWindow(owner_, cls, text, WS_VISIBLE | style, 5, 5, 150, 60, owner_, HWND_TOP, id, nullptr, nullptr);
    EXPECT_NE(hwnd, 0u);
    return hwnd;
  }
  // The notification codes the owner received from control id.
  std::vector<USHORT> notifications(USHORT id) {
    // Keeps only WM_CONTROL messages whose low short of mp1 is the id, and collects the code from
    // the high short.
    std::vector<USHORT> codes;
    for (const SeenMsg &m : seenOf(WM_CONTROL))
      if (SHORT1FROMMP(m.mp1) == id) codes.push_back(SHORT2FROMMP(m.mp1));
    return codes;
  }
  std::string text(HWND hwnd) {
    // A 256-byte buffer, so longer text would come back cut.
    char buffer[256];
    WinQueryWindowText(hwnd, sizeof buffer, buffer);
    return buffer;
  }
  HWND owner_ = 0;
};

// Text limit, changed flag (cleared by its query), selection and EN_CHANGE.
TEST_F(ControlsTest, EntryFieldLimitChangedFlagAndNotifications) {
  HWND entry = make(WC_ENTRYFIELD, ES_MARGIN, 201);
  EXPECT_FALSE(SHORT1FROMMR(WinSendMsg(entry, EM_QUERYCHANGED, 0, 0)));
  ASSERT_TRUE(WinSendMsg(entry, EM_SETTEXTLIMIT, MPFROMSHORT(4), 0));
  // With the limit at 4, setting eight characters keeps only "abcd".
  WinSetWindowText(entry, "abcdefgh");
  EXPECT_EQ(text(entry), "abcd");
  EXPECT_TRUE(SHORT1FROMMR(WinSendMsg(entry, EM_QUERYCHANGED, 0, 0)));
  // The first query answered true and cleared the flag, so the second answers false.
  EXPECT_FALSE(SHORT1FROMMR(WinSendMsg(entry, EM_QUERYCHANGED, 0, 0)));
  // Setting the text and cutting it to the limit still give exactly one EN_CHANGE.
  EXPECT_EQ(notifications(201), std::vector<USHORT>{EN_CHANGE});
  WinSendMsg(entry, EM_SETSEL, MPFROM2SHORT(1, 3), 0);
  MRESULT sel = WinSendMsg(entry, EM_QUERYSEL, 0, 0);
  EXPECT_EQ(SHORT1FROMMR(sel), 1);
  EXPECT_EQ(SHORT2FROMMR(sel), 3);
  WinSendMsg(entry, EM_CLEAR, 0, 0);
  // EM_CLEAR removed the selection 1..3, which is "bc", leaving "ad".
  EXPECT_EQ(text(entry), "ad");
  // UTF-8 text comes back whole; a short buffer never cuts a character in half.
  WinSendMsg(entry, EM_SETTEXTLIMIT, MPFROMSHORT(40), 0);
  WinSetWindowText(entry, "Grüße");
  char small[4];
  // "Grüße" is 7 UTF-8 bytes (ü and ß take two each). A 4-byte buffer leaves 3 bytes for text, and
  // "Grü" would need 4, so only "Gr" is copied and 2 is answered.
  EXPECT_EQ(WinQueryWindowText(entry, sizeof small, small), 2);
  EXPECT_STREQ(small, "Gr");
  EXPECT_EQ(text(entry), "Grüße");
  EXPECT_EQ(WinQueryWindowTextLength(entry), 7);
}

// Static text shows data set at run time exactly: no markup, no lost '~'.
TEST_F(ControlsTest, StaticTextShowsRunTimeTextAsPlainText) {
  HWND label = make(WC_STATIC, SS_TEXT | DT_LEFT, 301, "~File:");
  auto *widget = qobject_cast<QLabel *>(winFind(label)->widget);
  ASSERT_NE(widget, nullptr);
  // The template text "~File:" loses its mnemonic marker when the control is created.
  EXPECT_EQ(widget->text().toStdString(), "File:");
  EXPECT_EQ(widget->textFormat(), Qt::PlainText);
  WinSetWindowText(label, "<b>~/notes.TDD</b>");
  // Without DT_MNEMONIC, run-time text keeps its '~', and its tags are shown literally rather than
  // as markup.
  EXPECT_EQ(widget->text().toStdString(), "<b>~/notes.TDD</b>");
  EXPECT_EQ(widget->textFormat(), Qt::PlainText);
}

// Insert (at the end, at an index, sorted), query, select, handles and delete; LN_SELECT.
TEST_F(ControlsTest, ListBoxRoundTrip) {
  HWND list = make(WC_LISTBOX, 0, 202);
  auto insert = [&](SHORT where, const char *item) {
    return static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(where), MPFROMP(item))));
  };
  // LIT_END appends, and the answer is the new item's index.
  EXPECT_EQ(insert(LIT_END, "pear"), 0);
  EXPECT_EQ(insert(LIT_END, "apple"), 1);
  EXPECT_EQ(insert(0, "fig"), 0);
  // An index past the end (99 with three items) appends and answers 3.
  EXPECT_EQ(insert(99, "plum"), 3);
  WinSendMsg(list, LM_DELETEALL, 0, 0);
  // Sorted inserts order case-insensitively, which puts "Apple" before "banana".
  for (const char *fruit : {"pear", "Apple", "fig", "banana"}) insert(LIT_SORTASCENDING, fruit);
  std::vector<std::string> items;
  char buffer[32];
  SHORT count = static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMCOUNT, 0, 0)));
  for (SHORT i = 0; i < count; i++) {
    LONG n = LONGFROMMR(WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof buffer), MPFROMP(buffer)));
    EXPECT_EQ(n, static_cast<LONG>(strlen(buffer)));
    items.push_back(buffer);
  }
  EXPECT_EQ(items, (std::vector<std::string>{"Apple", "banana", "fig", "pear"}));
  // The answer is cast to SHORT because LIT_NONE is negative.
  EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0))), LIT_NONE);
  ASSERT_TRUE(WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(2), MPFROMSHORT(TRUE)));
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0)), 2);
  EXPECT_FALSE(notifications(202).empty());
  EXPECT_EQ(notifications(202).back(), LN_SELECT);
  ASSERT_TRUE(WinSendMsg(list, LM_SETITEMHANDLE, MPFROMSHORT(1), MPFROMLONG(0xCAFE1234)));
  EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYITEMHANDLE, MPFROMSHORT(1), 0)), 0xCAFE1234u);
  // Deleting index 0 answers the remaining count, 3. The handle set on "banana" moves with it to
  // index 0.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_DELETEITEM, MPFROMSHORT(0), 0)), 3);
  EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYITEMHANDLE, MPFROMSHORT(0), 0)), 0xCAFE1234u);
  // Double click or Enter on an item is LN_ENTER.
  QListWidget *qlist = nullptr;
  // The Qt widget is found through its tkHwnd property.
  for (QWidget *w : QApplication::allWidgets())
    if (w->property("tkHwnd").toUInt() == list) qlist = qobject_cast<QListWidget *>(w);
  ASSERT_NE(qlist, nullptr);
  // The signal is emitted directly instead of simulating a double click.
  emit qlist->itemActivated(qlist->item(0));
  EXPECT_EQ(notifications(202).back(), LN_ENTER);
  // Indexes outside the list change nothing.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_DELETEITEM, MPFROMSHORT(7), 0)), 3);
  EXPECT_FALSE(WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(9), MPFROMSHORT(TRUE)));
  EXPECT_EQ(WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(9, sizeof buffer), MPFROMP(buffer)), nullptr);
}

// Import and export through the caller's buffer in each format, in pieces smaller than the text.
TEST_F(ControlsTest, MultiLineEditImportExportRoundTrip) {
  struct Case {
    LONG format;
    std::string in;
    std::string out;
  };
  // CR LF in the input is imported as LF; MLFIE_CFTEXT and MLFIE_WINFMT write CR LF on export,
  // while MLFIE_NOTRANS keeps LF. The lone 0xE9 byte is not valid UTF-8, so it is read as Latin-1
  // and exported as the two UTF-8 bytes C3 A9.
  const Case cases[] = {
      {MLFIE_NOTRANS, "first line\nsecond\n\nlast", "first line\nsecond\n\nlast"},
      {MLFIE_CFTEXT, "one\r\ntwo\r\n", "one\r\ntwo\r\n"},
      {MLFIE_WINFMT, "unix\nends", "unix\r\nends"},
      {MLFIE_NOTRANS, "Grüße, 東京\n", "Grüße, 東京\n"},
      {MLFIE_NOTRANS, "caf\xE9", "caf\xC3\xA9"},  // bytes that are not UTF-8 are read as Latin-1
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.in);
    HWND mle = make(WC_MLE, MLS_WORDWRAP, 203);
    WinSendMsg(mle, MLM_FORMAT, MPFROMLONG(c.format), 0);
    std::string buffer = c.in;
    // The import buffer is the case's own string, and the whole of it is imported at ipt 0.
    WinSendMsg(mle, MLM_SETIMPORTEXPORT, MPFROMP(buffer.data()), MPFROMLONG(buffer.size()));
    IPT ipt = 0;
    EXPECT_EQ(LONGFROMMR(WinSendMsg(mle, MLM_IMPORT, MPFROMP(&ipt), MPFROMLONG(buffer.size()))), buffer.size());
    EXPECT_TRUE(SHORT1FROMMR(WinSendMsg(mle, MLM_QUERYCHANGED, 0, 0)));
    // The length is counted in export bytes. For example, "unix\nends" is 9 characters but 10
    // bytes in MLFIE_WINFMT.
    ULONG length = LONGFROMMR(WinSendMsg(mle, MLM_QUERYTEXTLENGTH, 0, 0));
    EXPECT_EQ(length, c.out.size());
    // Export five bytes at a time: whole characters only, nothing lost between pieces.
    std::string exported;
    char piece[5];
    // A 5-byte piece is smaller than the text and can hold only one 3-byte character such as 東, so
    // pieces may come back short.
    WinSendMsg(mle, MLM_SETIMPORTEXPORT, MPFROMP(piece), MPFROMLONG(sizeof piece));
    IPT from = 0;
    // The loop is capped at 100 rounds so a stuck export cannot hang the test.
    for (int rounds = 0; rounds < 100; rounds++) {
      ULONG want = sizeof piece;
      ULONG got = LONGFROMMR(WinSendMsg(mle, MLM_EXPORT, MPFROMP(&from), MPFROMP(&want)));
      // Each export lowers want by exactly the bytes it copied.
      EXPECT_EQ(want, sizeof piece - got);
      if (got == 0) break;
      exported.append(piece, got);
    }
    EXPECT_EQ(exported, c.out);
    // Delete everything the way the program clears a note.
    WinSendMsg(mle, MLM_DELETE, MPFROMLONG(0), MPFROMLONG(length));
    EXPECT_EQ(LONGFROMMR(WinSendMsg(mle, MLM_QUERYTEXTLENGTH, 0, 0)), 0u);
    // MLM_SETCHANGED answers the previous flag, which the import set.
    EXPECT_TRUE(SHORT1FROMMR(WinSendMsg(mle, MLM_SETCHANGED, MPFROMSHORT(FALSE), 0)));
    EXPECT_FALSE(SHORT1FROMMR(WinSendMsg(mle, MLM_QUERYCHANGED, 0, 0)));
    WinDestroyWindow(mle);
  }
}

// A text limit keeps imported text within it.
TEST_F(ControlsTest, MultiLineEditTextLimit) {
  HWND mle = make(WC_MLE, 0, 204);
  WinSendMsg(mle, MLM_SETTEXTLIMIT, MPFROMLONG(5), 0);
  std::string text = "123456789";
  WinSendMsg(mle, MLM_SETIMPORTEXPORT, MPFROMP(text.data()), MPFROMLONG(text.size()));
  IPT ipt = 0;
  // Text past the limit of 5 is removed after the import, leaving five characters.
  WinSendMsg(mle, MLM_IMPORT, MPFROMP(&ipt), MPFROMLONG(text.size()));
  EXPECT_EQ(LONGFROMMR(WinSendMsg(mle, MLM_QUERYTEXTLENGTH, 0, 0)), 5u);
}

// The owner hears the user's scroll commands and sets the position itself.
TEST_F(ControlsTest, ScrollBarReportsAndOwnerMoves) {
  HWND bar = make(WC_SCROLLBAR, SBS_VERT, 205);
  // The position is 10 within 0..89.
  WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(10), MPFROM2SHORT(0, 89));
  // With range 89, a thumb of 10 in 100 gives a page step of 9.
  WinSendMsg(bar, SBM_SETTHUMBSIZE, MPFROM2SHORT(10, 100), 0);
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, 0, 0)), 10);
  MRESULT range = WinSendMsg(bar, SBM_QUERYRANGE, 0, 0);
  EXPECT_EQ(SHORT1FROMMR(range), 0);
  EXPECT_EQ(SHORT2FROMMR(range), 89);
  QScrollBar *qbar = nullptr;
  for (QWidget *w : QApplication::allWidgets())
    if (w->property("tkHwnd").toUInt() == bar) qbar = qobject_cast<QScrollBar *>(w);
  ASSERT_NE(qbar, nullptr);
  const std::pair<QAbstractSlider::SliderAction, USHORT> actions[] = {
      {QAbstractSlider::SliderSingleStepAdd, SB_LINEDOWN},
      {QAbstractSlider::SliderSingleStepSub, SB_LINEUP},
      {QAbstractSlider::SliderPageStepAdd, SB_PAGEDOWN},
      {QAbstractSlider::SliderPageStepSub, SB_PAGEUP}};
  for (auto [action, command] : actions) {
    seenMessages().clear();
    // triggerAction emits actionTriggered, so each action gives exactly one WM_VSCROLL with id 205
    // in mp1 and the command in the high short of mp2.
    qbar->triggerAction(action);
    std::vector<SeenMsg> scrolls = seenOf(WM_VSCROLL);
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_EQ(SHORT1FROMMP(scrolls[0].mp1), 205);
    EXPECT_EQ(SHORT2FROMMP(scrolls[0].mp2), command);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, 0, 0)), 10);  // not moved by itself
  }
  WinSendMsg(bar, SBM_SETPOS, MPFROMSHORT(200), 0);
  // SBM_SETPOS 200 is clamped to the maximum, 89.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, SBM_QUERYPOS, 0, 0)), 89);  // kept within the range
}

// A drop-down list and an editable combination box answer list and text messages.
TEST_F(ControlsTest, CombinationBoxes) {
  // The non-editable drop-down list and the editable drop-down box go through the same steps.
  for (ULONG style : {CBS_DROPDOWNLIST, CBS_DROPDOWN}) {
    SCOPED_TRACE(style);
    seenMessages().clear();
    HWND combo = make(WC_COMBOBOX, style, 206);
    for (const char *name : {"Letter", "A4", "Legal"})
      WinSendMsg(combo, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(name));
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(combo, LM_QUERYITEMCOUNT, 0, 0)), 3);
    WinSendMsg(combo, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(combo, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0)), 1);
    // Selecting index 1 makes the window text "A4" and sends CBN_LBSELECT.
    EXPECT_EQ(text(combo), "A4");
    auto codes = notifications(206);
    EXPECT_NE(std::find(codes.begin(), codes.end(), CBN_LBSELECT), codes.end());
    // On a non-editable box, setting the text selects the matching item; an editable box shows the
    // text as given.
    WinSetWindowText(combo, "Legal");
    EXPECT_EQ(text(combo), "Legal");
    if (style == CBS_DROPDOWN) {
      WinSetWindowText(combo, "Custom");
      EXPECT_EQ(text(combo), "Custom");
      // Only the editable box takes arbitrary text, and doing so marks it changed.
      EXPECT_TRUE(SHORT1FROMMR(WinSendMsg(combo, EM_QUERYCHANGED, 0, 0)));
    }
    WinDestroyWindow(combo);
  }
}

// The owner paints an owner-drawn button on BN_PAINT with a presentation space for it; the
// check state shows as BDS_HILITED; a click is BN_CLICKED.
TEST_F(ControlsTest, OwnerDrawnButtonAsksItsOwnerToPaint) {
  // These are static because the owner procedure is a captureless lambda that becomes a plain
  // function pointer.
  static USERBUTTON painted;
  static int paints;
  paints = 0;
  auto paintingOwner = [](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
    if (msg == WM_CONTROL && SHORT2FROMMP(mp1) == BN_PAINT && SHORT1FROMMP(mp1) == 207) {
      painted = *static_cast<PUSERBUTTON>(PVOIDFROMMP(mp2));
      paints++;
      return 0;
    }
    return recordingProc(hwnd, msg, mp1, mp2);
  };
  // The owner handles BN_PAINT from button 207 and passes every other message to recordingProc, so
  // notifications are still recorded.
  WinSubclassWindow(owner_, paintingOwner);
  HWND button = make(WC_BUTTON, BS_USERBUTTON, 207);
  QWidget *widget = nullptr;
  for (QWidget *w : QApplication::allWidgets())
    if (w->property("tkHwnd").toUInt() == button) widget = w;
  ASSERT_NE(widget, nullptr);
  // Painting is asynchronous, so events are pumped until the first paint arrives.
  ASSERT_TRUE(PmTestPumpUntil([] { return paints > 0; }));
  for (USHORT check : {1, 0}) {
    SCOPED_TRACE(check);
    int before = paints;
    WinSendMsg(button, BM_SETCHECK, MPFROMSHORT(check), 0);
    ASSERT_TRUE(PmTestPumpUntil([&] { return paints > before; }));
    EXPECT_EQ(painted.hwnd, button);
    EXPECT_NE(painted.hps, 0u);
    // A check of 1 shows as BDS_HILITED, and a check of 0 clears it.
    EXPECT_EQ((painted.fsState & BDS_HILITED) != 0, check == 1);
  }
  seenMessages().clear();
  WinSendMsg(button, BM_CLICK, 0, 0);
  // BM_CLICK gives exactly one BN_CLICKED.
  EXPECT_EQ(notifications(207), std::vector<USHORT>{BN_CLICKED});
}

// The foreground colour index of a control, as the to-do priorities set it.
TEST_F(ControlsTest, ForegroundColourIndex) {
  HWND entry = make(WC_ENTRYFIELD, 0, 208);
  QWidget *widget = nullptr;
  for (QWidget *w : QApplication::allWidgets())
    if (w->property("tkHwnd").toUInt() == entry) widget = w;
  ASSERT_NE(widget, nullptr);
  // Each colour index is paired with the RGB the text colour must take, and -1 gives black.
  const std::pair<LONG, QRgb> colours[] = {{2, 0xFF0000}, {3, 0xFF00FF}, {1, 0x0000FF}, {13, 0x008080}, {-1, 0x000000}};
  for (auto [index, rgb] : colours) {
    ASSERT_TRUE(WinSetPresParam(entry, PP_FOREGROUNDCOLORINDEX, 4, &index));
    // The alpha byte is masked off before comparing.
    EXPECT_EQ(widget->palette().color(QPalette::Text).rgb() & 0xFFFFFF, rgb);
    LONG back = 99;
    ULONG id = 0;
    // The query answers the 4 bytes it wrote and gives back the index that was set.
    EXPECT_EQ(WinQueryPresParam(entry, PP_FOREGROUNDCOLORINDEX, 0, &id, 4, &back, 0), 4u);
    EXPECT_EQ(back, index);
  }
  LONG tooShort = 2;
  // A value shorter than 4 bytes is rejected.
  EXPECT_FALSE(WinSetPresParam(entry, PP_FOREGROUNDCOLORINDEX, 2, &tooShort));
}

}  // namespace
