#include "platform/World.h"

int main() {
    pt::World world;
    world.Boot();
    world.Frame(1.0f / 30.0f);
    return 0;
}
