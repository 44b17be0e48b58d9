#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/MyCollButton.h"

// The start screen, on the start scene's camera: it plays the brand video, starts the ads
// services, then shows its objects with the home music and arms the start button.
class Start_Anim : public eng::MonoBehaviour {
public:
    eng::Ref<MyCollButton> startBtn;
    std::vector<eng::Ref<eng::GameObject>> UIs;
    eng::Ref<eng::SpriteRenderer> startSR;

    void Awake() override;
    void Start() override;

    static void Reflect(eng::FieldTable<Start_Anim>& t);

private:
    void OnAnimFin();
    void ShowStartScreen();
    void OnStartClick();
};
