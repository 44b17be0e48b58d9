/*
 * Switches the assigned sky object on and off along with this component; without one, nothing
 * happens.
 */
#include "game/shell/SceneWeather.h"

#include "engine/core/FieldTable.h"

void SceneWeather::OnEnable() {
    if (sky_Obj) sky_Obj->SetActive(true);
}

void SceneWeather::OnDisable() {
    if (sky_Obj) sky_Obj->SetActive(false);
}

void SceneWeather::Reflect(eng::FieldTable<SceneWeather>& t) { t.Field("sky_Obj", &SceneWeather::sky_Obj); }
