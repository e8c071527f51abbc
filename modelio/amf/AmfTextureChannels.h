#pragma once
// Conversion between the AMF form of a texture (one grayscale base64 texture
// per colour channel) and one straight-alpha RGBA image per material.
#include "AmfRecords.h"
#include "scene/TextureMaterial.h"

#include <QImage>
#include <QList>
#include <map>

// Red, green, blue (and the alpha texture when given) have equal width,
// height and type.
bool sameTextureFormat(const AmfTexture &red, const AmfTexture &green, const AmfTexture &blue,
                       const AmfTexture *alpha = nullptr);

// The image of one texmap, merged in memory from its channel textures; a
// material in the reset state when the textures are missing, disagree, or
// do not hold width x height bytes each.
TextureMaterial mergeChannelTextures(const std::map<int, AmfTexture> &textures, const AmfTexMap &map);

// Appends red, green and blue channel textures of the image, and alpha when
// some pixel is not opaque. A null image appends nothing.
void splitChannelTextures(const QImage &image, QList<AmfTexture> &out);

// Index of the first texture with equal width, height, type and data (the id
// is not compared), or -1.
int findEqualTexture(const AmfTexture &texture, const QList<AmfTexture> &list);
