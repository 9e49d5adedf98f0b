// Help panels of the phone book: the phone book dialog, the entry view, the list and the listing.
#include "res_format.h"

// HELP_PANEL_PHONE_BOOK, for PHONE_BOOK_DIALOG_ID. Phone book > Pack phone book names the P~ack
// phone book item of menu 99, whose ~ marks the a because the first item of that pull-down already
// takes P.
extern "C" const TkHelpPanel TkHelpPanel8400 = {
    "Phone book",
    "<h2>Phone book</h2>"
    "<p>The phone book keeps a name, a contact person, two address lines, city, state, postal code, "
    "two telephone numbers and a note for each entry. The file it works on is shown at the top.</p>"
    "<ul><li><b>Save</b> writes the entry shown: a new entry is added, an entry you found is "
    "changed.</li>"
    "<li><b>Undo</b> puts back the entry as it was last found or saved.</li>"
    "<li><b>New</b> empties the fields for a new entry.</li>"
    "<li><b>Find</b> lists every name in the book; choose one to show its entry, or delete "
    "one.</li>"
    "<li><b>Open</b> chooses another phone book file, or names a new one.</li>"
    "<li><b>Close</b> ends the phone book.</li></ul>"
    "<p>When the entry shown was changed, New, Find, Open and Close first ask whether to save it. "
    "Esc does not close the phone book, so nothing you typed is lost by accident.</p>"
    "<p>The note is kept in a file of its own beside the phone book (at most 65,534 bytes). A "
    "field that holds more characters than fit is not cut: Tockley says so and keeps your text "
    "for you to shorten. Letters outside plain ASCII take more than one place of a field.</p>"
    "<p><b>Phone book &gt; Pack phone book</b> removes deleted entries for good; reminders and "
    "to-do items linked to an entry stay linked to it.</p>"};

// HELP_PANEL_PHONE_ENTRY, mapped to PHONE_VIEW_DIALOG_ID; this is the read-only view behind a link
// from a reminder or a to-do item, which the reminder and to-do panels describe from their side.
extern "C" const TkHelpPanel TkHelpPanel8401 = {
    "Phone book entry",
    "<h2>Phone book entry</h2>"
    "<p>This window shows the phone book entry linked to a reminder or a to-do item, with its "
    "note. It changes nothing; choose <b>OK</b> to close it.</p>"};

// HELP_PANEL_PHONE_LIST, for PHONE_LIST_DIALOG_ID. Capitals come before small letters because that
// is the order a plain byte comparison gives in ASCII, where Z is 90 and a is 97.
extern "C" const TkHelpPanel TkHelpPanel8402 = {
    "Phone book list",
    "<h2>Phone book list</h2>"
    "<p>Every name of the phone book, in alphabetical order (capitals before small letters). "
    "Select a name and choose <b>Choose</b>, or double-click it. From the phone book, "
    "<b>Delete</b> removes the selected entry and its note after asking.</p>"};

// HELP_PANEL_PHONE_LISTING, mapped to LISTING_DIALOG_ID; the listing holds the fields that the
// phone book panel names, except the note.
extern "C" const TkHelpPanel TkHelpPanel8403 = {
    "Phone book listing",
    "<h2>Phone book listing</h2>"
    "<p>Every entry of the phone book as text, in alphabetical order: name and contact, the two "
    "address lines, city, state and postal code, and the two telephone numbers. The listing is "
    "made while the window is up; <b>Close</b> can be chosen once it is complete.</p>"
    "<p><b>Print</b> asks for a printer and prints the listing on it; the window stays until the "
    "printer has taken it.</p>"};
