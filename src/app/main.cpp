#include <cstdio>

int main() {
    std::printf("tarvo %s\n", TARVO_VERSION);
    return 0;
}
