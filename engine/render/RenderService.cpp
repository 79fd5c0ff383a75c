/*
 * Wraps the drawing of a frame and hands over its world texts. BeginPresent poses the interpolated
 * objects and EndPresent undoes that, so the two belong in a pair around the draw.
 */
#include "engine/render/RenderService.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/InterpolatedTransform.h"
#include "engine/render/TextMesh.h"

namespace engine {

void RenderService::BeginPresent() {
  if (const Runtime* runtime = Runtime::Current())
    InterpolatedTransform::PoseAll(runtime->time().physicsStepFraction());
}

void RenderService::EndPresent() { InterpolatedTransform::UnposeAll(); }

void RenderService::SubmitWorldTexts() {
  texts_.clear();
  if (const Camera* camera = Camera::main())
    for (const TextMesh* text : TextMesh::Enabled())
      if (auto projected = text->Project(*camera)) texts_.push_back(std::move(*projected));
  // Depths 3, 9, 5 become 9, 5, 3; texts at equal depth keep their list order.
  std::stable_sort(texts_.begin(), texts_.end(), [](const WorldText& a, const WorldText& b) { return a.depth > b.depth; });
  stats_.texts = texts_.size();
  // An empty list is submitted too, so that last frame's texts go away.
  if (WorldTextSink* sink = WorldTextSink::Current()) sink->SubmitWorldTexts(texts_);
}

}  // namespace engine
