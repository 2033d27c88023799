// duskvale-icon SIZE FILE: writes the program's icon, SIZE pixels square, as a PNG. The build runs it
// for every size the desktop's icon theme looks for.
#include "draw/Png.h"
#include "scenes/art/AppIcon.h"

#include <charconv>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: duskvale-icon SIZE FILE\n";
        return 2;
    }
    const std::string size = argv[1];
    int pixels = 0;
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), pixels);
    if (error != std::errc() || end != size.data() + size.size() || pixels <= 0 || pixels > 4096) {
        std::cerr << "duskvale-icon: SIZE must be a number of pixels from 1 to 4096, not '" << size << "'\n";
        return 2;
    }
    if (!draw::writePng(art::paintAppIcon(pixels), argv[2])) {
        std::cerr << "duskvale-icon: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
