#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/framework/MonoSingleton.h"

// The promotion manager. For now it only records that the configuration download was asked for;
// the promotion issue fills in the download from "/cpv2/config".
class CPManager : public MonoSingleton<CPManager> {
public:
    void DoInit();
    bool initRequested() const { return initRequested_; }

    static void Reflect(eng::FieldTable<CPManager>&) {}

private:
    bool initRequested_ = false;
};
