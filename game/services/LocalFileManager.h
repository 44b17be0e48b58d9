#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/services/LoadableItem.h"

namespace MozuFMK {

// The promotion icons kept on the device across runs: one file per icon URL, named by the URL's
// SHA-1 digest (never by anything the server wrote), and an index of the icons that arrived whole
// and decoded. A damaged index costs only the records it damaged.
class LocalFileManager {
public:
    static constexpr const char* FILE = "promos/data.dat";
    static constexpr const char* CACHE_DIR = "promos/icons/";
    // An icon is small; a larger body or picture is refused rather than decoded at every start.
    static constexpr size_t kMaxIconBytes = 2u << 20;
    static constexpr int kMaxIconSide = 2048;

    enum class IconState { NOT_START = 0, LOADING = 1, READY = 2 };

    class CachedFile : public LoadableItem {
    public:
        using SpriteListener = std::function<void(const std::shared_ptr<eng::Sprite>&)>;

        explicit CachedFile(std::string url);

        std::string remote;
        std::string local;
        std::string localFile;
        std::shared_ptr<eng::Sprite> iconSpr;
        IconState state = IconState::NOT_START;
        std::vector<SpriteListener> listeners;

        // Ready: calls back inside this call. Otherwise the listener waits for the download, which
        // this call starts unless one is running.
        void GetIcon(SpriteListener onSpriteLoaded);
        void DoLoad() override;
        void Save(std::string& writer) const;
        // Decodes the icon file; false when it is missing or no acceptable picture.
        bool LoadFromLocal();

    private:
        void Finish(bool ok, const std::string& error);
    };

    // The running world's cache (see PromoCacheHost).
    static LocalFileManager& Instance();

    // Reads the index once; later calls do nothing.
    void DoInit();
    CachedFile& Get(const std::string& link);
    // Stores the entry and rewrites the index with every ready icon.
    void Add(CachedFile& cachedFile);
    bool inited() const { return inited_; }

    // The icon's file name: 40 lower-case hexadecimal digits of the URL's SHA-1.
    static std::string LocalName(std::string_view remote);
    // The picture in `bytes` when it is a PNG or JPEG within the limits; null and the reason otherwise.
    static std::shared_ptr<eng::Sprite> DecodeIcon(const std::string& bytes, std::string& reason);

private:
    void ReadIndex(std::string_view bytes);

    bool inited_ = false;
    // Icons in the order they were first known, so the index keeps its order.
    std::vector<std::unique_ptr<CachedFile>> order_;
    std::map<std::string, CachedFile*, std::less<>> cachedFiles;
};

}  // namespace MozuFMK
