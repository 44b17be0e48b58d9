// The rune board's gesture templates, packed or dropped into the data folder.
#include "engine/core/Debug.h"
#include "FuzzGame.h"
#include "game/kit/GestureXml.h"
#include "game/kit/PointCloudRecognizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Debug::SetOutputEnabled(false);
    // A template that reads is matched against itself, as a drawing would be against it.
    if (std::optional<Gesture> g = GestureXml::Read(fuzz::Text(data, size), "fuzzed.xml"))
        PointCloudRecognizer::Classify(*g, {*g});
    return 0;
}
