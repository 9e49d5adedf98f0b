// Message boxes (QMessageBox with the MB_* styles and MBID_* answers), alarms and system-modal
// windows.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "dos_beep.h"
#include "pm_test_hooks.h"
#include "win_internal.h"

namespace {

struct ButtonChoice {
  const char *text;
  ULONG mbid;
  QMessageBox::ButtonRole role;
};

// The buttons of each MB_* button style, in order.
std::vector<ButtonChoice> buttonsFor(ULONG style) {
  switch (style & 0x000F) {
    case MB_OKCANCEL:
      return {{"OK", MBID_OK, QMessageBox::AcceptRole}, {"Cancel", MBID_CANCEL, QMessageBox::RejectRole}};
    case MB_RETRYCANCEL:
      return {{"Retry", MBID_RETRY, QMessageBox::AcceptRole}, {"Cancel", MBID_CANCEL, QMessageBox::RejectRole}};
    case MB_ABORTRETRYIGNORE:
      return {{"Abort", MBID_ABORT, QMessageBox::RejectRole},
              {"Retry", MBID_RETRY, QMessageBox::AcceptRole},
              {"Ignore", MBID_IGNORE, QMessageBox::AcceptRole}};
    case MB_YESNO:
      return {{"Yes", MBID_YES, QMessageBox::YesRole}, {"No", MBID_NO, QMessageBox::NoRole}};
    case MB_YESNOCANCEL:
      return {{"Yes", MBID_YES, QMessageBox::YesRole},
              {"No", MBID_NO, QMessageBox::NoRole},
              {"Cancel", MBID_CANCEL, QMessageBox::RejectRole}};
    case MB_CANCEL:
      return {{"Cancel", MBID_CANCEL, QMessageBox::RejectRole}};
    // The Enter button acknowledges the box; people look for "OK" there.
    case MB_ENTER:
      return {{"OK", MBID_ENTER, QMessageBox::AcceptRole}};
    case MB_ENTERCANCEL:
      return {{"OK", MBID_ENTER, QMessageBox::AcceptRole}, {"Cancel", MBID_CANCEL, QMessageBox::RejectRole}};
    default:
      return {{"OK", MBID_OK, QMessageBox::AcceptRole}};
  }
}

QMessageBox::Icon iconFor(ULONG style) {
  switch (style & 0x00F0) {
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONASTERISK:
      return QMessageBox::Information;
    case MB_ICONHAND:
      return QMessageBox::Critical;
    default:
      return QMessageBox::NoIcon;
  }
}

// A box goes where Qt puts it (centred on its parent) unless that hides a dialog or box of the
// program that is on the screen; then just below or above one of them, where it hides none. Its
// frame is not known before it is shown: a title bar's height is allowed for.
void placeClearOfDialogs(QMessageBox *box) {
  QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect area = screen->availableGeometry();
  box->adjustSize();
  QSize size = box->size() + QSize(0, 32);
  QWidget *parent = box->parentWidget();
  QPoint centre = parent ? parent->window()->frameGeometry().center() : area.center();
  QRect preferred(centre - QPoint(size.width() / 2, size.height() / 2), size);
  std::vector<QRect> taken;
  for (QWidget *w : QApplication::topLevelWidgets()) {
    if (w == box || !w->isVisible() || w->isMinimized()) continue;
    WindowRec *rec = winFind(winFromWidget(w));
    if (qobject_cast<QMessageBox *>(w) || (rec && rec->kind == WinKind::Dialog && rec->widget == w))
      taken.push_back(w->frameGeometry());
  }
  std::vector<QRect> candidates = {preferred};
  for (const QRect &t : taken) {
    candidates.push_back(preferred.translated(0, t.bottom() + 1 - preferred.top()));
    candidates.push_back(preferred.translated(0, t.top() - 1 - preferred.bottom()));
  }
  for (const QRect &c : candidates) {
    bool clear = area.contains(c);
    for (const QRect &t : taken) clear = clear && !t.intersects(c);
    if (!clear) continue;
    if (c != preferred) box->move(c.topLeft());
    return;
  }
}

}  // namespace

// QMessageBox::exec in a nested loop (the test responder answers instead when set). The owner's
// window is the box's parent, so it is centred on it.
ULONG WinMessageBox(HWND, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow, ULONG flStyle) {
  if (!pmEnsureApp() || !pmIsMainThread()) return MBID_ERROR;
  // A box without a title says "Error", as the system has always done.
  const char *title = pszCaption ? pszCaption : "Error";
  PmMessageBox request = {hwndOwner, pszText ? pszText : "", title, idWindow, flStyle};
  ULONG answer;
  if (hookMessageBox(request, &answer)) return answer;
  WindowRec *owner = winFind(hwndOwner);
  QWidget *parent = owner && owner->widget ? owner->widget->window() : nullptr;
  // On the heap and watched: messages dispatched while the box is up may destroy its owner, and
  // Qt then deletes the box with the owner's widget.
  QPointer<QMessageBox> box = new QMessageBox(iconFor(flStyle), QString::fromUtf8(title),
                                              QString::fromUtf8(request.text), QMessageBox::NoButton, parent);
  box->setWindowModality((flStyle & MB_SYSTEMMODAL) ? Qt::ApplicationModal : Qt::WindowModal);
  std::vector<ButtonChoice> choices = buttonsFor(flStyle);
  std::vector<QPushButton *> buttons;
  for (const ButtonChoice &choice : choices)
    buttons.push_back(box->addButton(QString::fromUtf8(choice.text), choice.role));
  size_t defaultIndex = (flStyle & MB_DEFBUTTON3) ? 2 : (flStyle & MB_DEFBUTTON2) ? 1 : 0;
  if (defaultIndex < buttons.size()) box->setDefaultButton(buttons[defaultIndex]);
  if (buttons.size() == 1) box->setEscapeButton(buttons[0]);
  for (size_t i = 0; i < choices.size(); i++)
    if (choices[i].mbid == MBID_CANCEL || choices[i].mbid == MBID_NO) box->setEscapeButton(buttons[i]);
  placeClearOfDialogs(box);
  {
    ModalScope scope;
    box->exec();
  }
  if (!box) return MBID_ERROR;  // went with its owner
  answer = MBID_ERROR;
  for (size_t i = 0; i < buttons.size(); i++)
    if (box->clickedButton() == buttons[i]) answer = choices[i].mbid;
  delete box;
  return answer;
}

// DosBeep with a tone per kind: note high and short, warning middle, error low and long.
BOOL WinAlarm(HWND, ULONG rgfType) {
  struct Tone {
    ULONG frequency, milliseconds;
  };
  static const Tone kTones[] = {{600, 150}, {1200, 80}, {300, 300}};  // WA_WARNING, WA_NOTE, WA_ERROR
  if (rgfType > WA_ERROR) return FALSE;
  return DosBeep(kTones[rgfType].frequency, kTones[rgfType].milliseconds) == NO_ERROR;
}

// Grabs keyboard and pointer for the window (QWidget::grabKeyboard/grabMouse); 0 releases them.
BOOL WinSetSysModalWindow(HWND, HWND hwnd) {
  static QPointer<QWidget> grabbed;
  if (grabbed) {
    grabbed->releaseKeyboard();
    grabbed->releaseMouse();
    grabbed = nullptr;
  }
  if (!hwnd) return TRUE;
  WindowRec *rec = winFind(hwnd);
  if (!rec || !rec->widget) return FALSE;
  grabbed = rec->widget->window();
  grabbed->grabKeyboard();
  grabbed->grabMouse();
  return TRUE;
}
