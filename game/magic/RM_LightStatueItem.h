#pragma once
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/interaction/MyCollButton.h"

class RM_LightStatueCtrl;

// Where a statue's beam points.
ENG_ENUM(lightDir, int, left, center, right)

// A light statue of the ruins: each tap turns its beam to the next position of its own order, and
// the puzzle is asked after every turn that completes.
class RM_LightStatueItem : public MyCollButton {
public:
    static constexpr float kTurnSeconds = 0.2f;

    eng::Ref<RM_LightStatueCtrl> lightStatue;
    eng::Ref<eng::Transform> lightTf;
    // The beam's turn in degrees for left (clockwise) and right (counter-clockwise).
    float rotateZ = 30;
    int lightDirIndex = 0;
    std::vector<lightDir> rotateOrder;
    eng::Tween rotateTween;

    void Start() override;
    lightDir GetNowLightDir() const;
    void RotateLight(lightDir dir, bool isInit);

    static void Reflect(eng::FieldTable<RM_LightStatueItem>& t);

private:
    void NextDir();
    float AngleOf(lightDir dir) const;
};
