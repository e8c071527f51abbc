// click_at X Y
// A left click at the point of the X display, as a user makes one (see
// RealClick.h); returns once the X server has taken the press and the
// release. Exits with 0, or 1 when there is no display.
#include "RealClick.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: click_at X Y\n");
        return 2;
    }
    RealClick click;
    return click.at(std::atoi(argv[1]), std::atoi(argv[2])) ? 0 : 1;
}
