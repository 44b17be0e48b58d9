#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "game/rooms/JuiceMachine.h"

// Beside a fruit: the juice it makes in the juice machine. The fruit lands in the machine by the
// juice-fruit title, which it gains with this behaviour.
class JuiceFruit : public eng::MonoBehaviour {
public:
    JuiceMachine::JuiceFruitType juiceFruitType = JuiceMachine::JuiceFruitType::orange;

    void Awake() override;

    static void Reflect(eng::FieldTable<JuiceFruit>& t);
};
