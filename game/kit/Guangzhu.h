#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"

// A pulsing light column: its height keeps tweening to a new random 10 to 99 % in 0.3 to 0.59 s.
class Guangzhu : public eng::MonoBehaviour {
public:
    int scale = 0;
    int cost = 0;

    void Start() override { Pulse(); }

    static void Reflect(eng::FieldTable<Guangzhu>&) {}

private:
    void Pulse();
};
