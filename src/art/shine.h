#pragma once
// Shine, the ornament painters' kit: the light (light.h), the glow and the sparkle (glow.h, spark.h),
// meshes, bands, rays and plates (mesh.h, bands.h, rays.h, plates.h), pictures and sprites
// (pictures.h) and the jewel and nature shapes (shapes.h).
#include "art/bands.h"
#include "art/glow.h"
#include "art/light.h"
#include "art/mesh.h"
#include "art/pictures.h"
#include "art/plates.h"
#include "art/rays.h"
#include "art/shapes.h"
#include "art/spark.h"

namespace Shine {

// Drops the glow and sparkle textures and the normals cache; the HUD calls it, with release_pics,
// when it leaves the scene. A later draw rebuilds what it needs.
void release();

}  // namespace Shine
