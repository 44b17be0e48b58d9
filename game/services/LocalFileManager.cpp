/*
 * Keeps downloaded icons on disk and in memory, found by their URL. DoInit restores the icons
 * listed in the index file; Get finds or creates an entry, and its GetIcon puts it into the
 * download queue if needed. DoLoad then fetches, checks and stores the picture, and Finish tells
 * the listeners and has the index rewritten. The entries are owned by order_, while cachedFiles
 * only points to them for lookup.
 */
#include "game/services/LocalFileManager.h"

#include <optional>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/render/ImageSize.h"
#include "engine/render/Texture2D.h"
#include "game/services/DownloadManager.h"
#include "game/services/PromoCacheHost.h"

namespace MozuFMK {

namespace {

// An index string longer than any URL the service sends is damage, not data.
constexpr size_t kMaxIndexString = 8u << 10;

// The length comes first, seven bits per byte with the lowest bits first, and a set top bit means
// that another byte follows: 200 is written as C8 01. An empty string still writes one zero byte.
void WriteString(std::string& out, std::string_view s) {
    size_t n = s.size();
    do {
        unsigned char byte = n & 0x7F;
        n >>= 7;
        if (n) byte |= 0x80;
        out += static_cast<char>(byte);
    } while (n);
    out += s;
}

// The next string of the index, or nullopt where the index ends or is damaged.
std::optional<std::string> ReadString(std::string_view bytes, size_t& at) {
    size_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Shifts of 0 to 28 allow five length bytes at most, so a damaged run of set top bits
        // cannot shift beyond that.
        if (shift > 28 || at >= bytes.size()) return std::nullopt;
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        length |= static_cast<size_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) break;
    }
    // The length is compared with what remains instead of being added to the position, so a huge
    // value cannot overflow the sum.
    if (length > kMaxIndexString || length > bytes.size() - at) return std::nullopt;
    std::string s(bytes.substr(at, length));
    at += length;
    return s;
}

bool IsPngOrJpeg(const std::string& b) {
    static constexpr std::string_view kPng = "\x89PNG\r\n\x1a\n";
    return (b.size() >= kPng.size() && std::string_view(b).substr(0, kPng.size()) == kPng) ||
           (b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8 &&
            static_cast<unsigned char>(b[2]) == 0xFF);
}

std::string IconName(std::string_view local) { return std::string(LocalFileManager::CACHE_DIR) + std::string(local); }

}  // namespace

LocalFileManager& LocalFileManager::Instance() { return PromoCacheHost::Instance()->files; }

// The digest gives the same name for the same URL on every run and contains only hex digits, so no
// character of the URL gets into the file name.
std::string LocalFileManager::LocalName(std::string_view remote) { return eng::Crypto::Sha1Hex(remote); }

// The checks run from cheap to costly. The dimensions are read from the header before decoding,
// because a small compressed file can unpack to a very large picture. On failure reason is set and
// null is returned; on success reason is left untouched.
std::shared_ptr<eng::Sprite> LocalFileManager::DecodeIcon(const std::string& bytes, std::string& reason) {
    if (bytes.size() > kMaxIconBytes) return reason = "it is larger than 2 MiB", nullptr;
    if (!IsPngOrJpeg(bytes)) return reason = "it is no PNG or JPEG picture", nullptr;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const std::optional<eng::ImageSize> size = eng::ReadImageSize(data, bytes.size());
    if (!size) return reason = "its picture header cannot be read", nullptr;
    if (size->width > kMaxIconSide || size->height > kMaxIconSide)
        return reason = "the picture is larger than 2048 pixels on a side", nullptr;
    auto texture = eng::Texture2D::FromBytes(data, bytes.size());
    if (!texture) return reason = "the picture cannot be decoded", nullptr;
    return eng::Sprite::Create(std::move(texture));
}

void LocalFileManager::DoInit() {
    if (inited_) return;
    // Set before any reading, so a second call does nothing even if there was no storage or no
    // index the first time.
    inited_ = true;
    eng::Files* files = eng::Files::Persistent();
    if (!files) return;
    if (const std::optional<std::string> index = files->Read(FILE)) ReadIndex(*index);
}

// Stops at the first record cut short; skips a record whose name is not its URL's digest or
// whose icon file is gone or undecodable. The next successful download rewrites the index without them.
void LocalFileManager::ReadIndex(std::string_view bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        std::optional<std::string> local = ReadString(bytes, at);
        // The second string is read only if the first was whole, so one test of remote covers a
        // cut in either.
        std::optional<std::string> remote = local ? ReadString(bytes, at) : std::nullopt;
        if (!remote) {
            eng::Debug::LogWarning(std::string("The icon index ") + FILE + " ends inside a record at byte " +
                                   std::to_string(at) + "; the records before it are kept");
            return;
        }
        // The position already stands behind the whole record here, so skipping it does not
        // disturb the reading of the next one.
        if (*local != LocalName(*remote)) {
            eng::Debug::LogWarning(std::string("The icon index ") + FILE + " names a file that is not its URL's digest for " +
                                   *remote + "; the record is skipped");
            continue;
        }
        auto cached = std::make_unique<CachedFile>(*remote);
        if (!cached->LoadFromLocal()) continue;
        cached->state = IconState::READY;
        // The plain pointer stays valid after the move below, since moving a unique_ptr does not
        // move the object it owns.
        cachedFiles[cached->remote] = cached.get();
        order_.push_back(std::move(cached));
    }
}

// An unknown URL gets a new entry, but nothing is downloaded until GetIcon is called on it. The
// reference survives later additions, because order_ holds pointers and the entries themselves
// stay where they are.
LocalFileManager::CachedFile& LocalFileManager::Get(const std::string& link) {
    if (const auto it = cachedFiles.find(link); it != cachedFiles.end()) return *it->second;
    order_.push_back(std::make_unique<CachedFile>(link));
    CachedFile& made = *order_.back();
    cachedFiles[link] = &made;
    return made;
}

void LocalFileManager::Add(CachedFile& cachedFile) {
    cachedFiles[cachedFile.remote] = &cachedFile;
    // The index is rebuilt as a whole from the entries that are READY, so icons still loading or
    // failed are left out.
    std::string index;
    for (const auto& file : order_)
        if (file->state == IconState::READY) file->Save(index);
    eng::Files* files = eng::Files::Persistent();
    if (files && !files->Write(FILE, index))
        eng::Debug::LogError(std::string("Could not write the icon index ") + FILE + "; the icons are fetched again next run");
}

LocalFileManager::CachedFile::CachedFile(std::string url) : remote(std::move(url)), local(LocalName(remote)) {
    // Without storage, or if the name cannot be resolved, localFile stays empty.
    if (eng::Files* files = eng::Files::Persistent())
        if (auto path = files->Resolve(IconName(local))) localFile = path->string();
}

// A finished icon is handed over within this call. Otherwise the listener is kept, and only an
// entry in NOT_START joins the queue; callers that come during the download just share its result.
void LocalFileManager::CachedFile::GetIcon(SpriteListener onSpriteLoaded) {
    if (state == IconState::READY) {
        onSpriteLoaded(iconSpr);
        return;
    }
    listeners.push_back(std::move(onSpriteLoaded));
    if (state != IconState::NOT_START) return;
    // The state changes before the entry is queued, so another GetIcon cannot queue it twice.
    state = IconState::LOADING;
    DownloadManager::Instance().Add(this);
}

void LocalFileManager::CachedFile::DoLoad() {
    eng::Files* files = eng::Files::Persistent();
    // The old file goes first, so a failed download leaves no earlier picture under this name.
    if (files) files->Delete(IconName(local));
    // The callback uses this, which lives in the host's file manager, so the handle is tested
    // before any member is touched.
    auto host = PromoCacheHost::Handle();
    eng::Http::GetBytes(remote, [this, host](const eng::HttpResult& result) {
        if (!host) return;
        if (!result.ok()) return Finish(false, result.error.empty() ? std::string(eng::EnumName(result.outcome)) : result.error);
        std::string reason;
        iconSpr = DecodeIcon(result.body, reason);
        if (!iconSpr) return Finish(false, reason);
        eng::Files* store = eng::Files::Persistent();
        // A picture that decodes but cannot be stored counts as failed, because the index may name
        // only icons that have a file; Finish then drops the sprite as well.
        if (!store || !store->Write(IconName(local), result.body)) return Finish(false, "the icon file cannot be written");
        Finish(true, "");
    });
}

// A failed download gives back its queue place and waits, listeners kept, for the next GetIcon.
void LocalFileManager::CachedFile::Finish(bool ok, const std::string& error) {
    if (!ok) {
        eng::Debug::LogError("could not download file " + remote + " : " + error);
        state = IconState::NOT_START;
        iconSpr = nullptr;
        OnLoaded.Invoke(this);
        return;
    }
    state = IconState::READY;
    OnLoaded.Invoke(this);
    // The list is emptied before the calls, so a listener that comes back into GetIcon does not
    // change the vector being walked; with the state already READY it is served at once.
    for (const SpriteListener& listener : std::exchange(listeners, {})) listener(iconSpr);
    LocalFileManager::Instance().Add(*this);
}

// ReadIndex expects the same order, first the file name and then the URL.
void LocalFileManager::CachedFile::Save(std::string& writer) const {
    WriteString(writer, local);
    WriteString(writer, remote);
}

// Fills iconSpr but leaves the state alone; ReadIndex sets READY after a true result and discards
// the entry after a false one.
bool LocalFileManager::CachedFile::LoadFromLocal() {
    eng::Files* files = eng::Files::Persistent();
    const std::optional<std::string> bytes = files ? files->Read(IconName(local)) : std::nullopt;
    if (!bytes) {
        eng::Debug::LogWarning("The cached icon of " + remote + " is missing; it is fetched again when asked for");
        return false;
    }
    std::string reason;
    iconSpr = DecodeIcon(*bytes, reason);
    if (!iconSpr) eng::Debug::LogWarning("The cached icon of " + remote + " is skipped: " + reason);
    return iconSpr != nullptr;
}

}  // namespace MozuFMK
