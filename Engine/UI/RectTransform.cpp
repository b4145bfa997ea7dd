/*
 * Turns anchors, pivot, anchoredPosition and sizeDelta into a rectangle relative to the pivot and
 * a local x and y written to the Transform. Reads of the result run EnsureLayout, which returns
 * early while its stamp still matches and otherwise has ComputeLayout bring the parent up to date,
 * then this element. Setters that change the shape run it twice: before the change, to take in a
 * Transform moved directly, and after, so the result is ready on return. A changed rectangle takes
 * a new revision, by which children notice it.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutRevision.h"
#include "Engine/UI/UIMath.h"

namespace Engine {

namespace {
// One counter for every rectangle, so a revision never repeats and a child can tell a new
// parent from the old one by the revision alone.
std::uint64_t g_lastRevision = 0;
// Counts before returning, so the first revision is 1 and 0 can stand for no parent rectangle.
std::uint64_t NextRevision() { return ++g_lastRevision; }
// A zero divisor gives 0, so a canvas at scale 0 gets an empty size, not an infinite one.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  return object.AddComponent<RectTransform>();
}

bool RectTransform::ChangesHierarchyLookups(const GameObject& owner) const { return owner.transform().childCount() > 0; }

// The cached pointers hold only for the hierarchy revision they were read at; after a change there
// the next call looks them up again.
void RectTransform::RefreshLookups() const {
  if (lookupRevision_ == GameObject::hierarchyRevision()) return;
  cachedCanvas_ = GetComponent<Canvas>();
  cachedParentRect_ = nullptr;
  if (const Transform* parent = transform().parent()) {
    GameObject& object = parent->gameObject();
    cachedParentRect_ = object.GetComponent<RectTransform>();
    // A canvas always has a rectangle, even when nobody asked for it yet.
    if (cachedParentRect_ == nullptr && object.GetComponent<Canvas>() != nullptr) cachedParentRect_ = &Of(object);
  }
  // Read after the lookups: adding the parent's rectangle changed the hierarchy's revision.
  lookupRevision_ = GameObject::hierarchyRevision();
}

RectTransform* RectTransform::parentRect() const {
  RefreshLookups();
  return cachedParentRect_;
}

bool RectTransform::DrivenCanvas(const Canvas*& canvas) const {
  RefreshLookups();
  canvas = cachedCanvas_;
  return canvas != nullptr && canvas->renderMode() == RenderMode::ScreenSpaceOverlay && canvas->isRootCanvas();
}

bool RectTransform::StampIsCurrent() const {
  return stampLayout_ == LayoutRevision::Current() && stampStructure_ == GameObject::hierarchyRevision() &&
         stampScreenWidth_ == Screen::Width() && stampScreenHeight_ == Screen::Height();
}

// Must follow ComputeLayout, which can itself bump the layout revision or add a parent's
// rectangle; stamped earlier, the element would look stale at once.
void RectTransform::Stamp() const {
  stampLayout_ = LayoutRevision::Current();
  stampStructure_ = GameObject::hierarchyRevision();
  stampScreenWidth_ = Screen::Width();
  stampScreenHeight_ = Screen::Height();
}

void RectTransform::EnsureLayout() const {
  Transform& t = transform();
  Vector3 local = t.localPosition();
  // A difference from what the last pass wrote means the Transform was moved directly. Before the
  // first pass nothing was written, so the position found there is not taken over but replaced
  // from anchoredPosition.
  const bool moved = valid_ && (local.x != writtenPosition_.x || local.y != writtenPosition_.y);
  // Nothing above changed since the last pass: no walk up to the canvas.
  if (valid_ && !dirty_ && !moved && StampIsCurrent()) return;
  ComputeLayout(t, local, moved);
  Stamp();
}

// Must run before rect_ is overwritten, since it compares the two. A first pass takes a revision
// whatever the rectangle; a mere move takes none, because rect is relative to the pivot and
// children are placed in those same units.
void RectTransform::Computed(const Rect& computed) const {
  if (valid_ && computed == rect_) return;
  revision_ = NextRevision();
  // Children read this rectangle: their passes must look up again.
  if (transform().childCount() > 0) LayoutRevision::Bump();
}

void RectTransform::ComputeLayout(Transform& t, Vector3 local, bool moved) const {
  const Canvas* canvas = nullptr;
  if (DrivenCanvas(canvas)) {
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const float scale = canvas->scaleFactor();
    if (valid_ && !dirty_ && !moved && screen == drivenScreen_ && scale == drivenScale_) return;
    // A 1920 by 1080 screen at scale 2 gives 960 by 540 units, which the scale set below stretches
    // back over the whole screen.
    const Vector2 size{SafeDivide(screen.x, scale), SafeDivide(screen.y, scale)};
    // Layout also runs from const getters, and the settings, unlike the cache, are not mutable.
    auto& self = const_cast<RectTransform&>(*this);
    self.anchorMin_ = {0.0f, 0.0f};
    self.anchorMax_ = {0.0f, 0.0f};
    self.pivot_ = {0.5f, 0.5f};
    self.sizeDelta_ = size;
    // The canvas covers the screen whatever its parents do: screen pixels are its world units.
    t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, t.position().z});
    // Divides out the parent's scale: scale 2 under a parent scaled by 4 needs a local scale of
    // 0.5.
    const Transform* parent = t.parent();
    const Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3::One();
    t.SetLocalScale({SafeDivide(scale, parentScale.x), SafeDivide(scale, parentScale.y), t.localScale().z});
    local = t.localPosition();
    self.anchoredPosition_ = UIMath::XY(local);
    writtenPosition_ = UIMath::XY(local);
    anchorPoint_ = {};
    const Rect computed{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    Computed(computed);
    rect_ = computed;
    drivenScreen_ = screen;
    drivenScale_ = scale;
    parentRevision_ = 0;
    valid_ = true;
    dirty_ = false;
    return;
  }

  Rect parent{};
  std::uint64_t parentRevision = 0;
  // The parent is laid out first, and so on up the chain. Without one the parent rectangle stays
  // empty: the anchors fall on the origin and sizeDelta is the whole size.
  if (const RectTransform* p = parentRect()) {
    p->EnsureLayout();
    parent = p->rect_;
    parentRevision = p->revision_;
  }
  if (valid_ && !dirty_ && !moved && parentRevision == parentRevision_) return;

  const Vector2 parentOrigin{parent.x, parent.y};
  const Vector2 parentSize{parent.width, parent.height};
  // With a parent rect of x -100, y -50, 200 by 100, anchors (0, 0) and (1, 1), a centred pivot
  // and sizeDelta (-20, -20), low is (-100, -50), high (100, 50), the anchor point (0, 0), and the
  // computed rect is x -90, y -40, 180 by 80.
  const Vector2 low = parentOrigin + UIMath::Scale(anchorMin_, parentSize);
  const Vector2 high = parentOrigin + UIMath::Scale(anchorMax_, parentSize);
  const Vector2 anchorPoint = low + UIMath::Scale(high - low, pivot_);
  auto& self = const_cast<RectTransform&>(*this);
  // Measured from the new anchor point, so an element moved directly stays where it was put even
  // if its parent changed in the same pass.
  if (moved) self.anchoredPosition_ = UIMath::XY(local) - anchorPoint;
  const Vector2 size = high - low + sizeDelta_;
  const Rect computed{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};

  local.x = anchorPoint.x + anchoredPosition_.x;
  local.y = anchorPoint.y + anchoredPosition_.y;
  t.SetLocalPosition(local);
  // Has to match what the Transform now holds, or the next pass would take this write for an
  // outside move.
  writtenPosition_ = {local.x, local.y};
  anchorPoint_ = anchorPoint;
  Computed(computed);
  rect_ = computed;
  parentRevision_ = parentRevision;
  valid_ = true;
  dirty_ = false;
}

// The first pass measures a pending direct move against the old anchor; left until after the
// change, it would be measured from the new one. anchoredPosition is kept, so the element follows
// its anchor point.
void RectTransform::SetAnchorMin(Vector2 value) {
  EnsureLayout();
  anchorMin_ = value;
  Invalidate();
  EnsureLayout();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  EnsureLayout();
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Invalidate();
  EnsureLayout();
}

void RectTransform::SetAnchorMax(Vector2 value) {
  EnsureLayout();
  anchorMax_ = value;
  Invalidate();
  EnsureLayout();
}

// anchoredPosition is kept, so the rectangle shifts about its pivot: at width 100, going from
// pivot 0.5 to 0 takes rect's x from -50 to 0.
void RectTransform::SetPivot(Vector2 value) {
  EnsureLayout();
  pivot_ = value;
  Invalidate();
  EnsureLayout();
}

Vector2 RectTransform::anchoredPosition() const {
  EnsureLayout();
  return anchoredPosition_;
}

// A move leaves rect as it is, so the Transform is written directly and nothing is invalidated.
// The pass before it makes anchorPoint_ current.
void RectTransform::SetAnchoredPosition(Vector2 value) {
  EnsureLayout();
  anchoredPosition_ = value;
  Vector3 local = transform().localPosition();
  local.x = anchorPoint_.x + value.x;
  local.y = anchorPoint_.y + value.y;
  transform().SetLocalPosition(local);
  writtenPosition_ = {local.x, local.y};
}

Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 p = anchoredPosition();
  return {p.x, p.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
  Vector3 local = transform().localPosition();
  local.z = value.z;
  transform().SetLocalPosition(local);
  SetAnchoredPosition({value.x, value.y});
}

void RectTransform::SetSizeDelta(Vector2 value) {
  EnsureLayout();
  sizeDelta_ = value;
  Invalidate();
  EnsureLayout();
}

Vector2 RectTransform::offsetMin() const {
  const Vector2 position = anchoredPosition();
  return position - UIMath::Scale(sizeDelta_, pivot_);
}

// Moves the lower-left corner and holds the upper-right one. With pivot 0.5, sizeDelta 100 and
// position 0, going from -50 to -30 is a change of 20: sizeDelta becomes 80 and the position 10,
// so offsetMax stays 10 + 40 = 50. SetOffsetMax mirrors this, weighting by the pivot itself.
void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 change = value - offsetMin();
  EnsureLayout();
  sizeDelta_ = sizeDelta_ - change;
  anchoredPosition_ = anchoredPosition_ + UIMath::Scale(change, Vector2{1.0f - pivot_.x, 1.0f - pivot_.y});
  Invalidate();
  EnsureLayout();
}

Vector2 RectTransform::offsetMax() const {
  const Vector2 position = anchoredPosition();
  return position + UIMath::Scale(sizeDelta_, Vector2{1.0f - pivot_.x, 1.0f - pivot_.y});
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 change = value - offsetMax();
  EnsureLayout();
  sizeDelta_ = sizeDelta_ + change;
  anchoredPosition_ = anchoredPosition_ + UIMath::Scale(change, pivot_);
  Invalidate();
  EnsureLayout();
}

RectTransform& RectTransform::Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax) {
  SetAnchors(anchorMin, anchorMax);
  SetOffsetMin(offsetMin);
  SetOffsetMax(offsetMax);
  return *this;
}

// Solves size = parent size * anchor span + sizeDelta for sizeDelta: 150 wide in a parent of 200
// with anchors 0 and 1 gives -50.
void RectTransform::SetSize(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const RectTransform* parent = parentRect();
  const Rect parentRectangle = parent != nullptr ? parent->rect() : Rect{};
  const float parentSize = i == 0 ? parentRectangle.width : parentRectangle.height;
  Vector2 delta = sizeDelta_;
  UIMath::Set(delta, i, size - parentSize * (UIMath::Get(anchorMax_, i) - UIMath::Get(anchorMin_, i)));
  SetSizeDelta(delta);
}

Rect RectTransform::rect() const {
  EnsureLayout();
  return rect_;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  EnsureLayout();
  const Transform& t = transform();
  const float x0 = rect_.x;
  const float y0 = rect_.y;
  const float x1 = rect_.x + rect_.width;
  const float y1 = rect_.y + rect_.height;
  return {t.TransformPoint({x0, y0, 0.0f}), t.TransformPoint({x0, y1, 0.0f}), t.TransformPoint({x1, y1, 0.0f}),
          t.TransformPoint({x1, y0, 0.0f})};
}

Vector2 RectTransform::WorldToLocal(Vector3 world) const {
  EnsureLayout();
  return UIMath::XY(transform().InverseTransformPoint(world));
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
  // A rectangle shrunk to nothing on an axis (a clip that scales a widget away) covers no area;
  // the inverse of its zero scale would put every point at its pivot, inside it.
  if (IsCollapsed()) return false;
  const Vector2 local = WorldToLocal(world);
  return rect_.Contains(local);
}

bool RectTransform::IsCollapsed() const {
  const Vector3 scale = transform().lossyScale();
  return scale.x == 0.0f || scale.y == 0.0f;
}

// On false, `local` is left as it was.
bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const {
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  Vector3 world{};
  if (canvas == nullptr || !canvas->ScreenToWorldPoint(screen, world)) return false;
  local = WorldToLocal(world);
  return true;
}

bool RectTransform::LocalPointToScreen(Vector2 local, Vector2& screen) const {
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  if (canvas == nullptr) return false;
  EnsureLayout();
  return canvas->WorldToScreenPoint(transform().TransformPoint({local.x, local.y, 0.0f}), screen);
}

// The order matters: ScreenPointToLocal brings the layout up to date before rect_ is read
// directly.
bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Vector2 local{};
  return !IsCollapsed() && ScreenPointToLocal(screen, local) && rect_.Contains(local);
}

std::uint64_t RectTransform::layoutRevision() const {
  EnsureLayout();
  return revision_;
}

}  // namespace Engine
