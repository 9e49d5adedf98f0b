// Accessible names: what Qt's AT-SPI bridge reads for a control without a label of its own.
#include "win_internal.h"

// QWidget::setAccessibleName on the window's widget.
BOOL WinSetAccessibleName(HWND hwnd, PCSZ pszName) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || !rec->widget || !pszName) return FALSE;
  rec->widget->setAccessibleName(QString::fromUtf8(pszName));
  return TRUE;
}
