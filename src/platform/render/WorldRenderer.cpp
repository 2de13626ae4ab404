#include "platform/render/WorldRenderer.h"

void WorldRenderer::Draw() {}
