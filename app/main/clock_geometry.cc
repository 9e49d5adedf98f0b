// Arithmetic of the clock face: the sine table, hand positions, rotations, shades and viewport.
#include "main/clock_geometry.h"

#include "main/clock_face.h"

// Stored, not computed: a few entries differ from the rounded sine by one unit, and the hands and
// marks are placed by exactly these values.
const LONG SineTable[60] = {0,      6850,   13625,  20251,  26655,  32767,  38521,  43852,  48702,  53019,
                            56755,  59870,  62328,  64103,  65176,  65535,  65176,  64103,  62328,  59870,
                            56755,  53019,  48702,  43852,  38521,  32768,  26656,  20251,  13625,  6850,
                            0,      -6850,  -13625, -20251, -26655, -32767, -38520, -43851, -48702, -53019,
                            -56755, -59870, -62328, -64103, -65176, -65535, -65177, -64103, -62328, -59870,
                            -56755, -53019, -48702, -43852, -38521, -32768, -26656, -20252, -13626, -6850};

LONG HourHandPosition(UCHAR hours, UCHAR minutes) { return (5 * hours) % 60 + minutes / 12; }

void RotationMatrix(LONG position, MATRIXLF *matrix) {
  LONG p = ((position % 60) + 60) % 60;
  *matrix = {};
  matrix->fxM11 = matrix->fxM22 = SineTable[(p + 15) % 60];
  matrix->fxM12 = SineTable[(p + 30) % 60];
  matrix->fxM21 = SineTable[p];
  matrix->lM31 = matrix->lM32 = FACE_CENTRE;
  matrix->lM33 = 1;
}

static LONG shade(LONG rgb, LONG (*byteShade)(LONG)) {
  LONG out = 0;
  for (int shift = 0; shift <= 16; shift += 8) out |= byteShade((rgb >> shift) & 0xFF) << shift;
  return out;
}

LONG DarkShade(LONG rgb) {
  return shade(rgb, [](LONG b) { return b > 80 ? b - 80 : 0; });
}

LONG LightShade(LONG rgb) {
  return shade(rgb, [](LONG b) { return b <= 190 ? b + 64 : 255; });
}

void DeriveFaceColours(const LONG colours[5], FACECOLOURS *out) {
  out->background = colours[0];
  out->face = colours[1];
  out->hourHand = colours[2];
  out->minuteHand = colours[3];
  out->marks = colours[4];
  out->shadow = DarkShade(colours[1]);
  out->markDark = DarkShade(colours[4]);
  out->markLight = LightShade(colours[4]);
}

void FaceGeometry(LONG clientCx, LONG clientCy, LONG horizontalResolution, LONG verticalResolution, SIZEL *bitmap,
                  RECTL *viewport) {
  LONG w = clientCx - 2 > 0 ? clientCx - 2 : 1;
  LONG h = clientCy - 2 > 0 ? clientCy - 2 : 1;
  if (horizontalResolution <= 0 || verticalResolution <= 0) horizontalResolution = verticalResolution = 1;
  // The face is as high as it can be; a window too narrow for that gets a face of its width.
  LONG vh = h - 2;
  LONG vw = h * verticalResolution / horizontalResolution;
  if (vw > w) {
    vw = w - 2;
    vh = w * horizontalResolution / verticalResolution;
  }
  if (vw < 1) vw = 1;  // a client of a few pels still gets a viewport to map the page onto
  if (vh < 1) vh = 1;
  bitmap->cx = w;
  bitmap->cy = h;
  viewport->xLeft = (w - vw) / 2;
  viewport->xRight = w - viewport->xLeft;
  viewport->yBottom = (h - vh) / 2;
  viewport->yTop = h - viewport->yBottom;
}
