/*
 * Keeps one table that ties each texture name to its size, border and painter, and answers
 * everything from it. Register hands the painters to the art library, and Get looks up the layout
 * before asking ArtSprites for the sprite, so the size painted and the size requested come from
 * the same row. A new look needs a name, a painter and a row here.
 */
#include "Framework/Package/UI/Art/FrameworkSprites.h"

#include "Engine/Render/ArtLibrary.h"
#include "Engine/Render/ArtSprites.h"
#include "Framework/Package/UI/Art/FrameworkPainters.h"

namespace Halvex::Framework::UI::Art {

namespace {

using FS = FrameworkSprites;
namespace FP = FrameworkPainters;

struct Entry {
  std::string_view name;
  // Given as width, height, border. Twice the border stays below both sides in every row, which
  // leaves a middle to stretch: 48 x 48 with border 16 leaves 16 x 16.
  FS::Layout layout;
  Engine::ArtImage (*painter)(int w, int h);
};

// Sizes are about those shown on a 540 x 960 screen, so the art is neither blurred nor wasted.
constexpr Entry kEntries[] = {
    {FS::DEBUG_BODY, {48, 48, 16}, FP::DebugBody},
    {FS::DEBUG_BAR, {48, 48, 14}, FP::DebugBar},
    {FS::DEBUG_ROW, {48, 40, 12}, FP::DebugRow},
    {FS::DEBUG_TAB, {64, 40, 18}, FP::DebugTab},
    {FS::DEBUG_SHOW, {64, 64, 0}, FP::DebugShow},
    {FS::BUTTON_BLUE, {96, 48, 18}, FP::ButtonBlue},
    {FS::BUTTON_ORANGE, {96, 48, 18}, FP::ButtonOrange},
    {FS::BUTTON_RED, {96, 48, 18}, FP::ButtonRed},
    {FS::BUTTON_GREY, {96, 48, 18}, FP::ButtonGrey},
    {FS::FIELD, {48, 36, 12}, FP::Field},
    {FS::SWITCH_OFF, {64, 32, 0}, FP::SwitchOff},
    {FS::SWITCH_ON, {64, 32, 0}, FP::SwitchOn},
    {FS::CHECKBOX, {48, 48, 0}, FP::Checkbox},
    {FS::CHECK, {48, 48, 0}, FP::Check},
    {FS::SLIDER_TRACK, {40, 16, 7}, FP::SliderTrack},
    {FS::SLIDER_FILL, {40, 16, 7}, FP::SliderFill},
    {FS::SLIDER_HANDLE, {28, 28, 0}, FP::SliderHandle},
    {FS::DOT_OFF, {24, 24, 0}, FP::DotOff},
    {FS::DOT_ON, {24, 24, 0}, FP::DotOn},
    {FS::CLOSE, {60, 60, 0}, FP::Close},
    {FS::ARROW_LEFT, {56, 120, 0}, FP::ArrowLeft},
    {FS::ARROW_RIGHT, {56, 120, 0}, FP::ArrowRight},
    {FS::CARD, {96, 96, 34}, FP::Card},
    {FS::STRIP, {64, 64, 18}, FP::Strip},
};

}  // namespace

void FrameworkSprites::Register() {
  Engine::ArtLibrary& library = Engine::ArtLibrary::Instance();
  for (const Entry& entry : kEntries) {
    if (library.Contains(entry.name)) continue;
    // The lambda holds its own copy of the entry, so it does not depend on the loop variable when
    // it is called later.
    library.Register(std::string(entry.name), [entry] { return entry.painter(entry.layout.width, entry.layout.height); });
  }
}

FrameworkSprites::Layout FrameworkSprites::Find(std::string_view textureName) {
  for (const Entry& entry : kEntries) {
    if (entry.name == textureName) return entry.layout;
  }
  // An unknown name gets 64 x 64 with no border, so callers cannot tell a miss from the result
  // alone.
  return {};
}

std::shared_ptr<const Engine::Sprite> FrameworkSprites::Get(std::string_view textureName) {
  const Layout layout = Find(textureName);
  return Engine::ArtSprites::Get(textureName, layout.width, layout.height, PIXELS_PER_UNIT, layout.border);
}

std::vector<std::string> FrameworkSprites::Names() {
  std::vector<std::string> names;
  for (const Entry& entry : kEntries) names.emplace_back(entry.name);
  return names;
}

}  // namespace Halvex::Framework::UI::Art
