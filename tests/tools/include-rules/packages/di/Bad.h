#include "apps/paintduel/RunOptions.h"
