// The messages for the results of setting the system clock.
#include "datetime/clock_set_report.h"

#include "pm_win.h"
#include "res/string_ids.h"

USHORT ClockSetMessage(ULONG result) {
  switch (result) {
    case CLOCKSET_DONE:
      return 0;
    case CLOCKSET_NOT_PERMITTED:
      return STR_CLOCK_NOT_PERMITTED;
    case CLOCKSET_AUTOMATIC:
      return STR_CLOCK_AUTOMATIC;
    case CLOCKSET_INVALID:
      return STR_CLOCK_INVALID;
    default:
      return STR_CLOCK_NOT_SET;
  }
}
