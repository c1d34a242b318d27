#include <cstdio>

int main() {
    std::fputs(KORVEX_WEB_BASE, stdout);
    return 0;
}
