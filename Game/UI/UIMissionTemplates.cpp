/*
 * Builds the mission buttons, the rank bar and the row that holds the buttons. Cells and buttons
 * are registered as templates, because their number is settled at run time, while the bar and the
 * row are built directly under a given parent and receive the template paths. The builders store
 * pointers to the created parts in the widget's component, which later changes them. RegisterAll
 * has to run before a row or bar makes its first copies.
 */
#include "Game/UI/UIMissionTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/AnimationCurve.h"
#include "Engine/Render/ClipProperty.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Asset/AssetChanger.h"
#include "Game/Art/InterfaceMissionArt.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/Palette.h"
#include "Game/Mission/MissionTexts.h"
#include "Game/UI/UIGridRankProgress.h"
#include "Game/UI/UIMissionProgress.h"
#include "Game/UI/UIMissionProgressCollections.h"

namespace Halvex::Vadozu::Pyrel::UI {

namespace {

using UT = UIMissionTemplates;
using Sprites = Art::InterfaceSprites;
using Clip = std::shared_ptr<const Engine::AnimationClip>;

// Matches the largest cell the row's grid can assign; at run time the grid may shrink a button to
// 95.
constexpr float kButtonSize = 110.0f;

// Both anchors lie on one point and the pivot is the centre, so the position is the offset of the
// widget's centre from that point of the parent.
Engine::RectTransform& Rect(const std::string& name, Engine::GameObject& parent, Engine::Vector2 anchor,
                            Engine::Vector2 position, Engine::Vector2 size) {
  Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
  Engine::RectTransform& rect = Engine::RectTransform::Of(object);
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

Engine::Image& Picture(Engine::GameObject& object, const char* textureName, bool sliced = false) {
  Engine::Image& image = object.AddComponent<Engine::Image>();
  image.SetSprite(Sprites::Get(textureName));
  if (sliced) image.SetType(Engine::Image::Type::Sliced);
  // Pictures let presses through to the button's plate, which is therefore added by hand and not
  // through this helper.
  image.SetRaycastTarget(false);
  return image;
}

Engine::Text& Label(const std::string& name, Engine::GameObject& parent, Engine::Vector2 position, Engine::Vector2 size,
                    int fontSize) {
  Engine::Text& text = Rect(name, parent, {0.5f, 0.5f}, position, size).gameObject().AddComponent<Engine::Text>();
  text.SetFontSize(fontSize);
  text.SetAlignment(Engine::RectAlignment::MiddleCenter);
  text.SetRaycastTarget(false);
  // Light ink: every label of these widgets stands on a dark plate or a bright button.
  text.SetColor(Art::Palette::Paper);
  return text;
}

// The empty path makes the curve act on the object that holds the Animation, and the one value
// scales it uniformly.
Clip ScaleClip(const char* name, float length, Engine::WrapMode wrap, std::initializer_list<std::pair<float, float>> points) {
  auto clip = std::make_shared<Engine::AnimationClip>(name, length, wrap);
  std::vector<Engine::CurveKey> keys;
  for (const auto& [time, value] : points) keys.push_back({time, value, 0.0f, 0.0f});
  clip->SetCurve("", Engine::AnimationCurve(std::move(keys)), Engine::ClipProperty::LocalScaleUniform());
  return clip;
}

void BuildCell(Engine::GameObject& root) {
  Engine::RectTransform::Of(root).SetSizeDelta({30.0f, 30.0f});
  // White, so the cell's colour says filled or empty.
  Picture(root, Sprites::BAR_FILL_WHITE, true);
}

// One set is captured at registration and shared by all buttons. The names are the constants that
// UIMissionProgress passes to Play, so the two sides cannot drift apart.
struct ButtonClips {
  Clip start = ScaleClip(UIMissionProgress::START_CLIP, 0.3f, Engine::WrapMode::Once, {{0.0f, 0.6f}, {0.2f, 1.08f}, {0.3f, 1.0f}});
  // Ends at 0, so a claimed button shrinks away; UIMissionProgress::ResetAnim restores the scale
  // for the next mission.
  Clip finish = ScaleClip(UIMissionProgress::FINISH_CLIP, 0.35f, Engine::WrapMode::Once, {{0.0f, 1.0f}, {0.15f, 1.2f}, {0.35f, 0.0f}});
  Clip idle = ScaleClip(UIMissionProgress::FINISH_IDLE_CLIP, 0.9f, Engine::WrapMode::Loop, {{0.0f, 1.0f}, {0.45f, 1.08f}, {0.9f, 1.0f}});
};

// Creates the parts of one button and wires them to its UIMissionProgress. That component skips
// parts that are not set, so a forgotten assignment shows up as a piece that never changes and not
// as a crash.
void BuildButton(Engine::GameObject& root, const ButtonClips& clips) {
  Engine::RectTransform::Of(root).SetSizeDelta({kButtonSize, kButtonSize});
  Engine::Image& plate = root.AddComponent<Engine::Image>();
  plate.SetSprite(Sprites::Get(Sprites::PANEL_DARK));
  plate.SetType(Engine::Image::Type::Sliced);
  Engine::Button& button = root.AddComponent<Engine::Button>();
  button.SetTargetGraphic(&plate);
  UIMissionProgress& mission = root.AddComponent<UIMissionProgress>();
  mission._button = &button;

  // The icon's rectangle fills the button; the row scales it to the button's size.
  Engine::RectTransform& iconRect = Engine::RectTransform::Of(Engine::GameObject::Create("Icon", &root.transform()));
  iconRect.Place({0.0f, 0.0f}, {1.0f, 1.0f});
  mission.iconRect = &iconRect;
  // A child of the icon, so it follows the icon's scale: at 0.7 the 160 units become 112, slightly
  // more than the button.
  Engine::GameObject& glow = Rect("Glow", iconRect.gameObject(), {0.5f, 0.5f}, {0.0f, 0.0f}, {160.0f, 160.0f}).gameObject();
  Picture(glow, Sprites::GLOW);
  glow.SetActive(false);
  mission._glowingAnim = &glow;
  // The tap sprite is a placeholder until UpdateIcon hands the changer the key of the mission's
  // category.
  Engine::Image& icon = Picture(iconRect.gameObject(), Sprites::ICON_TAP);
  auto& changer = iconRect.gameObject().AddComponent<Framework::Asset::AssetChanger>();
  changer.AssetType = Mission::MissionTexts::ICON_ASSET_TYPE;
  changer.TargetImage = &icon;
  mission._iconChanger = &changer;
  mission._missionIcon = &icon;
  Engine::Image& finish =
      Picture(Rect("Finish", iconRect.gameObject(), {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f}).gameObject(),
              Art::InterfaceMissionArt::CHECK);
  finish.gameObject().SetActive(false);
  mission._finishIcon = &finish;
  // Placed under the root and not under the icon, so the row's icon scale does not shrink the
  // number. It stays hidden except on room upgrades.
  mission._missionIconText = &Label("Room", root, {0.0f, 34.0f}, {100.0f, 36.0f}, 26);
  mission._missionIconText->gameObject().SetActive(false);

  // Centred 8 units above the button's bottom edge with a height of 18, so it runs from 1 unit
  // below that edge to 17 above it.
  Engine::GameObject& bar = Rect("Bar", root, {0.5f, 0.0f}, {0.0f, 8.0f}, {96.0f, 18.0f}).gameObject();
  Picture(bar, Sprites::BAR_BACK, true);
  Engine::Image& fill = Picture(Rect("Fill", bar, {0.5f, 0.5f}, {0.0f, 0.0f}, {96.0f, 18.0f}).gameObject(), Sprites::BAR_FILL);
  // A filled image is cut and not squeezed: an amount of 0.25 shows the left or right 24 of its 96
  // units, depending on the fill origin.
  fill.SetType(Engine::Image::Type::Filled);
  fill.SetFillMethod(Engine::Image::FillMethod::Horizontal);
  fill.SetFillAmount(0.0f);
  mission._missionBar = &fill;

  // Centred 22 units below the bottom edge, so the count covers 4 to 40 units under the button and
  // stays clear of the bar.
  Engine::GameObject& info = Rect("Info", root, {0.5f, 0.0f}, {0.0f, -22.0f}, {150.0f, 36.0f}).gameObject();
  Picture(info, Sprites::PANEL_DARK, true);
  mission._missionInfo = &info;
  mission._missionInfoText = &Label("Text", info, {0.0f, 0.0f}, {150.0f, 36.0f}, 24);

  Engine::Animation& animation = root.AddComponent<Engine::Animation>();
  // The row activates its buttons on each refresh, so clips must start through an explicit Play
  // and not on enable.
  animation.SetPlayOnEnable(false);
  for (const Clip& clip : {clips.start, clips.finish, clips.idle}) animation.AddClip(clip);
  mission._anim = &animation;
}

// Keeps the first builder of a path, so a repeated RegisterAll changes nothing.
void RegisterOnce(const char* path, Engine::ObjectTemplate::Builder builder) {
  if (Engine::ObjectTemplate::Find(path) == nullptr) Engine::ObjectTemplate::Register(path, std::move(builder));
}

}  // namespace

void UIMissionTemplates::RegisterAll() {
  RegisterOnce(RANK_CELL_PATH, BuildCell);
  RegisterOnce(MISSION_BUTTON_PATH, [clips = ButtonClips{}](Engine::GameObject& root) { BuildButton(root, clips); });
}

// Hangs the bar under the parent, with top as the gap between the two. For 10 the centre lies at
// -10 - 25 = -35, and the 50-high bar covers 10 to 60 units below the parent's bottom edge.
UIGridRankProgress& UIMissionTemplates::BuildRankBar(Engine::GameObject& parent, float top) {
  Engine::RectTransform& rect = Rect("Rank Bar", parent, {0.5f, 0.0f}, {0.0f, -top - 25.0f}, {RANK_BAR_WIDTH, 50.0f});
  Engine::GameObject& root = rect.gameObject();
  Engine::RectTransform& cells = Rect("Cells", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {RANK_BAR_WIDTH, 30.0f});
  Engine::GridLayoutGroup& grid = cells.gameObject().AddComponent<Engine::GridLayoutGroup>();
  grid.SetChildAlignment(Engine::RectAlignment::MiddleCenter);
  // A single row keeps the cells side by side however many there are.
  grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
  grid.SetConstraintCount(1);
  UIGridRankProgress& bar = root.AddComponent<UIGridRankProgress>();
  // The bar receives the path and no cells, so the cell template must be registered before the bar
  // uses it.
  bar._fillProgressPrefab = RANK_CELL_PATH;
  bar._layoutGroup = &grid;
  bar._layoutParent = &cells;
  bar._fillColor = Art::Palette::Coin;
  bar._emptyColor = Art::Palette::PanelDark;
  bar._progressText = &Label("Text", root, {0.0f, 0.0f}, {RANK_BAR_WIDTH, 40.0f}, 28);
  Engine::GameObject& rankUp = Rect("Rank Up", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 56.0f}).gameObject();
  Engine::Image& plate = rankUp.AddComponent<Engine::Image>();
  plate.SetSprite(Sprites::Get(Sprites::BUTTON_ORANGE));
  plate.SetType(Engine::Image::Type::Sliced);
  Engine::Button& button = rankUp.AddComponent<Engine::Button>();
  button.SetTargetGraphic(&plate);
  Label("Text", rankUp, {0.0f, 0.0f}, {200.0f, 56.0f}, 28).SetText("Naik!");
  // The button overlaps the centre of the bar and its text, so it starts hidden.
  rankUp.SetActive(false);
  bar._rankUpBtn = &button;
  return bar;
}

// Creates an empty row; its buttons appear at the first UpdateMissionProgress. For a top of 10 the
// centre lies at -10 - 55 = -65, so the row covers 10 to 120 units below the parent.
UIMissionProgressCollections& UIMissionTemplates::BuildMissionRow(Engine::GameObject& parent, float top) {
  Engine::RectTransform& rect =
      Rect("Missions", parent, {0.5f, 0.0f}, {0.0f, -top - kButtonSize / 2.0f}, {MISSION_ROW_WIDTH, kButtonSize});
  Engine::GridLayoutGroup& grid = rect.gameObject().AddComponent<Engine::GridLayoutGroup>();
  // Centred, so a row with fewer missions than slots does not lean to one side.
  grid.SetChildAlignment(Engine::RectAlignment::UpperCenter);
  grid.SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
  grid.SetConstraintCount(1);
  UIMissionProgressCollections& row = rect.gameObject().AddComponent<UIMissionProgressCollections>();
  row._gridLayout = &grid;
  // The row's own rectangle serves as the layout parent: its width sets the cell size, and the
  // clones are placed under it, where the grid arranges them.
  row._gridLayoutParent = &rect;
  row._missionProgressPrefab = MISSION_BUTTON_PATH;
  return row;
}

}  // namespace Halvex::Vadozu::Pyrel::UI
