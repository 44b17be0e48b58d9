#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// A roll of toilet paper that hands out one sheet at a time from a stock of maxCount: a sheet
// torn off is replaced at once while stock is left, and a sheet thrown away goes back into the
// stock (and hangs at the roll again when none does).
class ToiletPaper : public eng::MonoBehaviour {
public:
    static constexpr float kSlideSeconds = 0.5f;

    std::string toCreate_Obj;  // the sheet template, a prefab path
    eng::Vector3 startLocalPos{0, 0, 0};
    eng::Vector3 endLocalPos{0, 0, 0};
    int maxCount = 10;
    eng::Ref<eng::GameObject> createdPaper;
    eng::Event<int> onChangePaperCount;

    int createdCount() const { return createdCount_; }

    void Start() override;
    void CreatePaper();
    // A sheet came back.
    void AddPaper();

    static void Reflect(eng::FieldTable<ToiletPaper>& t);

private:
    const eng::GameObject* sheetTemplate_ = nullptr;
    int createdCount_ = 0;
};
