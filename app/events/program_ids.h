// Ids of the program dialog (template 2700): the program, its parameters and its working directory.
#pragma once
#include "events/event_form_ids.h"

#define PROGRAM_DIALOG_ID 2700
#define PROGRAM_BROWSE_ID 804  // push button: choose the program with the file dialog
#define PROGRAM_HELP_ID 2799   // help push button (WM_HELP)
