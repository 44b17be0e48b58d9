#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The loading-screen promotion manager, on a hidden object "LoadingCPManager" that survives
// engine-scene loads. For now it only records that its list download was asked for.
class LoadingCpManager : public eng::MonoBehaviour {
public:
    static LoadingCpManager* Instance();
    void DoInit();
    bool initRequested() const { return initRequested_; }

    static void Reflect(eng::FieldTable<LoadingCpManager>&) {}

private:
    static inline eng::Ref<LoadingCpManager> instance_;
    bool initRequested_ = false;
};
