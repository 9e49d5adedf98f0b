// Drawing of the analog face on a presentation space whose page is the 200 × 200 face page.
#pragma once
#include "dos_time.h"
#include "main/clock_geometry.h"

// All functions draw in RGB colour mode on the main thread and leave the model transform as they
// set it; a failed drawing call is not reported (the next full redraw repairs the face).

// The disc of radius 80 at the centre, outlined and filled in the face colour.
void AnalogFaceDisc(HPS hps, const FACECOLOURS *colours);

// The hour and minute hands of `time`, whose hours field holds the hour-hand position (0-59):
// the two shadows first when `shadows` is set, then the hour hand and the minute hand, each with
// its black centre line when `centreLines` is set, the minute hand with its centre knob.
void AnalogHands(HPS hps, const DATETIME *time, const FACECOLOURS *colours, BOOL32 shadows, BOOL32 centreLines);

// The twelve hour marks: bevel facets in the light and dark shades of the mark colour and a flat
// top in the mark colour; only the flat tops when `flatOnly` is set.
void AnalogHourMarks(HPS hps, const FACECOLOURS *colours, BOOL32 flatOnly);

// The second hand at `second`, inverted into what is there (drawing it again removes it); the
// space's mix is FM_OVERPAINT again afterwards.
void AnalogSecondHand(HPS hps, UCHAR second);

// The whole face into a space: the rectangle `fill` (device pels) in the background colour, the
// disc, the hands (shadows and centre lines unless minimized) and the hour marks.
void AnalogComposeFace(HPS hps, const RECTL *fill, const DATETIME *time, const FACECOLOURS *colours, BOOL32 minimized);
