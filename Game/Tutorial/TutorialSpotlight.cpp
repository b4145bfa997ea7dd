/*
 * Highlights interface elements by building look-alike copies of them under this object's own
 * transform. AddSpotlight finds a registered element, copies its images and texts and records
 * original and copy in pairs; LateUpdate then carries changes from the originals to the copies
 * each frame. IsRaycasted tests the newest copy only, and the pointing hand and custom shapes are
 * attached to that copy as children. RemoveAllSpotlight destroys the copies and clears the lists
 * that were filled together.
 */
#include "Game/Tutorial/TutorialSpotlight.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Render/Animation.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/PQ.h"
#include "Game/Tutorial/TutorialMain.h"

namespace Halvex::Vadozu::Pyrel::Tutorial {

namespace {

constexpr const char* CLONE_SUFFIX = "(Clone)";

// Each setter is called only on a difference, because LateUpdate runs this for each mirrored child
// in each frame.
void CopyRect(const Engine::RectTransform& from, Engine::RectTransform& to) {
  if (to.anchorMin() != from.anchorMin() || to.anchorMax() != from.anchorMax()) to.SetAnchors(from.anchorMin(), from.anchorMax());
  if (to.pivot() != from.pivot()) to.SetPivot(from.pivot());
  if (to.sizeDelta() != from.sizeDelta()) to.SetSizeDelta(from.sizeDelta());
  if (to.anchoredPosition() != from.anchoredPosition()) to.SetAnchoredPosition(from.anchoredPosition());
}

// The tint is applied to the original's colour, not to the copy's own, so repeated calls do not
// add up: a channel of 0.8 under a tint of 0.5 gives 0.4 in each frame.
void CopyImage(const Engine::Image& from, Engine::Image& to, Engine::Color tint) {
  if (to.sprite() != from.sprite()) to.SetSprite(from.sprite());
  to.SetColor(from.color() * tint);
  to.SetType(from.type());
  to.SetFillMethod(from.fillMethod());
  if (to.fillAmount() != from.fillAmount()) to.SetFillAmount(from.fillAmount());
  to.SetPreserveAspect(from.preserveAspect());
}

// Texts take the original's colour as it is; the spotlight tint is for images only.
void CopyText(const Engine::Text& from, Engine::Text& to) {
  if (to.text() != from.text()) to.SetText(from.text());
  if (to.fontSize() != from.fontSize()) to.SetFontSize(from.fontSize());
  to.SetAlignment(from.alignment());
  to.SetColor(from.color());
}

}  // namespace

// An element already being destroyed is treated like an unknown id, so no highlight is built on
// something about to vanish.
TutorialSpotlightable* TutorialSpotlight::Find(const std::string& id) const {
  const auto found = spotlights.find(id);
  if (found == spotlights.end()) return nullptr;
  TutorialSpotlightable* target = found->second.Get();
  return target != nullptr && !target->gameObject().IsDestroying() ? target : nullptr;
}

// White leaves image colours unchanged when multiplied, so a missing material means no tint.
Engine::Color TutorialSpotlight::CopyColor() const {
  return spotlightMat ? spotlightMat->color() : Engine::Color::White();
}

// Copies only the rectangle, image and text of each object, not its other components, and recurses
// into the children when asked. The element itself is recorded before its descendants, so
// mirrors.front() is the root; AddSpotlight and LateUpdate depend on that order.
Engine::GameObject& TutorialSpotlight::CopyTree(Engine::GameObject& original, Engine::Transform& parent, bool withChildren,
                                                Copy& copy) {
  Engine::GameObject& made = Engine::GameObject::Create(original.Name() + CLONE_SUFFIX, &parent);
  made.SetActive(original.activeSelf());
  made.transform().SetLocalScale(original.transform().localScale());
  Engine::RectTransform& rect = Engine::RectTransform::Of(made);
  if (const Engine::RectTransform* from = original.GetComponent<Engine::RectTransform>()) CopyRect(*from, rect);
  Mirror mirror{&original, &made, {}, {}, {}, {}};
  if (Engine::Image* image = original.GetComponent<Engine::Image>()) {
    Engine::Image& copied = made.AddComponent<Engine::Image>();
    CopyImage(*image, copied, CopyColor());
    mirror.originalImage = image;
    mirror.copyImage = &copied;
  }
  if (Engine::Text* text = original.GetComponent<Engine::Text>()) {
    Engine::Text& copied = made.AddComponent<Engine::Text>();
    copied.SetMarkupEnabled(text->markupEnabled());
    CopyText(*text, copied);
    copied.SetRaycastTarget(false);
    mirror.originalText = text;
    mirror.copyText = &copied;
  }
  copy.mirrors.push_back(mirror);
  if (withChildren) {
    for (std::size_t i = 0; i < original.transform().childCount(); ++i) {
      CopyTree(original.transform().GetChild(i).gameObject(), made.transform(), true, copy);
    }
  }
  return made;
}

// Puts the copy where the element is in world space and, on request, gives it the same drawn size.
// An element without an origin rectangle leaves the copy untouched.
void TutorialSpotlight::Place(const TutorialSpotlightable& target, Engine::GameObject& root, bool takeSize) const {
  const Engine::RectTransform* origin = target.originRect.Get();
  if (origin == nullptr) return;
  Engine::RectTransform& rect = Engine::RectTransform::Of(root);
  if (takeSize) {
    // The copy sits on the spotlight's own canvas: its size is the element's drawn size there.
    const Engine::Vector3 scale = origin->transform().lossyScale();
    const Engine::Vector3 parentScale = root.transform().parent() != nullptr ? root.transform().parent()->lossyScale()
                                                                              : Engine::Vector3::One();
    const Engine::Rect size = origin->rect();
    // Converts between the two canvases' scales: a width of 200 drawn at scale 1.5 under a parent
    // of scale 0.5 needs 200 * 1.5 / 0.5 = 600. A parent scale of 0 would divide by zero, so the
    // plain size is used then.
    const Engine::Vector2 wanted{parentScale.x != 0 ? size.width * scale.x / parentScale.x : size.width,
                                 parentScale.y != 0 ? size.height * scale.y / parentScale.y : size.height};
    if (rect.sizeDelta() != wanted) rect.SetSizeDelta(wanted);
  }
  const Engine::Vector3 at = origin->transform().position();
  if (root.transform().position() != at) root.transform().SetPosition(at);
}

// Returns false without building anything when the id cannot be found. Otherwise the copy becomes
// the newest highlight, the one that taps, the hand and custom shapes refer to; earlier copies
// stay on screen.
bool TutorialSpotlight::AddSpotlight(const std::string& id) {
  TutorialSpotlightable* target = Find(id);
  if (target == nullptr) return false;
  Engine::GameObject& original = target->gameObject();

  Copy copy;
  copy.target = target;
  Engine::GameObject& root = CopyTree(original, transform(), !target->removeChildren, copy);
  // The root starts visible even if the original is inactive; Follow brings it in line with the
  // original at the next LateUpdate.
  root.SetActive(true);
  Engine::RectTransform& rect = Engine::RectTransform::Of(root);
  // With both anchors on one point sizeDelta is the actual size, which Place relies on; stretched
  // anchors would make it an offset from the parent's size. The pivot must match too, because
  // Place aligns the two positions.
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  if (const Engine::RectTransform* origin = target->originRect.Get()) rect.SetPivot(origin->pivot());
  Place(*target, root, true);
  target->cloneRect = &rect;
  copy.root = &root;

  // Something to hit on an element that draws nothing of its own.
  if (root.GetComponent<Engine::Text>() == nullptr && root.GetComponent<Engine::Image>() == nullptr) {
    Engine::Image& empty = root.AddComponent<Engine::Image>();
    // The mirror's originalImage stays null, so Follow never writes to this stand-alone image and
    // its transparent colour, set below, lasts.
    copy.mirrors.front().copyImage = &empty;
  }
  lastSpotlights.emplace_back(target);
  // Rebuilt from the new root alone, so hits on older highlights no longer count.
  _spotlightImages.clear();
  for (Engine::Image* image : root.GetComponentsInChildren<Engine::Image>()) _spotlightImages.emplace_back(image);
  // Copies do not take part in the interface's own raycasts; IsRaycasted tests their rectangles
  // directly and does not need the flag. Inactive images are included because they may be shown
  // later.
  for (Engine::Image* image : root.GetComponentsInChildren<Engine::Image>(true)) image->SetRaycastTarget(false);
  // The original is asked, not the copy, since the root has an image of its own by now.
  if (original.GetComponent<Engine::Text>() == nullptr && original.GetComponent<Engine::Image>() == nullptr) {
    if (Engine::Image* empty = root.GetComponent<Engine::Image>()) empty->SetColor(Engine::Color::Clear());
  }
  _copies.push_back(std::move(copy));

  const TutorialMain* lesson = Shell::PQ::Tutorial::Main();
  if (lesson != nullptr && lesson->onProgress && lesson->index() == TutorialMarker::FirstMission) {
    TutorialMain::ShowRankBlock();
  }
  return true;
}

void TutorialSpotlight::RemoveAllSpotlight() {
  for (Copy& copy : _copies) {
    if (Engine::GameObject* root = copy.root.Get()) Engine::Object::Destroy(root);
  }
  _copies.clear();
  lastSpotlights.clear();
  _spotlightImages.clear();
  // The hand is a child of a copy and is destroyed along with it, so only the reference needs
  // clearing.
  currentHand = nullptr;
}

// The test uses rectangles and ignores colour, which is why the transparent image on an element
// without graphics can still be hit. Images hidden by themselves or by a parent are passed over.
bool TutorialSpotlight::IsRaycasted(Engine::Vector2 screen) const {
  if (lastSpotlights.empty()) return false;
  for (const Engine::Ref<Engine::Image>& ref : _spotlightImages) {
    const Engine::Image* image = ref.Get();
    if (image != nullptr && image->gameObject().activeInHierarchy() && image->rectTransform().ContainsScreenPoint(screen)) {
      return true;
    }
  }
  return false;
}

Engine::GameObject* TutorialSpotlight::LastCopy() const { return _copies.empty() ? nullptr : _copies.back().root.Get(); }

// The x and y of placement are the anchored offset from the copy and z is a rotation in degrees:
// (40, -20, 90) shifts the hand by 40 and -20 and turns it a quarter. Fails without a highlight or
// a known template.
bool TutorialSpotlight::AddNavigationHand(Engine::Vector3 placement) {
  Engine::GameObject* copy = LastCopy();
  if (copy == nullptr || handPrefab.empty() || Engine::ObjectTemplate::Find(handPrefab) == nullptr) return false;
  Engine::GameObject& hand = Engine::Instantiate(handPrefab, &copy->transform());
  Engine::RectTransform& rect = Engine::RectTransform::Of(hand);
  rect.SetAnchoredPosition({placement.x, placement.y});
  hand.transform().SetLocalEulerAngles({0.0f, 0.0f, placement.z});
  currentHand = &hand;
  return true;
}

void TutorialSpotlight::RemoveNavigationHand() {
  if (Engine::GameObject* hand = currentHand.Get()) Engine::Object::Destroy(hand);
  currentHand = nullptr;
}

// The index selects a template path and is checked against the list before use. The shape's images
// are not added to _spotlightImages, so it changes the look of the highlight but not the area that
// accepts a tap.
bool TutorialSpotlight::AddCustomSpotlight(int index) {
  Engine::GameObject* copy = LastCopy();
  if (copy == nullptr || index < 0 || static_cast<std::size_t>(index) >= customSpotlights.size()) return false;
  const std::string& path = customSpotlights[static_cast<std::size_t>(index)];
  if (Engine::ObjectTemplate::Find(path) == nullptr) return false;
  Engine::GameObject& shape = Engine::Instantiate(path, &copy->transform());
  for (Engine::Image* image : shape.GetComponentsInChildren<Engine::Image>(true)) image->SetRaycastTarget(false);
  return true;
}

void TutorialSpotlight::SyncAnimation() {
  for (Copy& copy : _copies) {
    const TutorialSpotlightable* target = copy.target.Get();
    const Engine::GameObject* root = copy.root.Get();
    if (target == nullptr || root == nullptr) continue;
    Engine::Animation* own = target->GetComponent<Engine::Animation>();
    if (own == nullptr || !own->playOnEnable()) continue;
    // Stopping first makes Play begin at the start, even if the clip was already under way.
    own->Stop();
    own->Play();
    if (Engine::Animation* copied = root->GetComponent<Engine::Animation>()) {
      copied->Stop();
      copied->Play();
    }
  }
}

// True when nothing is highlighted. A target that is merely hidden still counts as alive;
// TutorialMain times that case separately.
bool TutorialSpotlight::TargetsAlive() const {
  for (const Copy& copy : _copies) {
    const TutorialSpotlightable* target = copy.target.Get();
    if (target == nullptr || target->gameObject().IsDestroying()) return false;
  }
  return true;
}

// Changes flow from original to copy only. The references are checked one by one, since an object
// can outlive its image or text.
void TutorialSpotlight::Follow(Mirror& mirror) const {
  const Engine::GameObject* original = mirror.original.Get();
  Engine::GameObject* copy = mirror.copy.Get();
  if (original == nullptr || copy == nullptr) return;
  if (copy->activeSelf() != original->activeSelf()) copy->SetActive(original->activeSelf());
  if (const Engine::Image* image = mirror.originalImage.Get()) {
    if (Engine::Image* copied = mirror.copyImage.Get()) CopyImage(*image, *copied, CopyColor());
  }
  if (const Engine::Text* text = mirror.originalText.Get()) {
    if (Engine::Text* copied = mirror.copyText.Get()) CopyText(*text, *copied);
  }
}

// The mirrors are the ones recorded by AddSpotlight; children added to an element later do not
// appear in its copy.
void TutorialSpotlight::LateUpdate() {
  for (Copy& copy : _copies) {
    const TutorialSpotlightable* target = copy.target.Get();
    Engine::GameObject* root = copy.root.Get();
    if (target == nullptr || root == nullptr) continue;
    // The action button changes size with its state; the other elements keep theirs.
    Place(*target, *root, target->id == TutorialSpotlightable::ACTION);
    for (std::size_t i = 0; i < copy.mirrors.size(); ++i) {
      Mirror& mirror = copy.mirrors[i];
      Follow(mirror);
      // Below the root the copy keeps its children's layout in step too (bar fills, labels).
      if (i > 0) {
        const Engine::GameObject* original = mirror.original.Get();
        Engine::GameObject* made = mirror.copy.Get();
        if (original == nullptr || made == nullptr) continue;
        if (const Engine::RectTransform* from = original->GetComponent<Engine::RectTransform>()) {
          CopyRect(*from, Engine::RectTransform::Of(*made));
        }
      }
    }
  }
}

}  // namespace Halvex::Vadozu::Pyrel::Tutorial
