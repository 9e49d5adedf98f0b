// Ids of dialog 1800, the alarm queue view.
#pragma once

#define QUEUE_VIEW_DIALOG_ID 1800
#define QUEUE_VIEW_TEXT_ID 1801  // multi-line entry: one line per queued alarm
