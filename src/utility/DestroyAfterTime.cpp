/*
 * Reads the delay once, before the first frame; later changes to seconds are not picked up here.
 */
#include "utility/DestroyAfterTime.hpp"

#include "engine/scene/SceneObject.hpp"

void DestroyAfterTime::OnBeforeFirstFrame() {
    GetSceneObject().DestroyAfter(seconds);
}
