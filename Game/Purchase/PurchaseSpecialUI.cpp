/*
 * Fills the content rows of a special pack and runs its countdown. SetContent writes only the rows
 * the pack has something for. SetTimeMillis supplies the window that Update counts down to, and
 * until then an end of 0 keeps the timer untouched.
 */
#include "Game/Purchase/PurchaseSpecialUI.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Time/TimeManager.h"
#include "Game/Shell/Formatter.h"

namespace Halvex::Vadozu::Pyrel::Purchase {

namespace {

void Fill(const Engine::Ref<Engine::Text>& label, const std::string& value) {
  Engine::Text* text = label.Get();
  if (text == nullptr) return;
  std::string content = text->text();
  // The 7 is the length of "{value}". A label without the placeholder keeps its text, but its row
  // is still shown.
  if (const std::size_t at = content.find("{value}"); at != std::string::npos) content.replace(at, 7, value);
  text->SetText(content);
  if (Engine::Transform* parent = text->transform().parent()) parent->gameObject().SetActive(true);
}

}  // namespace

void PurchaseSpecialUI::SetContent(const Database::PurchaseDB& pack) {
  PurchaseBaseUI::SetContent(pack);
  using Framework::Core::StringFormat;
  if (pack.gem > 0) Fill(values[0], StringFormat::ToText(pack.gem));
  if (pack.facility > 0) Fill(values[1], std::to_string(pack.facility) + "x");
  if (pack.boost > 0) Fill(values[2], std::to_string(pack.boost) + " Hari");
  if (Engine::Text* text = timer.Get()) {
    text->gameObject().SetActive(pack.spawnType == Database::PurchaseSpawnType::SpecialDay);
  }
}

void PurchaseSpecialUI::SetTimeMillis(std::int64_t startMillis, int days) {
  _startMilli = startMillis;
  // Widened before multiplying: 30 days are 2,592,000,000 ms, more than a 32-bit int holds.
  _endMilli = startMillis + static_cast<std::int64_t>(days) * 86'400'000;
  // Makes the next Update write the label even if the remaining seconds equal those last shown.
  _shownSeconds = -1;
}

void PurchaseSpecialUI::Update() {
  Engine::Text* text = timer.Get();
  if (text == nullptr || !text->gameObject().activeInHierarchy() || _endMilli == 0) return;
  const std::int64_t seconds = (_endMilli - Framework::Core::QVR::Time().Now()) / 1000;
  if (seconds == _shownSeconds) return;
  _shownSeconds = seconds;
  text->SetText(Shell::Formatter::SecondToTwoVariable(static_cast<float>(seconds)));
}

}  // namespace Halvex::Vadozu::Pyrel::Purchase
