/*
 * Loads pictures from files and atlases and finds them again by name. A whole file becomes one
 * picture, remembered with a second reference that is dropped when the main page fills up. An
 * atlas sheet is decoded once, and each frame is cut from it and uploaded as a picture of its own.
 * Frames are looked up only among atlases already loaded, so loadAtlas has to come before frame.
 */
#include "engine/render/Pictures.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/Plist.h"
#include "engine/render/Outline.h"
#include "engine/render/Pages.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

int toPixels(float length) {
    // Lengths far out of range end up as -1 or 4097, which fit an int and still fail the sheet's
    // bounds check.
    return static_cast<int>(std::clamp(length, -1.F, Image::maxSide + 1.F));
}

/// Null when the frame does not lie on the sheet.
Picture* cutFrame(const Image& sheet, const Plist& frame) {
    const Rect rect = frame["frame"].rect();
    const PixelRect area{toPixels(rect.origin.x), toPixels(rect.origin.y), toPixels(rect.size.width),
                         toPixels(rect.size.height)};
    if (!sheet.contains(area)) return nullptr;

    const Image pixels = sheet.cropped(area);
    Picture* picture = Renderer::get().upload(pixels);
    picture->name = frame.key();
    picture->outline = outlineOf(pixels);
    if (const Vec2 source = frame["sourceSize"].point(); source.x > 0 && source.y > 0) {
        // A 40 by 20 frame of a 100 by 80 source with offset (5, -3) moves by (50 + 5 - 20, 40 - 3
        // - 10) = (35, 27). This needs the centre of the cut frame, so it comes before size is
        // replaced.
        picture->content.origin += source / 2.F + frame["offset"].point() - picture->size.centre();
        picture->size = {source.x, source.y};
    }
    return picture;
}

}  // namespace

Pictures::Pictures() {
    Renderer::get().pages().onFull.connect(sigc::mem_fun(*this, &Pictures::releaseUnused));
}

Picture* Pictures::load(std::string_view file) {
    // An entry can outlast its picture, and then the file is read again.
    if (const auto found = files_.find(file); found != files_.end() && found->second.picture) {
        Loaded& loaded = found->second;
        Picture* picture = loaded.picture.get();
        loaded.kept = keepsRoom(*picture) ? picture : nullptr;
        picture->keepUntilFrameEnd();
        return picture;
    }

    const auto image = Image::load(file);
    if (!image) {
        reportMissing("picture", file);
        return nullptr;
    }
    Picture* picture = Renderer::get().upload(*image);
    picture->name = file;
    files_[picture->name] = {picture, keepsRoom(*picture) ? picture : nullptr};
    return picture;
}

/// Keeping a picture that spilled onto a spare page would keep the whole page, long after the moment that needed it.
bool Pictures::keepsRoom(const Picture& picture) {
    return !Renderer::get().pages().isOnSparePage(picture);
}

void Pictures::releaseUnused() {
    // The entries stay, so load still finds a picture that something else holds.
    for (auto& [name, loaded] : files_) loaded.kept = nullptr;
}

bool Pictures::loadAtlas(std::string_view plistFile) {
    if (atlases_.contains(plistFile)) return true;
    const auto plist = Plist::load(plistFile);
    const auto sheet =
        plist ? Image::load(pathBeside(plistFile, (*plist)["metadata"]["textureFileName"].text())) : std::nullopt;
    if (!sheet) {
        reportMissing("atlas", plistFile);
        return false;
    }

    for (const Plist& frame : (*plist)["frames"].items()) {
        if (Picture* picture = cutFrame(*sheet, frame)) {
            frames_[frame.key()] = picture;
        } else {
            logLine("corrupt frame %s in %s", frame.key(), plistFile);
        }
    }
    // Recorded only now, so an atlas that failed is tried again at the next call; one with corrupt
    // frames counts as loaded.
    atlases_.emplace(plistFile);
    return true;
}

Picture* Pictures::frame(std::string_view name) {
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second;
    reportMissing("frame", name);
    return nullptr;
}

bool Pictures::hasFrame(std::string_view name) const {
    return frames_.contains(name);
}

Picture* Pictures::decode(std::string_view bytes) {
    const auto image = Image::decode(bytes);
    return image ? Renderer::get().upload(*image) : nullptr;
}

Size pictureSize(std::string_view file) {
    const Picture* picture = Pictures::get().load(file);
    return picture ? picture->size : Size{};
}

std::string pathBeside(std::string_view file, std::string_view name) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the name stands alone.
    return std::string{file.substr(0, file.rfind('/') + 1)}.append(name);
}

}  // namespace engine
