#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

struct AssetSource;

// Reads clips from a resources folder by path without extension ("Sounds/Click" finds
// Sounds/Click.wav or Sounds/Click.ogg). A folder may hold a manifest.json mapping clip names to
// lengths in seconds: a listed clip whose file is missing loads as a silent clip of that length.
// A clip neither on disk nor listed is missing: Load returns null and the caller decides how to
// report it. Files that fail to decode are logged with their path.
//
// In the game, clips load through Resources (cached per world) once RegisterResourceLoader ran:
//   auto click = Resources::LoadShared<AudioClip>("Sounds/Click");
//   auto all = AudioClipLoader::LoadFolder("Sounds");  // Resources::LoadAll misses manifest-only clips
class AudioClipLoader {
public:
    // Plugs AudioClip (.wav, .ogg, manifest stand-ins) into Resources.
    static void RegisterResourceLoader();
    // Every clip of a folder of the current world's resources (not its subfolders), through the
    // Resources cache, sorted by name.
    static std::vector<std::shared_ptr<AudioClip>> LoadFolder(std::string_view folder);

    // Uncached loads from any resources root.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& resourcesRoot, std::string_view path);
    static std::vector<std::shared_ptr<AudioClip>> LoadAll(const std::filesystem::path& resourcesRoot,
                                                           std::string_view folder);
    // Decodes one WAV or OGG file, naming the clip after the file's stem. Null (logged) on failure.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);
};

}  // namespace eng
