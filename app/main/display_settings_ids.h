// Ids of the display settings dialog (template 200).
#pragma once

#define DISPLAY_SETTINGS_DIALOG_ID 200
#define DISPLAY_SWATCH_FIRST_ID 8  // owner-drawn swatches 8-23: colour indices 0-15 (id - 8)
#define DISPLAY_SWATCH_LAST_ID 23
#define DISPLAY_EDIT_BACKGROUND_ID 257  // radios 257-262: which of the five colours is edited
#define DISPLAY_EDIT_KEEP_ID 258        // keeps the colour being edited
#define DISPLAY_EDIT_HOUR_HAND_ID 259   // hour hand and digital text
#define DISPLAY_EDIT_MINUTE_HAND_ID 260
#define DISPLAY_EDIT_MARKS_ID 261  // hour marks
#define DISPLAY_EDIT_FACE_ID 262   // analog face
#define DISPLAY_DIGITAL_ID 263     // radio group 263-264: checked index = analog flag
#define DISPLAY_ANALOG_ID 264
#define DISPLAY_12_HOUR_ID 265  // radio group 265-266: checked index = 24-hour flag
#define DISPLAY_24_HOUR_ID 266
#define DISPLAY_DATE_STYLE_ID 267  // radio group 267-271: checked index = date style 0-4
#define DISPLAY_FONT_ID 279        // push button: the digital font
