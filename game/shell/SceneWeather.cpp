#include "game/shell/SceneWeather.h"

void SceneWeather::OnEnable() {
    if (sky_Obj) sky_Obj->SetActive(true);
}

void SceneWeather::OnDisable() {
    if (sky_Obj) sky_Obj->SetActive(false);
}
