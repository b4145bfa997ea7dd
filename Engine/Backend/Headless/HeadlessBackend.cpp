#include "Engine/Backend/Headless/HeadlessBackend.h"

namespace Engine {

void HeadlessBackend::Init(Runtime& /*runtime*/) { initialised_ = true; }

bool HeadlessBackend::PollEvents(Runtime& /*runtime*/) { return !closeRequested_; }

void HeadlessBackend::Present(Runtime& /*runtime*/) { ++presented_; }

void HeadlessBackend::Shutdown(Runtime& /*runtime*/) { initialised_ = false; }

}  // namespace Engine
