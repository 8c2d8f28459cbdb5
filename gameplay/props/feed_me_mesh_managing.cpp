/*
 * Shows a sign of plane, text and light, and runs a routine that dissolves it out and in until it
 * is stopped.
 */
#include "gameplay/props/feed_me_mesh_managing.h"

#include "platform/media/dissolve_effect.h"

namespace game {

void FeedMeMeshManaging::Start() {
  SetMeshesActive(false);
  planeDissolve = planeGO->GetComponent<engine::DissolveEffect>();
  textDissolve = textGO->GetComponent<engine::DissolveEffect>();
}

void FeedMeMeshManaging::ShowAndAnimateMesh() {
  // Ends an earlier loop first, so two never drive the same meshes.
  StopRoutine(loop_);
  // Also relights a sign that was stopped during the dark part of its cycle.
  SetMeshesActive(true);
  isShowing = true;
  loop_ = StartRoutine(DissolveLoop());
}

void FeedMeMeshManaging::StopAndHideMeshes() {
  isShowing = false;
  StopRoutine(loop_);
  SetMeshesActive(false);
}

void FeedMeMeshManaging::SetMeshesActive(bool active) {
  planeGO->SetActive(active);
  textGO->SetActive(active);
  lightGO->SetActive(active);
}

// One cycle is 6.5 s of game time.
engine::Routine FeedMeMeshManaging::DissolveLoop() {
  while (isShowing) {
    planeDissolve->Hide();
    textDissolve->Hide();
    co_await engine::WaitSeconds(2.0);
    // The light is off from 2.0 to 4.0 s of the cycle; the meshes start to return at 3.0 s.
    lightGO->SetActive(false);
    co_await engine::WaitSeconds(1.0);
    planeDissolve->Show();
    textDissolve->Show();
    co_await engine::WaitSeconds(1.0);
    lightGO->SetActive(true);
    co_await engine::WaitSeconds(2.5);
  }
}

}  // namespace game
