/*
 * Defines the single shared settings record declared in the header.
 */
#include "board/settings.h"

constinit DORV_CODE SharedSettings;
