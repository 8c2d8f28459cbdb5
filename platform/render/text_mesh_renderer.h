#pragma once

#include "platform/media/text_mesh.h"
#include "platform/render/frame_view.h"
#include "platform/render/quad_batch.h"

namespace engine {

// 3D text in its object's XY plane, read from the object's front, centred on
// it; one line is `characterSize` metres tall. Glyphs come from the UI font.
class TextMeshRenderer {
 public:
  static constexpr int kMaxGlyphs = 16384;

  bool Init() { return batch_.Init(); }
  void Begin() { batch_.Clear(); }
  void Add(const TextMesh& text);
  void Draw(const FrameView& view);

 private:
  QuadBatch batch_{kMaxGlyphs};
};

}  // namespace engine
