// The font dialog's procedure: faces and sizes from the public fonts, the chosen attributes built from the selection,
// OK and Cancel.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "font_choice.h"
#include "font_dlg.h"
#include "print_ids.h"
#include "print_module.h"

static FONTDLG *StateOf(HWND hwnd) {
  PPRINTSETUP setup = (PPRINTSETUP)WinQueryWindowPtr(hwnd, QWL_USER);
  return setup ? (FONTDLG *)setup->ulWork : NULL;
}

// Every public font of the dialog's presentation space; FALSE when memory runs out.
static BOOL LoadFonts(HWND hwnd, FONTDLG *dlg) {
  HPS hps = WinGetPS(hwnd);
  LONG count = 0;
  LONG total = GpiQueryFonts(hps, QF_PUBLIC, NULL, &count, sizeof(FONTMETRICS), NULL);
  dlg->fonts = (PFONTMETRICS)calloc((size_t)(total > 0 ? total : 1), sizeof(FONTMETRICS));
  if (dlg->fonts && total > 0) {
    count = total;
    GpiQueryFonts(hps, QF_PUBLIC, NULL, &count, sizeof(FONTMETRICS), dlg->fonts);
    dlg->fontCount = count;
  }
  WinReleasePS(hps);
  return dlg->fonts != NULL;
}

static BOOL FamilyListedBefore(const FONTDLG *dlg, LONG index) {
  for (LONG i = 0; i < index; i++)
    if (ListsFamily(&dlg->fonts[i], dlg->outlineOnly) &&
        strncmp(dlg->fonts[i].szFamilyname, dlg->fonts[index].szFamilyname, FACESIZE) == 0)
      return TRUE;
  return FALSE;
}

// Each family once, in upper case, in the system's order; the label font is found on the way.
static void FillFaces(HWND hwnd, FONTDLG *dlg) {
  for (LONG i = 0; i < dlg->fontCount; i++) {
    FONTMETRICS *font = &dlg->fonts[i];
    if (strcmp(font->szFamilyname, "Tms Rmn") == 0 && font->sNominalPointSize == 180) dlg->labelFont = *font;
    for (CHAR *c = font->szFamilyname; c < font->szFamilyname + FACESIZE && *c; c++)
      if (*c >= 'a' && *c <= 'z') *c = CHAR(*c - 'a' + 'A');
    if (ListsFamily(font, dlg->outlineOnly) && !FamilyListedBefore(dlg, i))
      WinSendDlgItemMsg(hwnd, FONTS_FACE, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(font->szFamilyname));
  }
}

static void FillSizes(HWND hwnd) {
  static const char *const kSizes[] = {"10", "12", "14", "18", "20", "24", "32", "48", "72"};
  for (const char *size : kSizes)
    WinSendDlgItemMsg(hwnd, FONTS_SIZE, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(size));
}

// A bitmap font larger than the request is taken at its own size, and the person is told.
static void TakeBitmapSize(HWND hwnd, FONTDLG *dlg, const FONTMETRICS *font) {
  CHAR text[120], size[16];
  ULONG available = (ULONG)font->sNominalPointSize;
  snprintf(text, sizeof text, "Bitmapped Font! Point size %lu.%lu not available, using %lu.%lu",
           (unsigned long)(dlg->requested / 10), (unsigned long)(dlg->requested % 10), (unsigned long)(available / 10),
           (unsigned long)(available % 10));
  WinMessageBox(HWND_DESKTOP, WinQueryActiveWindow(HWND_DESKTOP), text, "Fonts", 0, MB_OK | MB_WARNING | MB_MOVEABLE);
  dlg->requested = available;
  snprintf(size, sizeof size, "%lu", (unsigned long)(available / 10));
  dlg->busy = TRUE;
  WinSetDlgItemText(hwnd, FONTS_SIZE, size);
  dlg->busy = FALSE;
}

// Builds the attributes from the face, size and style boxes; with no fitting font they stay as
// they were. A size text that is no size of 1-65535 decipoints keeps the previous size.
static void ApplySelection(HWND hwnd, FONTDLG *dlg) {
  CHAR face[FACESIZE] = "", size[200] = "";
  SHORT index = SHORT1FROMMR(WinSendDlgItemMsg(hwnd, FONTS_FACE, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0));
  if (index >= 0)
    WinSendDlgItemMsg(hwnd, FONTS_FACE, LM_QUERYITEMTEXT, MPFROM2SHORT(index, sizeof face), MPFROMP(face));
  WinQueryDlgItemText(hwnd, FONTS_SIZE, sizeof size, size);
  ParsePointSize(size, &dlg->requested);
  LONG pick = PickFont(dlg->fonts, dlg->fontCount, face, dlg->requested);
  if (pick < 0) return;
  const FONTMETRICS *font = &dlg->fonts[pick];
  if (!(font->fsDefn & FM_DEFN_OUTLINE) && dlg->requested != 0 && (ULONG)font->sNominalPointSize > dlg->requested)
    TakeBitmapSize(hwnd, dlg, font);
  static const USHORT kStyles[][2] = {{FONTS_BOLD, FATTR_SEL_BOLD},
                                      {FONTS_ITALIC, FATTR_SEL_ITALIC},
                                      {FONTS_UNDERSCORE, FATTR_SEL_UNDERSCORE},
                                      {FONTS_STRIKEOUT, FATTR_SEL_STRIKEOUT},
                                      {FONTS_OUTLINE, FATTR_SEL_OUTLINE}};
  memset(&dlg->fat, 0, sizeof dlg->fat);
  dlg->fat.usRecordLength = sizeof(FATTRS);
  memcpy(dlg->fat.szFacename, font->szFacename, FACESIZE);
  dlg->fat.lMatch = font->lMatch;
  dlg->fat.lMaxBaselineExt = font->lMaxBaselineExt;
  dlg->fat.lAveCharWidth = font->lAveCharWidth;
  for (const USHORT *style : kStyles)
    if (WinQueryButtonCheckstate(hwnd, style[0])) dlg->fat.fsSelection |= style[1];
}

static void NameControls(HWND hwnd) {
  static const struct {
    USHORT id;
    const char *name;
  } kNames[] = {{FONTS_FACE, "Family Name"}, {FONTS_SIZE, "Point Size"},       {FONTS_BOLD, "Bold"},
                {FONTS_ITALIC, "Italic"},    {FONTS_UNDERSCORE, "Underscore"}, {FONTS_STRIKEOUT, "Strikeout"},
                {FONTS_OUTLINE, "Outline"}};
  for (const auto &control : kNames) WinSetAccessibleName(WinWindowFromID(hwnd, control.id), control.name);
}

static MRESULT InitFonts(HWND hwnd, PPRINTSETUP setup) {
  FONTDLG *dlg = (FONTDLG *)calloc(1, sizeof(FONTDLG));
  if (!dlg) {
    WinDismissDlg(hwnd, PRT_NOMEMORY);
    return 0;
  }
  dlg->setup = setup;
  dlg->outlineOnly = setup->ulWork != 0;
  setup->ulWork = (uintptr_t)dlg;
  WinSetWindowPtr(hwnd, QWL_USER, setup);
  if (setup->pfnSubclass) WinSubclassWindow(hwnd, setup->pfnSubclass);
  if (!setup->pFattrs) {
    setup->pFattrs = (PFATTRS)calloc(1, sizeof(FATTRS));
    setup->cbFattrs = setup->pFattrs ? sizeof(FATTRS) : 0;
    dlg->ownFattrs = setup->pFattrs != NULL;
  }
  if (setup->fHelp != 1) WinShowWindow(WinWindowFromID(hwnd, FONTS_HELP), FALSE);
  NameControls(hwnd);
  if (!setup->pFattrs || !LoadFonts(hwnd, dlg)) {
    WinDismissDlg(hwnd, PRT_NOMEMORY);
    return 0;
  }
  dlg->busy = TRUE;
  FillFaces(hwnd, dlg);
  FillSizes(hwnd);
  WinSendDlgItemMsg(hwnd, FONTS_FACE, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE));
  WinSendDlgItemMsg(hwnd, FONTS_SIZE, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE));
  dlg->busy = FALSE;
  ApplySelection(hwnd, dlg);
  return 0;
}

// A face chosen (the list's selection), a size typed or chosen (its text), a style box clicked.
static void FontControl(HWND hwnd, USHORT id, USHORT code) {
  FONTDLG *dlg = StateOf(hwnd);
  if (!dlg || dlg->busy) return;
  BOOL changed = (id == FONTS_SIZE && code == CBN_EFCHANGE) || (id == FONTS_FACE && code == CBN_LBSELECT) ||
                 (id >= FONTS_BOLD && id <= FONTS_OUTLINE && code == BN_CLICKED);
  if (!changed) return;
  ApplySelection(hwnd, dlg);
  WinInvalidateRect(hwnd, NULL, FALSE);
}

// OK builds the attributes once more from the controls as they stand, so a style box changed
// without a click (by assistive technology) counts too.
static void EndFonts(HWND hwnd, BOOL ok) {
  FONTDLG *dlg = StateOf(hwnd);
  if (ok && dlg) {
    ApplySelection(hwnd, dlg);
    memcpy(dlg->setup->pFattrs, &dlg->fat, sizeof(FATTRS));
    dlg->setup->usPointSize = (USHORT)dlg->requested;
    dlg->chosen = TRUE;
  }
  WinDismissDlg(hwnd, ok ? PRT_OK : PRT_CANCEL);
}

// However the dialog ends, its buffers go; a pFattrs it allocated goes too unless OK filled it,
// so a cancelled dialog leaves the caller's record as it was.
static void FreeFonts(HWND hwnd) {
  FONTDLG *dlg = StateOf(hwnd);
  if (!dlg) return;
  PPRINTSETUP setup = dlg->setup;
  if (dlg->ownFattrs && !dlg->chosen) {
    memset(setup->pFattrs, 0, sizeof(FATTRS));
    free(setup->pFattrs);
    setup->pFattrs = NULL;
    setup->cbFattrs = 0;
  }
  free(dlg->fonts);
  free(dlg);
  setup->ulWork = 0;
  WinSetWindowPtr(hwnd, QWL_USER, NULL);
}

MRESULT FontDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      return InitFonts(hwnd, (PPRINTSETUP)PVOIDFROMMP(mp2));
    case WM_CONTROL:
      FontControl(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
      return 0;
    case WM_PAINT:
      PaintFontDialog(hwnd, StateOf(hwnd));
      return 0;
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK || SHORT1FROMMP(mp1) == DID_CANCEL) EndFonts(hwnd, SHORT1FROMMP(mp1) == DID_OK);
      return 0;
    case WM_HELP:
      WinPostMsg(WinQueryWindow(hwnd, QW_OWNER), WM_HELP, MPFROMSHORT(HELP_FONTS), 0);
      return 0;
    case WM_DESTROY:
      FreeFonts(hwnd);
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// The font dialog runs modally on the caller's thread; ulWork carries the outline-only flag in.
ULONG GETFONTS(HWND hwndParent, HWND hwndOwner, PPRINTSETUP pSetup, ULONG fOutlineOnly) {
  if (!pSetup || (pSetup->pFattrs && pSetup->cbFattrs < sizeof(FATTRS))) return PRT_BADBUFFER;
  pSetup->pfnDlgProc = FontDlgProc;
  pSetup->ulWork = fOutlineOnly;
  HMODULE module;
  if (QueryPrintModule(&module) != NO_ERROR) return PRT_NOMODULE;
  return WinDlgBox(hwndParent, hwndOwner, FontDlgProc, module, FONTS_DLG, pSetup);
}
