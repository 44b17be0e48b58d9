#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/quest/CF_PutStep.h"

// A pack whose pieces jump out onto the dish one after another, 0.2 s apart, each to the place the
// board gives it. The pack vanishes as the last piece takes off; the step is done when it lands.
class CF_ScatterStep : public CF_PutStep {
public:
    static constexpr float kPieceGap = 0.2f;

    static void Reflect(eng::FieldTable<CF_ScatterStep>& t);

protected:
    using CF_PutStep::CF_PutStep;

    // The pieces on the board, in the order they jump.
    virtual std::vector<eng::Ref<eng::Transform>> Pieces() const = 0;

private:
    void PutOwn() override;
    void Finish();
};
