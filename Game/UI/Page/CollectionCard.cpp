/*
 * Fills a card's widgets from its table row and its saved progress, for both collection kinds.
 * SetContent comes first: it stores the id by which the refreshes find the record and the rarity
 * by which frames are chosen. The other methods switch single parts of the look as the page moves
 * the card between groups.
 */
#include "Game/UI/Page/CollectionCard.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "Game/UI/Page/CollectionKind.h"
#include "Game/UI/Popop/Main/CardLevelRule.h"
#include "Game/UI/Popop/PopupTexts.h"

namespace Halvex::Vadozu::Pyrel::UI::Page {

namespace {

using Popop::Main::CardLevelRule;
using Popop::Main::RaritySpriteSet;

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

// The whole name has to be a number: "12" gives 12, while "12a", an empty name or a value too
// large for an int gives -1.
template <class Kind>
int CollectionCard<Kind>::key() const {
  const std::string& name = gameObject().Name();
  int value = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  return error == std::errc{} && end == name.data() + name.size() ? value : -1;
}

template <class Kind>
void CollectionCard<Kind>::SetKey(int key) {
  gameObject().SetName(std::to_string(key));
}

template <class Kind>
void CollectionCard<Kind>::SetContent(const Row& record) {
  _id = record.id;
  _rarity = RaritySpriteSet::RarityOf(record);
  if (Engine::Image* badge = rarity.Get()) badge->SetSprite(RaritySpriteSet::At(raritySprites, _rarity));
  if (Framework::Asset::AssetChanger* changer = PictureChanger()) changer->SetValue(record.id);
  // Shards go before the level, because that pass corrects the saved level which the level text
  // then prints: a saved 0 becomes 1 and reads "LEVEL 1".
  RefreshShardInfo();
  RefreshLevel();
}

template <class Kind>
void CollectionCard<Kind>::RefreshShardInfo() {
  Progress* record = Kind::Record(_id);
  if (record == nullptr) {
    Popop::PopupTexts::SetText(shardInfo, "?");
    return;
  }
  const Row* row = Kind::FindRow(_id);
  const int top = row != nullptr ? Kind::MaxLevel(*row) : 0;
  // An unknown cap (no rarity row) leaves the level unbounded above.
  record->level = std::max(record->level, 1);
  if (top > 0) record->level = std::min(record->level, top);
  // A level without a requirement takes the count itself as the need, so the bar comes out full
  // instead of measuring against nothing.
  const int need = CardLevelRule::RequiredCount(record->level).value_or(record->count);
  const int have = record->count;
  const bool atTop = CardLevelRule::IsMaxLevel(record->level, top);
  Popop::PopupTexts::SetText(shardInfo, atTop ? std::string("MAX") : std::to_string(have) + " / " + std::to_string(need));

  // With a need of 10, a count of 7 fills the bar to 7 in the normal colour; a count of 12 reads
  // "12 / 10" but the bar stops at 10 in the full colour. A top level is drawn full whatever the
  // count.
  bool full = true;
  float value = static_cast<float>(need);
  if (!atTop && have < need) {
    value = static_cast<float>(have);
    full = false;
  }
  if (Engine::Slider* bar = shardBar.Get()) {
    bar->SetMaxValue(static_cast<float>(need));
    bar->SetValue(value, false);
  }
  if (Engine::Image* fill = shardBarFill.Get()) fill->SetColor(full ? shardBarFillColorFull : shardBarFillColor);
}

template <class Kind>
void CollectionCard<Kind>::RefreshLevel() {
  if (const Progress* record = Kind::Record(_id)) Popop::PopupTexts::SetText(level, "LEVEL " + std::to_string(record->level));
}

template <class Kind>
void CollectionCard<Kind>::ShowRequirementText(bool show, const std::string& text) {
  Show(requirementBase, show);
  if (Engine::Text* label = requirement.Get()) {
    label->gameObject().SetActive(show);
    if (show) label->SetText(text);
  }
}

template <class Kind>
void CollectionCard<Kind>::UseGrayscalePhoto(bool grey) {
  // Interface images draw without materials here: the tint is what greys the picture on screen.
  pictureMaterial = grey ? greyscaleMaterial : nullptr;
  Show(tint, grey);
}

template <class Kind>
void CollectionCard<Kind>::UseLevelledFrame(bool levelled) {
  if (Engine::Image* frame = frameBase.Get()) {
    frame->SetSprite(RaritySpriteSet::At(levelled ? levelledFrames : plainFrames, _rarity));
  }
}

template <class Kind>
void CollectionCard<Kind>::SetTap(std::function<void()> tap) {
  // The old subscription is dropped first, so even a card without a button does not keep its
  // earlier listener.
  _tap = {};
  if (Engine::Button* target = button.Get()) _tap = target->onClick().Add(std::move(tap));
}

// The template bodies live in this source file, so a further kind needs its own line here to link.
template class CollectionCard<TenantKind>;
template class CollectionCard<FacilityKind>;

}  // namespace Halvex::Vadozu::Pyrel::UI::Page
