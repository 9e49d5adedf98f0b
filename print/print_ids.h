// Ids of the print module's dialogs and their controls, shared by the templates and the dialog procedures.
#pragma once

// Dialog 1000 "Select Printers".
#define PRINTERS_DLG 1000
#define PRINTERS_LIST 1001
#define PRINTERS_JOBPROPS 1002
#define PRINTERS_HELP 1003

// Dialog 1004 "Fonts".
#define FONTS_DLG 1004
#define FONTS_SIZE 1006
#define FONTS_FACE 1007
#define FONTS_BOLD 1010  // the style boxes 1010-1014: bold, italic, underscore, strikeout, outline
#define FONTS_ITALIC 1011
#define FONTS_UNDERSCORE 1012
#define FONTS_STRIKEOUT 1013
#define FONTS_OUTLINE 1014
#define FONTS_HELP 1015
#define FONTS_SAMPLE 1016

// Dialog 1040 "Forms Designer".
#define DESIGN_DLG 1040
#define DESIGN_NAME 1042
#define DESIGN_NAME_LABEL 1043
#define DESIGN_MOVE_CONTROL 200  // the control that shows the move pointer

// Controls without an id of their own (labels, group boxes).
#define PRINT_NO_ID 0xFFFF

// Help ids posted to a dialog's owner with WM_HELP.
#define HELP_PRINTERS 4597
#define HELP_FONTS 4598
