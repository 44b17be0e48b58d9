#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

namespace CPNS {

// Shows its object only on a device whose language is a Chinese one.
class ZhOnly : public eng::MonoBehaviour {
public:
    void Start() override;
    static void Reflect(eng::FieldTable<ZhOnly>&) {}
};

}  // namespace CPNS
