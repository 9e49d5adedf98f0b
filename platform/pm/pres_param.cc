// Presentation parameters of windows: foreground and background colours (index or RGB) kept in
// the widget's QPalette.
#include <QApplication>

#include "color_table.h"
#include "win_internal.h"

namespace {

// The RGB value of a colour parameter: RGB as given, or a default colour index (black when the
// index is not one).
QRgb parameterRgb(bool isIndex, ULONG value) {
  if (!isIndex) return value;
  LONG rgb = 0;
  defaultColorRgb(static_cast<LONG>(value), &rgb);
  return static_cast<QRgb>(rgb);
}

}  // namespace

// Colours go into the widget's QPalette (text roles for foreground, base/window for background).
BOOL WinSetPresParam(HWND hwnd, ULONG id, ULONG cbParam, PVOID pbParam) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || !rec->widget || !pbParam || cbParam < 4) return FALSE;
  ULONG value;
  memcpy(&value, pbParam, 4);
  QWidget *w = rec->widget;
  QPalette palette = w->palette();
  switch (id) {
    case PP_FOREGROUNDCOLORINDEX:
    case PP_FOREGROUNDCOLOR: {
      QColor color(parameterRgb(id == PP_FOREGROUNDCOLORINDEX, value));
      for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) palette.setColor(role, color);
      rec->fgColorIndex = id == PP_FOREGROUNDCOLORINDEX ? static_cast<LONG>(value) : -255;
      break;
    }
    case PP_BACKGROUNDCOLORINDEX:
      // A system colour index gives the control back the theme's background (-42: a button's own).
      if (static_cast<LONG>(value) < -2) {
        QPalette theme = QApplication::palette(w);
        for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button})
          palette.setColor(role, theme.color(role));
        w->setAutoFillBackground(false);
        break;
      }
      [[fallthrough]];
    case PP_BACKGROUNDCOLOR: {
      QColor color(parameterRgb(id == PP_BACKGROUNDCOLORINDEX, value));
      for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button}) palette.setColor(role, color);
      w->setAutoFillBackground(true);
      break;
    }
    default:
      return FALSE;
  }
  w->setPalette(palette);
  winCall(hwnd, WM_PRESPARAMCHANGED, MPFROMLONG(id), 0);
  return TRUE;
}

// Answers the foreground colour (index or RGB) as set; 0 bytes when it was never set.
ULONG WinQueryPresParam(HWND hwnd, ULONG id1, ULONG id2, PULONG pulId, ULONG cbBuf, PVOID pbBuf, ULONG) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || !rec->widget || !pbBuf || cbBuf < 4) return 0;
  for (ULONG id : {id1, id2}) {
    ULONG value;
    if (id == PP_FOREGROUNDCOLORINDEX && rec->fgColorIndex != -255)
      value = static_cast<ULONG>(rec->fgColorIndex);
    else if (id == PP_FOREGROUNDCOLOR)
      value = rec->widget->palette().color(QPalette::Text).rgb() & 0xFFFFFF;
    else
      continue;
    memcpy(pbBuf, &value, 4);
    if (pulId) *pulId = id;
    return 4;
  }
  return 0;
}
