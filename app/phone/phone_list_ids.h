// Ids of the phone book list (1200), which picks an entry for the phone book dialog or for others.
#pragma once

#define PHONE_LIST_DIALOG_ID 1200
#define PHONE_LIST_NAMES_ID 1201  // list box of the names, in key order
#define PHONE_LIST_CHOOSE_ID 1014
#define PHONE_LIST_CANCEL_ID 1202
#define PHONE_LIST_DELETE_ID 704  // the phone book dialog's list only; hidden in the picker
