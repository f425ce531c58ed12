// Fuzz harness over the reader of the planning display fields' block of a user's settings file.
// The first byte picks the layout (even: the formatter's, odd: the raw one of older files) and
// the block's version (bit 1: before 8.0.4, whose kinds are converted); the rest is the block,
// followed by whatever the file holds next. Whatever the block holds, the reader answers, the
// table keeps only kinds it knows, and the raw reader never leaves the stream past its end.

#include "screens/planning/grille/InfoAfficheePlanning.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "users/fichierparametres/VersionFichierParametres.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace orv;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    if (ATaille == 0)
        return 0;
    const bool brut = (AData[0] & 1) != 0;
    const TypeVersionParametres version = (AData[0] & 2) != 0 ? TypeVersionParametres{8, 0, 3, 0}
                                                              : VersionEcritureParametres;
    TMemoryStream flux(QByteArray(reinterpret_cast<const char*>(AData + 1), qsizetype(ATaille - 1)));
    TXiInfoAfficheePlanning table;
    table.RemplirParDefaut();
    try {
        if (brut) {
            (void)table.Lire(&flux, version);
            if (flux.GetPosition() > flux.GetSize())
                std::abort();
        } else {
            Possede<TBinaryFormatter> f = Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false);
            (void)table.Lire(f.get(), version);
        }
    } catch (const Exception&) {
        // A reported failure.
    }
    for (const TypeInfoAfficheePlanning& l : table.Lignes())
        if (uint32_t(l.GenreRessource) > uint32_t(TypeGenreRessourceEx::InvalideEx)
            || uint32_t(l.GenreAffiche) >= NombreGenresAAfficher)
            std::abort();
    return 0;
}
