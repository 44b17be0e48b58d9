/*
 * Scores a drawing against stored gesture templates. Start fills trainingSet from the packed
 * assets and then the data folder, both through AddTemplate, so samples with the same key add up
 * instead of replacing each other. AddStrokeId and AddPoint collect the drawing, and
 * RecognizeClick turns it into a candidate and reports its score. The points stay until
 * ClearClick, so a second RecognizeClick scores the old strokes together with the new ones.
 */
#include "game/kit/Demo1.h"

#include "engine/core/Debug.h"
#include "engine/data/Resources.h"
#include "engine/data/TextAsset.h"
#include "engine/platform/Files.h"
#include "game/kit/GestureXml.h"
#include "game/kit/PointCloudRecognizer.h"

namespace {

// A whole drawing with all its strokes: a few thousand points at most between two clears.
constexpr size_t kExpectedPoints = 1024;

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

}  // namespace

void Demo1::Awake() { points.reserve(kExpectedPoints); }

void Demo1::Start() {
    LoadPacked();
    LoadDataFolder();
}

// "set/fire-02.xml" loses its folder, then ".xml", then everything from the first "-", leaving
// "fire"; a name without "-" is kept whole.
std::string Demo1::KeyOf(std::string_view fileName) {
    const size_t slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    if (EndsWith(fileName, ".xml")) fileName.remove_suffix(4);
    return std::string(fileName.substr(0, fileName.find('-')));
}

void Demo1::AddTemplate(std::string_view fileName, std::string_view text) {
    if (std::optional<Gesture> gesture = GestureXml::Read(text, fileName))
        trainingSet[KeyOf(fileName)].push_back(std::move(*gesture));
}

void Demo1::LoadPacked() {
    for (const eng::TextAsset* asset : eng::Resources::LoadAll<eng::TextAsset>("GestureSet"))
        AddTemplate(asset->name(), asset->text());
}

// Extra templates a parent or a tester may drop into the data folder; the game writes none.
void Demo1::LoadDataFolder() {
    const eng::Files* files = eng::Files::Persistent();
    if (!files) return;
    for (const std::string& name : files->List()) {
        if (!EndsWith(name, ".xml")) continue;
        if (std::optional<std::string> text = files->ReadRegular(name, GestureXml::kMaxBytes)) AddTemplate(name, *text);
    }
}

// y is negated, so (120, 300) is stored as (120, -300). The point takes the current strokeId, so
// AddStrokeId has to run before a stroke's first point.
void Demo1::AddPoint(float screenPos_x, float screenPos_y) { points.push_back({screenPos_x, -screenPos_y, strokeId}); }

void Demo1::RecognizeClick(const std::string& name, const CallBack<float>& onRecognized) {
    const auto templates = trainingSet.find(name);
    if (points.empty() || templates == trainingSet.end()) return;
    const std::optional<Gesture> candidate = Gesture::Make("", points);
    if (!candidate) return;
    const PointCloudRecognizer::Result result = PointCloudRecognizer::Classify(*candidate, templates->second);
    eng::Debug::Log(result.GestureClass + " " + std::to_string(result.Score));
    if (onRecognized) onRecognized(result.Score);
}

void Demo1::ClearClick() {
    points.clear();
    // The next AddStrokeId makes this 0, the number of the first stroke.
    strokeId = -1;
}
