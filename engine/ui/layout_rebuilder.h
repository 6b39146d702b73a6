// LayoutRebuilder: brings layouts up to date after LateUpdate.
#pragma once

namespace engine {

class GameObject;

// Brings layouts up to date: grids place their children, fitters size their rectangles, and every
// rectangle is reconciled with its anchors. Runs after LateUpdate each frame; call it to have the
// results at once.
namespace LayoutRebuilder {
void ForceRebuildAll();
// The layouts of one tree only.
void ForceRebuildLayoutImmediate(GameObject& root);
}  // namespace LayoutRebuilder

}  // namespace engine
