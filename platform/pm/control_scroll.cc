// The scroll bar control (QScrollBar): the SBM_* messages and the WM_VSCROLL / WM_HSCROLL reports
// to its owner.
#include <QScrollBar>

#include "control_internal.h"

namespace {

MRESULT scrollProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto *bar = ctlWidgetAs<QScrollBar>(hwnd);
  if (!bar) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case SBM_SETSCROLLBAR:
      // The bounds come from mp2 as signed low and high shorts. The range is set before the value,
      // so QScrollBar clamps the value into the new range.
      bar->setRange(static_cast<SHORT>(SHORT1FROMMP(mp2)), static_cast<SHORT>(SHORT2FROMMP(mp2)));
      bar->setValue(static_cast<SHORT>(SHORT1FROMMP(mp1)));
      // Tracking is off, so the slider position can differ from the value; syncing it puts the
      // thumb at the new value.
      bar->setSliderPosition(bar->value());
      return MRFROMSHORT(TRUE);
    case SBM_SETPOS:
      bar->setValue(static_cast<SHORT>(SHORT1FROMMP(mp1)));
      bar->setSliderPosition(bar->value());
      return MRFROMSHORT(TRUE);
    case SBM_QUERYPOS:
      return MRFROMSHORT(bar->value());
    case SBM_QUERYRANGE:
      return MRFROM2SHORT(bar->minimum(), bar->maximum());
    // Thumb length visible/total of the bar: Qt's page step p gives p / (range + p).
    case SBM_SETTHUMBSIZE: {
      int visible = SHORT1FROMMP(mp1), total = SHORT2FROMMP(mp1);
      int range = bar->maximum() - bar->minimum();
      // For example, with range 0..89, visible 10 and total 100, the page is 10*89/90 = 9 in
      // integer arithmetic. The thumb is then 9/98 of the bar, close to 10/100. If total does not
      // exceed visible, or visible is 0, the page is the whole range, never less than 1.
      int page = total > visible && visible > 0 ? std::max(1, visible * range / (total - visible)) : std::max(1, range);
      bar->setPageStep(page);
      return MRFROMSHORT(TRUE);
    }
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

ULONG scrollMessage(const QScrollBar *bar) { return bar->orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL; }

// The scroll bar does not move by itself: it tells its owner, which sets the position.
void scrollAction(HWND hwnd, int action) {
  WindowRec *rec = winFind(hwnd);
  auto *bar = ctlWidgetAs<QScrollBar>(hwnd);
  // Nothing is reported while the window is being torn down.
  if (!rec || !bar || rec->destroying) return;
  USHORT cmd = 0;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
      cmd = SB_LINEUP;
      break;
    case QAbstractSlider::SliderSingleStepAdd:
      cmd = SB_LINEDOWN;
      break;
    case QAbstractSlider::SliderPageStepSub:
      cmd = SB_PAGEUP;
      break;
    case QAbstractSlider::SliderPageStepAdd:
      cmd = SB_PAGEDOWN;
      break;
    case QAbstractSlider::SliderMove:
      cmd = SB_SLIDERTRACK;
      break;
    // Any other action, such as jumping to the minimum or maximum, reports nothing.
    default:
      return;
  }
  // The position is read before the reset so a drag can report where the thumb is. For every other
  // command the thumb snaps back to the current value, and the owner moves it with SBM_SETPOS.
  int position = bar->sliderPosition();
  if (cmd != SB_SLIDERTRACK) bar->setSliderPosition(bar->value());
  WinSendMsg(ctlOwner(rec), scrollMessage(bar), MPFROMSHORT(rec->id),
             MPFROM2SHORT(cmd == SB_SLIDERTRACK ? position : 0, cmd));
}

// A dragged thumb let go: the owner hears where, then that the scrolling ended.
void sliderReleased(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  auto *bar = ctlWidgetAs<QScrollBar>(hwnd);
  if (!rec || !bar) return;
  HWND owner = ctlOwner(rec);
  ULONG msg = scrollMessage(bar);
  // The final position comes first, then SB_ENDSCROLL, both to the same owner and with the
  // control's id in mp1.
  WinSendMsg(owner, msg, MPFROMSHORT(rec->id), MPFROM2SHORT(bar->sliderPosition(), SB_SLIDERPOSITION));
  WinSendMsg(owner, msg, MPFROMSHORT(rec->id), MPFROM2SHORT(0, SB_ENDSCROLL));
}

}  // namespace

QWidget *scrollBarCreate(WindowRec *rec, const char *, QWidget *parent) {
  rec->ctl = CtlClass::ScrollBar;
  rec->proc = scrollProc;
  HWND hwnd = rec->hwnd;
  auto *bar = new QScrollBar((rec->style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
  // With tracking off, dragging does not change the value; the owner learns of the drag only
  // through SB_SLIDERTRACK reports.
  bar->setTracking(false);
  QObject::connect(bar, &QAbstractSlider::actionTriggered, [hwnd](int action) { scrollAction(hwnd, action); });
  QObject::connect(bar, &QAbstractSlider::sliderReleased, [hwnd] { sliderReleased(hwnd); });
  return bar;
}
