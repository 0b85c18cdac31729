#include "game/ui/ScreenAdapter.h"
