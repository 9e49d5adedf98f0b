// Ids of the phone book listing dialog (1300).
#pragma once

#define LISTING_DIALOG_ID 1300
#define LISTING_TEXT_ID 1301   // multi-line edit that receives the listing
#define LISTING_PRINT_ID 1302  // prints the listing; disabled while it is filled or printed
#define LISTING_CLOSE_ID 1014  // disabled while the listing is filled or printed
