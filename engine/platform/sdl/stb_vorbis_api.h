// stb_vorbis's declarations (Debian's libstb-dev); its code is compiled once, in stb_vorbis.c.
#pragma once
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>
