#include "platform/render/renderer.h"

#include <cmath>

namespace platform {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }

SDL_RendererFlip Flip(const DrawOptions& options) {
    int flip = SDL_FLIP_NONE;
    if (options.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (options.flipY) flip |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(flip);
}

}  // namespace

SDL_Color ToSdlColor(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

void Renderer::RefreshSize() { SDL_GetRendererOutputSize(sdl_, &width_, &height_); }

void Renderer::Clear(Color color) {
    const SDL_Color c = ToSdlColor(color);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, 255);
    SDL_RenderClear(sdl_);
}

void Renderer::FillRect(const SDL_FRect& rect, Color color) {
    const SDL_Color c = ToSdlColor(color);
    SDL_SetRenderDrawBlendMode(sdl_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(sdl_, &rect);
}

void Renderer::DrawSprite(Sprite& sprite, const SDL_FRect& rect, const DrawOptions& options) {
    if (rect.w <= 0 || rect.h <= 0 || options.tint.a <= 0) return;
    DrawTexture(sprite.TextureFor(sdl_, rect.w, rect.h), nullptr, rect, options);
}

void Renderer::DrawTexture(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& rect,
                           const DrawOptions& options) {
    if (!texture) return;
    const SDL_Color tint = ToSdlColor(options.tint);
    if (tint.a == 0) return;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_RendererFlip flip = Flip(options);
    if (options.rotation == 0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(sdl_, texture, source, &rect);
        return;
    }
    const SDL_FPoint centre{options.pivot.x * rect.w, options.pivot.y * rect.h};
    // SDL turns clockwise on screen.
    SDL_RenderCopyExF(sdl_, texture, source, &rect, -options.rotation, &centre, flip);
}

void Renderer::DrawTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(sdl_, texture, vertices, vertexCount, indices, indexCount);
}

}  // namespace platform
