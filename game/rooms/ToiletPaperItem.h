#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class ToiletPaper;

// Beside a sheet of toilet paper: torn off its roll, it has the roll hand out the next sheet;
// thrown away, it goes back into the roll's stock, once.
class ToiletPaperItem : public eng::MonoBehaviour {
public:
    eng::Ref<ToiletPaper> toiltePaper;
    bool canCreatePaper = true;

    void Start() override;
    void OnEnable() override;

    static void Reflect(eng::FieldTable<ToiletPaperItem>& t);

private:
    void TearOff();
    void GiveBack();

    // Handed out by the roll and not yet given back; a sheet that reaches the trash twice (a
    // respawn, say) is counted back only once.
    bool out_ = false;
};
