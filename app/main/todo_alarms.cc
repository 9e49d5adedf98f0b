// To-do alarms as one-time reminders in event files, and the to-do pack and archive jobs.
#include "main/todo_alarms.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "common/current_files.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "common/month_calendar.h"
#include "dos_sem.h"
#include "dos_time.h"
#include "events/alarm_queue.h"
#include "events/event_files.h"
#include "events/event_store.h"
#include "main/commands.h"
#include "main/progress_dialog.h"
#include "pm_win.h"
#include "res/command_ids.h"
#include "res/string_ids.h"
#include "todo/date_prompt.h"
#include "todo/date_prompt_ids.h"
#include "todo/todo_files.h"
#include "todo/todo_ids.h"
#include "todo/todo_links.h"
#include "todo/todo_pack.h"
#include "todo/todo_store.h"
#include "todo/todo_window.h"

namespace {

// SYSNAME of an alarm meant for every system (string 5627).
const CHAR kAllSystems[] = "ALL";

// The event pair an item's alarm lives in: search file 1 (also for 0), 2, 3, or the browsed file.
BOOL32 chooseEventPair(const TODOITEM *item, CHAR *file, CHAR *index) {
  if (item->allfiles >= 4) {
    strcpy(file, BrowsedEventFile);
    strcpy(index, BrowsedEventIndex);
  } else {
    const int slot = item->allfiles ? item->allfiles - 1 : 0;
    if (!PrepareSearchSlot(slot)) return FALSE;
    strcpy(file, SearchFile[slot]);
    strcpy(index, SearchIndex[slot]);
  }
  return file[0] != 0 && index[0] != 0;
}

// The moment of item's alarm has passed: an earlier day, or today before the current minute.
BOOL32 hasPassed(LONG date, LONG time) {
  DATETIME now;
  DosGetDateTime(&now);
  const LONG today = now.year * 10000L + now.month * 100L + now.day;
  return date < today || (date == today && now.hours * 100L + now.minutes > time);
}

EVENTREC reminderOf(const TODOITEM *item, LONG date, LONG time) {
  EVENTREC event;
  memset(&event, 0, sizeof event);
  event.hour = (UCHAR)(time / 100);
  event.minute = (UCHAR)(time % 100);
  event.year = (USHORT)(date / 10000);
  event.month = (UCHAR)(date / 100 % 100);
  event.day = (UCHAR)(date % 100);
  event.type = EVENT_REMINDER;
  event.keep = KEEP_ONCE;
  strcpy(event.text1, item->note);
  if (item->contact >= 0) snprintf(event.text3, sizeof event.text3, "%.*s", EVENT_TEXT_LENGTH, PhoneBookFile);
  snprintf(event.sysname, sizeof event.sysname, "%.12s", item->allfiles > 0 ? kAllSystems : SystemName);
  event.custrec = item->contact;
  return event;
}

// Adds event into the pair (file, index): AddEvent writes the current event file, so the current
// names stand aside for the call and are put back on every path. The caller holds HmtxQueue.
LONG addEventTo(const EVENTREC &event, const CHAR *file, const CHAR *index) {
  SHORT db, ndx;
  if (OpenEventPair(file, index, 1, FALSE, &db, &ndx) != 0) return -1;
  CloseEventPair(db, ndx);
  CHAR savedFile[EVENT_NAME_SIZE], savedIndex[EVENT_NAME_SIZE];
  strcpy(savedFile, EventFile);
  strcpy(savedIndex, EventIndex);
  strcpy(EventFile, file);
  strcpy(EventIndex, index);
  LONG dateNumber;
  const LONG record = AddEvent(event, &dateNumber);
  strcpy(EventFile, savedFile);
  strcpy(EventIndex, savedIndex);
  return record;
}

void unqueue(LONG record, const CHAR *file) {
  for (USHORT i = 0; i < AlarmCount; ++i) {
    if (AlarmQueue[i].record != record || strcmp(AlarmQueue[i].file, file) != 0) continue;
    memmove(&AlarmQueue[i], &AlarmQueue[i + 1], (AlarmCount - i - 1) * sizeof(ALARMENTRY));
    --AlarmCount;
    return;
  }
}

// The event still is the reminder item placed: live, one-time, at the item's date, with its note.
BOOL32 isItemsReminder(SHORT db, const TODOITEM *item) {
  EVENTREC event;
  return CHECKREC(db, item->notify) == 1 && ReadEvent(db, item->notify, &event) == 0 && event.type == EVENT_REMINDER &&
         event.keep == KEEP_ONCE && strcmp(event.date, item->date) == 0 && strcmp(event.text1, item->note) == 0;
}

// The jobs work on their own copy of the to-do names, taken when they start.
void todoPackJob(uintptr_t arg) {
  const JOBRECORD *job = (const JOBRECORD *)arg;
  CHAR file[PATH_SIZE], index[PATH_SIZE];
  strcpy(file, TodoFile);
  strcpy(index, TodoIndex);
  PackTodoFile(file, index);
  WinPostMsg(job->hwndDialog, UM_JOBDONE, 0, 0);
}

void todoArchiveJob(uintptr_t arg) {
  const JOBRECORD *job = (const JOBRECORD *)arg;
  CHAR file[PATH_SIZE], index[PATH_SIZE];
  strcpy(file, TodoFile);
  strcpy(index, TodoIndex);
  if (ArchiveTodoItems(file, index) == 0 && job->packAfterwards) {
    WinPostMsg(job->hwndDialog, UM_JOBTEXT, 0, 0);
    PackTodoFile(file, index);
  }
  WinPostMsg(job->hwndDialog, UM_JOBDONE, 0, 0);
}

void startTodoJob(SHORT jobType) { StartProgressJob(HwndClient, jobType); }

}  // namespace

int AddTodoNotification(TODOITEM *item) {
  const LONG time = atol(item->time), date = TodoDateNumber(item->date);
  if (time / 100 > 23 || time < 0) return PostErrorBox(STR_BAD_HOUR), 1;
  if (time % 100 > 59) return PostErrorBox(STR_BAD_MINUTE), 1;
  if (hasPassed(date, time)) return PostErrorBox(STR_PAST_MOMENT), 1;
  const BOOL32 owned = RequestQueue(QUEUE_WAIT_MS);
  CHAR file[PATH_SIZE] = "", index[PATH_SIZE] = "";
  int result = 1;
  if (chooseEventPair(item, file, index)) {
    const LONG record = addEventTo(reminderOf(item, date, time), file, index);
    if (record >= 0) {
      item->notify = record;
      result = 0;
      if (date == TodayDateNumber() && item->allfiles <= 3 && !AppendAlarm(time, record, file))
        PostErrorBox(STR_QUEUE_FULL);
    }
  } else {
    ReportDbError(TK_ERR_OPEN, file);  // no event file is named for this choice
  }
  ReleaseQueue(owned);
  return result;
}

int RemoveTodoNotification(TODOITEM *item) {
  const BOOL32 owned = RequestQueue(QUEUE_WAIT_MS);
  CHAR file[PATH_SIZE], index[PATH_SIZE];
  SHORT db, ndx;
  int result = 1;
  if (chooseEventPair(item, file, index) && OpenEventPair(file, index, 1, FALSE, &db, &ndx) == 0) {
    if (isItemsReminder(db, item) && REMOVEKEY(db, ndx, item->notify, EVF_DATE) == 0) DELETEREC(db, item->notify);
    CloseEventPair(db, ndx);
    if (TodoDateNumber(item->date) == TodayDateNumber() && item->allfiles < 4) unqueue(item->notify, file);
    result = 0;
  }
  ReleaseQueue(owned);
  return result;
}

void InstallTodoLinks(void) {
  AddTodoAlarm = AddTodoNotification;
  RemoveTodoAlarm = RemoveTodoNotification;
  StartTodoJob = startTodoJob;
  ProgressJobs[3] = todoPackJob;
  ProgressJobs[4] = todoArchiveJob;
  ProgressJobs[5] = todoArchiveJob;
}

// The to-do window for date, modal, owned by hwndOwner.
static void openTodoWindow(HWND hwndOwner, LONG date) {
  WinDlgBox(HWND_DESKTOP, hwndOwner, TodoDlgProc, HmodResources, TODO_DIALOG_ID, &date);
}

// The to-do calendar: a day picked opens its to-do window over the calendar.
static const CALENDARACTION kTodoCalendar = {openTodoWindow};

void OpenTodo(HWND hwndClient, USHORT command) {
  if (HWND running = ProgressDialogOpen()) {
    WinSetFocus(HWND_DESKTOP, running);
    return;
  }
  if (command == CMD_TODO_DATE)
    WinDlgBox(HWND_DESKTOP, hwndClient, DatePromptDlgProc, HmodResources, DATE_PROMPT_DIALOG_ID, nullptr);
  else if (command == CMD_TODO_CALENDAR)
    MonthCalendar(hwndClient, &kTodoCalendar);
  else
    openTodoWindow(hwndClient, TodayDateNumber());
}
