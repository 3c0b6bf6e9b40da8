#pragma once
// The program's one window: full screen on the primary monitor at its video mode, titled "Tovi", with
// an OpenGL 3.3 core context and the aspect ratio locked to 16:9. It lives from start-up to process
// exit; closing it only requests the quit.
#include <string>

#include "core/Color.h"

struct GLFWwindow;

class Window {
public:
    static Window* GetInstance();

    static void OnFramebufferSize(GLFWwindow* window, int width, int height);
    static void OnClose(GLFWwindow* window);
    static void OnDrop(GLFWwindow* window, int count, const char* paths[]);

    // Copies one dropped file into its resources folder and registers it; false when skipped.
    static bool DropFile(const std::string& path);

    Color mClearColor;
    GLFWwindow* mHandle = nullptr;

private:
    Window();
};
