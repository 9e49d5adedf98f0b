// What the to-do window does when a row's control changes or a key reaches it.
#pragma once
#include "todo/todo_window.h"

// A notification code of control id in a row (priority, check boxes).
void RowControlChanged(HWND hwnd, TODOWINDOW *state, USHORT id, USHORT code);

// Alt+V (show contact), Ctrl+S (scheduled date) and Ctrl+F (finish date) of the focused row.
// TRUE when the key was one of them.
BOOL32 RowKey(HWND hwnd, TODOWINDOW *state, USHORT flags, USHORT character);

// Shows the contact of the focused row, or of the row whose text field last had the focus (the
// Contact button takes the focus when clicked); 5501 with neither, 5500 when it has no contact.
void ShowRowContact(HWND hwnd, TODOWINDOW *state);
