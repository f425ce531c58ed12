// A stand-in conversion library for the tests of the compaction of bases. It converts files of
// application code 4 and version 9 (unless built to refuse every version): the converted image
// is the content of the file that ORV_ESSAI_IMAGE_CONVERTIE names (a base without commands),
// and each call of Convertir is counted in the file ORV_ESSAI_COMPTEUR_CONVERSIONS names.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define ORV_EXPORT extern "C" __attribute__((visibility("default")))

ORV_EXPORT bool VersionEstGeree(uint8_t AProduit, uint32_t AVersion, uint32_t, uint32_t, uint32_t)
{
#ifdef ORV_CONVERSION_REFUS
    (void)AProduit;
    (void)AVersion;
    return false;
#else
    return AProduit == 4 && AVersion == 9;
#endif
}

ORV_EXPORT bool Convertir(const void*, int64_t, void** AConverti, int32_t* ATailleConvertie)
{
    *AConverti = nullptr;
    *ATailleConvertie = 0;
    if (const char* compteur = std::getenv("ORV_ESSAI_COMPTEUR_CONVERSIONS")) {
        if (FILE* f = std::fopen(compteur, "ab")) {
            std::fputc('x', f);
            std::fclose(f);
        }
    }
    const char* nom = std::getenv("ORV_ESSAI_IMAGE_CONVERTIE");
    FILE* f = nom ? std::fopen(nom, "rb") : nullptr;
    if (!f)
        return false;
    std::fseek(f, 0, SEEK_END);
    const long taille = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    void* image = taille > 0 ? std::malloc(size_t(taille)) : nullptr;
    const bool ok = image && std::fread(image, 1, size_t(taille), f) == size_t(taille);
    std::fclose(f);
    if (!ok) {
        std::free(image);
        return false;
    }
    *AConverti = image;
    *ATailleConvertie = int32_t(taille);
    return true;
}

ORV_EXPORT void LibererMemoire(void* AConverti)
{
    std::free(AConverti);
}
