// Storage of the phone book's hookup record.
#include "common/phone_hookup.h"

PHONEHOOKUP PhoneHookup;
