// Ids of dialog 2800, the question whether to go through the missed events.
#pragma once

#define MISSED_EVENTS_DIALOG_ID 2800
#define MISSED_EVENTS_SHOW_ID 2801     // push button: show them now
#define MISSED_EVENTS_NOT_NOW_ID 1501  // push button: not now
#define MISSED_EVENTS_REASON_ID 2802   // static text: why events were missed
