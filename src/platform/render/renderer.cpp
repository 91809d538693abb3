#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/byte_hash.h"

namespace platform {
namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255));
}

SDL_RendererFlip Flip(const DrawOptions& options) {
    int flip = SDL_FLIP_NONE;
    if (options.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (options.flipY) flip |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(flip);
}

// Opaque pictures are copied without blending; a translucent tint needs blending for the draw.
class BlendForAlpha {
  public:
    BlendForAlpha(SDL_Texture* texture, Uint8 alpha) {
        if (!texture || alpha == 255 || SDL_GetTextureBlendMode(texture, &saved_) != 0) return;
        if (saved_ == SDL_BLENDMODE_NONE) {
            texture_ = texture;
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    ~BlendForAlpha() {
        if (texture_) SDL_SetTextureBlendMode(texture_, saved_);
    }
    BlendForAlpha(const BlendForAlpha&) = delete;
    BlendForAlpha& operator=(const BlendForAlpha&) = delete;

  private:
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode saved_ = SDL_BLENDMODE_NONE;
};

}  // namespace

SDL_Color ToSdlColor(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* target) : sdl_(renderer), target_(target) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    RefreshSize();
}

void Renderer::RefreshSize() {
    // A letterboxed display draws into a logical area of its own size inside the output.
    SDL_RenderGetLogicalSize(sdl_, &width_, &height_);
    if (width_ <= 0 || height_ <= 0) SDL_GetRendererOutputSize(sdl_, &width_, &height_);
}

void Renderer::MixBytes(const void* data, std::size_t bytes) {
    pictureHash_ = HashBytes(pictureHash_, data, bytes);
}

void Renderer::MixRect(const SDL_FRect& rect) {
    // A sixteenth of a pixel: a glide that has come to rest no longer counts, nor float noise.
    const std::int32_t at[4] = {static_cast<std::int32_t>(std::lround(rect.x * 16)),
                                static_cast<std::int32_t>(std::lround(rect.y * 16)),
                                static_cast<std::int32_t>(std::lround(rect.w * 16)),
                                static_cast<std::int32_t>(std::lround(rect.h * 16))};
    Mix(at);
}

void Renderer::MixOptions(const DrawOptions& options) {
    Mix(ToSdlColor(options.tint));
    const std::int32_t turn[3] = {static_cast<std::int32_t>(std::lround(options.rotation * 64)),
                                  static_cast<std::int32_t>(std::lround(options.pivot.x * 1024)),
                                  static_cast<std::int32_t>(std::lround(options.pivot.y * 1024))};
    Mix(turn);
    Mix(static_cast<std::uint8_t>(options.flipX | (options.flipY << 1)));
}

void Renderer::SetClip(const SDL_Rect* clip) {
    Mix(clip ? *clip : SDL_Rect{0, 0, -1, -1});
    SDL_RenderSetClipRect(sdl_, clip);
}

void Renderer::Clear(Color color) {
    if (preparing_) return;
    const SDL_Color c = ToSdlColor(color);
    Mix(c);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, 255);
    SDL_RenderClear(sdl_);
}

void Renderer::FillRect(const SDL_FRect& rect, Color color) {
    if (preparing_) return;
    const SDL_Color c = ToSdlColor(color);
    MixRect(rect);
    Mix(c);
    SDL_SetRenderDrawBlendMode(sdl_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(sdl_, &rect);
}

void Renderer::DrawSprite(Sprite& sprite, const SDL_FRect& rect, const DrawOptions& options) {
    if (rect.w <= 0 || rect.h <= 0 || (options.tint.a <= 0 && !preparing_)) return;
    if (!software_) {
        if (preparing_) return sprite.Prepare(rect.w, rect.h, false);
        DrawTexture(sprite.TextureFor(sdl_, rect.w, rect.h), nullptr, rect, options);
        return;
    }
    // The pixel size comes from the size alone, so a sprite sliding across the screen keeps one exact
    // raster instead of flipping a pixel wider and narrower; rounding it up keeps neighbours that touch
    // in the world touching (or overlapping by a pixel) on screen.
    // Halves round up, never away from zero: a picture half off the left edge and its neighbour
    // then snap by the same amount, and tiles that touch stay touching.
    const float left = std::floor(rect.x + 0.5f), top = std::floor(rect.y + 0.5f);
    const SDL_FRect snapped{left, top, std::max(1.0f, std::ceil(rect.w - 0.01f)),
                            std::max(1.0f, std::ceil(rect.h - 0.01f))};
    if (preparing_) return sprite.Prepare(snapped.w, snapped.h, true);
    if (BlitDirect(sprite, snapped, options)) return;
    SDL_Texture* texture =
        sprite.ExactTextureFor(sdl_, static_cast<int>(snapped.w), static_cast<int>(snapped.h), frame_);
    DrawTexture(texture, nullptr, snapped, options);
}

bool Renderer::BlitDirect(Sprite& sprite, const SDL_FRect& rect, const DrawOptions& options) {
    if (!target_ || options.rotation != 0 || options.flipX || options.flipY ||
        !(options.tint == Color::White())) {
        return false;
    }
    // The renderer's clip rectangle and viewport do not apply to a blit of our own.
    SDL_Rect viewport;
    SDL_RenderGetViewport(sdl_, &viewport);
    if (SDL_RenderIsClipEnabled(sdl_) || viewport.x != 0 || viewport.y != 0 || viewport.w != width_ ||
        viewport.h != height_) {
        return false;
    }
    SDL_Surface* pixels = sprite.ExactSurfaceFor(static_cast<int>(rect.w), static_cast<int>(rect.h), frame_);
    if (!pixels) return false;
    // What was queued before must land first.
    SDL_RenderFlush(sdl_);
    SDL_SetClipRect(target_, nullptr);
    SDL_Rect destination{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w),
                         static_cast<int>(rect.h)};
    Mix(pixels);
    Mix(destination);
    SDL_BlitSurface(pixels, nullptr, target_, &destination);
    return true;
}

SDL_Texture* Renderer::SpriteTexture(Sprite& sprite, float width, float height) {
    if (!preparing_) return sprite.TextureFor(sdl_, width, height);
    sprite.Prepare(width, height, false);
    return nullptr;
}

void Renderer::DrawTexture(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& rect,
                           const DrawOptions& options) {
    if (!texture || preparing_) return;
    const SDL_Color tint = ToSdlColor(options.tint);
    if (tint.a == 0) return;
    Mix(texture);
    Mix(source ? *source : SDL_Rect{0, 0, -1, -1});
    MixRect(rect);
    MixOptions(options);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const BlendForAlpha blend(texture, tint.a);
    const SDL_RendererFlip flip = Flip(options);
    if (options.rotation == 0 && flip == SDL_FLIP_NONE) {
        if (software_) return CopyInside(texture, source, rect);
        SDL_RenderCopyF(sdl_, texture, source, &rect);
        return;
    }
    const SDL_FPoint centre{options.pivot.x * rect.w, options.pivot.y * rect.h};
    // SDL turns clockwise on screen.
    SDL_RenderCopyExF(sdl_, texture, source, &rect, -options.rotation, &centre, flip);
}

void Renderer::CopyInside(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& rect) {
    SDL_Rect from{0, 0, 0, 0};
    if (source) {
        from = *source;
    } else if (SDL_QueryTexture(texture, nullptr, nullptr, &from.w, &from.h) != 0) {
        return;
    }
    // Whole pixels, as the software renderer takes them.
    const SDL_Rect to{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w),
                      static_cast<int>(rect.h)};
    const SDL_Rect output{0, 0, width_, height_};
    SDL_Rect inside;
    if (to.w <= 0 || to.h <= 0 || from.w <= 0 || from.h <= 0 || !SDL_IntersectRect(&to, &output, &inside))
        return;
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blending);
    if ((to.w == from.w && to.h == from.h) || SDL_RectEquals(&inside, &to) ||
        blending != SDL_BLENDMODE_NONE) {
        SDL_RenderCopyF(sdl_, texture, source, &rect);
        return;
    }
    // The source's part under the inside, widened to whole source pixels: it lands within a source
    // pixel of where the whole picture's copy would put it.
    const double across = static_cast<double>(from.w) / to.w, down = static_cast<double>(from.h) / to.h;
    const int left = from.x + static_cast<int>(std::floor((inside.x - to.x) * across));
    const int right = from.x + static_cast<int>(std::ceil((inside.x + inside.w - to.x) * across));
    const int top = from.y + static_cast<int>(std::floor((inside.y - to.y) * down));
    const int bottom = from.y + static_cast<int>(std::ceil((inside.y + inside.h - to.y) * down));
    const SDL_Rect part{left, top, std::min(right, from.x + from.w) - left,
                        std::min(bottom, from.y + from.h) - top};
    const SDL_FRect onto{static_cast<float>(inside.x), static_cast<float>(inside.y),
                         static_cast<float>(inside.w), static_cast<float>(inside.h)};
    SDL_RenderCopyF(sdl_, texture, &part, &onto);
}

void Renderer::DrawTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0 || preparing_) return;
    Mix(texture);
    MixBytes(vertices, sizeof *vertices * static_cast<std::size_t>(vertexCount));
    MixBytes(indices, sizeof *indices * static_cast<std::size_t>(indexCount));
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    const Uint8 alpha = vertices[0].color.a;
    SDL_SetRenderDrawBlendMode(sdl_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const BlendForAlpha blend(texture, alpha);
    SDL_RenderGeometry(sdl_, texture, vertices, vertexCount, indices, indexCount);
}

}  // namespace platform
