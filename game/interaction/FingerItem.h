#pragma once
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// A finger record that scene objects may carry; nothing raises its events.
class FingerItem : public eng::MonoBehaviour {
public:
    int FingerID = -1;
    eng::Event<> BeginEvent;
    eng::Event<> EndedEvent;
    bool FingerLeave = false;

    static void Reflect(eng::FieldTable<FingerItem>& t);
};
