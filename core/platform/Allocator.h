#pragma once
// How the C library's allocator is set up for the game.

namespace platform {

// Start-up allocates and frees many megabytes in a few hundred milliseconds: images decoded on
// background threads and freed on the main one after their upload, the GL driver's shader compiler,
// JSON documents. By default glibc hands blocks of 128 KiB and more straight back to the system and
// keeps one pool per thread, so nearly every such block is fresh memory, and the first touch of each
// of its pages is a page fault (costly in a virtual machine). Here freed memory stays in one shared
// pool to be used again. Only speed and the memory held change; elsewhere this does nothing. Call it
// before any thread starts.
void KeepFreedMemoryForReuse();

}  // namespace platform
