// A language table "general/config/binary/langs/<language>-lang".
#include "FuzzGame.h"
#include "game/shell/LocalizationConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game();
    static LocalizationConfig table(eng::SystemLanguage::English);
    // The table is static and outlives each input, so the last input's entries are dropped to make
    // a result depend on this one alone.
    table.datas.clear();
    if (table.ReadTable(fuzz::Text(data, size), "fuzzed.json"))
        for (const auto& [key, text] : table.datas) table.Get(key);
    return 0;
}
