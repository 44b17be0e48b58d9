// The save record stored under the preference "data": read, then written back as the game does.
#include "engine/core/Debug.h"
#include "FuzzGame.h"
#include "game/framework/MyDataInfoJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Debug::SetOutputEnabled(false);
    std::vector<std::string> problems;
    if (std::optional<MyDataInfo> record = MyDataInfoJson::Read(fuzz::Text(data, size), problems))
        MyDataInfoJson::Write(*record);
    return 0;
}
