// The drawing services of the windowing layer: presentation spaces, device contexts, bitmaps, colours, lines, paths,
// text and fonts.
#pragma once
#include "pmdef.h"

// Threads: every call may be made from any thread (the layer serialises them), but a presentation
// space, device context or bitmap belongs to the thread that made it; window presentation spaces
// are used on the main thread only.
// Coordinates: origin lower left, y up. World coordinates pass the model transform, then the page
// units and page viewport (page to device pixels); the layer flips device y onto Qt's top-left
// images. Lines, boxes, arcs, paths and GpiCharString* take world coordinates; GpiBitBlt,
// WinFillRect, WinInvertRect, WinDrawText and regions take device pels (window coordinates), which
// pass no transform. Device coordinates are limited to +-2^27. Rectangles (RECTL) are inclusive at
// the lower left and exclusive at the upper right.
// Results: GPI_OK / TRUE on success, GPI_ERROR / FALSE / 0 on a bad handle or argument.

typedef LONG FIXED;  // 16.16 fixed point
typedef FIXED *PFIXED;
#define MAKEFIXED(intpart, fractpart) ((FIXED)(((LONG)(intpart) << 16) + (USHORT)(fractpart)))
#define FIXEDINT(fx) ((SHORT)((fx) >> 16))
#define FIXEDFRAC(fx) ((USHORT)((fx)&0xFFFF))

typedef LHANDLE HRGN;
typedef LHANDLE HMF;

#define GPI_ERROR 0L
#define GPI_OK 1L
#define GPI_ALTERROR (-1L)
#define HBM_ERROR ((HBITMAP)-1)
#define DEV_ERROR 0L
#define DEV_OK 1L
#define CLR_NOINDEX (-254L)

// ---- Device contexts ----------------------------------------------------------------------------
#define OD_QUEUED 2L
#define OD_DIRECT 5L
#define OD_INFO 6L
#define OD_METAFILE 7L
#define OD_MEMORY 8L

typedef PSZ *PDEVOPENDATA;

// DevQueryCaps items; resolutions are in pels per metre.
#define CAPS_FAMILY 0L
#define CAPS_IO_CAPS 1L
#define CAPS_TECHNOLOGY 2L
#define CAPS_DRIVER_VERSION 3L
#define CAPS_HEIGHT 4L
#define CAPS_WIDTH 5L
#define CAPS_HEIGHT_IN_CHARS 6L
#define CAPS_WIDTH_IN_CHARS 7L
#define CAPS_VERTICAL_RESOLUTION 8L
#define CAPS_HORIZONTAL_RESOLUTION 9L
#define CAPS_CHAR_HEIGHT 10L
#define CAPS_CHAR_WIDTH 11L
#define CAPS_SMALL_CHAR_HEIGHT 12L
#define CAPS_SMALL_CHAR_WIDTH 13L
#define CAPS_COLORS 14L
#define CAPS_COLOR_PLANES 15L
#define CAPS_COLOR_BITCOUNT 16L
#define CAPS_ITEM_COUNT 17L

// Opens a device context. OD_MEMORY: a memory context for off-screen bitmaps (token "*",
// pdopData may be null, hdcComp ignored: every memory context is 32-bit RGB), a QImage chosen
// later with GpiSetBitmap. OD_QUEUED and OD_INFO: a printer context (pm_spl.h). Other types
// answer DEV_ERROR.
HDC DevOpenDC(HAB hab, LONG lType, PCSZ pszToken, LONG lCount, PDEVOPENDATA pdopData, HDC hdcComp);
// Closes a device context; DEV_ERROR while a presentation space is still associated with it.
// Frees the context record; a printer context's unfinished document is dropped.
HMF DevCloseDC(HDC hdc);
// Fills alArray[0..lCount-1] with the capabilities lStart.. of the device (screen size and the
// screen's dots per inch from QScreen, a printer's page and resolution; 1 plane, 24 bits). FALSE
// on a bad handle or range.
BOOL DevQueryCaps(HDC hdc, LONG lStart, LONG lCount, PLONG alArray);

// ---- Presentation spaces ------------------------------------------------------------------------
#define PU_ARBITRARY 0x0004L
#define PU_PELS 0x0008L
#define PU_LOMETRIC 0x000CL
#define PU_HIMETRIC 0x0010L
#define PU_LOENGLISH 0x0014L
#define PU_HIENGLISH 0x0018L
#define PU_TWIPS 0x001CL
#define GPIF_DEFAULT 0L
#define GPIF_SHORT 0x0100L
#define GPIF_LONG 0x0200L
#define GPIT_NORMAL 0L
#define GPIT_MICRO 0x1000L
#define GPIA_NOASSOC 0L
#define GPIA_ASSOC 0x4000L

// Creates a presentation space on hdc (GPIA_ASSOC; only memory contexts and window contexts of the
// layer are accepted) with the page size *psizlPage in the units of flOptions (a zero size takes
// the device's size). The default page viewport maps one page unit onto the device by the unit's
// physical size (PU_PELS and PU_ARBITRARY: one unit one pel). A QPainter is opened per drawing
// call, so several spaces may draw on one device. GPI_ERROR (0) on failure.
HPS GpiCreatePS(HAB hab, HDC hdc, PSIZEL psizlPage, ULONG flOptions);
// Changes the page units and size (as GpiCreatePS takes them); the page viewport goes back to
// the default of the new units.
BOOL GpiSetPS(HPS hps, PSIZEL psizlsize, ULONG flOptions);
// Destroys a presentation space made by GpiCreatePS (a selected bitmap is deselected, not deleted).
BOOL GpiDestroyPS(HPS hps);
// Answers the page units and format options and writes the page size to *psizlPage.
ULONG GpiQueryPS(HPS hps, PSIZEL psizlPage);
// Maps the page onto the device rectangle *prclViewport (device pels): page (0,0) goes to the
// lower left, (page width, page height) to the upper right.
BOOL GpiSetPageViewport(HPS hps, PRECTL prclViewport);
BOOL GpiQueryPageViewport(HPS hps, PRECTL prclViewport);
// Restores the defaults (colours, mixes, current position, transform, fonts, path); GRES_ATTRS.
#define GRES_ATTRS 0x0001L
BOOL GpiResetPS(HPS hps, ULONG flOptions);

// ---- Colours ------------------------------------------------------------------------------------
#define CLR_FALSE (-5L)
#define CLR_TRUE (-4L)
#define CLR_DEFAULT (-3L)
#define CLR_WHITE (-2L)
#define CLR_BLACK (-1L)
#define CLR_BACKGROUND 0L
#define CLR_BLUE 1L
#define CLR_RED 2L
#define CLR_PINK 3L
#define CLR_GREEN 4L
#define CLR_CYAN 5L
#define CLR_YELLOW 6L
#define CLR_NEUTRAL 7L
#define CLR_DARKGRAY 8L
#define CLR_DARKBLUE 9L
#define CLR_DARKRED 10L
#define CLR_DARKPINK 11L
#define CLR_DARKGREEN 12L
#define CLR_DARKCYAN 13L
#define CLR_BROWN 14L
#define CLR_PALEGRAY 15L

// System colours: the desktop theme's palette roles (WinQuerySysColor, and as colour values in
// every call that takes a colour).
#define SYSCLR_BUTTONDARK (-10L)
#define SYSCLR_BUTTONLIGHT (-11L)
#define SYSCLR_BUTTONMIDDLE (-12L)
#define SYSCLR_HILITEFOREGROUND (-14L)
#define SYSCLR_HILITEBACKGROUND (-15L)
#define SYSCLR_WINDOWSTATICTEXT (-16L)
#define SYSCLR_WINDOWTEXT (-17L)
#define SYSCLR_DIALOGBACKGROUND (-18L)
#define SYSCLR_MENUTEXT (-19L)
#define SYSCLR_WINDOW (-20L)
#define SYSCLR_WINDOWFRAME (-21L)
#define SYSCLR_MENU (-22L)
#define SYSCLR_BACKGROUND (-23L)
#define SYSCLR_ENTRYFIELD (-42L)
#define SYSCLR_CSYSCOLORS 50L  // system colours are -1 - SYSCLR_CSYSCOLORS + 1 .. -6

#define LCOL_RESET 0x0001L
#define LCOL_PURECOLOR 0x0004L
#define LCOLF_DEFAULT 0L
#define LCOLF_INDRGB 1L
#define LCOLF_CONSECRGB 2L
#define LCOLF_RGB 3L
#define LCOLOPT_REALIZED 0x0001L
#define LCOLOPT_INDEX 0x0002L

// Sets the colour mode. LCOLF_RGB: colours are 0xRRGGBB values from now on. LCOLF_DEFAULT (or
// LCOL_RESET with count 0): the 16 default indices. LCOLF_CONSECRGB: alTable gives the RGB of
// indices lStart.. (indices 0-255); LCOLF_INDRGB: alTable holds index, RGB pairs.
BOOL GpiCreateLogColorTable(HPS hps, ULONG flOptions, LONG lFormat, LONG lStart, LONG lCount, PLONG alTable);
// The RGB value a colour gives in this space (an RGB value in RGB mode; negative values are the
// CLR_* and SYSCLR_* colours in every mode). GPI_ALTERROR for an index with no colour.
LONG GpiQueryRGBColor(HPS hps, ULONG flOptions, LONG lColorIndex);
// The index of the space's table nearest to the RGB value (the first exact match of 0..15 wins);
// in RGB mode the value itself. GPI_ALTERROR on a bad handle.
LONG GpiQueryColorIndex(HPS hps, ULONG flOptions, LONG lRgbColor);
// Foreground and background colours for lines, fills and text.
BOOL GpiSetColor(HPS hps, LONG lColor);
LONG GpiQueryColor(HPS hps);
BOOL GpiSetBackColor(HPS hps, LONG lColor);
LONG GpiQueryBackColor(HPS hps);
// The RGB value of a system colour, from the application palette (QGuiApplication::palette()).
LONG WinQuerySysColor(HWND hwndDesktop, LONG clr, LONG lReserved);

// Foreground mixes. FM_XOR combines the colour with the destination by exclusive or; FM_INVERT
// inverts the destination (exclusive or with white, whatever the colour), so the second hand shows
// on any face even in the default colour. Drawing the same thing twice in either restores the image.
#define FM_ERROR (-1L)
#define FM_DEFAULT 0L
#define FM_OR 1L
#define FM_OVERPAINT 2L
#define FM_XOR 4L
#define FM_LEAVEALONE 5L
#define FM_AND 6L
#define FM_INVERT 12L
// Background mixes (text cell background when the back mix is BM_OVERPAINT).
#define BM_ERROR (-1L)
#define BM_DEFAULT 0L
#define BM_OR 1L
#define BM_OVERPAINT 2L
#define BM_LEAVEALONE 5L
BOOL GpiSetMix(HPS hps, LONG lMixMode);
LONG GpiQueryMix(HPS hps);
BOOL GpiSetBackMix(HPS hps, LONG lMixMode);
LONG GpiQueryBackMix(HPS hps);

// ---- Transforms ---------------------------------------------------------------------------------
// A point (x, y) goes to (x·M11 + y·M21 + M31, x·M12 + y·M22 + M32); M11, M12, M21, M22 are FIXED.
typedef struct _MATRIXLF {
  FIXED fxM11;
  FIXED fxM12;
  LONG lM13;
  FIXED fxM21;
  FIXED fxM22;
  LONG lM23;
  LONG lM31;
  LONG lM32;
  LONG lM33;
} MATRIXLF, *PMATRIXLF;

#define TRANSFORM_REPLACE 0L  // the matrix replaces the model transform
#define TRANSFORM_ADD 1L      // applied after the model transform
#define TRANSFORM_PREEMPT 2L  // applied before the model transform

// Sets the model transform from the first lCount elements of *pmatlf (the rest as identity).
BOOL GpiSetModelTransformMatrix(HPS hps, LONG lCount, PMATRIXLF pmatlf, LONG lOptions);
BOOL GpiQueryModelTransformMatrix(HPS hps, LONG lCount, PMATRIXLF pmatlf);
// Converts points between coordinate spaces: world; model, default page and page (after the
// model transform); device pels.
#define CVTC_WORLD 1L
#define CVTC_MODEL 2L
#define CVTC_DEFAULTPAGE 3L
#define CVTC_PAGE 4L
#define CVTC_DEVICE 5L
BOOL GpiConvert(HPS hps, LONG lSrc, LONG lTarg, LONG lCount, PPOINTL aptlPoints);
// Matrix helpers (no presentation space): combine a translation, a rotation by fxAngle degrees
// counter-clockwise about *pptlCentre, or a scaling about *pptlCentre into *pmatlf.
BOOL GpiTranslate(HPS hps, PMATRIXLF pmatlf, LONG lOptions, PPOINTL pptlTranslation);
BOOL GpiRotate(HPS hps, PMATRIXLF pmatlf, LONG lOptions, FIXED fxAngle, PPOINTL pptlCentre);
BOOL GpiScale(HPS hps, PMATRIXLF pmatlf, LONG lOptions, PFIXED afxScale, PPOINTL pptlCentre);

// ---- Lines, boxes, arcs -------------------------------------------------------------------------
#define DRO_FILL 1L
#define DRO_OUTLINE 2L
#define DRO_OUTLINEFILL 3L

#define LINETYPE_DEFAULT 0L
#define LINETYPE_DOT 1L
#define LINETYPE_SHORTDASH 2L
#define LINETYPE_DASHDOT 3L
#define LINETYPE_DOUBLEDOT 4L
#define LINETYPE_LONGDASH 5L
#define LINETYPE_DASHDOUBLEDOT 6L
#define LINETYPE_SOLID 7L
#define LINETYPE_INVISIBLE 8L
#define LINETYPE_ALTERNATE 9L
#define LINEWIDTH_DEFAULT 0L
#define LINEWIDTH_NORMAL MAKEFIXED(1, 0)
#define LINEWIDTH_THICK MAKEFIXED(2, 0)

typedef struct _ARCPARAMS {  // ellipse axes: x = P·cos + R·sin, y = S·cos + Q·sin
  LONG lP;
  LONG lQ;
  LONG lR;
  LONG lS;
} ARCPARAMS, *PARCPARAMS;

// Current position (world coordinates).
BOOL GpiMove(HPS hps, PPOINTL pptlPoint);
BOOL GpiSetCurrentPosition(HPS hps, PPOINTL pptlPoint);
BOOL GpiQueryCurrentPosition(HPS hps, PPOINTL pptlPoint);
// A line from the current position to the point, which becomes the current position; in a path
// the line is added to the current figure instead. GPI_OK or GPI_ERROR.
LONG GpiLine(HPS hps, PPOINTL pptlEndPoint);
LONG GpiPolyLine(HPS hps, LONG lCount, PPOINTL aptlPoints);
// A box with corners at the current position and *pptlPoint (both inclusive), rounded by corner
// ellipses of full width lHRound and height lVRound; lControl DRO_*. Current position unchanged.
LONG GpiBox(HPS hps, LONG lControl, PPOINTL pptlPoint, LONG lHRound, LONG lVRound);
BOOL GpiSetArcParams(HPS hps, PARCPARAMS parcpArcParams);
BOOL GpiQueryArcParams(HPS hps, PARCPARAMS parcpArcParams);
// A full ellipse at the current position, the arc parameters scaled by fxMultiplier; DRO_*.
LONG GpiFullArc(HPS hps, LONG lControl, FIXED fxMultiplier);
// Cosmetic line width (LINEWIDTH_NORMAL is one pel) and line type for later lines and outlines.
BOOL GpiSetLineWidth(HPS hps, FIXED fxLineWidth);
BOOL GpiSetLineType(HPS hps, LONG lLineType);

// ---- Paths --------------------------------------------------------------------------------------
#define FPATH_ALTERNATE 0L
#define FPATH_WINDING 2L
#define FPATH_INCL 0L
#define FPATH_EXCL 8L

// Starts path 1: lines, boxes and arcs until GpiEndPath are collected, not drawn.
BOOL GpiBeginPath(HPS hps, LONG idPath);
BOOL GpiEndPath(HPS hps);
BOOL GpiCloseFigure(HPS hps);
// Fills the ended path (figures closed, alternate or winding rule, boundary included) in the
// current colour and mix, then deletes it. GPI_OK or GPI_ERROR (no ended path).
LONG GpiFillPath(HPS hps, LONG idPath, LONG lOptions);
// Draws the outline of the ended path with the line attributes, then deletes it.
LONG GpiOutlinePath(HPS hps, LONG idPath, LONG lOptions);
LONG GpiStrokePath(HPS hps, LONG idPath, ULONG flOptions);

// ---- Rectangles (window coordinates: device pels of the space, not transformed) -----------------
// Fills *prcl with the colour (an index or RGB value as the space's colour mode reads it).
BOOL WinFillRect(HPS hps, PRECTL prcl, LONG lColor);
// Inverts every pel of *prcl (each colour bit flipped); twice restores it.
BOOL WinInvertRect(HPS hps, PRECTL prcl);

// The colour of the pel at world point *pptlPoint: its RGB value in RGB mode, else the nearest
// index of the space's table. CLR_NOINDEX when the point is off the surface, GPI_ALTERROR on a
// bad handle or a surface that cannot be read.
LONG GpiQueryPel(HPS hps, PPOINTL pptlPoint);

// ---- Clip regions (rectangles in device pels) ---------------------------------------------------
#define RGN_ERROR 0L
#define RGN_NULL 1L
#define RGN_RECT 2L
#define RGN_COMPLEX 3L

// A region made of the rectangles (inclusive-exclusive, device pels); RGN_ERROR (0) on failure.
HRGN GpiCreateRegion(HPS hps, LONG lCount, PRECTL arclRectangles);
// Frees a region; FALSE while it is a space's clip region.
BOOL GpiDestroyRegion(HPS hps, HRGN hrgn);
// Clips all later drawing of the space to hrgn (0: no clipping). The region belongs to the space
// until it is deselected; the one it replaces is handed back in *phrgnOld (may be null).
// Answers RGN_NULL, RGN_RECT or RGN_COMPLEX, RGN_ERROR for a bad handle or a region in use.
LONG GpiSetClipRegion(HPS hps, HRGN hrgn, HRGN *phrgnOld);

// ---- Bitmaps ------------------------------------------------------------------------------------
typedef struct _BITMAPINFOHEADER2 {
  ULONG cbFix;       // length of the used part of this record
  ULONG cx;          // width in pels
  ULONG cy;          // height in pels
  USHORT cPlanes;    // colour planes
  USHORT cBitCount;  // bits per pel
  ULONG ulCompression;
  ULONG cbImage;
  ULONG cxResolution;
  ULONG cyResolution;
  ULONG cclrUsed;
  ULONG cclrImportant;
  USHORT usUnits;
  USHORT usReserved;
  USHORT usRecording;
  USHORT usRendering;
  ULONG cSize1;
  ULONG cSize2;
  ULONG ulColorEncoding;
  ULONG ulIdentifier;
} BITMAPINFOHEADER2, *PBITMAPINFOHEADER2;
typedef struct _BITMAPINFO2 BITMAPINFO2, *PBITMAPINFO2;

#define CBM_INIT 0x0004L

#define ROP_SRCCOPY 0x00CCL
#define ROP_SRCPAINT 0x00EEL
#define ROP_SRCAND 0x0088L
#define ROP_SRCINVERT 0x0066L
#define ROP_SRCERASE 0x0044L
#define ROP_NOTSRCCOPY 0x0033L
#define ROP_NOTSRCERASE 0x0011L
#define ROP_PATCOPY 0x00F0L
#define ROP_DSTINVERT 0x0055L
#define ROP_ZERO 0x0000L
#define ROP_ONE 0x00FFL

#define BBO_OR 0L
#define BBO_AND 1L
#define BBO_IGNORE 2L

// A bitmap of pbmpNew->cx × cy pels (32-bit RGB whatever planes and bit count ask), initially
// white. flOptions must not ask for CBM_INIT. GPI_ERROR (0) on a bad size or handle.
HBITMAP GpiCreateBitmap(HPS hps, PBITMAPINFOHEADER2 pbmpNew, ULONG flOptions, PBYTE pbInitData,
                        PBITMAPINFO2 pbmiInfoTable);
// Selects hbm (or 0 for none) into a memory presentation space; answers the bitmap selected
// before (0 if none), HBM_ERROR for a space that is not on a memory context or a bitmap already
// selected into another space.
HBITMAP GpiSetBitmap(HPS hps, HBITMAP hbm);
// Deletes a bitmap; FALSE while it is selected into a presentation space.
BOOL GpiDeleteBitmap(HBITMAP hbm);
// Copies pels between spaces, all points in device pels: aptlPoints[0], [1] the target's lower
// left (inclusive) and upper right (exclusive), [2] the source's lower left, [3] (lCount 4) the
// source's upper right, stretched when the sizes differ. hpsSource may be hpsTarget. lRop one of
// the ROP_* above; flOptions BBO_*. GPI_OK or GPI_ERROR.
LONG GpiBitBlt(HPS hpsTarget, HPS hpsSource, LONG lCount, PPOINTL aptlPoints, LONG lRop, ULONG flOptions);

// ---- Fonts and text -----------------------------------------------------------------------------
#define FACESIZE 32

#define FATTR_SEL_ITALIC 0x0001
#define FATTR_SEL_UNDERSCORE 0x0002
#define FATTR_SEL_OUTLINE 0x0008
#define FATTR_SEL_STRIKEOUT 0x0010
#define FATTR_SEL_BOLD 0x0020
#define FATTR_FONTUSE_NOMIX 0x0002
#define FATTR_FONTUSE_OUTLINE 0x0004
#define FATTR_FONTUSE_TRANSFORMABLE 0x0008

// Font attributes record (56 bytes): what a logical font asks for.
typedef struct _FATTRS {
  USHORT usRecordLength;  // 56
  USHORT fsSelection;     // FATTR_SEL_* bits
  LONG lMatch;            // match number from GpiQueryFonts, or 0
  CHAR szFacename[FACESIZE];
  USHORT idRegistry;
  USHORT usCodePage;
  LONG lMaxBaselineExt;  // height of a fixed-size font in pels (0: sized by the character box)
  LONG lAveCharWidth;
  USHORT fsType;
  USHORT fsFontUse;  // FATTR_FONTUSE_* bits
} FATTRS, *PFATTRS;

#define FM_DEFN_OUTLINE 0x0001
#define FM_DEFN_IFI 0x0002
#define FM_DEFN_WIN 0x0004
#define FM_DEFN_GENERIC 0x8000
#define FM_TYPE_FIXED 0x0001
#define FM_SEL_ITALIC 0x0001
#define FM_SEL_UNDERSCORE 0x0002
#define FM_SEL_BOLD 0x0020

// The metrics of a font: GpiQueryFonts (font units of the nominal size, in pels) and
// GpiQueryFontMetrics (the current font, in world units).
typedef struct _FONTMETRICS {
  CHAR szFamilyname[FACESIZE];
  CHAR szFacename[FACESIZE];
  USHORT idRegistry;
  USHORT usCodePage;
  LONG lEmHeight;
  LONG lXHeight;
  LONG lMaxAscender;
  LONG lMaxDescender;
  LONG lLowerCaseAscent;
  LONG lLowerCaseDescent;
  LONG lInternalLeading;
  LONG lExternalLeading;
  LONG lAveCharWidth;
  LONG lMaxCharInc;
  LONG lEmInc;
  LONG lMaxBaselineExt;
  SHORT sCharSlope;
  SHORT sInlineDir;
  SHORT sCharRot;
  USHORT usWeightClass;
  USHORT usWidthClass;
  SHORT sXDeviceRes;
  SHORT sYDeviceRes;
  SHORT sFirstChar;
  SHORT sLastChar;
  SHORT sDefaultChar;
  SHORT sBreakChar;
  SHORT sNominalPointSize;  // decipoints
  SHORT sMinimumPointSize;
  SHORT sMaximumPointSize;
  USHORT fsType;
  USHORT fsDefn;  // FM_DEFN_OUTLINE for scalable fonts
  USHORT fsSelection;
  USHORT fsCapabilities;
  LONG lSubscriptXSize;
  LONG lSubscriptYSize;
  LONG lSubscriptXOffset;
  LONG lSubscriptYOffset;
  LONG lSuperscriptXSize;
  LONG lSuperscriptYSize;
  LONG lSuperscriptXOffset;
  LONG lSuperscriptYOffset;
  LONG lUnderscoreSize;
  LONG lUnderscorePosition;
  LONG lStrikeoutSize;
  LONG lStrikeoutPosition;
  SHORT sKerningPairs;
  SHORT sFamilyClass;
  LONG lMatch;  // match number for FATTRS.lMatch
} FONTMETRICS, *PFONTMETRICS;

typedef struct _SIZEF {  // character box in world units
  FIXED cx;
  FIXED cy;
} SIZEF, *PSIZEF;

#define QF_PUBLIC 0x0001L
#define QF_PRIVATE 0x0002L
#define QF_NO_GENERIC 0x0004L
#define QF_NO_DEVICE 0x0008L

#define LCID_DEFAULT 0L
#define LCID_ALL (-1L)
#define FONT_DEFAULT 1L
#define FONT_MATCH 2L

#define CM_DEFAULT 0L
#define CM_MODE1 1L  // text upright at the font's own size, placed by the transform
#define CM_MODE2 2L
#define CM_MODE3 3L  // outline text sized by the character box and scaled by the page units

// Answers in afmMetrics[0..*plReqFonts-1] the fonts of the family pszFacename (or of all families
// when it is null or empty): one outline font per family and style from QFontDatabase; sets
// *plReqFonts to the count returned and answers how many fonts were not returned. Ask with
// *plReqFonts 0 for the count. GPI_ALTERROR on a bad argument.
LONG GpiQueryFonts(HPS hps, ULONG flOptions, PCSZ pszFacename, PLONG plReqFonts, LONG lMetricsLength,
                   PFONTMETRICS afmMetrics);
// Defines logical font lcid (1-254) from *pfat (matched by face name and lMatch to a QFont).
// FONT_MATCH, or GPI_ERROR for a bad id, an id in use or a short record.
LONG GpiCreateLogFont(HPS hps, PVOID pName, LONG lLcid, PFATTRS pfat);
// Makes logical font lcid (or LCID_DEFAULT, the system font) the current font.
BOOL GpiSetCharSet(HPS hps, LONG lLcid);
LONG GpiQueryCharSet(HPS hps);
// Deletes a logical font (LCID_ALL: all); the current font returns to the default when deleted.
BOOL GpiDeleteSetId(HPS hps, LONG lLcid);
// Character box (world units) that sizes outline text: an em of cy, widths scaled by cx/cy.
BOOL GpiSetCharBox(HPS hps, PSIZEF psizfxBox);
BOOL GpiQueryCharBox(HPS hps, PSIZEF psizfxSize);
BOOL GpiSetCharMode(HPS hps, LONG lMode);
LONG GpiQueryCharMode(HPS hps);
// Metrics of the current font in world units (the first lMetricsLength bytes).
BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, PFONTMETRICS pfmMetrics);

// Text at *pptlStart (its baseline's left end) or the current position, in the current font,
// colour and mix; the current position moves to the end of the string. GPI_OK or GPI_ERROR.
LONG GpiCharStringAt(HPS hps, PPOINTL pptlStart, LONG lCount, PCSZ pchString);
LONG GpiCharString(HPS hps, LONG lCount, PCSZ pchString);

#define CHS_OPAQUE 0x0001L    // fill *prclRect with the background colour first
#define CHS_VECTOR 0x0002L    // alAdx gives each character's advance (world units)
#define CHS_LEAVEPOS 0x0008L  // the current position stays where it was
#define CHS_CLIP 0x0010L      // clip the text to *prclRect
#define CHS_UNDERSCORE 0x0200L
#define CHS_STRIKEOUT 0x0400L
// Text at *pptlStart (or the current position when null) with the options above; prclRect is in
// world coordinates. GPI_OK or GPI_ERROR.
LONG GpiCharStringPosAt(HPS hps, PPOINTL pptlStart, PRECTL prclRect, ULONG flOptions, LONG lCount, PCSZ pchString,
                        PLONG alAdx);

#define TXTBOX_TOPLEFT 0L
#define TXTBOX_BOTTOMLEFT 1L
#define TXTBOX_TOPRIGHT 2L
#define TXTBOX_BOTTOMRIGHT 3L
#define TXTBOX_CONCAT 4L
#define TXTBOX_COUNT 5L
// The box of the string relative to its start point (world units): corners from the ascent to
// the descent, and TXTBOX_CONCAT where the next string would start. lCount2 points.
BOOL GpiQueryTextBox(HPS hps, LONG lCount1, PCSZ pchString, LONG lCount2, PPOINTL aptlPoints);

#define DT_LEFT 0x0000
#define DT_QUERYEXTENT 0x0002
#define DT_UNDERSCORE 0x0010
#define DT_STRIKEOUT 0x0020
#define DT_TEXTATTRS 0x0040
#define DT_EXTERNALLEADING 0x0080
#define DT_CENTER 0x0100
#define DT_RIGHT 0x0200
#define DT_TOP 0x0000
#define DT_VCENTER 0x0400
#define DT_BOTTOM 0x0800
#define DT_HALFTONE 0x1000
#define DT_MNEMONIC 0x2000
#define DT_WORDBREAK 0x4000
#define DT_ERASERECT 0x8000

// Draws one line of text (cchText -1: up to the NUL) aligned in *prcl (window coordinates) in the
// current font, in clrFore (on clrBack with DT_ERASERECT), or in the space's colours with
// DT_TEXTATTRS. DT_WORDBREAK draws only the whole words that fit; DT_MNEMONIC underlines the
// character after '~'. DT_QUERYEXTENT draws nothing and sets *prcl to the aligned text's extent.
// Answers the number of characters drawn (or that fit), 0 on error.
LONG WinDrawText(HPS hps, LONG cchText, PCSZ pchText, PRECTL prcl, LONG clrFore, LONG clrBack, ULONG flCmd);
