// Ids of the to-do date prompt (dialog 2000), shared by its procedure and its template.
#pragma once

#define DATE_PROMPT_DIALOG_ID 2000
#define DATE_PROMPT_MONTH_ID 2603  // 2 characters
#define DATE_PROMPT_DAY_ID 2604    // 2 characters
#define DATE_PROMPT_YEAR_ID 2605   // 4 characters, the current year at first
