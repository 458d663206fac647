#include <cstdio>

// Until the game's window exists, the program only shows that the build links.
int main() {
    std::puts("Brindlewood");
    return 0;
}
