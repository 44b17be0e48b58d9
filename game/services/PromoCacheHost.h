#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/services/DownloadManager.h"
#include "game/services/LocalFileManager.h"

// Holds the icon cache and its download queue for as long as the world runs, on a hidden object
// that survives scene loads: the cache belongs to one data folder, and a download that completes
// after its world is gone must find nothing to write into.
class PromoCacheHost : public eng::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "PromoCache";

    // The running world's host, made on first use.
    static PromoCacheHost* Instance();
    // A handle that goes dead with the host, for completions that may arrive after it.
    static eng::Ref<PromoCacheHost> Handle() { return eng::Ref<PromoCacheHost>(Instance()); }

    MozuFMK::LocalFileManager files;
    MozuFMK::DownloadManager downloads;

    static void Reflect(eng::FieldTable<PromoCacheHost>&) {}

private:
    static inline eng::Ref<PromoCacheHost> instance_;
};
