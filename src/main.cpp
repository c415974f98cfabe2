#include <cstdlib>  // defines __GLIBC__ on glibc systems

#include "app/Program.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures and meshes are made in bursts of large short-lived buffers. After the first
    // such buffer is freed glibc raises its mmap threshold, so the next ones come from the
    // heap and leave it fragmented and resident (~2 MiB more at the start of a match). At
    // its default value, set explicitly, the threshold stays put: they are mapped and given
    // back when freed. The heap's top is kept up to 4 MiB free: the GL driver allocates and
    // frees a few hundred KiB every frame, which would otherwise be handed back to the
    // system and faulted in again every frame.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
    // One heap for every thread: the software rasteriser's threads (one a core) and the
    // scene's loading thread would each get an arena of their own, ~0.8 MiB of partly used
    // pages at a match's start, for threads that allocate little and seldom at once.
    mallopt(M_ARENA_MAX, 1);
#endif
    return dressup::RunProgram(argc, argv);
}
