#pragma once
// Draws the retained scene into an SDL renderer, the same way for the window and for offscreen
// captures: world renderers through the main camera in sorting order, live particles, then the
// interface canvases in the order UIDrawList gives. A frame is first recorded (its triangles, the
// texture, blending and clip of each draw) and then submitted; the record's signature tells a
// caller whether the picture differs from the last one it showed. Buffers, text and sprite
// textures are kept from frame to frame, so a standing scene draws without allocating.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Backend/SDL/FrameDamage.h"
#include "Engine/Backend/SDL/SdlTextCache.h"
#include "Engine/Backend/SDL/SdlTextureStore.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/TextMarkup.h"
#include "Engine/UI/UIDrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine {

class Camera;
class Image;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
class Text;
class TextMesh;

class SdlSceneDrawer {
 public:
  /// What shows where nothing is drawn.
  static constexpr Color kClearColor{0.08f, 0.09f, 0.11f, 1.0f};
  /// Side, in screen pixels, of one drawn particle.
  static constexpr float kParticlePixels = 6.0f;

  SdlSceneDrawer();
  ~SdlSceneDrawer();
  SdlSceneDrawer(const SdlSceneDrawer&) = delete;
  SdlSceneDrawer& operator=(const SdlSceneDrawer&) = delete;

  /// Clears and draws the whole scene into `renderer`, whose output is `width` x `height`
  /// pixels; Screen's size is what the scene is laid out for. Does not present.
  void Draw(SDL_Renderer* renderer, int width, int height);
  /// Records the whole scene for `renderer` without drawing it; returns the record's signature,
  /// equal for two records that draw the same picture.
  std::uint64_t Record(SDL_Renderer* renderer, int width, int height);
  /// Clears the target and draws the last record into it. Does not present.
  void Submit();
  /// Brings the last record into a picture kept on the renderer, drawing again only the parts
  /// that differ from the record submitted this way before, and copies that picture to the
  /// target. The pixels equal Submit's. Draws the whole record when the renderer keeps no
  /// pictures. Does not present.
  void SubmitChanges();
  /// Draws again, into the renderer's current target, only the parts of the last record that
  /// differ from the record drawn this way (or by SubmitChanges) before; the target must still
  /// hold that earlier picture. Returns the parts drawn, in target pixels.
  const std::vector<FrameDamage::Box>& DrawChanges();
  /// What SubmitChanges or DrawChanges drew again last time.
  const std::vector<FrameDamage::Box>& damage() const { return damage_.boxes(); }
  /// Frees every texture made on the current renderer; call before that renderer is destroyed.
  void Release();

  const SdlTextCache& textCache() const { return text_; }

 private:
  struct SortedRenderer {
    const Renderer* renderer = nullptr;
    int sortingOrder = 0;
    float depth = 0.0f;
    std::uint32_t index = 0;
  };
  struct TextSegment {
    std::size_t start = 0;
    std::size_t length = 0;
    int pixelSize = 0;
    int ascent = 0;
    std::uint64_t content = 0;
    SdlTextTexture texture;
  };
  struct TextLine {
    std::size_t firstSegment = 0;
    std::size_t segmentCount = 0;
    float width = 0.0f;
    int ascent = 0;
    int lineSkip = 0;
  };

  /// One recorded draw: a run of triangles with one texture (or none), blending and clip.
  struct DrawCommand {
    SDL_Texture* texture = nullptr;
    bool blend = true;
    bool clipped = false;
    int clip[4] = {0, 0, 0, 0};
    /// What the texture shows when its address alone does not say it (a text's characters).
    std::uint64_t content = 0;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  void Bind(SDL_Renderer* renderer);
  /// Index of the next vertex within the draw being recorded.
  int NextVertex() const;
  std::uint64_t Signature() const;
  /// Everything that decides the pixels of a draw, and the pixels it may touch.
  std::uint64_t KeyOf(const DrawCommand& command) const;
  FrameDamage::Box BoxOf(const DrawCommand& command) const;
  void SubmitCommand(const DrawCommand& command);
  /// The kept picture at the target's size; false when the renderer cannot keep one.
  bool EnsureCanvas();
  void DrawWorld(const Camera& camera);
  void DrawSprite(const SpriteRenderer& sprite, const Camera& camera);
  void DrawMesh(const MeshRenderer& mesh, const Camera& camera);
  void DrawTextMesh(const TextMesh& text, const Camera& camera);
  void DrawParticles(const Camera& camera);
  void DrawInterface();
  void DrawImage(const Image& image, const UIDrawItem& item);
  void DrawText(const Text& text, const UIDrawItem& item);

  /// Renders and measures `visible` line by line at `pixelsPerUnit` target pixels per text
  /// unit; returns the block's size in target pixels.
  Vector2 LayoutText(const std::string& visible, const std::vector<TextSpan>& spans, float pixelsPerUnit);
  /// Draws the laid-out block from its top-left corner; each line sits in `areaWidth` by
  /// `column` (0 left, 1 centre, 2 right).
  void EmitText(float left, float top, float areaWidth, int column, Color color);

  /// A screen point (pixels, bottom-left origin) as a point of the render target.
  Vector2 ToTarget(Vector2 screen) const;
  /// A point of a canvas's world as a point of the render target; false when it cannot be seen.
  bool CanvasToTarget(const UIDrawItem& item, Vector3 world, Vector2& target) const;
  void PushVertex(Vector2 target, Color color, Vector2 uv);
  /// Ends the draw being recorded: the triangles buffered since the last one, with `texture` (or
  /// flat).
  void Flush(SDL_Texture* texture, std::uint64_t content = 0);
  /// Buffers a quad from its corners: bottom-left, top-left, top-right, bottom-right.
  void PushQuad(const Vector2 (&corners)[4], Color color, const Vector2 (&uv)[4]);

  SDL_Renderer* renderer_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  SdlTextCache text_;
  SdlTextureStore textures_;
  UIDrawList drawList_;
  std::vector<SortedRenderer> sorted_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawCommand> commands_;
  std::size_t drawVertex_ = 0;
  std::size_t drawIndex_ = 0;
  bool clipped_ = false;
  int clip_[4] = {0, 0, 0, 0};
  /// Folded over the texts drawn, whose textures a cache may remake at another address.
  std::uint64_t textSignature_ = 0;
  std::vector<TextSegment> segments_;
  std::vector<TextLine> lines_;
  std::vector<ParticleSystem*> particles_;
  std::uint64_t particlesRevision_ = 0;
  SDL_Texture* canvas_ = nullptr;
  int canvasWidth_ = 0;
  int canvasHeight_ = 0;
  bool canvasRefused_ = false;
  FrameDamage damage_;
  std::vector<FrameDamage::Box> commandBoxes_;
};

}  // namespace Engine
