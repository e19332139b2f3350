// Ids of the planted resource scripts, which the resource id check must refuse.
#pragma once
#define IDD_PLANTED 200
#define IDC_MODE_LIST 1063
#define IDC_CLEAR 1063  // the mode list's id again
#define IDC_BROWSE 1062
