#pragma once

#include <QCache>
#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;
class QRect;
class QStyle;
class QStyleOption;
class QThread;

// The focus frame of a list's current row, drawn as the base style draws it: a gradient filled under an outline, each
// blended over the row in its turn. Each is drawn once on a clear picture of its own, kept for the frames of that size
// and colour, and laid over the row in the same order: the same blending of the same coverage at the same pixels, where
// the base strokes the whole outline again at every paint of a list. Only its corners are drawn as the base draws them.
class FocusFrames {
public:
    FocusFrames();
    ~FocusFrames();

    // Draws the frame; false, having drawn nothing, for a frame that the base style must draw: another base style, a
    // frame it would not draw, or a painter that does not lay pictures over its device pixel for pixel.
    bool Draw(const QStyle& base, const QStyleOption& option, QPainter* painter);

private:
    struct Key {
        QSize size;
        QColor highlight;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, key.size.width(), key.size.height(), key.highlight.rgba(),
                              int(key.highlight.spec()));
        }
    };
    // What the base style blends in each of its two steps, in the order it blends them.
    struct Layers {
        QImage fill;
        QImage outline;
    };
    enum class Part { Fill, Outline };
    // The pixels at each corner, on either side, that the base draws itself.
    static constexpr int Corner = 3;
    // The size of the small frames that draw them, of the same corners as the whole.
    static constexpr int CornerFrame = 2 * Corner + 4;
    // The step for the frame, drawn on a shape that has some or all of its corners; the gradient is the frame's.
    static void Step(QPainter& painter, const QRect& frame, const QRect& shape, const QColor& highlight, Part part);
    static Layers Make(const Key& key);

    QThread* home; // the window thread, where the style is made
    QCache<Key, Layers> kept;
};
