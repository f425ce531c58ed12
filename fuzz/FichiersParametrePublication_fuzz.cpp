// Fuzz harness over the publication's parameter files as they are read back from the web folder:
// the input is a parameter file. Its grids are read as the page producer reads them (with their
// footnote blocks and lines), its pictures as the deletion reads them, and the pictures it lists
// are deleted in a publication of a temporary folder that holds, besides, files a parameter file
// must never reach: a picture beside the genre's folder, the root file, and pictures in the
// genre's folder under names the publication does not write. A text that is not XML is a failure
// with the parser's reason, the one refusal. A crash, a sanitizer report, an exception, a run that
// does not end, a file of the fence deleted, or a picture counted that was not a web name's is a
// fault.

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "printing/publication/GrillesFichierParametre.h"
#include "printing/publication/ImagesFichierParametre.h"
#include "printing/publication/NomsFichiersWeb.h"
#include "printing/publication/RepertoirePublication.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace orv;

namespace {

Possede<QTemporaryDir> GDossierPublicationFuzz;
Possede<TRepertoirePublication> GRepertoirePublicationFuzz;
QStringList GClotureFuzz;

void EcrireFichierPublicationFuzz(const QString& AChemin)
{
    QFile f(AChemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write("x");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char nom[] = "fuzz_fichiers_parametre_publication";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        GDossierPublicationFuzz =
            FairePossede<QTemporaryDir>(QStringLiteral("/dev/shm/fuzz_fichiers_parametre_publication-XXXXXX"));
    if (!GDossierPublicationFuzz || !GDossierPublicationFuzz->isValid())
        GDossierPublicationFuzz = FairePossede<QTemporaryDir>();
    const QString racine = GDossierPublicationFuzz->filePath(QStringLiteral("index.htm"));
    GRepertoirePublicationFuzz = FairePossede<TRepertoirePublication>(racine);
    const QString genre = GRepertoirePublicationFuzz->RepertoireGenre(TypeGenreRessource::Salle);
    if (!QDir().mkpath(genre))
        std::abort();
    const QDir html = QFileInfo(genre).dir();
    GClotureFuzz = {racine,
                    html.filePath(QStringLiteral("voisine.png")),
                    html.filePath(QStringLiteral("voisine.gif")),
                    html.filePath(QStringLiteral("voisine.htm")),
                    QDir(genre).filePath(QStringLiteral("autre.png")),
                    QDir(genre).filePath(QStringLiteral("S0000000001.png"))};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    const QByteArray fichier(reinterpret_cast<const char*>(AData), qsizetype(ATaille));
    const TStatutOu<std::vector<TypeGrilleLue>> grilles = LireGrillesFichierParametre(fichier);
    const TStatutOu<TypeImagesListees> images = LireImagesListees(fichier);
    if (bool(grilles) != bool(images))
        std::abort(); // one text read as XML by one reader and refused by the other

    for (const QString& chemin : GClotureFuzz)
        EcrireFichierPublicationFuzz(chemin);
    const uint32_t supprimes =
        SupprimerImageContenuDansFichierParametre(*GRepertoirePublicationFuzz, TypeGenreRessource::Salle, fichier);
    for (const QString& chemin : GClotureFuzz)
        if (!QFileInfo::exists(chemin))
            std::abort(); // a file the parameter file had no right to reach
    // Nothing but the pictures of web names is deleted, and the genre's folder holds none.
    if (supprimes != 0)
        std::abort();
    return 0;
}
