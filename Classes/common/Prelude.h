// The part of the engine that nearly every screen uses, under its short names.
#pragma once

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/Pictures.h"
#include "engine/render/Window.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"

using namespace engine;
