// The static control: text, icons, filled and framed rectangles (QLabel) and the group box
// (QGroupBox). Static controls have no messages of their own.
#include <QGroupBox>
#include <QLabel>

#include "control_internal.h"

namespace {

Qt::Alignment textAlignment(ULONG style) {
  Qt::Alignment a = (style & DT_CENTER) ? Qt::AlignHCenter : (style & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
  a |= (style & DT_VCENTER) ? Qt::AlignVCenter : (style & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
  return a;
}

// A rectangle or frame in the foreground or background colour.
void makeRectangle(QLabel *label, ULONG kind) {
  label->setFrameShape(kind >= SS_FGNDFRAME ? QFrame::Box : QFrame::NoFrame);
  label->setAutoFillBackground(kind < SS_FGNDFRAME);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, palette.color(kind == SS_FGNDRECT ? QPalette::WindowText : QPalette::Window));
  label->setPalette(palette);
}

}  // namespace

QWidget *staticCreate(WindowRec *rec, const char *text, QWidget *parent) {
  rec->ctl = CtlClass::Static;
  rec->text = text ? text : "";
  ULONG kind = rec->style & 0x3F;
  if (kind == SS_GROUPBOX) {
    auto *box = new QGroupBox(ctlLabelText(text), parent);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
  }
  auto *label = new QLabel(parent);
  // Static text is shown as given: a file name or note never turns into markup.
  label->setTextFormat(Qt::PlainText);
  if (kind == SS_ICON || kind == SS_SYSICON) {
    ULONG id = text && text[0] == '#' ? strtoul(text + 1, nullptr, 10) : 0;
    label->setPixmap(pointerPixmap(NULLHANDLE, id));
  } else if (kind == SS_TEXT) {
    label->setText(ctlLabelText(text));
    label->setAlignment(textAlignment(rec->style));
    label->setWordWrap(rec->style & DT_WORDBREAK);
  } else {
    makeRectangle(label, kind);
  }
  return label;
}
