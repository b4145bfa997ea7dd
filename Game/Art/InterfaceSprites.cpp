/*
 * Keeps the pixel size and slicing border of the interface's textures in two constant tables and
 * hands out sprites built from them. A request runs from a texture name through Find, which tries
 * the exact names and then the prefixes, to Engine::ArtSprites::Get with the layout it found. The
 * widget painters ask Find for the same layouts, so a picture and its sprite agree on their size.
 * Find, Names and Families depend on nothing but the tables and can be called in any order.
 */
#include "Game/Art/InterfaceSprites.h"

#include "Engine/Render/ArtSprites.h"

namespace Halvex::Vadozu::Pyrel::Art {

namespace {

using IS = InterfaceSprites;

struct Entry {
  std::string_view name;
  IS::Layout layout;
};

// Each row is width, height, border. A non-zero border must stay under half the shorter side, or a
// sliced image has no middle left to stretch: the bars are 20 high with a border of 9, which
// leaves 2 pixels.
constexpr Entry kNames[] = {
    {IS::PANEL, {96, 96, 36}},
    {IS::PANEL_DARK, {48, 48, 18}},
    {IS::BUTTON_GREEN, {96, 48, 20}},
    {IS::BUTTON_ORANGE, {96, 48, 20}},
    {IS::BUTTON_BLUE, {96, 48, 20}},
    {IS::BUTTON_GREY, {96, 48, 20}},
    {IS::BUTTON_RED, {96, 48, 20}},
    {IS::TAB, {96, 96, 30}},
    {IS::HANDLE, {96, 36, 16}},
    {IS::BAR_BACK, {40, 20, 9}},
    {IS::BAR_FILL, {40, 20, 9}},
    {IS::BAR_FILL_GOLD, {40, 20, 9}},
    {IS::BAR_FILL_WHITE, {40, 20, 9}},
    {IS::ENTRY_HEADER, {64, 50, 22}},
    {IS::ROOM_CARD, {64, 64, 22}},
    {IS::LABEL_NEW, {70, 30, 13}},
    {"button_cost_disabled", {110, 45, 20}},
    {"button_cost_enabled", {110, 45, 20}},
    {"button_action_enabled", {110, 45, 20}},
    {IS::BUTTON_CLOSE, {60, 60, 0}},
    {IS::BUTTON_RENAME, {48, 40, 0}},
    {IS::NOTIFICATION, {28, 28, 0}},
    {IS::SIDE_ARROW, {60, 80, 0}},
    {IS::GLOW, {100, 100, 0}},
    {IS::BACKLIGHT, {150, 76, 0}},
    {IS::GEM_BADGE, {168, 136, 0}},
    {IS::BADGE_ARROW, {26, 30, 0}},
    {IS::LOGO, {200, 200, 0}},
    {IS::ICON_COIN, {48, 48, 0}},
    {IS::ICON_GEM, {48, 48, 0}},
    {IS::ICON_INCOME, {48, 48, 0}},
    {IS::ICON_TAP, {48, 48, 0}},
    {IS::ICON_SETTINGS, {60, 60, 0}},
    {IS::ICON_RANK, {60, 60, 0}},
    {IS::ICON_TIME_SKIP, {60, 60, 0}},
    {IS::ICON_WALLPAPER, {60, 60, 0}},
    {"effect_coin", {40, 40, 0}},
    {"boost_income", {96, 40, 0}},
    {"boost_income_both", {96, 40, 0}},
    {"boost_tap", {96, 40, 0}},
    {"boost_tap_both", {96, 40, 0}},
    {"room_icon_invite", {48, 48, 0}},
    {"room_icon_leftover", {48, 48, 0}},
    {"gacha_card_back", {220, 260, 0}},
    {"gacha_ads_badge", {100, 45, 0}},
    {"wallpaper_frame", {280, 280, 0}},
    {"wallpaper_frame_premium", {280, 280, 0}},
    {"collectible_room", {280, 280, 0}},
    {"collectible_building", {280, 280, 0}},
    {"icon_loading", {80, 80, 0}},
    {"mission_check", {56, 56, 0}},
    {"mission_trophy", {100, 100, 0}},
    {"tutorial_guide", {200, 260, 0}},
    {"tutorial_bubble_tail", {40, 48, 0}},
    {"tutorial_hand", {70, 100, 0}},
    {"tutorial_ring", {120, 120, 0}},
    {"tutorial_ring_wide", {240, 120, 0}},
    {"tutorial_continue", {32, 28, 0}},
};

// Longer prefixes first: "card_frame_level_gold" belongs to the level frames, not the plain ones.
constexpr Entry kFamilies[] = {
    {"card_frame_level_", {280, 280, 0}},
    {"facility_frame_level_", {280, 280, 0}},
    {"facility_frame_", {280, 280, 0}},
    {"card_frame_", {240, 340, 0}},
    {"card_bg_", {240, 340, 0}},
    {"rarity_", {48, 48, 0}},
    {"effect_tap_", {80, 80, 0}},
    {IS::TAB_ICON_PREFIX, {60, 60, 0}},
    {IS::RANK_EMBLEM_PREFIX, {64, 64, 0}},
    {"mission_icon_", {64, 64, 0}},
    {IS::RANK_BADGE_PREFIX, {160, 160, 0}},
};

}  // namespace

// Both searches are linear and stop at the first hit. "card_frame_gold" is no exact name and fails
// "card_frame_level_", so it takes "card_frame_" and 240 x 340. A bare prefix also matches its own
// family row.
InterfaceSprites::Layout InterfaceSprites::Find(std::string_view textureName) {
  for (const Entry& entry : kNames) {
    if (entry.name == textureName) return entry.layout;
  }
  for (const Entry& entry : kFamilies) {
    if (textureName.starts_with(entry.name)) return entry.layout;
  }
  // An unlisted name is no error: it gets the defaults of Layout, 64 x 64 with no border.
  return {};
}

std::shared_ptr<const Engine::Sprite> InterfaceSprites::Get(std::string_view textureName) {
  const Layout layout = Find(textureName);
  return Engine::ArtSprites::Get(textureName, layout.width, layout.height, PIXELS_PER_UNIT, layout.border);
}

std::vector<std::string> InterfaceSprites::Names() {
  std::vector<std::string> names;
  for (const Entry& entry : kNames) names.emplace_back(entry.name);
  return names;
}

// Prefixes come back in table order, so a longer one still precedes the shorter one it begins
// with.
std::vector<std::string> InterfaceSprites::Families() {
  std::vector<std::string> prefixes;
  for (const Entry& entry : kFamilies) prefixes.emplace_back(entry.name);
  return prefixes;
}

}  // namespace Halvex::Vadozu::Pyrel::Art
