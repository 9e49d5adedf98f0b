// Tests of the sort orders of the day's list.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "todo/todo_sort.h"

namespace {

// Fills the first slots with (priority, date, time, note) and empties the rest.
struct Row {
  CHAR priority;
  const char *date, *time, *note;
};

void fill(std::initializer_list<Row> rows) {
  for (int i = 0; i < TODO_SLOTS; ++i) ClearTodoItem(&TodoDayList[i]);
  int i = 0;
  for (const Row &row : rows) {
    TODOITEM &item = TodoDayList[i++];
    item.priority = row.priority;
    strcpy(item.date, row.date);
    strcpy(item.time, row.time);
    strcpy(item.note, row.note);
  }
}

std::string firstNotes(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += std::string(TodoDayList[i].note) + "|";
  return out;
}

TEST(TodoSort, PriorityOrderIsCHMLOtherEmpty) {
  fill({{'L', "", "", "l"},
        {0, "", "", "none"},
        {'H', "", "", "h"},
        {'X', "", "", "x"},
        {'M', "", "", "m"},
        {'C', "", "", "c"}});
  SortTodoDay(CompareByPriority);
  // The empty slots share the empty priority with "none", so only the first five are fixed.
  EXPECT_EQ("c|h|m|l|x|", firstNotes(5));
  EXPECT_EQ(0, CompareByPriority(&TodoDayList[6], &TodoDayList[7]));
}

TEST(TodoSort, DatesAscendWithUndatedItemsLast) {
  fill({{'L', "", "", "undated"}, {'L', "20260320", "", "b"}, {'L', "19991231", "", "a"}});
  SortTodoDay(CompareByDate);
  EXPECT_EQ("a|b|", firstNotes(2));
  EXPECT_STREQ("", TodoDayList[2].date);
}

TEST(TodoSort, TimesAscendThenUntimedNotesThenEmptySlots) {
  fill({{'L', "", "", "untimed"}, {'L', "", "1205", "noon"}, {'L', "", "5", "early"}, {'L', "", "930", "morning"}});
  SortTodoDay(CompareByTime);
  EXPECT_EQ("early|morning|noon|untimed||", firstNotes(5));
}

}  // namespace
