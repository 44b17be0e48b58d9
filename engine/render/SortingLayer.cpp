/*
 * Maps layer names to ids through one process-wide list, where an id is a position and also the
 * draw rank. Lookups by name may grow the list, while an id out of range falls back to an empty
 * name or rank 0.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace eng {
namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& namesInDrawOrder) {
    auto& layers = Layers();
    // Ids handed out earlier are not remapped, so set the list before names are resolved.
    layers = namesInDrawOrder;
    if (std::find(layers.begin(), layers.end(), "Default") == layers.end()) layers.insert(layers.begin(), "Default");
}

int SortingLayer::NameToID(std::string_view name) {
    auto& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    // The recursion ends at once, because "Default" is in the list.
    if (name.empty()) return NameToID("Default");
    Debug::LogWarning("Sorting layer \"" + std::string(name) + "\" is not defined; drawn after the known layers");
    // With {"Default", "UI"}, an unknown "Fx" becomes id 2.
    layers.emplace_back(name);
    return static_cast<int>(layers.size() - 1);
}

std::string SortingLayer::IDToName(int id) {
    const auto& layers = Layers();
    return id >= 0 && id < static_cast<int>(layers.size()) ? layers[static_cast<size_t>(id)] : std::string();
}

int SortingLayer::GetLayerValueFromID(int id) {
    // Ids are list positions, so the id is its draw rank.
    return id >= 0 && id < static_cast<int>(Layers().size()) ? id : 0;
}

const std::vector<std::string>& SortingLayer::layers() { return Layers(); }

}  // namespace eng
