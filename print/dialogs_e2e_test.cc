// The printer and font dialogs end to end: a real program on a private Xvfb, driven through the accessibility tree
// (AT-SPI) on a private session bus.
#include <string.h>
#include <unistd.h>

#include <string>

#include "print_test_env.h"

namespace {

std::string programFolder() {
  char self[4096] = {0};
  if (readlink("/proc/self/exe", self, sizeof self - 1) > 0) *strrchr(self, '/') = '\0';
  return self;
}

TEST(DialogsEndToEnd, WhatIsChosenThroughTheAccessibilityTreeIsWhatTheProgramGets) {
  CupsTestServer &server = CupsTestServer::instance();
  ASSERT_TRUE(server.running()) << server.error();
  struct Case {
    const char *dialog;
    const char *answer;
  } cases[] = {
      {"printers", "result 0 queue capture"},       // the "Capture queue" item toggled, OK pressed
      {"fonts", "result 0 size 140 selection 32"},  // 14 typed as the size, Bold toggled, OK pressed
  };
  for (const Case &c : cases) {
    std::string output = commandOutput("dbus-run-session -- /usr/bin/python3 " TK_PRINT_TESTDATA "/dialogs_a11y.py '" +
                                       programFolder() + "/print_dialog_host' " + c.dialog + " 2>&1");
    EXPECT_NE(output.find(c.answer), std::string::npos) << c.dialog << ":\n" << output;
  }
}

}  // namespace
