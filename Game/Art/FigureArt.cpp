/*
 * Ties texture names to the painters that fill them and to the sprites that show them. Register
 * gives the art library one callback per name or name prefix, and Provide builds sprites whose
 * texture names carry the same prefixes plus a row's id or level. A sprite here holds a name and
 * measures but no pixels, so the sizes set by the sprite builders have to equal those the
 * callbacks paint at. The callbacks look into the loaded tables when they run, while Provide reads
 * them at once and so needs them loaded before it is called.
 */
#include "Game/Art/FigureArt.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Render/ArtLibrary.h"
#include "Framework/Package/Asset/AssetManager.h"
#include "Framework/Package/Asset/AssetProvider.h"
#include "Game/Art/FigureFacility.h"
#include "Game/Art/FigureLook.h"
#include "Game/Art/FigurePainter.h"
#include "Game/Character/CharacterTemplates.h"
#include "Game/Database/DatabaseMain.h"
#include "Game/Database/StaffDB.h"
#include "Game/Shell/PQ.h"

namespace Halvex::Vadozu::Pyrel::Art {

namespace {

using Character::CharacterTemplates;

// Looks are drawn from the tables the game has loaded; a tenant they do not hold keeps a look
// made from its id alone.
FigureLook TenantLook(std::string_view id) {
  // The database pointer may be null, for example while nothing is loaded yet; the id-based look
  // at the end covers that case as well as an unknown id.
  if (const Database::DatabaseMain* database = Shell::PQ::Database()) {
    // The index is the row's place in the table's iteration order. ForTenant picks shirt, hair and
    // more from it, so a row inserted ahead of others changes the looks of those behind it.
    int index = 0;
    for (const auto& [key, row] : database->tenants()) {
      if (key == id) return FigureLook::ForTenant(row, index);
      ++index;
    }
  }
  return FigureLook::ForTenantId(std::string(id));
}

// Accepts the text only when all of it is a number: "12" gives 12, while "12a", "+5" and an empty
// text give the fallback. The check of the end pointer is what rejects "12a", because from_chars
// alone would succeed with 12.
int Number(std::string_view text, int fallback) {
  int value = fallback;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

std::shared_ptr<Engine::Sprite> Named(const std::string& textureName) {
  auto sprite = std::make_shared<Engine::Sprite>();
  sprite->name = sprite->textureName = textureName;
  return sprite;
}

}  // namespace

// Scale and pivot both come from worldSize. With worldSize 2 and feet 0.5 there are 128 / 2 = 64
// pixels per unit, and the pivot's height is FEET_MARGIN - 0.25, as a fraction of the texture.
std::shared_ptr<Engine::Sprite> FigureArt::RoomFigureSprite(const std::string& textureName, float worldSize,
                                                            float feet) {
  auto sprite = Named(textureName);
  const float pixels = static_cast<float>(ROOM_FIGURE_PIXELS);
  sprite->size = {pixels, pixels};
  sprite->pixelsPerUnit = pixels / worldSize;
  // The painted soles sit FEET_MARGIN above the texture's bottom edge; the pivot goes below the
  // bottom so that they land `feet` above the origin.
  sprite->pivot = {0.5f, FigurePainter::FEET_MARGIN - feet / worldSize};
  return sprite;
}

// The height alone sets the scale, and the width follows from the 64 by 96 texture. A worldHeight
// of 1.5 gives 96 / 1.5 = 64 pixels per unit, so the sprite is 1 unit wide.
std::shared_ptr<Engine::Sprite> FigureArt::StreetFigureSprite(const std::string& textureName, float worldHeight) {
  auto sprite = Named(textureName);
  sprite->size = {static_cast<float>(STREET_FIGURE_WIDTH), static_cast<float>(STREET_FIGURE_HEIGHT)};
  sprite->pixelsPerUnit = static_cast<float>(STREET_FIGURE_HEIGHT) / worldHeight;
  // The pivot lies exactly on the painted soles, so the object's origin is where the figure
  // stands.
  sprite->pivot = {0.5f, FigurePainter::FEET_MARGIN};
  return sprite;
}

// Sets no scale and no pivot, so a card picture keeps the Sprite defaults for both.
std::shared_ptr<Engine::Sprite> FigureArt::CardSprite(const std::string& textureName) {
  auto sprite = Named(textureName);
  sprite->size = {static_cast<float>(CARD_PIXELS), static_cast<float>(CARD_PIXELS)};
  return sprite;
}

// None of the callbacks captures anything; each asks for the database again when it paints.
// Registration can therefore come before the tables are loaded, but a texture painted before then
// gets the fallback look.
void FigureArt::Register() {
  Engine::ArtLibrary& library = Engine::ArtLibrary::Instance();
  library.RegisterFamily(TENANT_FIGURE_TEXTURE, [](std::string_view id) {
    return FigurePainter::Figure(TenantLook(id), ROOM_FIGURE_PIXELS, ROOM_FIGURE_PIXELS);
  });
  library.RegisterFamily(TENANT_PORTRAIT_TEXTURE,
                         [](std::string_view id) { return FigurePainter::Portrait(TenantLook(id), CARD_PIXELS); });
  // A suffix that is no number is painted as level 1.
  library.RegisterFamily(STAFF_FIGURE_TEXTURE, [](std::string_view level) {
    return FigurePainter::Figure(FigureLook::ForStaff(Number(level, 1)), ROOM_FIGURE_PIXELS, ROOM_FIGURE_PIXELS);
  });
  library.RegisterFamily(FACILITY_TEXTURE, [](std::string_view id) {
    // Without a database or a matching row the card still gets a picture: the crate, with rarity
    // 0.
    const Database::DatabaseMain* database = Shell::PQ::Database();
    const Database::FacilityDB* row = database != nullptr ? database->facilities().Find(std::string(id)) : nullptr;
    const FigureFacility::Object object =
        row != nullptr ? FigureFacility::ObjectFor(row->name) : FigureFacility::Object::Crate;
    return FigureFacility::Paint(object, row != nullptr ? FigureLook::RarityIndex(row->rarityType) : 0, CARD_PIXELS);
  });
  library.Register(OWNER_TEXTURE, [] {
    return FigurePainter::Figure(FigureLook::Owner(), STREET_FIGURE_WIDTH, STREET_FIGURE_HEIGHT);
  });
  library.RegisterFamily(FIGURAN_TEXTURE, [](std::string_view look) {
    return FigurePainter::Figure(FigureLook::Passerby(Number(look, 0)), STREET_FIGURE_WIDTH, STREET_FIGURE_HEIGHT);
  });
}

// Stops before registering anything when the tenant table is empty, so staff and facilities are
// not listed either in that case.
void FigureArt::Provide() {
  const Database::DatabaseMain* database = Shell::PQ::Database();
  if (database == nullptr || database->tenants().empty()) {
    Engine::Log::Warning("FigureArt: no loaded tables to list the figures of");
    return;
  }
  std::vector<Framework::Asset::AssetModel> assets;
  for (const auto& [id, tenant] : database->tenants()) {
    // Each tenant yields two entries under the same id, told apart by their asset type: the room
    // figure and the card portrait.
    assets.push_back({RoomFigureSprite(TENANT_FIGURE_TEXTURE + tenant.id, CharacterTemplates::ROOM_FIGURE_SIZE,
                                       CharacterTemplates::TENANT_FEET),
                      CharacterTemplates::TENANT_ASSET_TYPE, tenant.id});
    assets.push_back({CardSprite(TENANT_PORTRAIT_TEXTURE + tenant.id), TENANT_CARD_ASSET_TYPE, tenant.id});
  }
  for (const Database::StaffDB& staff : database->staffs()) {
    // The level as text serves as both texture suffix and asset id, and the staff painter turns
    // the suffix back into a number with Number.
    const std::string value = std::to_string(staff.level);
    assets.push_back({RoomFigureSprite(STAFF_FIGURE_TEXTURE + value, CharacterTemplates::ROOM_FIGURE_SIZE,
                                       CharacterTemplates::STAFF_FEET),
                      CharacterTemplates::STAFF_ASSET_TYPE, value});
  }
  for (const auto& [id, facility] : database->facilities()) {
    assets.push_back({CardSprite(FACILITY_TEXTURE + facility.id), FACILITY_ASSET_TYPE, facility.id});
  }
  // A provider with an empty type list would never be asked; the types come from the entries.
  auto provider = std::make_shared<Framework::Asset::AssetProvider>(PROVIDER_ID, std::move(assets));
  Framework::Asset::AssetManager::Instance().RegisterProvider(provider, LOADER_ID);
}

}  // namespace Halvex::Vadozu::Pyrel::Art
