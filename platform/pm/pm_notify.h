// Desktop notifications: org.freedesktop.Notifications on the session bus, with actions answered by a posted message.
#pragma once
#include "pmdef.h"

// mp2 of the answer message when the notification went away without an action being picked.
#define TK_NOTIFY_CLOSED 0xFFFF

// Shows a notification titled summary with body (plain text) that stays until it is answered or
// withdrawn, with actionCount actions labelled actionLabels[0…] (at most 4). When the person picks
// action i, msg is posted to hwnd with mp1 the notification's id and mp2 i; when the server closes
// it otherwise (the person closed it), mp2 is TK_NOTIFY_CLOSED. Only signals from the process that
// owns the server's name are taken. Answers the notification's id (never 0), or 0 when there is
// no session bus or no server answered within two seconds: nothing is shown and nothing reported.
// Main thread.
ULONG TkShowNotification(PCSZ summary, PCSZ body, PCSZ const *actionLabels, ULONG actionCount, HWND hwnd, ULONG msg);

// Withdraws notification id (CloseNotification); no message is posted for it afterwards. 0 and
// ids already gone are ignored. Main thread.
void TkCloseNotification(ULONG id);
