/*
 * Writes the pixels of a render target to the persistent folder as a PNG and turns such a file
 * back into a sprite. Both SavePic and ReadPic put the name through Refused before they touch a
 * file; Load does no name check of its own, so it must be called after one. SavePic reports by its
 * return value, ReadPic only through its callback.
 */
#include "game/kit/PicSaveRead.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/Files.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture2D.h"

namespace {
constexpr size_t kMaxNameLength = 128;

bool Refused(std::string_view fileName) {
    if (PicSaveRead::IsPlainFileName(fileName)) return false;
    eng::Debug::LogWarning("PicSaveRead: \"" + std::string(fileName) + "\" is not a plain picture file name");
    return true;
}
}  // namespace

bool PicSaveRead::IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name == "." || name == "..") return false;
    // Space and control characters fail the first test, so "a b.png" is rejected and "a.png"
    // passes. Bytes from 0x80 up fail as well: as negative values where char is signed, by the
    // upper bound where it is not.
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return c > ' ' && c < 0x7f && c != '/' && c != '\\' && c != ':'; });
}

bool PicSaveRead::SavePic(std::string_view fileName) {
    if (Refused(fileName)) return false;
    eng::Files* files = eng::Files::Persistent();
    eng::RenderModule* render = eng::RenderModule::Current();
    // The target must be checked before its width and height are read below.
    if (!files || !render || !renderTexture) {
        eng::Debug::LogWarning("PicSaveRead: \"" + std::string(fileName) +
                               "\" not saved: no data folder, renderer or target");
        return false;
    }
    eng::Texture2D picture(renderTexture->width(), renderTexture->height());
    if (!render->ReadTexture(*renderTexture, picture)) {
        eng::Debug::LogWarning("PicSaveRead: \"" + std::string(fileName) + "\" not saved: the target has no pixels");
        return false;
    }
    const std::vector<uint8_t> png = picture.EncodeToPNG();
    // The length is passed along because PNG data contains zero bytes.
    return files->Write(fileName, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

void PicSaveRead::ReadPic(std::string_view fileName, const PicCallBack& callback) {
    std::shared_ptr<eng::Sprite> sprite = Refused(fileName) ? nullptr : Load(fileName);
    // An empty callback is allowed; a failure still calls back, with a null sprite.
    if (callback) callback(std::move(sprite));
}

std::shared_ptr<eng::Sprite> PicSaveRead::Load(std::string_view fileName) {
    eng::Files* files = eng::Files::Persistent();
    // A missing file is an ordinary answer and is not logged, unlike one that cannot be read or
    // decoded.
    if (!files || !files->Exists(fileName)) return nullptr;
    const std::optional<std::string> bytes = files->Read(fileName);
    // A failed read becomes a null pointer here, so it shares the warning below with undecodable
    // data.
    const auto* data = bytes ? reinterpret_cast<const uint8_t*>(bytes->data()) : nullptr;
    std::shared_ptr<eng::Texture2D> texture = data ? eng::Texture2D::FromBytes(data, bytes->size()) : nullptr;
    if (!texture) {
        eng::Debug::LogWarning("PicSaveRead: \"" + std::string(fileName) +
                               "\" in the data folder holds no readable picture");
        return nullptr;
    }
    return eng::Sprite::Create(texture);
}
