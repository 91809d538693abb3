/*
 * Draws text from textures that are rendered once and kept. Paint converts sizes to pixels and
 * calls Refresh, which returns at once while nothing it compares has changed; otherwise it
 * searches for a size that fits and renders the letters, plus an outline if wanted. Paint then
 * scales, places and tints those pictures. FitToBox runs the same search without keeping a
 * picture, so its answer agrees with what is drawn.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/font_library.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_paint.h"

namespace platform {

namespace {

// The letters of one line, from an accent over a capital to the foot of a descender, in ems: the
// font's own line height (1.6 em for Andika) leaves room above for stacked accents that these
// languages do not use, so a line counts as fitting by its letters.
constexpr float kLineInk = 1.2f;

// Whether `text` fits `width` × `height` pixels at the font's size: no word wider than the width
// (the wrapping would cut it), and its lines' letters no taller than the height.
bool FitsAt(TTF_Font* font, const std::string& text, int pixelSize, int width, int height) {
    int w = 0, h = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // The last word has no separator after it, so the end is held to the string's length.
        // Neighbouring separators give an empty word, which is skipped.
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        if (end > start) {
            const std::string word = text.substr(start, end - start);
            if (TTF_SizeUTF8(font, word.c_str(), &w, &h) != 0 || w > width) return false;
        }
        start = end + 1;
    }
    // Without a positive height only the word widths count.
    if (height <= 0) return true;
    int lines = 1;
    // Wrapping is left to the library, whose picture is made here only to count lines. Text
    // without a line break that is no wider than the box is one line and skips this cost.
    if (text.find('\n') != std::string::npos || (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 && w > width)) {
        SDL_Surface* wrapped = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                              static_cast<Uint32>(std::max(width, 0)));
        if (!wrapped) return true;
        lines = std::max(1, static_cast<int>(std::lround(static_cast<float>(wrapped->h) /
                                                         static_cast<float>(TTF_FontLineSkip(font)))));
        SDL_FreeSurface(wrapped);
    }
    // Only the last line counts by its letters, the others by the full line step: two lines at 50
    // pixels with a step of 80 need 80 + 60 = 140 pixels, not 160.
    const float letters = static_cast<float>((lines - 1) * TTF_FontLineSkip(font)) + kLineInk * pixelSize;
    return letters <= static_cast<float>(height);
}

int WrappedAlign(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlignment::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlignment::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

Text::~Text() {
    Release();
}

// Resetting each picture makes a second call harmless, which matters because both OnDestroy and
// the destructor come here.
void Text::Release() {
    for (Picture* picture : {&fill_, &outline_}) {
        if (picture->texture) SDL_DestroyTexture(picture->texture);
        *picture = Picture{};
    }
    renderedText_.clear();
    renderedSize_ = 0;
}

Text::Picture Text::Render(const UiPaint& paint, const std::string& text, int pixelSize, int outlinePixels,
                           int wrapPixels, TextAlignment alignment) {
    TTF_Font* font = paint.fonts.Get(pixelSize, outlinePixels);
    if (!font) return {};
    // The alignment is a setting of the font, which other texts share, so it is set before each
    // render.
    TTF_SetFontWrappedAlign(font, WrappedAlign(alignment));
    // White letters take on whatever tint they are drawn with, so a colour change needs no new
    // picture.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(wrapPixels, 0)));
    if (!surface) return {};
    Picture picture{SDL_CreateTextureFromSurface(paint.renderer.sdl(), surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    return picture;
}

std::pair<int, bool> Text::FittingSize(FontLibrary& fonts, int pixelSize, Box box) const {
    const int smallest = std::max(1, static_cast<int>(std::lround(pixelSize * kSmallestShare)));
    // Each step takes off a sixteenth, at least one pixel, and never passes the smallest size, so
    // that size is tried too and ends the loop. From 60 it tries 57, 54, 51, 48, 45, 43, 41, 39,
    // 37 and 36.
    for (int size = pixelSize;; size = std::max(smallest, size - std::max(1, size / 16))) {
        TTF_Font* font = fonts.Get(size);
        if (!font) return {pixelSize, false};
        const bool fits = FitsAt(font, text, size, box.wrap, box.height);
        if (fits || size == smallest) return {size, fits};
    }
}

Text::Box Text::BoxAt(float pixelsPerUnit) const {
    const auto* rect = GetComponent<RectTransform>();
    if (!rect) return {0, 0};
    return {static_cast<int>(rect->size().x * pixelsPerUnit), static_cast<int>(rect->size().y * pixelsPerUnit)};
}

Text::Fitting Text::FitToBox(FontLibrary& fonts, float pixelsPerUnit) const {
    const int pixelSize = static_cast<int>(std::lround(fontSize * pixelsPerUnit));
    if (text.empty() || pixelSize <= 0) return {true, fontSize};
    const auto [size, fits] = FittingSize(fonts, pixelSize, BoxAt(pixelsPerUnit));
    // Turns pixels back into reference units: a fontSize of 40 at scale 1.5 asks for 60 pixels,
    // and if 54 fit, the result is 36.
    return {fits, fontSize * static_cast<float>(size) / static_cast<float>(pixelSize)};
}

bool Text::Refresh(const UiPaint& paint, int pixelSize, int outlinePixels, Box box) {
    // The comparison uses the requested size, not the fitted one, so shrunk text is reused as
    // well. The renderer is compared because a texture belongs to the one that created it.
    if (owner_ == paint.renderer.sdl() && fill_.texture && renderedText_ == text &&
        renderedSize_ == pixelSize && renderedOutline_ == outlinePixels && renderedBox_ == box &&
        renderedAlignment_ == alignment) {
        return true;
    }
    Release();
    paint.renderer.NoteNewPicture();
    owner_ = paint.renderer.sdl();
    const int fitting = FittingSize(paint.fonts, pixelSize, box).first;
    // The outline shrinks with the letters but keeps at least one pixel: 8 pixels asked for at
    // size 60 become 6 at size 45.
    const int fittingOutline =
        outlinePixels > 0 ? std::max(1, static_cast<int>(std::lround(1.0 * outlinePixels * fitting / pixelSize)))
                          : 0;
    fill_ = Render(paint, text, fitting, 0, box.wrap, alignment);
    if (fittingOutline > 0) outline_ = Render(paint, text, fitting, fittingOutline, box.wrap, alignment);
    drawnOutline_ = fittingOutline;
    renderedText_ = text;
    renderedSize_ = pixelSize;
    renderedOutline_ = outlinePixels;
    renderedBox_ = box;
    renderedAlignment_ = alignment;
    return fill_.texture != nullptr;
}

void Text::Paint(const UiPaint& paint) {
    const Color tint = paint.Tinted(color);
    const auto* rect = GetComponent<RectTransform>();
    if (text.empty() || tint.a <= 0 || !rect) return;

    // The picture is made at the canvas's scale only; the object's own scale and pressed looks
    // stretch it, so that scale tweens do not render the text again every frame.
    const int pixelSize = static_cast<int>(std::lround(fontSize * paint.pixelsPerUnit));
    const int outlinePixels =
        outline ? std::max(1, static_cast<int>(std::lround(outlineWidth * paint.pixelsPerUnit))) : 0;
    if (!Refresh(paint, pixelSize, outlinePixels, BoxAt(paint.pixelsPerUnit))) return;

    SDL_FRect box;
    DrawOptions options;
    paint.Place(*rect, box, options);
    // Sizes use the absolute scale and the flips are cleared below, so a mirrored parent does not
    // mirror the letters.
    const Vector3 scale = transform().lossyScale();
    const float sx = std::abs(scale.x) * paint.pressScale, sy = std::abs(scale.y) * paint.pressScale;
    const float w = fill_.width * sx, h = fill_.height * sy;
    const float x = alignment == TextAlignment::Left    ? box.x
                    : alignment == TextAlignment::Right ? box.x + box.w - w
                                                        : box.x + (box.w - w) / 2;
    const SDL_FRect dest{x, box.y + (box.h - h) / 2, w, h};
    // The point the text turns about, in screen pixels. The pictures differ in size from the
    // rectangle, so each needs this point as a fraction of its own area: with a box at 100, 200
    // wide, and a middle pivot it is 200, which for an 80-wide picture starting at 100 is 1.25.
    const Vector2 turn{box.x + options.pivot.x * box.w, box.y + options.pivot.y * box.h};
    options.flipX = options.flipY = false;

    if (outline_.texture) {
        const float grow = static_cast<float>(drawnOutline_);
        // The outline's picture is larger by its width on every side, so it starts that much
        // further left and up to line up with the letters. It is drawn first to stay behind them.
        const SDL_FRect around{dest.x - grow * sx, dest.y - grow * sy, outline_.width * sx,
                               outline_.height * sy};
        DrawOptions outlineOptions = options;
        outlineOptions.tint = paint.Tinted(outlineColor);
        outlineOptions.pivot = {(turn.x - around.x) / around.w, (turn.y - around.y) / around.h};
        paint.renderer.DrawTexture(outline_.texture, nullptr, around, outlineOptions);
    }
    options.tint = tint;
    // An object scaled to nothing has no width or height to divide by, so the pivot falls back to
    // the middle.
    options.pivot = {w > 0 ? (turn.x - dest.x) / w : 0.5f, h > 0 ? (turn.y - dest.y) / h : 0.5f};
    paint.renderer.DrawTexture(fill_.texture, nullptr, dest, options);
}

}  // namespace platform
