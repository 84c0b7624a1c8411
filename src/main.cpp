// The game executable: a window, or headless with --headless.
#include <cstdio>

int main() {
    std::printf("playhall\n");
    return 0;
}
