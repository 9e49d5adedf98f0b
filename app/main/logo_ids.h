// Ids of dialog 1700, product information: the logo at start-up and the About box of the menus.
#pragma once

#define LOGO_DIALOG_ID 1700
