/*
 * Builds popups in code from widgets, sprites and short animation clips. RegisterAll walks the
 * popup table and registers a builder for each named prefab without a template; the builder makes
 * a titled panel whose button UIPopupPlain handles. ConfigureManager builds the shared overlay,
 * close button and gem badge and stores them in the manager. Clips and objects are tied together
 * by name: a curve path names a child, and the event at the end of a hiding clip is meant for the
 * UIPopopDisabler on the playing object.
 */
#include "Game/UI/Popop/UIPopupTemplates.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Animation.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/AnimationCurve.h"
#include "Engine/Render/ClipProperty.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/Package/Core/SettingsAsset.h"
#include "Game/Art/InterfaceSprites.h"
#include "Game/Art/Palette.h"
#include "Game/UI/Popop/UIPopopDisabler.h"
#include "Game/UI/Popop/UIPopupDatas.h"
#include "Game/UI/Popop/UIPopupMain.h"
#include "Game/UI/Popop/UIPopupPlain.h"

namespace Halvex::Vadozu::Pyrel::UI::Popop {

namespace {

using Clip = std::shared_ptr<const Engine::AnimationClip>;

// Title and button are placed from the panel's centre, so the half height of 550 bounds them: the
// title at 440 reaches up to 500, the button at -420 down to -490.
constexpr Engine::Vector2 kPanelSize{900.0f, 1100.0f};
constexpr Engine::Vector2 kCloseSize{120.0f, 120.0f};

using Sprites = Art::InterfaceSprites;

Engine::Image& Painted(Engine::GameObject& object, const char* textureName) {
  Engine::Image& image = object.AddComponent<Engine::Image>();
  image.SetSprite(Sprites::Get(textureName));
  // A sprite with a border is sliced, so its corners keep their shape when the widget has another
  // size than the texture.
  if (image.sprite()->border) image.SetType(Engine::Image::Type::Sliced);
  return image;
}

struct TitleEntry {
  std::string_view id;
  std::string_view title;
};

// The size must match the list: a shorter list would leave blank entries at the end, and those
// would match an empty id. The strings are literals, so a title returned from here stays valid.
constexpr std::array<TitleEntry, 22> kTitles = {{
    {"Tenant", "Penghuni"},
    {"Facility", "Fasilitas"},
    {"Gacha", "Cari Penghuni"},
    {"Staff Confirmation", "Rekrut Staf"},
    {"New Collectible", "Koleksi Baru"},
    {"New Packs", "Paket Baru"},
    {"Periodic", "Hadiah"},
    {"Periodic Confirmation", "Tawaran Hadiah"},
    {"Offline Earning", "Pendapatan Offline"},
    {"Customization", "Ubah Gedung"},
    {"Percepatan Renovasi", "Percepatan Renovasi"},
    {"Prestige Warning", "Naik Peringkat"},
    {"Rank Up", "Peringkat Baru"},
    {"Settings", "Pengaturan"},
    {"Account", "Akun"},
    {"Quit Game", "Keluar Permainan"},
    {"Rating", "Beri Nilai"},
    {"Gem Dialog", "Permata Kurang"},
    {"Purchasing", "Beli Permata"},
    {"Purchasing Dialog", "Pembelian"},
    {"Mission", "Misi"},
    {"Cloudsave", "Simpanan Awan"},
}};

// Fades through the object's canvas group, so the whole panel with its children fades at once.
void SetGroupAlpha(Engine::GameObject& object, float alpha) {
  // An object without a canvas group is left unchanged, so an alpha curve needs the group on the
  // object that plays the clip.
  if (auto* group = object.GetComponent<Engine::CanvasGroup>()) group->SetAlpha(alpha);
}

Engine::AnimationCurve Ease(std::initializer_list<std::pair<float, float>> points) {
  std::vector<Engine::CurveKey> keys;
  keys.reserve(points.size());
  for (const auto& [time, value] : points) keys.push_back({time, value, 0.0f, 0.0f});
  return Engine::AnimationCurve(std::move(keys));
}

struct ClipRecipe {
  const char* name;
  float length;
  Engine::WrapMode wrap;
  /// Empty for none.
  Engine::AnimationCurve scale;
  Engine::AnimationCurve alpha;
  /// Path of the object the scale drives; empty for the playing object.
  const char* scalePath;
  /// Ends with the disabler's event.
  bool disables;
};

// An empty curve is not added, so the clip leaves that property as it was: pop_quick_hide fades
// without touching the scale. The alpha curve acts on the playing object itself, while the scale
// may be sent to a child.
Clip MakeClip(const ClipRecipe& recipe) {
  auto clip = std::make_shared<Engine::AnimationClip>(recipe.name, recipe.length, recipe.wrap);
  if (recipe.scale.keyCount() > 0) clip->SetCurve(recipe.scalePath, recipe.scale, Engine::ClipProperty::LocalScaleUniform());
  if (recipe.alpha.keyCount() > 0) clip->SetCurve("", recipe.alpha, SetGroupAlpha);
  // Placed at the clip's very end, so the disabler does not act before the fade is over: 0.2
  // seconds in for pop_hide.
  if (recipe.disables) clip->AddEvent(recipe.length, UIPopopDisabler::CLIP_EVENT);
  return clip;
}

// Clips are shared data: every generic popup plays the same ones.
const std::vector<Clip>& PopupClips() {
  // Built at the first call and reused from then on. The show clips overshoot before they settle:
  // in pop_show a panel 900 wide starts at 540, reaches 945 after 0.2 seconds and ends at 900
  // after 0.3.
  static const std::vector<Clip> clips = {
      MakeClip({"pop_show", 0.3f, Engine::WrapMode::Once, Ease({{0.0f, 0.6f}, {0.2f, 1.05f}, {0.3f, 1.0f}}),
                Ease({{0.0f, 0.0f}, {0.15f, 1.0f}}), "", false}),
      MakeClip({"pop_show_s", 0.5f, Engine::WrapMode::Once, Ease({{0.0f, 0.0f}, {0.3f, 1.15f}, {0.5f, 1.0f}}),
                Ease({{0.0f, 0.0f}, {0.2f, 1.0f}}), "", false}),
      MakeClip({"pop_hide", 0.2f, Engine::WrapMode::Once, Ease({{0.0f, 1.0f}, {0.2f, 0.7f}}),
                Ease({{0.0f, 1.0f}, {0.2f, 0.0f}}), "", true}),
      MakeClip({"pop_quick_hide", 0.1f, Engine::WrapMode::Once, {}, Ease({{0.0f, 1.0f}, {0.1f, 0.0f}}), "", true}),
      MakeClip({"pop_show_btn", 0.25f, Engine::WrapMode::Once, Ease({{0.0f, 0.0f}, {0.18f, 1.1f}, {0.25f, 1.0f}}), {},
                "Confirm", false}),
      MakeClip({"pop_idle", 2.0f, Engine::WrapMode::Loop, Ease({{0.0f, 1.0f}, {1.0f, 1.02f}, {2.0f, 1.0f}}), {}, "",
                false}),
  };
  return clips;
}

const std::vector<Clip>& OverlayClips() {
  static const std::vector<Clip> clips = {
      MakeClip({"overlay_show", 0.2f, Engine::WrapMode::Once, {}, Ease({{0.0f, 0.0f}, {0.2f, 1.0f}}), "", false}),
      MakeClip({"overlay_hide", 0.2f, Engine::WrapMode::Once, {}, Ease({{0.0f, 1.0f}, {0.2f, 0.0f}}), "", true}),
  };
  return clips;
}

const std::vector<Clip>& CloseClips() {
  // The clip name is the same as on the popups, but here the scale drives the button itself and
  // ends at 0.8, so the button of 120 units rests at 96.
  static const std::vector<Clip> clips = {
      MakeClip({"pop_show_btn", 0.2f, Engine::WrapMode::Once, Ease({{0.0f, 0.0f}, {0.2f, 0.8f}}), {}, "", false}),
  };
  return clips;
}

// The badge keeps its object when it goes out: the out clip only shrinks it away.
const std::vector<Clip>& GemClips() {
  static const std::vector<Clip> clips = {
      MakeClip({"pop_gem_in", 0.25f, Engine::WrapMode::Once, Ease({{0.0f, 0.0f}, {0.18f, 1.1f}, {0.25f, 1.0f}}),
                Ease({{0.0f, 0.0f}, {0.12f, 1.0f}}), "", false}),
      MakeClip({"pop_gem_out", 0.25f, Engine::WrapMode::Once, Ease({{0.0f, 1.0f}, {0.25f, 0.0f}}),
                Ease({{0.0f, 1.0f}, {0.25f, 0.0f}}), "", false}),
      MakeClip({"pop_gem_add", 0.3f, Engine::WrapMode::Once, Ease({{0.0f, 1.0f}, {0.15f, 1.2f}, {0.3f, 1.0f}}), {}, "",
                false}),
  };
  return clips;
}

Engine::Animation& AddAnimation(Engine::GameObject& object, const std::vector<Clip>& clips) {
  auto& animation = object.AddComponent<Engine::Animation>();
  for (const Clip& clip : clips) animation.AddClip(clip);
  return animation;
}

Engine::RectTransform& Widget(const std::string& name, Engine::GameObject& parent, Engine::Vector2 position,
                              Engine::Vector2 size) {
  Engine::GameObject& object = Engine::GameObject::Create(name, &parent.transform());
  Engine::RectTransform& rect = Engine::RectTransform::Of(object);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

Engine::Text& Label(const std::string& name, Engine::GameObject& parent, Engine::Vector2 position,
                    Engine::Vector2 size, std::string_view text, int fontSize) {
  auto& label = Widget(name, parent, position, size).gameObject().AddComponent<Engine::Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetAlignment(Engine::RectAlignment::MiddleCenter);
  return label;
}

void BuildPopup(Engine::GameObject& root, const std::string& title) {
  Engine::RectTransform& rect = Engine::RectTransform::Of(root);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta(kPanelSize);
  Painted(root, Sprites::PANEL);
  root.AddComponent<Engine::CanvasGroup>();
  // Dark ink on the light panel.
  Label("Title", root, {0.0f, 440.0f}, {800.0f, 120.0f}, title, 64).SetColor(Art::Palette::Ink);
  // This name is also the scale path in the popups' pop_show_btn clip; renaming only one of them
  // would leave that clip without its target.
  Engine::GameObject& confirm = Widget("Confirm", root, {0.0f, -420.0f}, {420.0f, 140.0f}).gameObject();
  Painted(confirm, Sprites::BUTTON_GREEN);
  Engine::Button& button = confirm.AddComponent<Engine::Button>();
  Label("Label", confirm, {0.0f, 0.0f}, {400.0f, 120.0f}, "Oke", 56);
  AddAnimation(root, PopupClips());
  root.AddComponent<UIPopopDisabler>();
  // UIPopupPlain reads this reference in Awake to add its click handler, so it has to be set
  // before the component wakes.
  root.AddComponent<UIPopupPlain>().confirmButton = &button;
}

Engine::Animation& BuildOverlay(Engine::GameObject& parent) {
  Engine::GameObject& overlay = Engine::GameObject::Create(UIPopupTemplates::OVERLAY_NAME, &parent.transform());
  Engine::RectTransform& rect = Engine::RectTransform::Of(overlay);
  // Anchors at opposite corners with zero offsets make the overlay follow the size of its parent.
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetOffsetMin({0.0f, 0.0f});
  rect.SetOffsetMax({0.0f, 0.0f});
  // The overlay clips fade the canvas group, which multiplies this alpha: at a group alpha of 0.5
  // the black is 0.375 strong.
  overlay.AddComponent<Engine::Image>().SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.75f});
  overlay.AddComponent<Engine::Button>();
  overlay.AddComponent<Engine::CanvasGroup>();
  Engine::Animation& animation = AddAnimation(overlay, OverlayClips());
  // The overlay fades out after the last popup has gone, so the close button goes with it.
  overlay.AddComponent<UIPopopDisabler>().affectCloseButton = true;
  overlay.SetActive(false);
  return animation;
}

Engine::Button& BuildCloseButton(Engine::GameObject& parent) {
  Engine::RectTransform& rect = Widget(UIPopupTemplates::CLOSE_BUTTON_NAME, parent, {0.0f, 0.0f}, kCloseSize);
  Engine::GameObject& close = rect.gameObject();
  Painted(close, Sprites::BUTTON_CLOSE);
  Engine::Button& button = close.AddComponent<Engine::Button>();
  AddAnimation(close, CloseClips());
  close.AddComponent<UIPopopDisabler>();
  close.SetActive(false);
  return button;
}

void BuildGemBadge(Engine::GameObject& parent, UIPopupMain& manager) {
  // Position, size and the text scale below are the values UIPopupMain::ResetState restores before
  // the badge comes in; change both places together.
  Engine::RectTransform& rect = Widget(UIPopupTemplates::GEM_BADGE_NAME, parent, {85.0f, 0.0f}, {336.9f, 272.47f});
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  Engine::GameObject& badge = rect.gameObject();
  Painted(badge, Sprites::GEM_BADGE);
  badge.AddComponent<Engine::CanvasGroup>();
  Engine::Text& value = Label("Value", badge, {40.0f, 0.0f}, {60.0f, 100.0f}, "0", 48);
  // Stretches the label from 60 units to about 200 in width and leaves its height alone.
  value.transform().SetLocalScale({3.33f, 1.0f, 1.0f});
  manager.GemRect = &rect;
  manager.GemAnimation = &AddAnimation(badge, GemClips());
  manager.GemValueText = &value;
  badge.SetActive(false);
}

}  // namespace

// Falls back to the id, in which case the result points into the caller's string and lives only as
// long as that.
std::string_view UIPopupTemplates::Title(std::string_view id) {
  for (const TitleEntry& entry : kTitles) {
    if (entry.id == id) return entry.title;
  }
  return id;
}

void UIPopupTemplates::RegisterAll() {
  const UIPopupDatas* table = Framework::Core::SettingsAsset<UIPopupDatas>::Instance();
  if (table == nullptr) return;
  for (const UIPopupDatas::PopupData& record : table->popupData()) {
    // Besides keeping templates that are already there, this lets the first of two records with
    // the same prefab decide the title.
    if (record.Prefab.empty() || Engine::ObjectTemplate::Find(record.Prefab) != nullptr) continue;
    // The title is copied into the builder, because it may point into the record and the builder
    // runs later than this loop.
    Engine::ObjectTemplate::Register(record.Prefab, [title = std::string(Title(record.Id))](Engine::GameObject& root) {
      BuildPopup(root, title);
    });
  }
}

void UIPopupTemplates::ConfigureManager(UIPopupMain& manager) {
  // A set overlay marks the manager as configured, so a second call builds nothing twice.
  if (manager.OverlayAnimation) return;
  Engine::GameObject& root = manager.gameObject();
  Engine::RectTransform::Of(root);
  manager.OverlayAnimation = &BuildOverlay(root);
  manager.CloseButton = &BuildCloseButton(root);
  BuildGemBadge(root, manager);
  if (manager.initialized()) {
    manager.GemRect->transform().SetAsLastSibling();
    // Comes last because the new references have to be in place before Init wires them.
    manager.Init();
  }
}

}  // namespace Halvex::Vadozu::Pyrel::UI::Popop
