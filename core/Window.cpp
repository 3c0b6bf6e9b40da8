#include "core/Window.h"

#include <glad/gl.h>
// glad's header must come first: it refuses to compile after another GL header.
#include <GLFW/glfw3.h>

#include <filesystem>
#include <system_error>

#include "core/Exception.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"

namespace fs = std::filesystem;

Window* Window::GetInstance() {
    static Window sWindow;
    return &sWindow;
}

Window::Window() {
    mHandle = nullptr;
    if (!glfwInit()) throw Exception("Could not initialise GLFW (is a display available?)", 4);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    mClearColor = Color(35.0f / 255.0f, 35.0f / 255.0f, 35.0f / 255.0f, 1.0f);

    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    if (!mode) {
        glfwTerminate();
        throw Exception("Could not read the primary monitor's video mode", 4);
    }
    glfwWindowHint(GLFW_RED_BITS, mode->redBits);
    glfwWindowHint(GLFW_GREEN_BITS, mode->greenBits);
    glfwWindowHint(GLFW_BLUE_BITS, mode->blueBits);
    glfwWindowHint(GLFW_REFRESH_RATE, mode->refreshRate);

    mHandle = glfwCreateWindow(mode->width, mode->height, "Tovi", monitor, nullptr);
    if (!mHandle) {
        glfwTerminate();
        throw Exception("Could not create the window with an OpenGL 3.3 core context", 4);
    }
    glfwSetWindowAspectRatio(mHandle, 16, 9);
    glfwMakeContextCurrent(mHandle);
    glfwSetFramebufferSizeCallback(mHandle, OnFramebufferSize);
    glfwSetWindowCloseCallback(mHandle, OnClose);
    glfwSetDropCallback(mHandle, OnDrop);
    glfwSwapInterval(1);
    if (!gladLoadGL(glfwGetProcAddress)) {
        glfwTerminate();
        mHandle = nullptr;
        throw Exception("Could not load the OpenGL 3.3 core functions", 4);
    }
    glfwSetInputMode(mHandle, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
}

void Window::OnFramebufferSize(GLFWwindow* window, int width, int height) {
    glViewport(0, 0, width, height);
    glfwSetWindowAspectRatio(window, 16, 9);
}

void Window::OnClose(GLFWwindow*) { SessionManager::GetInstance()->mRequest = -1; }

void Window::OnDrop(GLFWwindow*, int count, const char* paths[]) {
    for (int i = 0; i < count; ++i)
        if (paths[i]) DropFile(paths[i]);
}

bool Window::DropFile(const std::string& path) {
    // The name is what follows the last separator of either kind, so that it can never lead the copy
    // out of its resources folder.
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") return false;

    // Every '.' opens a suffix to the end of the name, so a name with several dots has a compound
    // extension that matches none of the kinds below.
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return false;
    const std::string extension = name.substr(dot);
    std::string folder;
    if (extension == ".png" || extension == ".jpg")
        folder = "resources/textures/";
    else if (extension == ".mp3" || extension == ".wav")
        folder = "resources/sounds/";
    else if (extension == ".reg")
        folder = "resources/registry/";
    else if (extension == ".level")
        folder = "resources/levels/";
    else
        return false;

    std::error_code ec;
    fs::create_directories(folder, ec);
    // copy_options::none fails when the destination exists: a drop never overwrites.
    if (!fs::copy_file(path, folder + name, fs::copy_options::none, ec) || ec) return false;
    ResourceManager::GetInstance()->Register(name, folder);
    return true;
}
