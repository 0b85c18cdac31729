#include "game/ui/Window.h"
