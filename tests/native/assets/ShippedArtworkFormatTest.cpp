// The built-in artwork read with a size counter: every record accounts for
// exactly the payload it was unpacked from (a texture written without a name
// block counts the twelve bytes of the empty name it reads instead).
#include <gtest/gtest.h>
#include <zlib.h>

#include "AssetBytes.h"
#include "assets/MeshSet.h"
#include "assets/ResourceStore.h"
#include "assets/Texture.h"
#include "base/ProductTexts.h"

namespace {

// Looks up a packed resource and inflates it. Byte 0 of the resource is the offset at which the
// compressed data starts, and bytes 4 to 7 hold the unpacked length, lowest byte first.
Bytes unpackedPayload(const std::string& name) {
  ResourceBytes resource;
  EXPECT_EQ(findPackedResource(name.c_str(), resource), kResultOk) << name;
  // The EXPECT above records a failure but does not leave the function, so missing or too short
  // data must be caught here before the header bytes are read.
  if (!resource.data || resource.size < 8) return {};
  // Bytes 0, 2, 0, 0 give 2 << 8 = 512. The top byte is widened to the unsigned type before the
  // shift, since shifting it by 24 as an int could reach the sign bit.
  uLongf length = resource.data[4] | resource.data[5] << 8 | resource.data[6] << 16 | uLongf(resource.data[7]) << 24;
  Bytes payload(length);
  EXPECT_EQ(uncompress(payload.data(), &length, resource.data + resource.data[0], resource.size - resource.data[0]),
            Z_OK)
      << name;
  // uncompress sets length to the number of bytes it really produced, so the callers compare
  // against that and not against the header's figure.
  payload.resize(length);
  return payload;
}

}  // namespace

TEST(ShippedArtworkFormat, MeshSetsReadBackToExactlyTheirPayloadLength) {
  for (const std::string& name : {plainText(texts::kRain1MeshesResource), plainText(texts::kRain2MeshesResource),
                                  plainText(texts::kInvaderMeshesResource), plainText(texts::kCharMeshesResource)}) {
    const Bytes payload = unpackedPayload(name);
    MeshSet set;
    std::size_t counted = 0;
    ASSERT_EQ(readObject(set, payload, &counted), kResultOk) << name;
    EXPECT_EQ(counted, payload.size()) << name;
    for (std::int32_t i = 0; i < set.count(); ++i) {
      const Mesh* mesh = set.mesh(i);
      EXPECT_EQ(mesh->kind, PrimitiveKind::Triangles) << name << " mesh " << i;
      EXPECT_GT(mesh->indices.size(), 0) << name << " mesh " << i;
      // A mesh may have more corner normals than indices, but not fewer.
      EXPECT_LE(mesh->indices.size(), mesh->cornerNormals.size()) << name << " mesh " << i;
    }
  }
}

TEST(ShippedArtworkFormat, TextureRecordsAccountForTheirPayload) {
  for (const auto& name :
       {plainText(texts::kRain1GlyphsResource), plainText(texts::kRain2GlyphsResource),
        plainText(texts::kInvaderGlyphsResource), plainText(texts::kCharGlyphsResource),
        plainText(texts::kMessageFontResource), plainText(texts::kOverlayFontResource), plainText(texts::kLogoResource),
        plainText(texts::kSparkResource), plainText(texts::kReflectionMapResource)}) {
    const Bytes payload = unpackedPayload(name);
    Texture texture;
    std::size_t counted = 0;
    ASSERT_EQ(readObject(texture, payload, &counted), kResultOk) << name;
    // An empty name does not tell whether the record has an empty name block or none, so both
    // counts pass. A name that was read proves there is a block, and then the count must match
    // exactly.
    if (texture.name().isEmpty())
      EXPECT_TRUE(counted == payload.size() || counted == payload.size() + 12) << name;
    else
      EXPECT_EQ(counted, payload.size()) << name;
  }
}
