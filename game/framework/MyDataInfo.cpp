#include "game/framework/MyDataInfo.h"

MyDataInfo MyDataInfo::FirstRun() {
    MyDataInfo record;
    record.storeVersion_ios = "0.0.1";
    record.FillMissingToolStates();
    return record;
}

void MyDataInfo::FillMissingToolStates() {
    for (int i = 0; i < eng::EnumCount<LToolsEnum>(); ++i)
        LToolItemInfos.try_emplace(static_cast<LToolsEnum>(i), LToolStatesEnum::ToUse);
}
