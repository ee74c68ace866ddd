#pragma once

#include "lanternova/data/records/record_files.h"

struct PackRecipe {
    // There are twice as many adults and POCs, and a den for every eight or nine scouts.
    int scouts = MaxScouts;
    int activities = MaxPackActivities;
    unsigned seed = 1;
    // The first scouts' photos are replaced by pictures of this many pixels a side, as a camera gives them.
    int largePhotos = 0;
    int largePhotoSide = 7900;
    // With a sensor's noise over the pattern, so that the coded bytes are as good as noise, as a camera's are.
    bool sensorNoise = false;
};

// Makes the program folder that of a made-up pack, with an empty archive, and leaves it open for its administrator.
// The same recipe gives the same records; their dates lead up to the autumn of 2026. What was there is overwritten.
[[nodiscard]] bool MakeFullPack(const PackRecipe& recipe = {});
