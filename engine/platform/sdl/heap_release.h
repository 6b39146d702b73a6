// Keeping the process's memory from growing through the allocator's own hold on freed memory.
#pragma once

namespace engine::sdl {

// Large buffers (pictures, frames, decoded sounds) are mapped on their own and given back whole
// when freed, instead of the allocator's default of moving them into its heap after the first
// large free, where they leave holes that a long session never gets back. Call once at start.
void MapLargeBuffersApart();
// Gives the freed pages inside the heap back to the system; cheap enough for each scene change.
void ReleaseFreedMemory();

}  // namespace engine::sdl
