// The button control: push buttons, check boxes, radio buttons (QPushButton, QCheckBox,
// QRadioButton) and owner-drawn buttons, with the BM_* messages and BN_* notifications.
#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "control_internal.h"
#include "ps_bridge.h"

namespace {

// Owner-drawn button: the owner paints it on BN_PAINT.
class UserButton : public QPushButton {
 public:
  // Only the handle is kept; the record is looked up on each paint so that a window being
  // destroyed is noticed.
  explicit UserButton(HWND hwnd, QWidget *parent) : QPushButton(parent), hwnd_(hwnd) {}

 protected:
  // The owner paints into an off-screen image through a presentation space made on it, using the
  // drawing calls; the finished image is then copied onto the widget.
  void paintEvent(QPaintEvent *) override {
    WindowRec *rec = winFind(hwnd_);
    if (!rec || rec->destroying) return;
    // expandedTo(1,1) keeps the image non-empty when the button has zero size.
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(palette().color(QPalette::Button));
    // BDS_HILITED is set while the button is pressed or while rec->checked is set by BM_SETCHECK.
    ULONG state = (isDown() || rec->checked ? BDS_HILITED : 0) | (isEnabled() ? 0 : BDS_DISABLED) |
                  (isDefault() ? BDS_DEFAULT : 0);
    // Passing the state of the previous paint along with the new one lets the owner see what
    // changed, for example a press that turns 0 into BDS_HILITED.
    USERBUTTON ub = {hwnd_, 0, state, lastState_};
    // If no presentation space can be made, the owner is not asked, and the button shows only the
    // Button palette colour.
    ub.hps = PsCreateOnDevice(&image, image.height(), hwnd_, nullptr);
    if (ub.hps) {
      ctlNotify(hwnd_, BN_PAINT, MPFROMP(&ub));
      // The presentation space lives only for the BN_PAINT call, so the owner must not keep
      // ub.hps.
      PsRelease(ub.hps);
    }
    lastState_ = state;
    QPainter painter(this);
    painter.drawImage(0, 0, image);
  }

 private:
  HWND hwnd_;
  ULONG lastState_ = 0;
};

// The radio buttons of the control's group.
std::vector<HWND> radioGroup(HWND hwnd) {
  std::vector<HWND> radios;
  for (HWND member : ctlGroup(hwnd))
    if (WindowRec *r = winFind(member); r && qobject_cast<QRadioButton *>(r->widget.data())) radios.push_back(member);
  return radios;
}

LONG buttonStyle(const WindowRec *rec) { return rec->style & BS_PRIMARYSTYLES; }

// Answers 0 off, 1 checked and 2 indeterminate. Push and owner-drawn buttons answer from
// rec->checked.
int checkState(WindowRec *rec) {
  if (auto *box = qobject_cast<QCheckBox *>(rec->widget.data())) {
    Qt::CheckState s = box->checkState();
    return s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
  }
  if (auto *radio = qobject_cast<QRadioButton *>(rec->widget.data())) return radio->isChecked() ? 1 : 0;
  return rec->checked ? 1 : 0;
}

void setCheckState(WindowRec *rec, int state) {
  QWidget *w = rec->widget;
  // The blocker stops the widget's signals while the state is set, so a BM_SETCHECK triggers no
  // connected slot.
  QSignalBlocker block(w);
  if (auto *box = qobject_cast<QCheckBox *>(w))
    box->setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  else if (auto *radio = qobject_cast<QRadioButton *>(w))
    radio->setChecked(state != 0);
  else {
    rec->checked = state != 0;
    // Repaints the owner-drawn button so BN_PAINT sees the new BDS_HILITED bit.
    w->update();
  }
}

// Auto check boxes and auto radio buttons change themselves (radio: the group's others go off);
// the others keep their state for the owner to set. Push buttons post WM_COMMAND.
void buttonClicked(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || rec->destroying) return;
  LONG style = buttonStyle(rec);
  if (style == BS_PUSHBUTTON) {
    // BS_HELP takes precedence over BS_SYSCOMMAND. mp1 carries the control id, and mp2 carries
    // CMDSRC_PUSHBUTTON with FALSE.
    ULONG msg = (rec->style & BS_HELP) ? WM_HELP : (rec->style & BS_SYSCOMMAND) ? WM_SYSCOMMAND : WM_COMMAND;
    WinPostMsg(ctlOwner(rec), msg, MPFROMSHORT(rec->id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    return;
  }
  if (style == BS_AUTORADIOBUTTON) {
    // Exclusion is done here because makeButton turns off Qt's auto-exclusivity: the clicked radio
    // is set and every other radio in the group is cleared.
    for (HWND other : radioGroup(hwnd))
      if (WindowRec *r = winFind(other)) setCheckState(r, other == hwnd ? 1 : 0);
  } else if (style == BS_RADIOBUTTON || style == BS_CHECKBOX || style == BS_3STATE) {
    // Qt has toggled it; the owner decides.
    int now = checkState(rec);
    // For BS_RADIOBUTTON and BS_CHECKBOX, !now puts back the state that Qt's toggle just changed,
    // so only the owner's BM_SETCHECK moves them.
    setCheckState(rec, style == BS_3STATE ? (now + 2) % 3 : !now);
  }
  // Sent after the state has settled, so an owner asking BM_QUERYCHECK in response sees the final
  // state.
  ctlNotify(hwnd, BN_CLICKED);
}

MRESULT buttonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || !rec->widget) return 0;
  auto *button = qobject_cast<QAbstractButton *>(rec->widget.data());
  switch (msg) {
    case BM_CLICK:
      // click() emits clicked, so BM_CLICK follows the same path through buttonClicked as a mouse
      // click. A disabled button ignores it.
      if (button && button->isEnabled()) button->click();
      return 0;
    case BM_QUERYCHECK:
      return MRFROMSHORT(checkState(rec));
    case BM_SETCHECK: {
      int previous = checkState(rec);
      // The previous state is returned, and the new one is set without signals.
      setCheckState(rec, SHORT1FROMMP(mp1));
      return MRFROMSHORT(previous);
    }
    case BM_QUERYCHECKINDEX: {
      std::vector<HWND> group = radioGroup(hwnd);
      // The answer is the position among the group's radio buttons only; 0xFFFF when none is
      // checked.
      for (size_t i = 0; i < group.size(); i++)
        if (WindowRec *r = winFind(group[i]); r && checkState(r)) return MRFROMSHORT(i);
      return MRFROMSHORT(static_cast<USHORT>(-1));
    }
    case BM_SETHILITE: {
      bool previous = button && button->isDown();
      // setDown changes only the pressed look; no click or notification follows.
      if (button) button->setDown(SHORT1FROMMP(mp1));
      return MRFROMSHORT(previous);
    }
    case BM_QUERYHILITE:
      return MRFROMSHORT(button && button->isDown());
    case BM_SETDEFAULT:
      if (auto *push = qobject_cast<QPushButton *>(button)) push->setDefault(SHORT1FROMMP(mp1));
      // TRUE is answered even for styles that have no default state.
      return MRFROMSHORT(TRUE);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// The widget of the button's primary style.
QAbstractButton *makeButton(WindowRec *rec, const char *text, QWidget *parent) {
  LONG style = buttonStyle(rec);
  if (style == BS_USERBUTTON) return new UserButton(rec->hwnd, parent);
  if (style == BS_CHECKBOX || style == BS_AUTOCHECKBOX || style == BS_3STATE || style == BS_AUTO3STATE) {
    auto *box = new QCheckBox(ctlLabelText(text), parent);
    box->setTristate(style == BS_3STATE || style == BS_AUTO3STATE);
    return box;
  }
  if (style == BS_RADIOBUTTON || style == BS_AUTORADIOBUTTON) {
    auto *radio = new QRadioButton(ctlLabelText(text), parent);
    // Qt exclusivity is off so that manual radio buttons do not clear each other; only
    // buttonClicked does that, and only for BS_AUTORADIOBUTTON.
    radio->setAutoExclusive(false);
    return radio;
  }
  // A push button turns the '~' mnemonic into Qt's '&'. Check boxes and radios instead drop it
  // through ctlLabelText.
  auto *push = new QPushButton(QString::fromUtf8(text ? text : "").replace("~", "&"), parent);
  push->setDefault(rec->style & BS_DEFAULT);
  // With auto-default off, focus never makes the button the default; only BS_DEFAULT and
  // BM_SETDEFAULT do.
  push->setAutoDefault(false);
  return push;
}

}  // namespace

// dynamic_cast is used because UserButton has no Q_OBJECT, so qobject_cast could not tell it apart
// from a QPushButton.
bool buttonIsUserDrawn(const QWidget *w) { return dynamic_cast<const UserButton *>(w) != nullptr; }

QWidget *buttonCreate(WindowRec *rec, const char *text, QWidget *parent) {
  rec->ctl = CtlClass::Button;
  rec->proc = buttonProc;
  HWND hwnd = rec->hwnd;
  QAbstractButton *button = makeButton(rec, text, parent);
  // The lambda captures the handle, not the record, so buttonClicked looks the record up again and
  // does nothing once the window is gone.
  QObject::connect(button, &QAbstractButton::clicked, [hwnd] { buttonClicked(hwnd); });
  return button;
}
