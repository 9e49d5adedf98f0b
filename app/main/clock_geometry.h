// Arithmetic of the clock face: hand positions, rotations, colour shades and the face's viewport.
#pragma once
#include "pm_gpi.h"

// The face is drawn on a 200 × 200 page with its centre here.
#define FACE_PAGE_SIZE 200
#define FACE_CENTRE 100

// Position 0-59 of the hour hand, clockwise from 12 o'clock: five steps an hour plus one step
// every 12 minutes. hours 0-23, minutes 0-59.
LONG HourHandPosition(UCHAR hours, UCHAR minutes);

// The model transform that turns a shape drawn for 12 o'clock about the page origin to position
// p (taken mod 60) about the face centre.
void RotationMatrix(LONG position, MATRIXLF *matrix);

// Shades of an RGB colour: each byte less 80 (0 at most 80), or plus 64 (255 above 190).
LONG DarkShade(LONG rgb);
LONG LightShade(LONG rgb);

// The colours the face is drawn in: the five of the Preferences record and the derived shades.
typedef struct FACECOLOURS {
  LONG background;  // colour 0
  LONG face;        // colour 1
  LONG hourHand;    // colour 2, also the digital text
  LONG minuteHand;  // colour 3
  LONG marks;       // colour 4
  LONG shadow;      // dark shade of the face: the hands' shadows
  LONG markDark;    // dark and light shades of the marks: the bevel facets
  LONG markLight;
} FACECOLOURS;
void DeriveFaceColours(const LONG colours[5], FACECOLOURS *out);

// Where the face goes in a client area of clientCx × clientCy pels: the off-screen bitmap's size
// (the client less 2 pels each way, at least 1 × 1) and the page viewport in it, keeping the face
// round on a device of the given resolutions (any unit; a resolution of 0 counts as square).
void FaceGeometry(LONG clientCx, LONG clientCy, LONG horizontalResolution, LONG verticalResolution, SIZEL *bitmap,
                  RECTL *viewport);
