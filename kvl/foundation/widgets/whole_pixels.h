#pragma once

class QPainter;

// Whether the painter draws on the raster engine's own pixels one for one: at whole device pixels, with no opacity or
// composition of its own, so that a picture laid over them blends each pixel as the drawing that made it blended it.
bool PaintsWholePixels(QPainter* painter);
