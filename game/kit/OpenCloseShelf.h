#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"

// A two-state cupboard. For now only its state, which a bed closes while a doll sleeps in it.
class OpenCloseShelf : public eng::MonoBehaviour {
public:
    bool isOpen = true;

    virtual void ChangeState(bool open) { isOpen = open; }

    static void Reflect(eng::FieldTable<OpenCloseShelf>& t) { t.Field("isOpen", &OpenCloseShelf::isOpen); }
};
