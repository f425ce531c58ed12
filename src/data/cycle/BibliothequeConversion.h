#pragma once
// The C interface of a conversion library: a separate shared library, installed in the
// program's folder as "libVedeVudu<something>.so", that rewrites the image of a base file which
// still carries commands into an image without them. Its three exports, looked up by name:
//
//   bool VersionEstGeree(uint8_t AProduit, uint32_t AVersion, uint32_t ASousVersion,
//                        uint32_t ARelease, uint32_t ASousRelease);
//       whether it converts files of that application code and version;
//   bool Convertir(const void* AImage, int64_t ATaille, void** AConverti, int32_t* ATailleConvertie);
//       converts a whole file image; the converted image belongs to the library;
//   void LibererMemoire(void* AConverti);
//       frees an image answered by Convertir.
//
// The C calling convention of the platform; bool is the one-byte C bool.

#include <cstdint>

extern "C" {
using TFonctionVersionEstGeree = bool (*)(uint8_t AProduit, uint32_t AVersion, uint32_t ASousVersion,
                                          uint32_t ARelease, uint32_t ASousRelease);
using TFonctionConvertir = bool (*)(const void* AImage, int64_t ATaille, void** AConverti, int32_t* ATailleConvertie);
using TFonctionLibererMemoire = void (*)(void* AConverti);
}
