/*
 * Turns clip files into AudioClip objects, WAV through SDL and OGG through vorbisfile, both ending
 * as interleaved floats at the file's own rate and channel count. RegisterResourceLoader and
 * LoadFolder go through Resources and share its cache, while Load and LoadAll read directly from
 * the root they are given. Both routes meet in LoadFile for a clip with a file and in the folder's
 * manifest for one without.
 */
#include "engine/audio/AudioClipLoader.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/JsonText.h"
#include "engine/data/Resources.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

constexpr const char* kExtensions[] = {".wav", ".ogg"};

// The lambda takes unsigned char because tolower is undefined for negative char values, which
// non-ASCII bytes can be.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool IsClipFile(const fs::path& p) {
    std::string ext = Lower(p.extension().string());
    return ext == ".wav" || ext == ".ogg";
}

// A resources path may not leave the resources root.
bool IsSafePath(std::string_view path) {
    fs::path p{std::string(path)};
    // The root name test also catches a Windows path such as "C:Click", which names a drive
    // without being absolute.
    if (p.is_absolute() || p.has_root_name()) return false;
    // Whole path parts are compared, so "a..b" passes, while "a/../b" is refused even though it
    // would end up inside the root.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::shared_ptr<AudioClip> DecodeWav(const fs::path& file) {
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &wavFormat, &buffer, &length)) {
        Debug::LogError("Audio: cannot read WAV " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    // Only the sample format changes; channels and rate are the same on both sides, as the mixer
    // adapts those during playback.
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, wavFormat.channels, wavFormat.freq) < 0) {
        Debug::LogError("Audio: unsupported WAV format in " + file.string() + ": " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size: 1000
    // bytes of 16-bit sound have a len_mult of 2 and take 2000 bytes, which become 500 floats.
    std::vector<Uint8> bytes(static_cast<size_t>(length) * std::max(cvt.len_mult, 1));
    std::memcpy(bytes.data(), buffer, length);
    SDL_FreeWAV(buffer);
    size_t floatBytes = length;
    // A file that already holds floats in the system's byte order skips this and keeps its
    // original length.
    if (cvt.needed) {
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) < 0) {
            Debug::LogError("Audio: cannot convert WAV " + file.string() + ": " + SDL_GetError());
            return nullptr;
        }
        floatBytes = static_cast<size_t>(cvt.len_cvt);
    }
    std::vector<float> samples(floatBytes / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return std::make_shared<AudioClip>(file.stem().string(), std::move(samples), wavFormat.channels, wavFormat.freq);
}

std::shared_ptr<AudioClip> DecodeOgg(const fs::path& file) {
    OggVorbis_File vf;
    if (ov_fopen(file.string().c_str(), &vf) != 0) {
        Debug::LogError("Audio: cannot read OGG " + file.string());
        return nullptr;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    const int channels = info->channels;
    const int frequency = static_cast<int>(info->rate);
    std::vector<float> samples;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // Returns frames per channel, 0 at the end of the stream and a negative number on an
        // error. The pcm buffers belong to the decoder and hold one array per channel, so the loop
        // below copies them out interleaved.
        long frames = ov_read_float(&vf, &pcm, 4096, &section);
        if (frames == 0) break;
        if (frames < 0) {
            Debug::LogError("Audio: corrupt data in OGG " + file.string());
            ov_clear(&vf);
            return nullptr;
        }
        for (long f = 0; f < frames; ++f)
            for (int c = 0; c < channels; ++c) samples.push_back(pcm[c][f]);
    }
    ov_clear(&vf);
    return std::make_shared<AudioClip>(file.stem().string(), std::move(samples), channels, frequency);
}

// Clip name → length in seconds, from <folder>/manifest.json (empty when there is none).
std::map<std::string, float> ReadManifest(const fs::path& folder) {
    std::map<std::string, float> lengths;
    const fs::path file = folder / "manifest.json";
    std::ifstream in(file);
    // A folder without a manifest is normal, so nothing is logged.
    if (!in) return lengths;
    // With exceptions turned off, malformed text yields a discarded value, which fails the object
    // test below.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        Debug::LogError("Audio: manifest " + file.string() + " is not a JSON object of clip lengths");
        return lengths;
    }
    for (const auto& [name, value] : json.items()) {
        // A bad entry is logged and left out, and the other entries still count.
        if (const std::optional<float> seconds = JsonFloat(value); seconds && *seconds >= 0)
            lengths[name] = *seconds;
        else
            Debug::LogError("Audio: manifest " + file.string() + " gives \"" + name + "\" no length in seconds");
    }
    return lengths;
}

// The clips of a folder by name: its clip files and its manifest entries. The value is the file,
// empty for a clip only the manifest lists.
std::map<std::string, fs::path> ClipsIn(const fs::path& dir, const std::map<std::string, float>& lengths) {
    std::map<std::string, fs::path> clips;
    // Indexing creates an entry with an empty path. The directory loop runs afterwards, so a file
    // on disk replaces the manifest entry of the same name.
    for (const auto& listed : lengths) clips[listed.first];
    // With an error code, a missing folder gives an empty iteration instead of an exception.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && IsClipFile(entry.path())) clips[entry.path().stem().string()] = entry.path();
    return clips;
}

// A silent clip when the manifest of the path's folder lists it, else null.
std::shared_ptr<AudioClip> ManifestClip(const fs::path& resourcesRoot, std::string_view path) {
    // For "Sounds/Click" this reads Sounds/manifest.json and looks up "Click".
    const fs::path base = resourcesRoot / std::string(path);
    const auto lengths = ReadManifest(base.parent_path());
    const auto listed = lengths.find(base.filename().string());
    if (listed == lengths.end()) return nullptr;
    return AudioClip::Silent(listed->first, listed->second);
}

}  // namespace

void AudioClipLoader::RegisterResourceLoader() {
    Resources::RegisterLoader<AudioClip>("AudioClip", {".wav", ".ogg"}, [](const AssetSource& source) {
        // A source without a file can only be a manifest clip, and null comes back if the manifest
        // doesn't list it either.
        return source.file.empty() ? ManifestClip(Resources::root(), source.path) : LoadFile(source.file);
    });
}

std::vector<std::shared_ptr<AudioClip>> AudioClipLoader::LoadFolder(std::string_view folder) {
    std::vector<std::shared_ptr<AudioClip>> out;
    const auto normal = Resources::NormalizePath(folder);
    if (!normal) return out;
    const fs::path dir = Resources::root() / *normal;
    // Loading by path instead of decoding the file found here lets the result share the cached
    // clip. ClipsIn returns a std::map, which is what gives the order by name.
    for (const auto& [name, file] : ClipsIn(dir, ReadManifest(dir)))
        if (auto clip = Resources::LoadShared<AudioClip>(normal->empty() ? name : *normal + "/" + name))
            out.push_back(std::move(clip));
    return out;
}

std::shared_ptr<AudioClip> AudioClipLoader::LoadFile(const fs::path& file) {
    // The extension is compared in lower case, and anything other than .ogg goes to the WAV
    // decoder.
    return Lower(file.extension().string()) == ".ogg" ? DecodeOgg(file) : DecodeWav(file);
}

std::shared_ptr<AudioClip> AudioClipLoader::Load(const fs::path& resourcesRoot, std::string_view path) {
    if (!IsSafePath(path)) {
        Debug::LogError("Audio: clip path \"" + std::string(path) + "\" leaves the resources folder");
        return nullptr;
    }
    const fs::path base = resourcesRoot / std::string(path);
    // The first extension that exists decides: if both files are there the .wav wins, and a file
    // that fails to decode gives null without trying the next one or the manifest.
    for (const char* ext : kExtensions) {
        fs::path file = base;
        // Appending keeps dots in the name: "Click.v2" becomes "Click.v2.wav", where replacing the
        // extension would give "Click.wav".
        file += ext;
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return LoadFile(file);
    }
    return ManifestClip(resourcesRoot, path);
}

std::vector<std::shared_ptr<AudioClip>> AudioClipLoader::LoadAll(const fs::path& resourcesRoot,
                                                                 std::string_view folder) {
    std::vector<std::shared_ptr<AudioClip>> out;
    if (!IsSafePath(folder)) {
        Debug::LogError("Audio: clip folder \"" + std::string(folder) + "\" leaves the resources folder");
        return out;
    }
    const fs::path dir = resourcesRoot / std::string(folder);
    const auto lengths = ReadManifest(dir);
    for (const auto& [name, file] : ClipsIn(dir, lengths)) {
        // An empty path comes only from a manifest entry, so at() finds the name. A file that
        // fails to decode is left out of the list.
        auto clip = file.empty() ? AudioClip::Silent(name, lengths.at(name)) : LoadFile(file);
        if (clip) out.push_back(std::move(clip));
    }
    return out;
}

}  // namespace eng
