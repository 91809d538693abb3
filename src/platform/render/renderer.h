#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/base/byte_hash.h"
#include "platform/base/math.h"
#include "platform/render/sprite.h"

namespace platform {

// How one picture is placed in its pixel rectangle.
struct DrawOptions {
    Color tint = Color::White();  // multiplies the picture, alpha included
    float rotation = 0;           // degrees, counter-clockwise on screen
    Vector2 pivot{0.5f, 0.5f};    // turning point, 0..1 of the rectangle from its top-left corner
    bool flipX = false;
    bool flipY = false;
};

// The drawing calls every pass uses. Coordinates are pixels of the output with the origin at the
// top-left corner, y downwards (SDL's). Unrotated pictures take SDL's fast copy; only rotated ones
// take the slow path of the software renderer.
class Renderer {
  public:
    // `target`: the software renderer's own surface, when the caller owns it (headless), for blitting
    // plain sprites straight onto it.
    explicit Renderer(SDL_Renderer* renderer, SDL_Surface* target = nullptr);

    SDL_Renderer* sdl() const { return sdl_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Reads the drawing size again (after a window resize): the logical size when one is set, else
    // the output's.
    void RefreshSize();
    // Counts frames, so that sprites rasterise at an exact size only once it has settled.
    void BeginFrame() { ++frame_; }
    // SDL's software renderer: pictures are placed on whole pixels and rasterised at their drawn size,
    // because it copies quickly only without scaling.
    bool software() const { return software_; }
    // While preparing, nothing is drawn: each picture a drawing call would want rasterised is ordered
    // instead (Sprite::Prepare), for a scene whose first frame is still to come.
    void SetPreparing(bool preparing) { preparing_ = preparing; }
    bool preparing() const { return preparing_; }

    // What the calls since the last take drew: equal for frames that drew the same pictures from the
    // same textures in the same places (to a sixteenth of a pixel) with the same colours and clips,
    // different when anything moved, turned, changed colour or came from another raster.
    std::uint64_t TakePictureHash() { return std::exchange(pictureHash_, kByteHashStart); }
    // A texture the caller owns holds a new picture (a text's new words) even if it kept its address:
    // the frame counts as changed.
    void NoteNewPicture() { Mix(++newPictures_); }
    // The clip rectangle in output pixels; null for none.
    void SetClip(const SDL_Rect* clip);

    void Clear(Color color);
    void FillRect(const SDL_FRect& rect, Color color);
    // The sprite rasterised at about the rectangle's size and drawn into it.
    void DrawSprite(Sprite& sprite, const SDL_FRect& rect, const DrawOptions& options = {});
    // The sprite's texture for drawing about width × height pixels (Sprite::TextureFor), for passes that
    // place it themselves (ground strips, the focus frame); null while preparing.
    SDL_Texture* SpriteTexture(Sprite& sprite, float width, float height);
    // A texture the caller owns (text, generated pictures); `source` null for all of it.
    void DrawTexture(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& rect,
                     const DrawOptions& options = {});
    // Triangles in output pixels; texture coordinates must stay within 0..1 (SDL 2 does not repeat).
    void DrawTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount);

  private:
    bool BlitDirect(Sprite& sprite, const SDL_FRect& rect, const DrawOptions& options);
    // An unturned copy in the software renderer, which scales a picture lying partly outside the
    // output whole into a temporary picture, made and cleared for that one copy (a background wider
    // than the screen, every frame): an opaque one is copied only as far as it shows. (A blended
    // one is left to SDL, whose scaling with blending is slower than all of that.)
    void CopyInside(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& rect);
    void MixBytes(const void* data, std::size_t bytes);
    template <typename T>
    void Mix(const T& value) {
        MixBytes(&value, sizeof value);
    }
    void MixRect(const SDL_FRect& rect);
    void MixOptions(const DrawOptions& options);

    SDL_Renderer* sdl_;
    SDL_Surface* target_;
    int width_ = 0, height_ = 0;
    bool software_ = false;
    bool preparing_ = false;
    std::uint64_t frame_ = 0;
    std::uint64_t pictureHash_ = kByteHashStart;
    std::uint64_t newPictures_ = 0;
};

SDL_Color ToSdlColor(Color color);

}  // namespace platform
