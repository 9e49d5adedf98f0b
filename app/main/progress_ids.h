// Ids of dialog 3100, the progress window of a background job.
#pragma once

#define PROGRESS_DIALOG_ID 3100
#define PROGRESS_TEXT_ID 3101  // static text: what the job does
