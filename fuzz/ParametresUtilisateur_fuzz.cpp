// Fuzz harness over the readers of a user's settings file: the input is the whole file, read
// into fresh settings and visibility tables of a small timetable base as the net base reads it
// after a load: its version from the first 32 bytes, then the old raw reader below 8.0.0 or the
// current reader (files below 6.0.0 are refused unread). Every failure the readers report is
// one of the program's exceptions; anything else (a crash, a sanitizer report, an allocation out
// of proportion to the input) is a fault.

#include "business/testing/BaseEssaiRelations.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "users/fichierparametres/FichierParametresUtilisateur.h"
#include "users/fichierparametres/LecteurAncienParametres.h"
#include "users/fichierparametres/SectionsExternesParametres.h"
#include "users/fichierparametres/VersionFichierParametres.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace orv;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    static auto base = FairePossede<test::TBaseEssaiRelations>();
    TParametresUtilisateur parametres(*base->Base);
    TVisibilites visibilites(*base->Base, [] { return true; });
    TSectionsParametresUtilisateur sections;
    const TContexteFichierParametres contexte{parametres, visibilites, sections};

    TMemoryStream flux(QByteArray(reinterpret_cast<const char*>(AData), qsizetype(ATaille)));
    const std::optional<TypeVersionParametres> version = DetecterVersionParametres(&flux);
    if (!version || version->Avant(6, 0, 0))
        return 0;
    try {
        if (version->Avant(8, 0, 0))
            (void)LireFichierParametresAncien(contexte, &flux, nullptr);
        else {
            Possede<TBinaryFormatter> f = Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false);
            (void)LireFichierParametres(contexte, f.get());
        }
    } catch (const Exception&) {
        // A reported failure.
    }
    return 0;
}
