#include "game/stages/StagesController.h"
#include "game/ui/SettingsWindow.h"
