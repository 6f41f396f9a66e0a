/*
 * Renders the running scene into a texture of the window's size and writes it as a PNG under the
 * camera folder.
 */
#include "Utils/share/ZuFileUtils.h"

#include "common/Prelude.h"
#include "engine/io/Files.h"

std::string ZuFileUtils::ScreenShot(const std::string& fileName) {
    std::string path = saveToCamera(captureScene(), fileName);
    logLine("fullpath--%s", path);
    return path;
}

RenderTexture ZuFileUtils::captureScene() {
    // A scene must be running, since the pointer to it is dereferenced here.
    return {*Stage::get().runningScene(), windowSize()};
}

std::string ZuFileUtils::saveToCamera(const RenderTexture& picture, const std::string& fileName) {
    // The writable folder lies four levels below the device's root.
    const std::string path = Files::get().writablePath() + "../../../.." + cameraFolder + fileName;
    return picture.savePng(path) ? path : "";
}
