// Test helpers of the print module: the fonts the tests see, a setup on a queue of the private CUPS server, and a
// window that collects UM_PRINTDONE.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cups_test_server.h"
#include "pdf_test_util.h"
#include "tkprint.h"
#include "win_test_util.h"

// The fonts of every print test, set before the Qt application starts (print_test_env_test.cc):
// DejaVu Sans and DejaVu Serif (outline, with DejaVu Sans Bold) and the bitmap family Fixed at
// 11 and 15 points.
extern const char *const kOutlineFace;  // "DejaVu Sans"

// A window procedure test with a private CUPS server and a PRINTSETUP on one of its queues.
class PrintTest : public PmTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Points the setup at queue `name` with its default job properties and a 12-point DejaVu Sans.
  void useQueue(const char *name);
  // Starts the job and waits for its UM_PRINTDONE; answers the status (or 0xFFFF when none came).
  USHORT print(PRINTJOB *job, bool file);
  // A job of the given margins (inches) notifying the test's window.
  PRINTJOB job(const char *docName, ULONG left = 1, ULONG right = 1, ULONG top = 1, ULONG bottom = 1);

  CupsTestServer &server = CupsTestServer::instance();
  HWND notify = 0;
  PRINTSETUP setup = {};
  std::vector<BYTE> queues;  // the queue list the setup's record points into
  FATTRS font = {};
  DRIVDATA properties = {};
};

// How many UM_PRINTDONE the test window has seen, and their statuses.
std::vector<USHORT> printDoneStatuses();
