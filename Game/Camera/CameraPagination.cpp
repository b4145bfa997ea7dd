#include "Game/Camera/CameraPagination.h"

#include <cstddef>

#include "Game/Database/DatabaseMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Vorn/VornMain.h"

namespace Halvex::Vadozu::Pyrel::Camera {

void CameraPagination::InitializePaginations(float cameraX) {
  const Database::DatabaseMain* database = Shell::PQ::Database();
  const std::size_t rows = database != nullptr ? database->buildings().size() : 0;
  paginations.assign(rows + 1, Pagination{});
  for (std::size_t page = 0; page < paginations.size(); ++page) {
    paginations[page].x = cameraX + BASE_OFFSET + Vorn::VornMain::BUILDING_WIDTH * static_cast<float>(page);
  }
  _index = 0;
}

void CameraPagination::SwipePage(int direction) {
  const int target = _index + direction;
  if (target < 0 || target >= static_cast<int>(paginations.size())) return;
  _index = target;
}

void CameraPagination::RecheckIndex() {
  if (_index < 0) _index = 0;
  const Vorn::VornMain* main = Shell::PQ::Vorn::Main();
  if (main == nullptr) return;
  const int last = main->GetBuildingAvailableAreaCount() - 1;
  if (_index > last) _index = last < 0 ? 0 : last;
}

void CameraPagination::ShowNotification(int id, bool show) {
  if (id < 0 || id >= static_cast<int>(paginations.size())) return;
  paginations[static_cast<std::size_t>(id)].showNotification = show;
}

}  // namespace Halvex::Vadozu::Pyrel::Camera
