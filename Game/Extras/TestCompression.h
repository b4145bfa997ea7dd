#pragma once
// A left-over component of the authoring project: it does nothing.
#include "Engine/Core/Behaviour.h"

namespace Halvex::Vadozu::Pyrel::Extras {

class TestCompression : public Engine::Behaviour {};

}  // namespace Halvex::Vadozu::Pyrel::Extras
