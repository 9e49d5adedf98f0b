// The sort orders of the day's list.
#include "todo/todo_sort.h"

#include <stdlib.h>
#include <string.h>

#include "todo/todo_store.h"

namespace {

// Rank of a priority letter: a total order, so the sort is consistent.
int priorityRank(CHAR priority) {
  // The empty priority ranks after every letter, including unknown ones, so blank slots sink to
  // the end of a priority sort.
  switch (priority) {
    case 'C':
      return 0;
    case 'H':
      return 1;
    case 'M':
      return 2;
    case 'L':
      return 3;
    case 0:
      return 5;
    default:
      return 4;
  }
}

// Gives -1, 0 or 1 from comparisons, so no subtraction can overflow.
int threeWay(LONG a, LONG b) { return (a > b) - (a < b); }

}  // namespace

int CompareByPriority(const TODOITEM *a, const TODOITEM *b) {
  return threeWay(priorityRank(a->priority), priorityRank(b->priority));
}

int CompareByDate(const TODOITEM *a, const TODOITEM *b) {
  const LONG da = TodoDateNumber(a->date), db = TodoDateNumber(b->date);
  // When exactly one date is empty, that item sorts after the other; when both are empty they
  // compare as equal.
  if ((da == 0) != (db == 0)) return da == 0 ? 1 : -1;
  return threeWay(da, db);
}

int CompareByTime(const TODOITEM *a, const TODOITEM *b) {
  const BOOL32 untimedA = a->time[0] == 0, untimedB = b->time[0] == 0;
  // (note empty) is 0 for a noted item and 1 for an empty slot, so noted items come first.
  if (untimedA && untimedB) return threeWay(a->note[0] == 0, b->note[0] == 0);
  if (untimedA != untimedB) return untimedA ? 1 : -1;
  // Times compare as numbers, so "5" < "930" < "1205"; as text, "1205" would sort before "930".
  return threeWay(atol(a->time), atol(b->time));
}

void SortTodoDay(int (*compare)(const TODOITEM *, const TODOITEM *)) {
  // All slots are sorted, empty ones too. qsort is not stable, so items that compare equal can end
  // up in any order.
  qsort(TodoDayList, TODO_SLOTS, sizeof(TODOITEM), (int (*)(const void *, const void *))compare);
}
