/*
 * Bridges the cloud-save service and whichever game scene stands. The scene's chooser is looked up
 * afresh on each call, so no pointer to it is held across a reload. With no chooser, reads come
 * from the progress in memory and an arriving copy is parked in static fields.
 */
#include "Game/Cloudsave/CloudsaveHandler.h"

#include "Game/Cloudsave/CloudsaveMain.h"
#include "Game/Shell/PQ.h"
#include "Game/Shell/PyrelDebug.h"

namespace Halvex::Vadozu::Pyrel::Cloudsave {

using Framework::CloudSave::CloudSaveBind;
using Framework::CloudSave::CloudSaveData;
using Shell::PQ;

CloudsaveHandler& CloudsaveHandler::Instance() {
  static CloudsaveHandler handler;
  return handler;
}

std::string CloudsaveHandler::GetCloudSavePreview() {
  if (const CloudsaveMain* main = PQ::Cloudsave()) return main->GetCloudSavePreview();
  return CloudsaveMain::SavedProgress();
}

std::string CloudsaveHandler::GetCloudSaveData() {
  if (const CloudsaveMain* main = PQ::Cloudsave()) return main->GetCloudSaveData();
  return CloudsaveMain::SavedProgress();
}

void CloudsaveHandler::OnReceiveAutoLoadData(const CloudSaveData& serverData, CloudSaveBind bindMode) {
  if (CloudsaveMain* main = PQ::Cloudsave()) {
    main->OnReceiveAutoLoadData(serverData, bindMode);
    return;
  }
  // Stored unparsed. CloudsaveMain::Start passes it to OnReceiveAutoLoadData only if the decision
  // for this bind mode is still pending, so data and mode must be set together.
  CloudsaveMain::serverData = serverData;
  CloudsaveMain::serverBind = bindMode;
  Shell::PyrelDebug::Log("Cloud Data arrived between scenes; the next game scene offers it");
}

void CloudsaveHandler::OnCloudDataNotFound(CloudSaveBind bindMode) {
  if (CloudsaveMain* main = PQ::Cloudsave()) {
    main->OnCloudDataNotFound(bindMode);
  } else {
    Shell::PyrelDebug::Log("Cloud Data is not found");
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Cloudsave
