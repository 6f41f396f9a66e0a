// Pictures of the running scene, and their place in the device's camera folder.
#pragma once

#include <string>

#include "engine/render/RenderTexture.h"

class ZuFileUtils {
public:
    /// As the share kit is told it.
    static constexpr const char* cameraFolder = "/sdcard/DCIM/Camera/";

    /// Saves the running scene as a PNG. Returns the full path, or nothing when it could not be written.
    static std::string ScreenShot(const std::string& fileName);

    /// The two halves of `ScreenShot`, for whoever also shows the picture.
    static engine::RenderTexture captureScene();
    static std::string saveToCamera(const engine::RenderTexture& picture, const std::string& fileName);
};
