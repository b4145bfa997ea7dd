/*
 * Turns the scene into flat lists of vertices, indices and draw commands, then has SDL draw either
 * the whole list or only the areas that differ from the last picture. Record walks the world, the
 * particles and the interface in that order. The draw methods push geometry and end it with Flush,
 * which makes one command from whatever was pushed since the previous Flush. Submit, SubmitChanges
 * and DrawChanges then replay those commands, so a Record must come first, and its signature lets
 * a caller skip drawing altogether. Textures, the canvas and the damage record belong to one
 * renderer, and Release drops them together.
 */
#include "Engine/Backend/SDL/SdlSceneDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Engine {

namespace {
// Values outside 0 to 1 are clamped before the cast, which would otherwise wrap; 0.5 becomes 128.
Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// White is the neutral tint: multiplied with a renderer's own colour it changes nothing.
Color MaterialColor(const Renderer& renderer) {
  const auto& material = renderer.sharedMaterial();
  return material ? material->color() : Color::White();
}

// The texture a material shows: its main texture, or, when it has none, the first named slot
// that holds one. A game may keep its art in a slot of its own (a room's wallpaper) and still
// be drawn; a main texture always wins, so materials that set both look as before.
const std::string& MaterialTexture(const Renderer& renderer) {
  // The result is a reference, so the fallback has to outlive the call.
  static const std::string none;
  const auto& material = renderer.sharedMaterial();
  if (!material) return none;
  if (!material->mainTexture().empty()) return material->mainTexture();
  for (const auto& [slot, texture] : material->textures()) {
    if (!texture.empty()) return texture;
  }
  return none;
}

// Texture coordinates of a whole texture at a quad's corners: bottom-left, top-left,
// top-right, bottom-right (SDL's v grows downwards).
constexpr Vector2 kWholeUV[4] = {{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};

// The span [a, b] cut to [low, high], widened to whole texels of a texture `texels` long (the
// renderer places texture coordinates on whole texels); `ta` and `tb` are where the cut ends
// fall, as fractions of the way from a to b.
void CutSpan(float& a, float& b, float low, float high, int texels, float& ta, float& tb) {
  // Worked out in double, as fractions from a to b, which also serves a mirrored span whose a is
  // the larger. Length must not be zero; CutToTarget turns such quads away first.
  const double length = static_cast<double>(b) - a;
  const double lo = std::min(low, high), hi = std::max(low, high);
  double from = (std::clamp<double>(std::min(a, b), lo, hi) - a) / length;
  double to = (std::clamp<double>(std::max(a, b), lo, hi) - a) / length;
  if (from > to) std::swap(from, to);
  // For a = -1000, b = 1000, cut to -64..864 with 100 texels, the fractions 0.468 and 0.932 widen
  // to 0.46 and 0.94. The span becomes -80..880, so texels keep the size and place they had in the
  // uncut quad.
  if (texels > 0) {
    from = std::floor(from * texels) / texels;
    to = std::ceil(to * texels) / texels;
  }
  ta = static_cast<float>(from);
  tb = static_cast<float>(to);
  // The start is kept because `a` is overwritten before `b` is worked out from it.
  const float start = a;
  a = static_cast<float>(start + from * length);
  b = static_cast<float>(start + to * length);
}

// SDL's software renderer overflows on triangles far larger than its target (a wide backdrop
// seen up close): an axis-aligned quad of the whole texture is cut to the target, with a margin,
// and its texture coordinates with it.
void CutToTarget(Vector2 (&c)[4], Vector2 (&uv)[4], int width, int height, SDL_Texture* texture) {
  constexpr float kMargin = 64.0f;
  // Corners come as bottom-left, top-left, top-right, bottom-right. A rotated quad, or one without
  // width or height, is left as it is, since cutting each axis by itself would not fit it.
  const bool aligned = c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
  if (!aligned || c[0].x == c[2].x || c[0].y == c[1].y) return;
  const bool inside = std::min(c[0].x, c[2].x) >= -kMargin && std::max(c[0].x, c[2].x) <= static_cast<float>(width) + kMargin &&
                      std::min(c[0].y, c[1].y) >= -kMargin && std::max(c[0].y, c[1].y) <= static_cast<float>(height) + kMargin;
  if (inside) return;
  int texelsX = 0, texelsY = 0;
  // Without a texture the texel counts stay 0, and CutSpan then cuts exactly at the margin.
  if (texture != nullptr) SDL_QueryTexture(texture, nullptr, nullptr, &texelsX, &texelsY);
  float left = c[0].x, right = c[2].x, bottom = c[0].y, top = c[1].y;
  float u0 = 0.0f, u1 = 1.0f, t0 = 0.0f, t1 = 1.0f;
  CutSpan(left, right, -kMargin, static_cast<float>(width) + kMargin, texelsX, u0, u1);
  CutSpan(bottom, top, -kMargin, static_cast<float>(height) + kMargin, texelsY, t0, t1);
  // Corner 0 takes texture v 1 and corner 1 v 0, as kWholeUV has them.
  c[0] = {left, bottom};
  c[1] = {left, top};
  c[2] = {right, top};
  c[3] = {right, bottom};
  // t runs up from the bottom edge while v runs down, hence 1 - t: a cut at t 0.46 lands on v
  // 0.54.
  uv[0] = {u0, 1.0f - t0};
  uv[1] = {u0, 1.0f - t1};
  uv[2] = {u1, 1.0f - t1};
  uv[3] = {u1, 1.0f - t0};
}

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A 64-bit mix of a run of bytes into `hash`, eight at a time.
std::uint64_t Fold(std::uint64_t hash, const void* data, std::size_t size) {
  constexpr std::uint64_t kPrime = 0x100000001b3ull;
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    hash = (hash ^ word) * kPrime;
    hash ^= hash >> 29;
  }
  for (; i < size; ++i) hash = (hash ^ bytes[i]) * kPrime;
  return hash;
}

// Hashes the value's raw bytes, so use it for plain numbers. A struct with padding could give two
// hashes for equal values.
template <class T>
std::uint64_t FoldValue(std::uint64_t hash, const T& value) {
  return Fold(hash, &value, sizeof value);
}

constexpr std::uint64_t kSignatureSeed = 0xcbf29ce484222325ull;
}  // namespace

// The lists are cleared and refilled rather than freed, so after these reservations a frame
// allocates only when it outgrows every earlier one.
SdlSceneDrawer::SdlSceneDrawer() {
  sorted_.reserve(256);
  vertices_.reserve(8192);
  indices_.reserve(12288);
  commands_.reserve(1024);
  commandBoxes_.reserve(1024);
  segments_.reserve(32);
  lines_.reserve(8);
  particles_.reserve(16);
}

SdlSceneDrawer::~SdlSceneDrawer() { Release(); }

// Must run before the renderer is destroyed, since SDL destroys a renderer's textures along with
// it. The recorded commands may still name released textures, but with renderer_ null neither
// Submit nor DrawChanges touches them until the next Record.
void SdlSceneDrawer::Release() {
  if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
  canvas_ = nullptr;
  canvasRefused_ = false;
  // Texture addresses may be handed out again: no draw of the last frame is known any more.
  damage_.Invalidate();
  text_.ReleaseTextures();
  textures_.Release();
  renderer_ = nullptr;
}

// Out of line: the vertex type is complete only where SDL's header is included.
int SdlSceneDrawer::NextVertex() const { return static_cast<int>(vertices_.size() - drawVertex_); }

void SdlSceneDrawer::Bind(SDL_Renderer* renderer) {
  // Textures belong to the renderer that made them.
  if (renderer != renderer_) {
    Release();
    renderer_ = renderer;
  }
}

// Draws the whole picture into the renderer's current target, with no canvas and no comparison
// with an earlier frame.
void SdlSceneDrawer::Draw(SDL_Renderer* renderer, int width, int height) {
  if (renderer == nullptr) return;
  Record(renderer, width, height);
  Submit();
}

// Only collects; nothing is drawn until one of the submitting methods runs. The lists are emptied
// even for a null renderer, so an old frame cannot be replayed by mistake.
std::uint64_t SdlSceneDrawer::Record(SDL_Renderer* renderer, int width, int height) {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  drawVertex_ = 0;
  drawIndex_ = 0;
  clipped_ = false;
  textSignature_ = kSignatureSeed;
  if (renderer == nullptr) return 0;
  Bind(renderer);
  width_ = width;
  height_ = height;
  const int screenWidth = Screen::Width();
  const int screenHeight = Screen::Height();
  // Target pixels per screen pixel: a 1080 wide target for a 540 wide screen gives 2. An empty
  // screen falls back to 1 rather than dividing by zero.
  scaleX_ = screenWidth > 0 ? static_cast<float>(width) / static_cast<float>(screenWidth) : 1.0f;
  scaleY_ = screenHeight > 0 ? static_cast<float>(height) / static_cast<float>(screenHeight) : 1.0f;
  text_.NextFrame();
  if (const Camera* camera = Camera::main()) {
    DrawWorld(*camera);
    DrawParticles(*camera);
  }
  // The interface is recorded last and so lies over the world and the particles. It is drawn even
  // when there is no main camera.
  DrawInterface();
  return Signature();
}

// Two frames with equal signatures are taken for the same picture, so whatever can alter a pixel
// has to be folded in. A new field in DrawCommand that affects drawing belongs here and in KeyOf.
std::uint64_t SdlSceneDrawer::Signature() const {
  std::uint64_t hash = kSignatureSeed;
  hash = FoldValue(hash, width_);
  hash = FoldValue(hash, height_);
  hash = Fold(hash, vertices_.data(), vertices_.size() * sizeof(SDL_Vertex));
  hash = Fold(hash, indices_.data(), indices_.size() * sizeof(int));
  for (const DrawCommand& command : commands_) {
    hash = FoldValue(hash, reinterpret_cast<std::uintptr_t>(command.texture));
    const std::uint32_t flags = (command.blend ? 1u : 0u) | (command.clipped ? 2u : 0u);
    hash = FoldValue(hash, flags);
    hash = Fold(hash, command.clip, sizeof command.clip);
    hash = FoldValue(hash, command.vertexCount);
    hash = FoldValue(hash, command.indexCount);
  }
  // The glyphs are pixels inside a texture, and a texture's address does not tell which text it
  // holds, so the text itself is folded in as well.
  return FoldValue(hash, textSignature_);
}

void SdlSceneDrawer::Submit() {
  if (renderer_ == nullptr) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Channel(kClearColor.r), Channel(kClearColor.g), Channel(kClearColor.b), 255);
  SDL_RenderClear(renderer_);
  bool clipped = false;
  SDL_Rect clip{};
  for (const DrawCommand& command : commands_) {
    const SDL_Rect wanted{command.clip[0], command.clip[1], command.clip[2], command.clip[3]};
    // The clip is set only when it differs from the previous command's, so a run of draws under
    // one mask sets it once. The first masked draw always sets it, because `clipped` starts false.
    if (command.clipped != clipped ||
        (clipped && (wanted.x != clip.x || wanted.y != clip.y || wanted.w != clip.w || wanted.h != clip.h))) {
      clipped = command.clipped;
      clip = wanted;
      SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    }
    SubmitCommand(command);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// The blend mode is set at every draw of an opaque texture because the same texture may be drawn
// faded by one command and unfaded by the next. Other textures keep the mode they already have.
void SdlSceneDrawer::SubmitCommand(const DrawCommand& command) {
  if (command.texture != nullptr && textures_.IsOpaque(command.texture)) {
    // An opaque texture drawn unfaded covers what is below it: copying is the same picture
    // as blending, at a fraction of a software rasteriser's cost.
    SDL_SetTextureBlendMode(command.texture, command.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  }
  // The vertex pointer starts at the command's own first vertex, so its indices count from there
  // and not from the start of the shared list.
  SDL_RenderGeometry(renderer_, command.texture, vertices_.data() + command.firstVertex,
                     static_cast<int>(command.vertexCount), indices_.data() + command.firstIndex,
                     static_cast<int>(command.indexCount));
}

// False means the caller must draw the frame whole. A refusal by the renderer is remembered until
// Release, so the warning comes once; a target without size is refused for that call only.
bool SdlSceneDrawer::EnsureCanvas() {
  if (canvasRefused_) return false;
  if (canvas_ != nullptr && canvasWidth_ == width_ && canvasHeight_ == height_) return true;
  if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
  canvas_ = nullptr;
  if (width_ <= 0 || height_ <= 0) return false;
  if (SDL_RenderTargetSupported(renderer_) == SDL_TRUE) {
    canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  }
  if (canvas_ == nullptr) {
    canvasRefused_ = true;
    Log::Warning(std::string("The renderer keeps no picture between frames; every frame is drawn whole: ") +
                 SDL_GetError());
    return false;
  }
  // The canvas replaces what the window shows, so it is copied without blending.
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  // Copied pixel for pixel: the nearest texel is the exact one, and the cheapest to fetch.
  SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
  canvasWidth_ = width_;
  canvasHeight_ = height_;
  // A new texture holds nothing of the previous frame. Without this, areas whose draws did not
  // change would be left undrawn in it.
  damage_.Invalidate();
  return true;
}

// Identifies one draw by what it puts on screen. Its position in the shared lists is left out on
// purpose: indices count from the draw's own first vertex, so a draw added earlier in the frame
// does not change the keys of those after it.
std::uint64_t SdlSceneDrawer::KeyOf(const DrawCommand& command) const {
  std::uint64_t hash = kSignatureSeed;
  hash = FoldValue(hash, reinterpret_cast<std::uintptr_t>(command.texture));
  hash = FoldValue(hash, command.content);
  const std::uint32_t flags = (command.blend ? 1u : 0u) | (command.clipped ? 2u : 0u);
  hash = FoldValue(hash, flags);
  // Flush copies the clip rectangle even when no mask is active, so its leftover numbers count
  // only for a clipped draw.
  if (command.clipped) hash = Fold(hash, command.clip, sizeof command.clip);
  hash = Fold(hash, vertices_.data() + command.firstVertex, command.vertexCount * sizeof(SDL_Vertex));
  return Fold(hash, indices_.data() + command.firstIndex, command.indexCount * sizeof(int));
}

FrameDamage::Box SdlSceneDrawer::BoxOf(const DrawCommand& command) const {
  // The maximum starts below the minimum, so a command without vertices fails the test below and
  // yields a default box.
  float minX = 0.0f, minY = 0.0f, maxX = -1.0f, maxY = -1.0f;
  for (std::uint32_t i = 0; i < command.vertexCount; ++i) {
    const SDL_FPoint& p = vertices_[command.firstVertex + i].position;
    if (i == 0) {
      minX = maxX = p.x;
      minY = maxY = p.y;
    } else {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  }
  // Written as negated comparisons so that a position that is not a number counts as no box too.
  if (!(maxX >= minX) || !(maxY >= minY)) return {};
  // A pixel on the edge counts; a rasteriser may round either way.
  constexpr float kLimit = 1.0e6f;
  // x1 and y1 lie one past the last pixel. Vertices from 10.3 to 20.6 give 9 to 22: rounded
  // outwards, then one more pixel each way. The limit keeps the conversion to int in range for
  // far-off geometry.
  FrameDamage::Box box{static_cast<int>(std::floor(std::max(minX, -kLimit))) - 1,
                       static_cast<int>(std::floor(std::max(minY, -kLimit))) - 1,
                       static_cast<int>(std::ceil(std::min(maxX, kLimit))) + 1,
                       static_cast<int>(std::ceil(std::min(maxY, kLimit))) + 1};
  if (command.clipped) {
    box.x0 = std::max(box.x0, command.clip[0]);
    box.y0 = std::max(box.y0, command.clip[1]);
    box.x1 = std::min(box.x1, command.clip[0] + command.clip[2]);
    box.y1 = std::min(box.y1, command.clip[1] + command.clip[3]);
  }
  return box;
}

// Changes are drawn into a canvas of the drawer's own because SDL does not promise that a window's
// back buffer survives a present. The canvas does survive, and is copied whole each time;
// presenting is left to the caller.
void SdlSceneDrawer::SubmitChanges() {
  if (renderer_ == nullptr) return;
  if (!EnsureCanvas()) {
    Submit();
    return;
  }
  SDL_SetRenderTarget(renderer_, canvas_);
  DrawChanges();
  // The target goes back to the window before the copy, or the canvas would be copied onto itself.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
}

// Draws over the previous picture, so the current target must still hold it. The returned boxes
// are the areas redrawn, which a caller can use to pass on only those pixels.
const std::vector<FrameDamage::Box>& SdlSceneDrawer::DrawChanges() {
  if (renderer_ == nullptr) return damage_.boxes();
  damage_.Begin(width_, height_);
  // Kept in step with commands_, one box at the same index for each command, so the loop below
  // need not measure the vertices again.
  commandBoxes_.clear();
  for (const DrawCommand& command : commands_) {
    commandBoxes_.push_back(BoxOf(command));
    damage_.Add(KeyOf(command), commandBoxes_.back());
  }
  const std::vector<FrameDamage::Box>& damaged = damage_.Finish();
  // A changed area is cleared and every draw touching it is replayed in order, changed or not,
  // because a blended draw needs what lies beneath it to be right.
  for (const FrameDamage::Box& area : damaged) {
    const SDL_Rect rect{area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0};
    SDL_RenderSetClipRect(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(kClearColor.r), Channel(kClearColor.g), Channel(kClearColor.b), 255);
    SDL_RenderFillRect(renderer_, &rect);
    // Flat draws blend by the renderer's mode, as Submit leaves it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = 0; i < commands_.size(); ++i) {
      const DrawCommand& command = commands_[i];
      // A draw's box already lies inside its own clip.
      FrameDamage::Box part = commandBoxes_[i];
      if (!part.Overlaps(area)) continue;
      // The clip is the overlap of the draw and the area: a draw over x 40..100 in an area of
      // 10..60 is limited to 40..60. Drawing outside the area would blend a second time over
      // pixels that were not cleared.
      part = {std::max(part.x0, area.x0), std::max(part.y0, area.y0), std::min(part.x1, area.x1),
              std::min(part.y1, area.y1)};
      const SDL_Rect clip{part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0};
      SDL_RenderSetClipRect(renderer_, &clip);
      SubmitCommand(command);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  return damaged;
}

// Screen y counts up from the bottom and target y down from the top: on a target 960 high at scale
// 1, y 100 becomes 860.
Vector2 SdlSceneDrawer::ToTarget(Vector2 screen) const {
  return {screen.x * scaleX_, static_cast<float>(height_) - screen.y * scaleY_};
}

void SdlSceneDrawer::PushVertex(Vector2 target, Color color, Vector2 uv) {
  SDL_Vertex vertex;
  vertex.position = SDL_FPoint{target.x, target.y};
  vertex.color = SDL_Color{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  vertex.tex_coord = SDL_FPoint{uv.x, uv.y};
  vertices_.push_back(vertex);
}

// Corners go bottom-left, top-left, top-right, bottom-right, and the two triangles share the
// diagonal from corner 0 to corner 2. The base is relative to the open draw, so several quads can
// be pushed before one Flush.
void SdlSceneDrawer::PushQuad(const Vector2 (&corners)[4], Color color, const Vector2 (&uv)[4]) {
  const int base = NextVertex();
  for (int i = 0; i < 4; ++i) PushVertex(corners[i], color, uv[i]);
  for (int offset : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + offset);
}

// Everything pushed since the previous Flush becomes one command with one texture and the clip in
// force now. A caller must therefore flush before it changes either.
void SdlSceneDrawer::Flush(SDL_Texture* texture, std::uint64_t content) {
  const std::size_t vertexCount = vertices_.size() - drawVertex_;
  const std::size_t indexCount = indices_.size() - drawIndex_;
  if (vertexCount == 0 || indexCount == 0) {
    // Leftover vertices without indices, or the reverse, are dropped so that they do not slip into
    // the next draw.
    vertices_.resize(drawVertex_);
    indices_.resize(drawIndex_);
    return;
  }
  DrawCommand command;
  command.texture = texture;
  command.content = content;
  // Blending is left out only when the texture is opaque and every vertex has alpha 255; a single
  // vertex at 254 is enough to bring it back. Untextured draws always count as blended.
  command.blend = std::any_of(vertices_.begin() + static_cast<std::ptrdiff_t>(drawVertex_), vertices_.end(),
                              [](const SDL_Vertex& v) { return v.color.a != 255; }) ||
                  texture == nullptr || !textures_.IsOpaque(texture);
  command.clipped = clipped_;
  std::copy(std::begin(clip_), std::end(clip_), std::begin(command.clip));
  command.firstVertex = static_cast<std::uint32_t>(drawVertex_);
  command.vertexCount = static_cast<std::uint32_t>(vertexCount);
  command.firstIndex = static_cast<std::uint32_t>(drawIndex_);
  command.indexCount = static_cast<std::uint32_t>(indexCount);
  commands_.push_back(command);
  drawVertex_ = vertices_.size();
  drawIndex_ = indices_.size();
}

// ---------------------------------------------------------------------------------------------
// World

void SdlSceneDrawer::DrawWorld(const Camera& camera) {
  sorted_.clear();
  const auto& all = Renderer::All();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Renderer* renderer = all[i];
    if (renderer->IsDestroying() || !renderer->isVisible()) continue;
    sorted_.push_back({renderer, renderer->sortingOrder(), renderer->transform().position().z,
                       static_cast<std::uint32_t>(i)});
  }
  // Sorting order first; among equals the farther object (larger z, the camera looks along +z)
  // goes first, then creation order.
  std::sort(sorted_.begin(), sorted_.end(), [](const SortedRenderer& a, const SortedRenderer& b) {
    // An object of order 1 at z 9 is drawn after one of order 0 at z 2, whatever their depths. The
    // index makes the order total: std::sort does not keep equal elements in place, and a changing
    // order would make a still scene look changed.
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.index < b.index;
  });
  for (const SortedRenderer& entry : sorted_) {
    // A visible renderer of some other kind is sorted along with the rest but draws nothing.
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(entry.renderer)) {
      DrawSprite(*sprite, camera);
    } else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(entry.renderer)) {
      DrawMesh(*mesh, camera);
    } else if (const auto* text = dynamic_cast<const TextMesh*>(entry.renderer)) {
      DrawTextMesh(*text, camera);
    }
  }
}

// Each corner goes through the transform and the camera by itself, so rotation and scale need no
// extra handling. A flip may put the left corners on the right, which CutToTarget allows for.
void SdlSceneDrawer::DrawSprite(const SpriteRenderer& renderer, const Camera& camera) {
  const auto& sprite = renderer.sprite();
  if (!sprite) return;
  const Rect local = sprite->LocalBounds();
  // Mirroring about the pivot is the same quad with its corners' local positions negated.
  const float sx = renderer.flipX() ? -1.0f : 1.0f;
  const float sy = renderer.flipY() ? -1.0f : 1.0f;
  const Vector3 localCorners[4] = {{local.xMin() * sx, local.yMin() * sy, 0.0f},
                                   {local.xMin() * sx, local.yMax() * sy, 0.0f},
                                   {local.xMax() * sx, local.yMax() * sy, 0.0f},
                                   {local.xMax() * sx, local.yMin() * sy, 0.0f}};
  const Transform& transform = renderer.transform();
  Vector2 corners[4];
  for (int i = 0; i < 4; ++i) {
    const Vector3 screen = camera.WorldToScreenPoint(transform.TransformPoint(localCorners[i]));
    corners[i] = ToTarget({screen.x, screen.y});
  }
  // A sprite's own art wins over its material's; a sprite naming no texture takes the material's.
  SDL_Texture* texture = textures_.Find(renderer_, sprite->textureName.empty() ? MaterialTexture(renderer)
                                                                                : std::string_view(sprite->textureName));
  Vector2 uv[4] = {kWholeUV[0], kWholeUV[1], kWholeUV[2], kWholeUV[3]};
  CutToTarget(corners, uv, width_, height_, texture);
  PushQuad(corners, renderer.color() * MaterialColor(renderer), uv);
  Flush(texture);
}

void SdlSceneDrawer::DrawMesh(const MeshRenderer& renderer, const Camera& camera) {
  const auto* filter = renderer.GetComponent<MeshFilter>();
  if (filter == nullptr || !filter->mesh()) return;
  const Mesh& mesh = *filter->mesh();
  const auto& positions = mesh.vertices();
  const auto& colors = mesh.colors();
  const auto& uv = mesh.uv();
  if (positions.empty() || mesh.triangles().empty()) return;
  SDL_Texture* texture = textures_.Find(renderer_, MaterialTexture(renderer));
  const Color tint = MaterialColor(renderer);
  // Colours and texture coordinates are used only when there is one for each vertex. Otherwise the
  // mesh is plain white times the tint, or is drawn without its texture.
  const bool hasColors = colors.size() == positions.size();
  const bool hasUV = uv.size() == positions.size();
  const Transform& transform = renderer.transform();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const Vector3 screen = camera.WorldToScreenPoint(transform.TransformPoint(positions[i]));
    const Vector2 texel = hasUV ? Vector2{uv[i].x, 1.0f - uv[i].y} : Vector2{};
    PushVertex(ToTarget({screen.x, screen.y}), (hasColors ? colors[i] : Color::White()) * tint, texel);
  }
  // The mesh's own indices fit unchanged, because the previous draw has been flushed and this
  // one's vertices start at zero.
  indices_.insert(indices_.end(), mesh.triangles().begin(), mesh.triangles().end());
  Flush(hasUV ? texture : nullptr);
}

// Only position and vertical scale are taken from the transform, so the text stays upright even
// when its object is rotated.
void SdlSceneDrawer::DrawTextMesh(const TextMesh& text, const Camera& camera) {
  if (text.visibleText().empty()) return;
  const Transform& transform = text.transform();
  const Vector3 origin = transform.position();
  const Vector3 originScreen = camera.WorldToScreenPoint(origin);
  const Vector3 unitScreen = camera.WorldToScreenPoint(origin + Vector3{0.0f, 1.0f, 0.0f});
  // Screen pixels per world unit, measured by projecting the origin and a point one unit above it.
  // If the two land 96 pixels apart and a font pixel is 0.01 units, a font pixel covers 0.96
  // screen pixels.
  const float screenPerUnit = unitScreen.y - originScreen.y;
  const float fontPixelUnits = text.characterSize() * TextMesh::kUnitsPerFontPixel * std::fabs(transform.lossyScale().y);
  const float pixelsPerFontPixel = fontPixelUnits * screenPerUnit * scaleY_;
  // Stops text with no size, text whose up direction projects downwards, and a scale that is not a
  // number.
  if (!(pixelsPerFontPixel > 0.0f)) return;
  const Vector2 size = LayoutText(text.visibleText(), text.spans(), pixelsPerFontPixel);
  const Vector2 anchor = ToTarget({originScreen.x, originScreen.y});
  const int column = static_cast<int>(text.alignment());
  // Lines start, centre or end at the origin; the block is centred on it vertically.
  const float left = anchor.x - size.x * 0.5f * static_cast<float>(column);
  EmitText(left, anchor.y - size.y * 0.5f, size.x, column, text.color() * MaterialColor(text));
}

void SdlSceneDrawer::DrawParticles(const Camera& camera) {
  Runtime* runtime = Runtime::TryCurrent();
  if (runtime == nullptr) return;
  // The list is looked up again only when objects gained or lost components or parents.
  if (GameObject::structureRevision() != particlesRevision_) {
    particles_ = runtime->FindObjectsOfType<ParticleSystem>(true);
    particlesRevision_ = GameObject::structureRevision();
  }
  const float half = kParticlePixels * 0.5f * scaleY_;
  for (const ParticleSystem* system : particles_) {
    // The list is kept between frames, so whether a system is active and has particles is asked
    // every time.
    if (system->IsDestroying() || !system->IsActiveAndEnabled() || system->particleCount() == 0) continue;
    const Vector3 screen = camera.WorldToScreenPoint(system->transform().position());
    const Vector2 centre = ToTarget({screen.x, screen.y});
    // The simulation keeps ages, not places: particles are spread on a sunflower spiral
    // around the emitter so that their number shows.
    for (int k = 0; k < system->particleCount(); ++k) {
      // The square root keeps the spacing even as the spiral grows: particle 0 sits on the
      // emitter, particle 4 two particle sizes out and particle 9 three.
      const float radius = kParticlePixels * scaleY_ * std::sqrt(static_cast<float>(k));
      const float angle = 2.39996323f * static_cast<float>(k);
      const Vector2 p{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
      const Vector2 corners[4] = {
          {p.x - half, p.y + half}, {p.x - half, p.y - half}, {p.x + half, p.y - half}, {p.x + half, p.y + half}};
      PushQuad(corners, Color{1.0f, 1.0f, 1.0f, 0.85f}, kWholeUV);
    }
  }
  // The particles of all systems go out as a single untextured draw.
  Flush(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Interface

bool SdlSceneDrawer::CanvasToTarget(const UIDrawItem& item, Vector3 world, Vector2& target) const {
  Vector2 screen;
  if (item.canvas == nullptr || !item.canvas->WorldToScreenPoint(world, screen)) return false;
  target = ToTarget(screen);
  return true;
}

void SdlSceneDrawer::DrawInterface() {
  drawList_.Collect();
  for (const UIDrawItem& item : drawList_.items()) {
    if (item.graphic == nullptr || item.color.a <= 0.0f) continue;
    if (item.clipped) {
      Vector2 a, b;
      if (!CanvasToTarget(item, {item.clipRect.xMin(), item.clipRect.yMin(), 0.0f}, a) ||
          !CanvasToTarget(item, {item.clipRect.xMax(), item.clipRect.yMax(), 0.0f}, b)) {
        continue;
      }
      // The minimum and maximum are needed because the flip to target coordinates puts the mask's
      // lower corner at the larger y.
      const int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
      const int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
      const int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
      const int y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
      // SDL takes an empty clip rectangle for no clipping at all; an empty mask shows nothing.
      if (x1 <= x0 || y1 <= y0) continue;
      // The mask is held in members because Flush copies it into each command; it stays in force
      // for whatever this item draws.
      clipped_ = true;
      clip_[0] = x0;
      clip_[1] = y0;
      clip_[2] = x1 - x0;
      clip_[3] = y1 - y0;
    } else {
      clipped_ = false;
    }
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
      DrawImage(*image, item);
    } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
      DrawText(*text, item);
    }
  }
  clipped_ = false;
}

// Each kind of image is laid out in shares of its drawn rectangle and placed by `at`, so the
// radial, sliced and plain paths share the same handling of position and rotation.
void SdlSceneDrawer::DrawImage(const Image& image, const UIDrawItem& item) {
  Vector2 c[4];
  for (int i = 0; i < 4; ++i) {
    if (!CanvasToTarget(item, item.corners[i], c[i])) return;
  }
  const Rect full = image.rectTransform().rect();
  if (full.width == 0.0f || full.height == 0.0f) return;
  const Rect part = image.drawRect();
  // Shares of the full rectangle, mapped through its drawn corners (the canvas may rotate it).
  const float u0 = (part.xMin() - full.xMin()) / full.width;
  const float u1 = (part.xMax() - full.xMin()) / full.width;
  const float v0 = (part.yMin() - full.yMin()) / full.height;
  const float v1 = (part.yMax() - full.yMin()) / full.height;
  // Maps 0..1 across the drawn part to the target. If the part covers 50 to 150 of a rectangle 200
  // wide, u0 is 0.25 and u1 0.75, so u = 0.5 falls halfway along the full edge. Corner 0 is the
  // origin, with corner 3 along u and corner 1 along v.
  const auto at = [&](float u, float v) {
    const float pu = u0 + (u1 - u0) * u;
    const float pv = v0 + (v1 - v0) * v;
    return c[0] + (c[3] - c[0]) * pu + (c[1] - c[0]) * pv;
  };
  const auto& sprite = image.sprite();
  // An image without a sprite is a flat area in the item's colour.
  SDL_Texture* texture = sprite ? textures_.Find(renderer_, sprite->textureName) : nullptr;
  const float fill = image.fillAmount();

  if (image.type() == Image::Type::Filled && image.fillMethod() == Image::FillMethod::Radial360) {
    if (fill <= 0.0f) return;
    // A fan from the centre, clockwise from the top; the square's corners are breakpoints so
    // that every triangle's outer edge lies on one side.
    const float end = fill * 360.0f;
    // Where a ray from the centre meets the unit square's edge: 0 degrees gives (0.5, 1), 45 gives
    // (1, 1) and 90 gives (1, 0.5). Dividing by the larger component stretches the ray to exactly
    // that edge.
    const auto boundary = [](float degrees) {
      const float radians = degrees * 3.14159265f / 180.0f;
      const float dx = std::sin(radians), dy = std::cos(radians);
      const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
      return Vector2{0.5f + dx * t, 0.5f + dy * t};
    };
    const int centre = NextVertex();
    PushVertex(at(0.5f, 0.5f), item.color, {0.5f, 0.5f});
    float angle = 0.0f;
    Vector2 p = boundary(angle);
    PushVertex(at(p.x, p.y), item.color, {p.x, 1.0f - p.y});
    // At fill 0.3 the end is 108 degrees: the points are 0, 45 and 108, which makes two triangles,
    // and the next round stops. A full circle runs through to 360 and closes at the top.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f, 360.0f}) {
      if (angle >= end) break;
      angle = std::min(corner, end);
      p = boundary(angle);
      PushVertex(at(p.x, p.y), item.color, {p.x, 1.0f - p.y});
      const int last = NextVertex() - 1;
      for (int index : {centre, last - 1, last}) indices_.push_back(index);
    }
    Flush(texture);
    return;
  }

  // A sliced image that lacks its texture, border or sizes falls through and is drawn as one
  // stretched quad. A texture is only looked up through a sprite, so the sprite is known to exist
  // once the texture is not null.
  const bool sliced = image.type() == Image::Type::Sliced && texture != nullptr && sprite->border &&
                      sprite->size.x > 0.0f && sprite->size.y > 0.0f && sprite->pixelsPerUnit > 0.0f;
  if (sliced) {
    // Border widths as shares of the rectangle (canvas units per sprite pixel as at native
    // size) and of the texture; borders wider than the rectangle are scaled down together.
    const SpriteBorder& border = *sprite->border;
    const Canvas* canvas = image.canvas();
    // With 100 on both sides a sprite pixel is one canvas unit, so a border of 20 takes 0.1 of a
    // rectangle 200 wide.
    const float unitsPerPixel = (canvas != nullptr ? canvas->referencePixelsPerUnit() : 100.0f) / sprite->pixelsPerUnit;
    const float width = std::fabs(full.width), height = std::fabs(full.height);
    float left = border.left * unitsPerPixel / width, right = border.right * unitsPerPixel / width;
    float bottom = border.bottom * unitsPerPixel / height, top = border.top * unitsPerPixel / height;
    // Shares of 0.8 and 0.6 add up to 1.4 and shrink to about 0.57 and 0.43, so the borders meet
    // instead of crossing and the middle column has no width.
    if (left + right > 1.0f) {
      const float k = 1.0f / (left + right);
      left *= k;
      right *= k;
    }
    if (bottom + top > 1.0f) {
      const float k = 1.0f / (bottom + top);
      bottom *= k;
      top *= k;
    }
    // Four grid lines each way make nine cells. Positions use the borders' share of the rectangle
    // and texture coordinates their share of the sprite, so the corners keep their size while the
    // middle stretches.
    const float xs[4] = {0.0f, left, 1.0f - right, 1.0f};
    const float ys[4] = {0.0f, bottom, 1.0f - top, 1.0f};
    const float us[4] = {0.0f, border.left / sprite->size.x, 1.0f - border.right / sprite->size.x, 1.0f};
    const float vs[4] = {0.0f, border.bottom / sprite->size.y, 1.0f - border.top / sprite->size.y, 1.0f};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const Vector2 corners[4] = {at(xs[col], ys[row]), at(xs[col], ys[row + 1]), at(xs[col + 1], ys[row + 1]),
                                    at(xs[col + 1], ys[row])};
        const Vector2 uv[4] = {{us[col], 1.0f - vs[row]},
                               {us[col], 1.0f - vs[row + 1]},
                               {us[col + 1], 1.0f - vs[row + 1]},
                               {us[col + 1], 1.0f - vs[row]}};
        PushQuad(corners, item.color, uv);
      }
    }
    Flush(texture);
    return;
  }

  // A fill cuts the sprite rather than squashing it.
  float uMax = 1.0f, vMax = 1.0f;
  if (image.type() == Image::Type::Filled) {
    // The corners already span drawRect, so only the texture is cut here: a horizontal fill of 0.3
    // shows u from 0 to 0.3.
    if (image.fillMethod() == Image::FillMethod::Horizontal) uMax = fill;
    if (image.fillMethod() == Image::FillMethod::Vertical) vMax = fill;
  }
  if (uMax <= 0.0f || vMax <= 0.0f) return;
  const Vector2 corners[4] = {at(0.0f, 0.0f), at(0.0f, 1.0f), at(1.0f, 1.0f), at(1.0f, 0.0f)};
  const Vector2 uv[4] = {{0.0f, 1.0f}, {0.0f, 1.0f - vMax}, {uMax, 1.0f - vMax}, {uMax, 1.0f}};
  PushQuad(corners, item.color, uv);
  Flush(texture);
}

void SdlSceneDrawer::DrawText(const Text& text, const UIDrawItem& item) {
  if (text.visibleText().empty()) return;
  Vector2 c[4];
  for (int i = 0; i < 4; ++i) {
    if (!CanvasToTarget(item, item.corners[i], c[i])) return;
  }
  const Rect rect = text.rectTransform().rect();
  if (rect.width == 0.0f) return;
  // Target pixels per canvas unit, measured along the bottom edge: a rectangle 150 wide drawn 300
  // pixels long gives 2, and a font size of 20 is then laid out at 40.
  const float pixelsPerUnit = Length(c[3] - c[0]) / std::fabs(rect.width);
  if (!(pixelsPerUnit > 0.0f)) return;
  const Vector2 size = LayoutText(text.visibleText(), text.spans(), pixelsPerUnit);
  // Text is placed upright in the box around the four corners, even when the canvas turns the
  // rectangle.
  float left = c[0].x, right = c[0].x, top = c[0].y, bottom = c[0].y;
  for (const Vector2& p : c) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int alignment = static_cast<int>(text.alignment());
  // The alignment counts row by row with three columns: 5 is row 1, column 2. With 60 pixels to
  // spare, row 0 starts at the top, row 1 is 30 lower and row 2 is 60 lower.
  const int row = alignment / 3;
  const int column = alignment % 3;
  const float y = top + (bottom - top - size.y) * 0.5f * static_cast<float>(row);
  EmitText(left, y, right - left, column, item.color);
}

// ---------------------------------------------------------------------------------------------
// Text layout

Vector2 SdlSceneDrawer::LayoutText(const std::string& visible, const std::vector<TextSpan>& spans, float pixelsPerUnit) {
  segments_.clear();
  lines_.clear();
  TextLine line;
  SdlFontMetrics lastMetrics;
  const auto closeLine = [&] {
    // Text that ends in a newline leaves a last line with no measurements; it takes the height of
    // the last span's font.
    if (line.lineSkip == 0) {
      line.lineSkip = lastMetrics.lineSkip;
      line.ascent = lastMetrics.ascent;
    }
    lines_.push_back(line);
    line = TextLine{};
    line.firstSegment = segments_.size();
  };
  for (const TextSpan& span : spans) {
    // Rounded to whole pixels: size 20 at 1.5 pixels per unit is drawn at 30. Tiny text stays at 1
    // pixel, since the clamp never lets the size reach zero.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(static_cast<float>(span.size) * pixelsPerUnit)), 1,
                                     SdlTextCache::kMaxPixelSize);
    const SdlFontMetrics metrics = text_.Metrics(pixelSize);
    lastMetrics = metrics;
    const std::size_t end = std::min(span.start + span.length, visible.size());
    std::size_t i = span.start;
    while (i < end) {
      const std::size_t newline = visible.find('\n', i);
      const std::size_t stop = newline == std::string::npos ? end : std::min(newline, end);
      if (stop > i) {
        const std::string_view piece = std::string_view(visible).substr(i, stop - i);
        const SdlTextTexture texture = text_.Get(renderer_, piece, pixelSize);
        // Names the segment by its pixel size and its bytes, so KeyOf notices a changed text even
        // when the texture address and the corners are the same.
        const std::uint64_t content = Fold(FoldValue(kSignatureSeed, pixelSize), piece.data(), piece.size());
        textSignature_ = FoldValue(textSignature_, content);
        segments_.push_back({i, stop - i, pixelSize, metrics.ascent, content, texture});
        ++line.segmentCount;
        line.width += static_cast<float>(texture.width);
      }
      // A line is as tall as its largest font. It stays open when a span ends, so spans of several
      // sizes can share one line.
      line.ascent = std::max(line.ascent, metrics.ascent);
      line.lineSkip = std::max(line.lineSkip, metrics.lineSkip);
      if (stop < end) {
        closeLine();
        i = stop + 1;
      } else {
        i = stop;
      }
    }
  }
  if (!visible.empty()) closeLine();
  Vector2 size;
  for (const TextLine& l : lines_) {
    size.x = std::max(size.x, l.width);
    size.y += static_cast<float>(l.lineSkip);
  }
  return size;
}

void SdlSceneDrawer::EmitText(float left, float top, float areaWidth, int column, Color color) {
  float y = top;
  for (const TextLine& line : lines_) {
    // Whole pixels keep the glyphs as sharp as the font drew them.
    float x = std::floor(left + (areaWidth - line.width) * 0.5f * static_cast<float>(column));
    for (std::size_t s = line.firstSegment; s < line.firstSegment + line.segmentCount; ++s) {
      const TextSegment& segment = segments_[s];
      if (segment.texture.texture == nullptr) continue;
      const float w = static_cast<float>(segment.texture.width);
      const float h = static_cast<float>(segment.texture.height);
      // Lowers smaller text so that baselines meet: an ascent of 20 on a line with ascent 30
      // starts 10 pixels further down.
      const float sy = std::floor(y + static_cast<float>(line.ascent - segment.ascent));
      const Vector2 corners[4] = {{x, sy + h}, {x, sy}, {x + w, sy}, {x + w, sy + h}};
      PushQuad(corners, color, kWholeUV);
      // Each segment has a texture of its own and so becomes its own draw, which lets one changed
      // word be redrawn without the rest of the text counting as changed.
      Flush(segment.texture.texture, segment.content);
      x += w;
    }
    y += static_cast<float>(line.lineSkip);
  }
}

}  // namespace Engine
