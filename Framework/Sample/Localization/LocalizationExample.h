#pragma once
// Sample of localisation: the scene's buttons load the sample's strings, switch the language,
// change the job shown by two labels, fill the free tags of a shop label and change the ids in
// a label's auto tags.
#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"

namespace Halvex::Framework::Localization {
class LocalizationObject;
}

namespace Halvex::Framework::Sample::Localization {

class LocalizationExample : public Engine::Behaviour {
 public:
  /// Editor-set: the object template (resource path) of the string loader and four labels.
  std::string loaderTemplate;
  Engine::Ref<Framework::Localization::LocalizationObject> jobNameLabel;
  Engine::Ref<Framework::Localization::LocalizationObject> jobTierLabel;
  Engine::Ref<Framework::Localization::LocalizationObject> jobFormatLabel;
  Engine::Ref<Framework::Localization::LocalizationObject> shopLabel;
  int jobId = 0;
  int tagID = 0;
  bool isLoaded = false;

  void LoadString();
  void ChangeLanguage();
  void ChangeJob();
  void ChangeTagValue();
  void ChangeAutoTagID();

 protected:
  void Start() override;
};

}  // namespace Halvex::Framework::Sample::Localization
