#include "Local.h"
#include "game/stages/StagesController.h"
