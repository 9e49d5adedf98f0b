// Drawing of the analog face: disc, hands with shadows, bevelled hour marks, inverted second hand.
#include "main/analog_face.h"

namespace {

const LONG kShadowOffsetX = 3;
const LONG kShadowOffsetY = -3;
const LONG kBlack = 0x000000;
const LONG kInvertColour = 0xFFFFFF;  // exclusive or with white flips every bit of a pel

// A hand outline drawn for 12 o'clock, closed back to its first point, and its centre line.
struct HandShape {
  POINTL outline[5];
  POINTL lineFrom, lineTo;
};
const HandShape kHourHand = {{{6, 0}, {0, 54}, {-6, 0}, {0, -14}, {6, 0}}, {0, -14}, {0, 52}};
const HandShape kMinuteHand = {{{5, 0}, {0, 76}, {-5, 0}, {0, -14}, {5, 0}}, {0, -14}, {0, 74}};

// The four bevel facets of the mark at 12 o'clock (bottom, left, top, right), and which of them
// take the light shade (1) or the dark one (0) for each mark, 12 o'clock first: the light falls
// on the face from the upper left.
const POINTL kFacets[4][4] = {
    {{-3, 81}, {-1, 83}, {1, 83}, {3, 81}},
    {{-3, 81}, {-1, 83}, {-1, 87}, {-3, 89}},
    {{-3, 89}, {-1, 87}, {1, 87}, {3, 89}},
    {{3, 89}, {1, 87}, {1, 83}, {3, 81}},
};
const UCHAR kFacetLight[12][4] = {
    {0, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 1}, {1, 0, 0, 1},
    {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 1, 1, 0},
};
const POINTL kFlatTopFrom = {-1, 83};
const POINTL kFlatTopTo = {1, 87};

void rotateTo(HPS hps, LONG position) {
  MATRIXLF matrix;
  RotationMatrix(position, &matrix);
  GpiSetModelTransformMatrix(hps, 9, &matrix, TRANSFORM_REPLACE);
}

// Moves what is drawn next by the shadow offset, after the rotation.
void offsetForShadow(HPS hps) {
  MATRIXLF shift = {MAKEFIXED(1, 0), 0, 0, 0, MAKEFIXED(1, 0), 0, kShadowOffsetX, kShadowOffsetY, 1};
  GpiSetModelTransformMatrix(hps, 9, &shift, TRANSFORM_ADD);
}

// Fills the polygon through `points` (closed back to the first) by the alternate rule.
void fillPolygon(HPS hps, const POINTL *points, LONG count, LONG colour) {
  GpiSetColor(hps, colour);
  GpiBeginPath(hps, 1);
  GpiMove(hps, const_cast<PPOINTL>(&points[0]));
  GpiPolyLine(hps, count - 1, const_cast<PPOINTL>(&points[1]));
  GpiCloseFigure(hps);
  GpiEndPath(hps);
  GpiFillPath(hps, 1, FPATH_ALTERNATE);
}

void line(HPS hps, POINTL from, POINTL to) {
  GpiMove(hps, &from);
  GpiLine(hps, &to);
}

void shadow(HPS hps, const HandShape &hand, LONG position, LONG colour) {
  rotateTo(hps, position);
  offsetForShadow(hps);
  fillPolygon(hps, hand.outline, 5, colour);
}

void hand(HPS hps, const HandShape &shape, LONG position, LONG colour, BOOL32 centreLine) {
  rotateTo(hps, position);
  fillPolygon(hps, shape.outline, 5, colour);
  if (!centreLine) return;
  GpiSetColor(hps, kBlack);
  line(hps, shape.lineFrom, shape.lineTo);
}

}  // namespace

void AnalogFaceDisc(HPS hps, const FACECOLOURS *colours) {
  MATRIXLF toCentre = {MAKEFIXED(1, 0), 0, 0, 0, MAKEFIXED(1, 0), 0, FACE_CENTRE, FACE_CENTRE, 1};
  GpiSetModelTransformMatrix(hps, 9, &toCentre, TRANSFORM_REPLACE);
  ARCPARAMS unit = {1, 1, 0, 0};
  GpiSetArcParams(hps, &unit);
  POINTL centre = {0, 0};
  GpiMove(hps, &centre);
  GpiSetColor(hps, colours->face);
  GpiFullArc(hps, DRO_OUTLINEFILL, MAKEFIXED(80, 0));
}

void AnalogHands(HPS hps, const DATETIME *time, const FACECOLOURS *colours, BOOL32 shadows, BOOL32 centreLines) {
  if (shadows) {
    shadow(hps, kHourHand, time->hours, colours->shadow);
    shadow(hps, kMinuteHand, time->minutes, colours->shadow);
  }
  hand(hps, kHourHand, time->hours, colours->hourHand, centreLines);
  hand(hps, kMinuteHand, time->minutes, colours->minuteHand, centreLines);
  // The knob takes the colour last set: black under the centre line, else the minute hand's.
  ARCPARAMS unit = {1, 1, 0, 0};
  GpiSetArcParams(hps, &unit);
  POINTL centre = {0, 0};
  GpiMove(hps, &centre);
  GpiFullArc(hps, DRO_OUTLINEFILL, MAKEFIXED(2, 0));
}

void AnalogHourMarks(HPS hps, const FACECOLOURS *colours, BOOL32 flatOnly) {
  for (LONG mark = 0; mark < 12; mark++) {
    rotateTo(hps, mark * 5);
    if (!flatOnly)
      for (int facet = 0; facet < 4; facet++)
        fillPolygon(hps, kFacets[facet], 4, kFacetLight[mark][facet] ? colours->markLight : colours->markDark);
    GpiSetColor(hps, colours->marks);
    POINTL from = kFlatTopFrom, to = kFlatTopTo;
    GpiMove(hps, &from);
    GpiBox(hps, DRO_OUTLINEFILL, &to, 0, 0);
  }
}

void AnalogSecondHand(HPS hps, UCHAR second) {
  rotateTo(hps, second);
  GpiSetMix(hps, FM_INVERT);
  GpiSetColor(hps, kInvertColour);
  line(hps, {0, -15}, {0, 74});
  GpiSetMix(hps, FM_OVERPAINT);
}

void AnalogComposeFace(HPS hps, const RECTL *fill, const DATETIME *time, const FACECOLOURS *colours, BOOL32 minimized) {
  WinFillRect(hps, const_cast<PRECTL>(fill), colours->background);
  AnalogFaceDisc(hps, colours);
  AnalogHands(hps, time, colours, !minimized, !minimized);
  AnalogHourMarks(hps, colours, minimized);
}
