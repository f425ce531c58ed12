// Replays a fuzz harness's corpus without libFuzzer: every file of the folders (or the files)
// named on the command line goes once through LLVMFuzzerTestOneInput. Built with the tests, so
// CI runs every seed and every input a fuzzing run kept under the sanitizers of the Check build.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille);

namespace {

int Rejouer(const QString& AChemin)
{
    QFile f(AChemin);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "rejeu : %s illisible\n", qPrintable(AChemin));
        return 1;
    }
    const QByteArray contenu = f.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(contenu.constData()),
                           static_cast<size_t>(contenu.size()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    LLVMFuzzerInitialize(&argc, &argv);
    int erreurs = 0;
    int rejoues = 0;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo info(QString::fromLocal8Bit(argv[i]));
        if (info.isDir()) {
            const QDir dossier(info.filePath());
            const auto fichiers = dossier.entryInfoList(QDir::Files, QDir::Name);
            for (const QFileInfo& fichier : fichiers) {
                erreurs += Rejouer(fichier.filePath());
                ++rejoues;
            }
        } else {
            erreurs += Rejouer(info.filePath());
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
