#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/AudioSourceItem.h"

class MyCollButton;
class Vessel;

// The pool shower beside its receptor: a doll put under it turns on the water drops, the bubbles
// and the shower sound, one taken away turns them off, and a tap on the shower head toggles the
// water. The sound follows the water.
class BathTub : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> bubble_Part;
    eng::Ref<eng::GameObject> water_Part;
    eng::Ref<Vessel> vessel;
    eng::Ref<MyCollButton> pentou;
    bool needfire = false;

    void OpenCloseWater(bool isOpen);
    bool WaterOn() const;
    bool SoundOn() const { return static_cast<bool>(sourceItem_); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(eng::FieldTable<BathTub>& t);

private:
    void ShowBubbles(bool on);
    void StartSound();
    void StopSound();

    AudioSourceItemHandle sourceItem_;
};
