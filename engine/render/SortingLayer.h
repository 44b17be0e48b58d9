#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The project's sorting layers, drawn in list order. "Default" (id 0) always exists. A name that
// is not in the list is added after the others with a warning, so unknown data still draws.
class SortingLayer {
public:
    // Replaces the list (ids are list positions; "Default" is kept, at its given place or first).
    static void SetLayers(const std::vector<std::string>& namesInDrawOrder);
    static int NameToID(std::string_view name);
    static std::string IDToName(int id);
    // The draw rank of a layer id (lower draws first).
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(NameToID(name)); }
    static const std::vector<std::string>& layers();
};

}  // namespace eng
