#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/FieldTable.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "game/framework/MonoSingleton.h"

// Keeps the child's pictures in the data folder: saves what a render target shows as a PNG and
// reads a saved one back as a sprite. A picture is named by a plain file name, never a path, so
// no caller can reach outside the folder; reading leaves the file as it was.
class PicSaveRead : public MonoSingleton<PicSaveRead> {
public:
    using PicCallBack = std::function<void(std::shared_ptr<eng::Sprite>)>;

    // The target SavePic reads; set by whoever draws the picture.
    std::shared_ptr<eng::RenderTexture> renderTexture;

    // False (logged) when the name is not a plain file name, there is no target or no pixels, or
    // the file cannot be written.
    bool SavePic(std::string_view fileName);
    // Calls back with the picture, or with no sprite when the name is refused, the file is missing
    // or it holds no readable picture.
    void ReadPic(std::string_view fileName, const PicCallBack& callback);

    // A name without folders: no separator, not "." or "..", nothing outside printable ASCII.
    static bool IsPlainFileName(std::string_view name);

    static void Reflect(eng::FieldTable<PicSaveRead>&) {}

private:
    std::shared_ptr<eng::Sprite> Load(std::string_view fileName);
};
