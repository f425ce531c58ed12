#pragma once
// The harnesses linked into the replay program, each by the name of its corpus folder: its two
// libFuzzer entry points, renamed after it when built for the replay (fuzz/CMakeLists.txt).

#include <cstddef>
#include <cstdint>

namespace orv::fuzz {

struct THarnais
{
    const char* Nom;
    int (*Initialiser)(int* argc, char*** argv);
    int (*TesterEntree)(const uint8_t* AData, size_t ATaille);
};

extern const THarnais Harnais[];
extern const std::size_t NombreHarnais;

} // namespace orv::fuzz
