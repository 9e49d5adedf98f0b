// Tests of the reporting helpers: the code mapping, posts from any thread, message boxes with
// their beeps and styles, centring, and the string table they draw on.
#include "common/messages.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <thread>

#include "common/messages_test_util.h"
#include "res_format.h"

namespace {

// One row of the mapping check: an engine result code and the string id DbErrorStringId must
// answer for it.
struct CodeCase {
  SHORT code;
  USHORT id;
};

// Covers both ends of each of the six rows, the codes in the gaps between rows, zero, positive
// codes and both extremes of SHORT. A gap code such as -8 lies between the row ending at -7 and
// the row starting at -10, so it falls through every row to 5257.
TEST(DbErrorStringId, EachRowsEndsAndTheCodesBetweenRows) {
  const CodeCase cases[] = {
      {-1, 5200},    {-7, 5206},   {-10, 5207},  {-15, 5212},  {-21, 5213},    {-27, 5219}, {-100, 5220},
      {-115, 5235},  {-121, 5236}, {-128, 5243}, {-130, 5244}, {-142, 5256},   {0, 5257},   {1, 5257},
      {32767, 5257}, {-8, 5257},   {-9, 5257},   {-16, 5257},  {-20, 5257},    {-28, 5257}, {-99, 5257},
      {-116, 5257},  {-120, 5257}, {-129, 5257}, {-143, 5257}, {-32768, 5257},
  };
  for (const CodeCase &c : cases) EXPECT_EQ(DbErrorStringId(c.code), c.id) << "code " << c.code;
}

// Walks every code of every row, which a table of ends alone would not catch. For example, -12 in
// the row that starts at -10 with 5207 must give 5207 + (-10 - -12) = 5209.
TEST(DbErrorStringId, IdGrowsByOneAsTheCodeFallsWithinEachRow) {
  const CodeCase rowStarts[] = {{-1, 5200}, {-10, 5207}, {-21, 5213}, {-100, 5220}, {-121, 5236}, {-130, 5244}};
  const SHORT rowEnds[] = {-7, -15, -27, -115, -128, -142};
  for (int row = 0; row < 6; row++)
    for (SHORT code = rowStarts[row].code; code >= rowEnds[row]; code--)
      EXPECT_EQ(DbErrorStringId(code), rowStarts[row].id + (rowStarts[row].code - code)) << "code " << code;
}

// CentrePosition halves (dialog.xLeft + desktop width - dialog.xRight), so each rectangle's own
// offset cancels. For example, 1024 - 201 = 823 and 823 / 2 = 411, while (1024 - 1100) / 2 = -38.
// In the last case (10 + 1124 - 100 - 210) / 2 = 412, the same as at the origin.
TEST(CentrePosition, HalvesTheSpareRoomTruncatingTowardZero) {
  struct Case {
    RECTL desktop, dialog;
    LONG x, y;
  } cases[] = {
      {{0, 0, 1024, 768}, {0, 0, 200, 100}, 412, 334},
      {{0, 0, 1024, 768}, {0, 0, 201, 101}, 411, 333},   // odd spare room: the half is cut
      {{0, 0, 1024, 768}, {0, 0, 1100, 800}, -38, -16},  // larger than the screen
      {{0, 0, 1024, 768}, {0, 0, 1025, 769}, 0, 0},      // -1 / 2 truncates to 0, not -1
      {{0, 0, 1024, 768}, {0, 0, 1027, 771}, -1, -1},
      {{100, 50, 1124, 818}, {10, 20, 210, 120}, 412, 334},  // neither rectangle at the origin
  };
  for (const Case &c : cases) {
    POINTL at = CentrePosition(&c.desktop, &c.dialog);
    EXPECT_EQ(at.x, c.x) << "dialog width " << c.dialog.xRight - c.dialog.xLeft;
    EXPECT_EQ(at.y, c.y) << "dialog height " << c.dialog.yTop - c.dialog.yBottom;
  }
}

// Each test gets a fresh client window and the loaded resource module. If the environment cannot
// start, the ASSERT in SetUp stops the test before any helper runs.
class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(env.start()) << env.failure;
    // Recording starts here so each test sees only the tones sounded after SetUp.
    TkToneRecordStart();
  }
  void TearDown() override { TkToneRecordStop(); }
  MessagesTestEnvironment env;
};

// A null file name must reach the client as an empty string. A 300-character name must come back
// cut to 260 characters, since the buffer is 261 bytes with the terminator.
TEST_F(MessagesTest, ReportDbErrorPostsTheStringIdAndTheSharedFileNameBuffer) {
  const std::string longName(300, 'x');
  struct Case {
    SHORT code;
    const char *file;
    USHORT id;
    std::string shown;
  } cases[] = {
      {-126, "/data/EVENTS.EVD", 5241, "/data/EVENTS.EVD"},
      {-129, "PHONE.PBT", 5257, "PHONE.PBT"},
      {-9, "TODO.TDD", 5257, "TODO.TDD"},
      {-142, "A.ARD", 5256, "A.ARD"},
      {-1, "B.EVT", 5200, "B.EVT"},
      {-100, "C.EVD", 5220, "C.EVD"},
      {-12, nullptr, 5209, ""},
      {-21, longName.c_str(), 5213, longName.substr(0, 260)},  // cut to the buffer's 260 characters
  };
  // The first message fixes the address, and every later report must point at the same
  // process-wide buffer.
  PCSZ buffer = nullptr;  // every report shares one buffer
  for (const Case &c : cases) {
    // Cleared per case so received[0] is always this case's report.
    env.client.received.clear();
    ASSERT_TRUE(ReportDbError(c.code, c.file));
    ASSERT_TRUE(env.waitForMessages(1));
    const ReceivedMessage &m = env.client.received[0];
    EXPECT_EQ(m.msg, (ULONG)UM_DBERROR);
    EXPECT_EQ(LONGFROMMP(m.mp1), c.id) << "code " << c.code;
    EXPECT_EQ(std::string((PCSZ)m.mp2), c.shown);
    if (!buffer) buffer = (PCSZ)m.mp2;
    EXPECT_EQ((PCSZ)m.mp2, buffer);
  }
}

// The worker posts through the locked helper, and the client must still see the four messages in
// the order they were posted.
TEST_F(MessagesTest, PostsFromAWorkerThreadReachTheClientInOrder) {
  BOOL results[4] = {};
  std::thread worker([&] {
    results[0] = PostErrorBox(5621);
    results[1] = PostWarningBox(5084);
    results[2] = PostReminder(199);
    results[3] = ReportDbError(-126, "EVENTS.EVD");
  });
  worker.join();
  for (BOOL r : results) EXPECT_TRUE(r);
  ASSERT_TRUE(env.waitForMessages(4));
  // The fourth mp2 is taken from what arrived, because it is the shared buffer's address; its text
  // is checked after the loop.
  const ReceivedMessage expected[] = {
      {UM_ERRORBOX, MPFROMSHORT(5621), MPVOID},
      {UM_WARNINGBOX, MPFROMSHORT(5084), MPVOID},
      {UM_REMINDER, MPFROMSHORT(199), MPVOID},
      {UM_DBERROR, MPFROMSHORT(5241), env.client.received[3].mp2},
  };
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(env.client.received[i].msg, expected[i].msg) << "message " << i;
    EXPECT_EQ(env.client.received[i].mp1, expected[i].mp1) << "message " << i;
    EXPECT_EQ(env.client.received[i].mp2, expected[i].mp2) << "message " << i;
  }
  EXPECT_STREQ((PCSZ)env.client.received[3].mp2, "EVENTS.EVD");
}

// Start-up may set the handle through SetClientWindow or straight into HwndClient; either way
// the posts kept meanwhile arrive first, in order.
TEST_F(MessagesTest, PostsBeforeTheClientWindowExistsAreDeliveredOnceItIsSet) {
  // Runs both start-up paths against the same kept posts.
  for (bool throughSetter : {true, false}) {
    SCOPED_TRACE(throughSetter ? "SetClientWindow" : "HwndClient set, then a post");
    env.client.received.clear();
    // With no client window, the posts below are kept rather than posted, and each still answers
    // TRUE.
    SetClientWindow(NULLHANDLE);
    EXPECT_TRUE(PostErrorBox(5631));
    EXPECT_TRUE(PostWarningBox(5084));
    // Pumping shows that nothing has been delivered while the posts are only kept.
    PmTestPumpEvents();
    EXPECT_TRUE(env.client.received.empty());
    if (throughSetter) {
      SetClientWindow(env.hwndClient);
    } else {
      // A direct assignment skips the flush in SetClientWindow. The next post delivers the two
      // kept ones before its own, so three arrive with the reminder last.
      HwndClient = env.hwndClient;
      EXPECT_TRUE(PostReminder(7));
    }
    ASSERT_TRUE(env.waitForMessages(throughSetter ? 2 : 3));
    EXPECT_EQ(env.client.received[0].msg, (ULONG)UM_ERRORBOX);
    EXPECT_EQ(LONGFROMMP(env.client.received[0].mp1), 5631u);
    EXPECT_EQ(env.client.received[1].msg, (ULONG)UM_WARNINGBOX);
    if (!throughSetter) {
      EXPECT_EQ(env.client.received[2].msg, (ULONG)UM_REMINDER);
    }
  }
}

// The style is compared as a number with the flags each helper combines. The answer shows that the
// helper returns whatever the box returned.
TEST_F(MessagesTest, MessageBoxesBeepShowTheStringWithTheCaptionAndAnswer) {
  struct Case {
    const char *helper;
    ULONG (*show)(USHORT);
    USHORT id;
    ULONG style;
    int tones;
    ULONG hertz;
    ULONG answer;
  } cases[] = {
      {"ErrorBox", ErrorBox, 5101, 0x4047, 3, 1200, MBID_ENTER},
      {"WarningBox", WarningBox, 5024, 0x4030, 1, 600, MBID_OK},
      {"QuestionBox", QuestionBox, 5634, 0x0014, 0, 0, MBID_YES},
      {"QuestionBox", QuestionBox, 5031, 0x0014, 0, 0, MBID_NO},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.helper);
    std::vector<PmMessageBox> boxes;
    std::vector<std::string> texts, titles;
    size_t tonesBefore = 0;
    // The responder stands in for the user. It records the box and counts the tones already
    // sounded, which proves that the beeps were requested before the box appeared.
    PmTestSetMessageBoxResponder([&](const PmMessageBox &box) {
      boxes.push_back(box);
      texts.push_back(box.text);
      titles.push_back(box.title);
      tonesBefore = RecordedTones().size();  // the beeps come before the box
      return c.answer;
    });
    // Restarted per case so an earlier helper's beeps are not counted again.
    TkToneRecordStart();
    EXPECT_EQ(c.show(c.id), c.answer);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(texts[0], LoadedString(c.id));
    EXPECT_FALSE(texts[0].empty());
    // The caption is string 5027, which the environment loads into Caption.
    EXPECT_EQ(titles[0], "Tockley");
    EXPECT_EQ(boxes[0].id, 0u);
    EXPECT_EQ(boxes[0].style, c.style);
    std::vector<TkTone> tones = RecordedTones();
    EXPECT_EQ(tonesBefore, (size_t)c.tones);
    ASSERT_EQ(tones.size(), (size_t)c.tones);
    for (const TkTone &t : tones) {
      EXPECT_EQ(t.frequency, c.hertz);
      EXPECT_EQ(t.milliseconds, 175u);
    }
  }
}

// A posted insert reaches the box through the client window; it is put in as text, never taken
// as a format, and a message without "%s" shows as it stands.
TEST_F(MessagesTest, PostedErrorBoxShowsItsTextInPlaceOfTheMark) {
  // This makes the test client hand UM_ERRORBOX to ErrorBoxWith with mp2 as the insert, as the
  // main window does.
  env.client.showDialogs = true;
  struct Case {
    USHORT id;
    const char *insert;
  } cases[] = {{5105, "3"}, {5107, "/home/ann/%s%n.EVD"}, {5101, "ignored"}};
  for (const Case &c : cases) {
    std::string text;
    PmTestSetMessageBoxResponder([&](const PmMessageBox &box) {
      text = box.text;
      return (ULONG)MBID_ENTER;
    });
    // The insert is copied into the shared buffer on the worker thread, and the box is shown later
    // on this thread.
    std::thread worker([&] { EXPECT_TRUE(PostErrorBoxWith(c.id, c.insert)); });
    worker.join();
    // Pumping runs the client's handling of the post, which opens the box.
    ASSERT_TRUE(PmTestPumpUntil([&] { return !text.empty(); }));
    std::string expected = LoadedString(c.id);
    size_t mark = expected.find("%s");
    if (mark != std::string::npos) expected.replace(mark, 2, c.insert);
    EXPECT_EQ(text, expected);
  }
  // Cleared so no later box calls a responder that refers to this test's locals.
  PmTestSetMessageBoxResponder(nullptr);
}

// 4999 lies outside every id range of the string table, so the fallback text naming the id must be
// shown instead of an empty box.
TEST_F(MessagesTest, AMissingStringStillShowsABoxThatNamesIt) {
  std::string text;
  PmTestSetMessageBoxResponder([&](const PmMessageBox &box) {
    text = box.text;
    return (ULONG)MBID_OK;
  });
  WarningBox(4999);
  EXPECT_NE(text.find("4999"), std::string::npos) << text;
}

// The texts the program loads, with the longest text each place accepts (terminator excluded).
TEST_F(MessagesTest, StringTableHoldsEveryIdTheProgramLoadsWithinItsLimit) {
  // The table is looked up by name in the resource module, and it ends at the first entry whose id
  // is 0.
  PFN table = nullptr;
  ASSERT_EQ(DosQueryProcAddr(HmodResources, 0, "TkStringTable", &table), (APIRET)NO_ERROR);
  const TkStringEntry *entries = (const TkStringEntry *)table;
  struct Range {
    USHORT first, last;
    size_t limit;
  } ranges[] = {
      {5002, 5026, 179}, {5027, 5027, 80},  {5028, 5028, 39},  {5029, 5041, 80}, {5042, 5072, 9},   {5073, 5078, 80},
      {5079, 5090, 179}, {5091, 5091, 19},  {5092, 5093, 179}, {5094, 5094, 19}, {5095, 5112, 179}, {5200, 5261, 79},
      {5400, 5408, 179}, {5500, 5501, 179}, {5606, 5624, 179}, {5625, 5625, 80}, {5626, 5626, 79},  {5627, 5634, 179},
      {5635, 5638, 80},  {5639, 5639, 179}, {5640, 5649, 179}, {5650, 5651, 80},  {5652, 5653, 179},
  };
  // Counts every id the ranges demand. Each id must occur exactly once, be non-empty and stay
  // within its range's limit; for example, 5027 at 80 characters fits Caption[81].
  int wanted = 0;
  for (const Range &r : ranges)
    for (USHORT id = r.first; id <= r.last; id++, wanted++) {
      int found = 0;
      for (const TkStringEntry *e = entries; e->id; e++)
        if (e->id == id) {
          found++;
          EXPECT_GT(strlen(e->text), 0u) << "string " << id;
          EXPECT_LE(strlen(e->text), r.limit) << "string " << id << ": " << e->text;
        }
      EXPECT_EQ(found, 1) << "string " << id;
    }
  // With each wanted id found exactly once, an equal total means the table holds no id outside the
  // ranges.
  int present = 0;
  for (const TkStringEntry *e = entries; e->id; e++) present++;
  EXPECT_EQ(present, wanted) << "the table holds ids outside the program's ranges";

  // Texts stored in records or compared by other programs are fixed.
  EXPECT_EQ(LoadedString(5627), "ALL");
  // This is the text for engine code -126, which lies in the row starting at -121 with 5236: 5236
  // + 5 = 5241.
  EXPECT_EQ(LoadedString(5241), "The record is in use by another program; try again in a moment.");
  EXPECT_EQ(LoadedString(5042), "Sunday");
  EXPECT_EQ(LoadedString(5049), "January");
  EXPECT_EQ(LoadedString(5060), "December");
  EXPECT_EQ(LoadedString(5061), "January");
  EXPECT_EQ(LoadedString(5072), "December");
}

}  // namespace
