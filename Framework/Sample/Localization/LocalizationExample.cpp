/*
 * Adds a start button to the panel and supplies the actions for the scene's own buttons. The job
 * and tag actions work out new ids or values and push them to labels held by references that may
 * be empty, in which case the label is skipped.
 */
#include "Framework/Sample/Localization/LocalizationExample.h"

#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Random.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Localization/Language.h"
#include "Framework/Package/Localization/LocalizationManager.h"
#include "Framework/Package/Localization/LocalizationObject.h"

namespace Halvex::Framework::Sample::Localization {

using Framework::Core::QVR;
using Framework::Localization::Language;

void LocalizationExample::Start() {
  Framework::Debug::DebugManager& debug = QVR::Debug();
  debug.Init();
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init", "Example/Localization", [] { QVR::Localization().Init(); });
}

void LocalizationExample::LoadString() {
  if (isLoaded) return;
  QVR::Localization().Init();
  if (const Engine::ObjectTemplate* found = Engine::ObjectTemplate::Find(loaderTemplate)) {
    found->Instantiate();
  } else {
    QVR::LogWarning("LocalizationExample: no object template at \"" + loaderTemplate + "\"");
  }
  // Set even when no template was found, so the warning is logged once and later calls return at
  // the top.
  isLoaded = true;
}

void LocalizationExample::ChangeLanguage() {
  const int count = static_cast<int>(Framework::Localization::kLanguageMembers.size());
  // Works on numeric values, so the languages must run from 0 without gaps, as many as
  // `kLanguageMembers` holds. With three of them, 2 would be followed by (2 + 1) % 3 = 0.
  const int next = (static_cast<int>(QVR::Localization().GetLanguage()) + 1) % count;
  QVR::Localization().SetLanguage(static_cast<Language>(next));
}

void LocalizationExample::ChangeJob() {
  // Flips between 0 and 1; both labels get the same id, so name and tier stay those of one job.
  jobId = (jobId + 1) % 2;
  if (auto* label = jobNameLabel.Get()) label->SetStringID(jobId);
  if (auto* label = jobTierLabel.Get()) label->SetStringID(jobId);
}

void LocalizationExample::ChangeTagValue() {
  // Gives round amounts: a draw of 4 makes 40 here and 400 for the coins.
  const int gem = Engine::Random::Range(1, 10) * 10;
  const int coin = Engine::Random::Range(1, 10) * 100;
  auto* label = shopLabel.Get();
  if (label == nullptr) return;
  label->SetTagValue("[gem]", std::to_string(gem));
  label->SetTagValue("[coin]", std::to_string(coin));
}

void LocalizationExample::ChangeAutoTagID() {
  tagID = (tagID + 1) % 2;
  auto* label = jobFormatLabel.Get();
  if (label == nullptr) return;
  // Auto tags are named without brackets, unlike the free tags above, and take their id as text.
  label->SetAutoTagID("Job_Name", std::to_string(tagID));
  label->SetAutoTagID("Job_Tier", std::to_string(tagID));
}

}  // namespace Halvex::Framework::Sample::Localization
