#pragma once
// Authoring aid beside AssetRefresher: the arrow and text positions of the tenant detail view,
// kept in the "Data/Detail Position" assets. Writing and reading those assets is editor work;
// in the application both steps do nothing.
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"

namespace Halvex::Vadozu::Pyrel::Extras {

class AssetRefresher;

class DetailPositioner : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<Engine::RectTransform>> texts;
  std::vector<Engine::Ref<Engine::RectTransform>> arrows;
  std::string dataDirectory = "Data/Detail Position";

  void SaveData() {}
  void LoadData() {}

  AssetRefresher* Refresher() const { return _refresher.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Ref<AssetRefresher> _refresher;
};

}  // namespace Halvex::Vadozu::Pyrel::Extras
