#include <dlfcn.h>

namespace {
// glfwTerminate dlcloses libGL, which unloads Mesa before LeakSanitizer runs; its allocations would
// then be reported as leaks from an unknown module. Keeping the libraries resident avoids that.
const bool kPinned = [] {
    const char* libs[] = {"libGL.so.1",       "libGLX.so.0",  "libGLdispatch.so.0",
                          "libGLX_mesa.so.0", "libX11.so.6",  "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"};
    for (const char* so : libs) dlopen(so, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    return true;
}();
}  // namespace
