/* stb_vorbis's code (Debian's libstb-dev), compiled once for the Ogg Vorbis reader. */
#include <stb_vorbis.h>
