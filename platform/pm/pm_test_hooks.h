// Test hooks of the window services: answer message boxes, modal dialogs and file dialogs
// without a person, supply resources without a module, and pump the event loop. All off until a
// test turns them on; main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "pm_spl.h"
#include "pm_win.h"

// What a message box was asked to show.
struct PmMessageBox {
  HWND owner;
  const char *text;
  const char *title;
  ULONG id;
  ULONG style;  // MB_* as given
};
// Answers every message box instead of showing it; returns the MBID_* to give the caller.
// An empty function turns the hook off.
void PmTestSetMessageBoxResponder(std::function<ULONG(const PmMessageBox &)> responder);

// Runs inside every modal dialog's loop once the dialog is initialised and shown: the test may
// set controls, send messages, pump, and end it (WinDismissDlg, or a BM_CLICK on a button).
// A dialog still open when the responder returns is dismissed with DID_CANCEL, so no test hangs;
// a dialog that ended before its loop ran is not passed to the responder.
void PmTestSetDialogResponder(std::function<void(HWND hwndDlg, ULONG idDlg)> responder);

// Answers WinFileDlg instead of showing a QFileDialog: fill pfild->szFullFile and return
// DID_OK, or return DID_CANCEL.
void PmTestSetFileDialogResponder(std::function<LONG(PFILEDLG pfild)> responder);

// Answers DevPostDeviceModes's job-properties dialog instead of showing Qt's page setup dialog:
// change *pDrivData (filled with the queue's current properties) as the person would and return
// true for OK, or return false for Cancel.
void PmTestSetJobPropertiesResponder(std::function<bool(const char *queue, PDRIVDATA pDrivData)> responder);

// One named resource symbol, as a resource module would export it (e.g. "TkDialog1900").
struct PmTestResource {
  const char *name;
  const void *data;
};
// Resources of module handle hmod come from this table (ended by a null name) before the
// module itself is asked. hmod 0 is the program's own resources. A null table removes it.
void PmTestRegisterResources(HMODULE hmod, const PmTestResource *table);

// The texts of a dialog's controls that do not fit them in the dialog's font: single-line static
// texts wider than their box, word-wrapped ones taller, check boxes and radio buttons whose text
// runs past their width.
std::vector<std::string> PmTestClippedTexts(HWND hwndDlg);

// Runs the event loop (posted messages, timers, painting) until done() is true or maxMs has
// passed; answers done()'s last value.
bool PmTestPumpUntil(const std::function<bool()> &done, ULONG maxMs = 5000);
// Runs the events that are ready now.
void PmTestPumpEvents();
