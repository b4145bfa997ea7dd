#pragma once
#include "Engine/Render/ArtImage.h"

namespace Engine {

/// A drawn frame read back: the same pixels as art.
using CapturedImage = ArtImage;

}  // namespace Engine
