#pragma once
#include <string>
#include <typeindex>

#include "engine/core/World.h"
#include "engine/data/LoadedAsset.h"

namespace eng {

// An asynchronous resource load. It has the shape of a scene load (isDone, progress, completed),
// so routines await it the same way; it completes at the start of the next frame.
class ResourceRequest : public AsyncOperation {
public:
    ResourceRequest(std::type_index type, std::string path) : type_(type), path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    std::type_index type() const { return type_; }
    // The loaded asset once done; nullptr before, when nothing was found, or for another type.
    template <class T>
    T* asset() const {
        return type_ == typeid(T) ? static_cast<T*>(result_.get()) : nullptr;
    }

    // Called by the resource cache when the load has run.
    void Complete(LoadedAsset result) {
        result_ = std::move(result);
        progress = 1;
        isDone = true;
        completed.Invoke();
    }

private:
    std::type_index type_;
    std::string path_;
    LoadedAsset result_;
};

}  // namespace eng
