// Inside the window services: the window table, the record behind each HWND, and the helpers
// the window, dialog, control and menu files share. Main thread only unless a comment says so.
#pragma once
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pm_win.h"

class QEventLoop;
class QMenu;

enum class WinKind {
  Client,        // a window of a registered class: a TkWidget painted by its procedure
  Frame,         // a top-level frame: a TkWidget holding the menu bar and the client
  FrameControl,  // title bar, system menu, min/max buttons: no widget, only a parent
  Dialog,        // a dialog from a template: a top-level TkWidget holding the controls
  Control,       // a control: a Qt widget of its class
  Menu,          // a menu bar or pull-down: a QMenuBar or QMenu
  Object         // a window with no widget (help instance, HWND_OBJECT children)
};

// Control classes the layer builds.
enum class CtlClass { None, Button, Static, EntryField, ListBox, Mle, ScrollBar, ComboBox };

struct WindowRec {
  HWND hwnd = 0;
  WinKind kind = WinKind::Object;
  CtlClass ctl = CtlClass::None;
  std::string className;
  PFNWP proc = nullptr;
  HWND parent = 0;
  HWND owner = 0;
  ULONG id = 0;
  ULONG style = 0;
  ULONG classStyle = 0;
  ULONG user = 0;           // QWL_USER
  PVOID userPtr = nullptr;  // QWL_USER as a pointer
  std::string text;         // text of windows without a text widget
  QPointer<QWidget> widget;
  std::vector<HWND> children;  // in creation (z and tab) order
  bool destroying = false;

  // Windows painted by their procedure: the backing image and whether the procedure must paint.
  QImage backing;
  bool needPaint = true;

  // Frames.
  HWND client = 0;
  ULONG frameFlags = 0;
  HWND fidTitleBar = 0, fidSysMenu = 0, fidMinMax = 0, fidMenu = 0;
  HACCEL accel = 0;
  // A move asked for while a mouse button is down starts once the pointer has moved from here
  // (global position): a click or double click without a drag never hands the pointer over.
  bool trackPending = false;
  QPoint trackFrom;

  // Dialogs.
  ULONG dialogId = 0;
  bool dismissed = false;
  ULONG result = 0;
  QEventLoop *loop = nullptr;
  double unitX = 1.0, unitY = 1.0;  // pixels per dialog unit

  // Controls.
  bool changed = false;  // EM_QUERYCHANGED / MLM_QUERYCHANGED
  bool checked = false;  // user buttons
  LONG mleFormat = MLFIE_CFTEXT;
  char *ieBuffer = nullptr;  // MLM_SETIMPORTEXPORT
  ULONG ieSize = 0;
  LONG fgColorIndex = -255;  // PP_FOREGROUNDCOLORINDEX, -255 when unset

  // Menus: item id -> QAction lives in the QMenu/QMenuBar; pull-downs have records of their own.
};

// ---- Window table (window_table.cc). ----
// Finds a live window; nullptr for 0, reserved values and destroyed windows.
WindowRec *winFind(HWND hwnd);
// Thread-safe check that a handle names a live window.
bool winIsLive(HWND hwnd);
// Makes a record with a fresh handle; the caller fills it in.
WindowRec *winNew(WinKind kind);
// Removes the record (its handle goes dead at once).
void winFree(HWND hwnd);
// The window whose widget is w (or an ancestor of w), 0 if none.
HWND winFromWidget(const QWidget *w);
void winSetWidget(WindowRec *rec, QWidget *w);
// All live top-level windows (frames and dialogs), oldest first.
std::vector<HWND> winTopLevels();

// ---- Messages (msg_queue.cc). ----
bool pmIsMainThread();
// Calls the window's procedure on this (the main) thread.
MRESULT winCall(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Nesting of modal loops the layer runs (dialogs, message boxes, file dialogs).
struct ModalScope {
  ModalScope();
  ~ModalScope();
};
// Marks a WM_TIMER of (hwnd, id) delivered, so the next tick may post another.
void timerDelivered(HWND hwnd, ULONG id);
void timersDestroyWindow(HWND hwnd);
// Makes sure a QApplication exists (tests call services before WinInitialize).
bool pmEnsureApp();
// The system bus: DBUS_SYSTEM_BUS_ADDRESS when set, else the machine's (system_bus.cc).
class QDBusConnection;
QDBusConnection pmSystemBus();
// The lock kind of a session on Qt platform `platformName` (lock_kind.cc): a Wayland platform, or
// another one without X inside a Wayland session (waylandSession: WAYLAND_DISPLAY set), has no
// system-wide input.
ULONG pmLockKindFor(const char *platformName, bool waylandSession);

// ---- Widgets (tk_widget.cc). ----
// The widget of client, frame and dialog windows: turns Qt events into messages.
QWidget *tkWidgetCreate(HWND hwnd, QWidget *parent);
// Screen height in pixels (for flipping y of top-level positions).
int screenHeight();
// Key event -> WM_CHAR parameters; false when the key has no meaning for the system.
bool keyToChar(const class QKeyEvent *e, bool release, MPARAM *mp1, MPARAM *mp2);
// Qt key of a VK_* / character accelerator.
int vkToQtKey(USHORT vk);

// ---- Controls (controls.cc; each class in a control_*.cc of its own). ----
// Builds the widget of a control class, parented to parentWidget; false if the class is not one.
bool ctlCreate(WindowRec *rec, const char *className, const char *text, QWidget *parentWidget);
// The members of the control's group among its parent's children, in order: from the last
// WS_GROUP control at or before it up to the next WS_GROUP control.
std::vector<HWND> ctlGroup(HWND hwnd);
bool ctlSetText(WindowRec *rec, const char *text);
bool ctlQueryText(WindowRec *rec, std::string *out);
// Text limit of an entry field in UTF-8 bytes (EM_SETTEXTLIMIT; text_limit.cc), and the text cut
// to that limit at a character's end (text set by the program).
void entrySetByteLimit(class QLineEdit *edit, int bytes);
QString entryFitText(const class QLineEdit *edit, const QString &text);
// Accessible names (accessible_names.cc): called once the control is among its parent's children;
// buttons again when their text changes.
void ctlNameForAccessibility(HWND hwnd);
void ctlRefreshAccessibleName(WindowRec *rec);

// ---- Dialogs (dialog.cc, dialog_keys.cc). ----
// Dialog-unit scale of a font given as "<points>.<family>" (null: the desktop font).
void dialogUnits(const char *font, double *unitX, double *unitY);
// The dialog's tab stops (WS_TABSTOP children that can take the focus) in creation order.
std::vector<HWND> dialogTabStops(WindowRec *dlg);
// The members of the control's group that can take the focus.
std::vector<HWND> dialogGroupOf(HWND hwnd);
// The default dialog procedure's WM_CHAR (fs flags, vk virtual key); true when the key was used.
bool dialogKey(WindowRec *dlg, USHORT fs, USHORT vk);

// ---- Frames and menus (frame.cc, menu.cc). ----
void frameApplyControls(WindowRec *frame);
// Mouse moves and releases on any widget of a top-level window: a pending move of that window
// starts (QWindow::startSystemMove) once the pointer is a drag distance away with the button
// still down, and is dropped when the button comes up.
void framePointerMoved(QWidget *topLevel, QPoint global, Qt::MouseButtons buttons);
// A frame control (FID_TITLEBAR, FID_MINMAX …) of a frame or dialog: a record without a widget.
HWND frameControlCreate(WindowRec *frame, ULONG id, const char *className);
HWND menuCreateFromTemplate(const struct TkMenuTemplate *items, HWND owner, bool bar, QWidget *parentWidget);
HWND menuCreateSystem(HWND frame);
// The frame's system pull-down (Restore ... Close and what the program added), nullptr if none.
QMenu *menuSystemPullDown(HWND frame);
// Opens the system pull-down inside the frame's window (Alt+Space); false when it has none.
bool menuOpenSystem(HWND frame);
MRESULT menuProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
bool accelInstall(HACCEL haccel, HWND frame);

// ---- Resources (resources.cc). ----
// The exported symbol `name` of module hmod, or of the tables tests registered for it.
const void *resFind(HMODULE hmod, const std::string &name);
// The cursor of a pointer handle (nullptr if unknown).
const class QCursor *pointerCursor(HPOINTER hptr);
QPixmap pointerPixmap(HMODULE hmod, ULONG id);

// ---- Painting (paint.cc). ----
void paintRelease(HWND hwnd);

// ---- Accessibility (accessible.cc). ----
// Gives top-level windows their roles (frame, dialog, alert) and the frame its window menu.
void accessibleInstall();

// ---- Help (help.cc). ----
bool helpForWindow(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, MRESULT *result);

// ---- Test hooks (test_hooks.cc). ----
bool hookMessageBox(const struct PmMessageBox &box, ULONG *answer);
bool hookDialogActive();
void hookRunDialog(HWND hwndDlg, ULONG idDlg);
bool hookFileDialog(PFILEDLG pfild, LONG *answer);
bool hookJobProperties(const char *queue, struct _DRIVDATA *pDrivData, bool *accepted);

// Converts between UTF-8 C strings and the copies the services hand back.
LONG copyOut(const std::string &s, LONG cchMax, char *buf);
