// Message box and alarm tests.
#include "tone_hook.h"
#include "win_test_util.h"

namespace {

class MsgBoxTest : public PmTest {};

// The responder sees each box's style, title, text and owner and its answer comes back.
TEST_F(MsgBoxTest, ResponderAnswersWithStyleAndTitleSeen) {
  HWND owner = makeRecorder();
  struct Case {
    ULONG style;
    const char *title;
    ULONG answer;
  };
  const Case cases[] = {
      {MB_YESNO | MB_ICONQUESTION, "Tockley", MBID_YES},
      {MB_YESNO | MB_ICONQUESTION, "Tockley", MBID_NO},
      {MB_ENTER | MB_ICONHAND | MB_MOVEABLE, "Tockley", MBID_ENTER},
      {MB_OK | MB_ICONASTERISK | MB_MOVEABLE, "Caption", MBID_OK},
      {MB_OK, nullptr, MBID_OK},
  };
  EXPECT_EQ(MB_YESNO | MB_ICONQUESTION, 0x0014);
  EXPECT_EQ(MB_ENTER | MB_ICONHAND | MB_MOVEABLE, 0x4047);
  EXPECT_EQ(MB_OK | MB_ICONASTERISK | MB_MOVEABLE, 0x4030);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.style);
    std::vector<PmMessageBox> seen;
    std::vector<std::string> texts;
    PmTestSetMessageBoxResponder([&](const PmMessageBox &box) {
      seen.push_back(box);
      texts.push_back(std::string(box.title) + "|" + box.text);
      return c.answer;
    });
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, owner, "Delete it?", c.title, 0, c.style), c.answer);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].style, c.style);
    EXPECT_EQ(seen[0].owner, owner);
    // A box without a title is titled "Error".
    EXPECT_EQ(texts[0], std::string(c.title ? c.title : "Error") + "|Delete it?");
  }
}

// A box whose owner is destroyed by a message dispatched while the box is up goes with it: the
// call answers MBID_ERROR instead of crashing.
TEST_F(MsgBoxTest, OwnerDestroyedWhileTheBoxIsUpEndsTheBox) {
  ASSERT_TRUE(WinRegisterClass(
      hab_, "SelfDestroying",
      [](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (msg == WM_USER + 5) {
          WinDestroyWindow(hwnd);
          return 0;
        }
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
      },
      0, 0));
  HWND owner = WinCreateWindow(HWND_DESKTOP, "SelfDestroying", "owner", WS_VISIBLE, 10, 10, 200, 100, 0, HWND_TOP, 8,
                               nullptr, nullptr);
  ASSERT_NE(owner, 0u);
  ASSERT_TRUE(WinPostMsg(owner, WM_USER + 5, MPVOID, MPVOID));
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, owner, "Still there?", "Tockley", 0, MB_OK), (ULONG)MBID_ERROR);
  EXPECT_FALSE(WinIsWindow(hab_, owner));
}

// Each alarm kind sounds a tone of its own through the tone service.
TEST_F(MsgBoxTest, AlarmsSoundDistinctTones) {
  TkToneRecordStart();
  for (ULONG kind : {WA_WARNING, WA_NOTE, WA_ERROR}) EXPECT_TRUE(WinAlarm(HWND_DESKTOP, kind));
  EXPECT_FALSE(WinAlarm(HWND_DESKTOP, 7));
  TkToneRecordStop();
  TkTone tones[8];
  ASSERT_EQ(TkToneRecorded(tones, 8), 3u);
  EXPECT_NE(tones[0].frequency, tones[1].frequency);
  EXPECT_NE(tones[1].frequency, tones[2].frequency);
  EXPECT_NE(tones[0].frequency, tones[2].frequency);
}

}  // namespace
