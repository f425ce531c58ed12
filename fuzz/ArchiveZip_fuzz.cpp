// Fuzz harness over the zip reader of the restored archives: the input is a zip file. Its
// directory is read, its declared sizes checked against the restore's limits, every entry
// extracted under tight limits, and each entry's name goes through the check of restored paths.
// A crash, a sanitizer report, an exception, an allocation beyond the limits or a run that does
// not end is a fault.

#include "app/archives/CheminsArchive.h"
#include "app/archives/LecteurZip.h"
#include "app/archives/LimitesRestauration.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace orv;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    QByteArray donnees(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize));
    QBuffer tampon(&donnees);
    tampon.open(QIODevice::ReadOnly);
    TLimitesLecteurZip limites;
    limites.MaxEntrees = 64;
    limites.MaxTailleEnMemoire = 4 * 1024 * 1024;
    TLecteurZip lecteur(&tampon, limites);
    if (!lecteur.Ouvrir())
        return 0;
    int64_t total = 0;
    (void)VerifierLimitesRestauration(lecteur.Entrees(), TLimitesRestauration(), QStringLiteral("fuzz.zip"), total);
    for (int32_t i = 0; i < lecteur.NombreEntrees(); ++i) {
        (void)CheminEntreeSur(lecteur.Entree(i).Nom);
        (void)RemplacerRadical(lecteur.Entree(i).Nom, QStringLiteral("a"), QStringLiteral("b"));
        QByteArray d;
        (void)lecteur.ExtraireEnMemoire(i, d);
    }
    return 0;
}
