/*
 * Makes the camera field available to scene data as "bgCam".
 */
#include "game/shell/SelectRoom.h"

#include "engine/core/FieldTable.h"

void SelectRoom::Reflect(eng::FieldTable<SelectRoom>& t) { t.Field("bgCam", &SelectRoom::bgCam); }
