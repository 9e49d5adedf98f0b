// Exporting the current phone book to a vCard file and importing one into it.
#pragma once
#include <stdio.h>

#include "os2def.h"

// Writes every entry of the current phone book, in name order, with its note, to the vCard 3.0 file
// path (written beside it and renamed over it). Engine failures are reported; a file that cannot be
// written is named on report. Answers TRUE when the file was written.
BOOL32 ExportVcf(PCSZ path, FILE *report);

// Adds the cards of the vCard file path to the current phone book (created when missing), each with
// its note in a note file. A card with a text longer than its field holds is skipped and named on
// report with the field; telephone numbers beyond the two an entry holds are named on report too.
// A file cut short or in an unknown character set is refused whole. Writes the counts as the last
// line. Answers FALSE when the file was refused or the phone book could not be opened.
BOOL32 ImportVcf(PCSZ path, FILE *report);
