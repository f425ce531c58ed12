// Replays a fuzz harness's corpus without libFuzzer: the first argument names the harness, and
// every file of the folders (or the files) named after it goes once through its entry point.
// Built with the tests, so CI runs every seed and every input a fuzzing run kept under the
// sanitizers of the Check build.

#include "fuzz/HarnaisRejeu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

using orv::fuzz::THarnais;

const THarnais* HarnaisNomme(const char* ANom)
{
    for (std::size_t i = 0; i < orv::fuzz::NombreHarnais; ++i) {
        if (std::strcmp(orv::fuzz::Harnais[i].Nom, ANom) == 0)
            return &orv::fuzz::Harnais[i];
    }
    return nullptr;
}

int Rejouer(const THarnais& AHarnais, const QString& AChemin)
{
    QFile f(AChemin);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "rejeu : %s illisible\n", qPrintable(AChemin));
        return 1;
    }
    const QByteArray contenu = f.readAll();
    AHarnais.TesterEntree(reinterpret_cast<const uint8_t*>(contenu.constData()),
                          static_cast<size_t>(contenu.size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const THarnais* harnais = argc > 1 ? HarnaisNomme(argv[1]) : nullptr;
    if (harnais == nullptr) {
        std::fprintf(stderr, "rejeu : harnais inconnu ; usage : %s <harnais> <corpus>...\n", argv[0]);
        return 1;
    }
    harnais->Initialiser(&argc, &argv);
    int erreurs = 0;
    int rejoues = 0;
    for (int i = 2; i < argc; ++i) {
        const QFileInfo info(QString::fromLocal8Bit(argv[i]));
        if (info.isDir()) {
            const QDir dossier(info.filePath());
            const auto fichiers = dossier.entryInfoList(QDir::Files, QDir::Name);
            for (const QFileInfo& fichier : fichiers) {
                erreurs += Rejouer(*harnais, fichier.filePath());
                ++rejoues;
            }
        } else {
            erreurs += Rejouer(*harnais, info.filePath());
            ++rejoues;
        }
    }
    std::printf("rejeu : %d entrées rejouées\n", rejoues);
    if (rejoues == 0) {
        std::fprintf(stderr, "rejeu : aucune entrée\n");
        return 1;
    }
    return erreurs == 0 ? 0 : 1;
}
