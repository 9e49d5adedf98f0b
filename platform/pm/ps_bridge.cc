// The paint surfaces the window half hands to the drawing services: a presentation space in pels on a window's image.
#include "gpi_space.h"

// A PU_PELS space whose page is the device; drawing opens a QPainter on dev per call.
HPS PsCreateOnDevice(QPaintDevice *dev, LONG height, HWND hwnd, PFNPSRELEASED released) {
  GPI_LOCKED;
  if (!dev || height <= 0) return 0;
  PresSpace *ps = new PresSpace();
  ps->fixedDevice = dev;
  ps->fixedHeight = height;
  ps->hwnd = hwnd;
  ps->released = released;
  psResetAttributes(*ps);
  psSetPage(*ps, PU_PELS, {dev->width(), height}, displayPelsPerMetreX(), displayPelsPerMetreY(),
            {dev->width(), height});
  return psAdd(ps);
}

// Frees the space, then tells the window (outside the lock: the callback may call back in).
void PsRelease(HPS hps) {
  HWND hwnd = 0;
  PFNPSRELEASED released = nullptr;
  {
    GPI_LOCKED;
    PresSpace *ps = psFromHandle(hps);
    if (!ps || !ps->fixedDevice) return;
    hwnd = ps->hwnd;
    released = ps->released;
    psDetach(*ps);
    psRemove(hps);
  }
  if (released) released(hwnd);
}
