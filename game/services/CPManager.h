#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/framework/MonoSingleton.h"

// The promotion manager. It records that the configuration download from "/cpv2/config" was
// asked for; the desktop fetches nothing, so no promotion is ever shown.
class CPManager : public MonoSingleton<CPManager> {
public:
    void DoInit();
    bool initRequested() const { return initRequested_; }

    static void Reflect(eng::FieldTable<CPManager>&) {}

private:
    bool initRequested_ = false;
};
