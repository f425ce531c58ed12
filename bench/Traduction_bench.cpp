// Txt_ is called thousands of times per screen: a hit takes one lock round-trip and allocates
// nothing. Compared with a bare QHash lookup of the same keys, the reference of what a lookup
// costs at the least.
#include "runtime/traduction/ChangementDeLangue.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/LangueFichier.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

using namespace orv;

namespace {

constexpr int KCles = 2000;

QString Cle(int i)
{
    return QStringLiteral("EcranSupCle%1").arg(i);
}

struct Langue
{
    QTemporaryDir dossier;
    Langue()
    {
        QString chaines;
        for (int i = 0; i < KCles; ++i)
            chaines += QStringLiteral("<chaine cle=\"%1\">Texte numéro %2</chaine>\n").arg(Cle(i)).arg(i);
        const QString chemin = QDir(dossier.path()).filePath(QStringLiteral("fr.lng"));
        QFile f(chemin);
        f.open(QIODevice::WriteOnly);
        f.write(TLangueFichier::Ecrire({{QStringLiteral("CHAINES"), chaines.toUtf8()}}));
        f.close();
        TChangementDeLangue::ChargerModuleDeRessources(chemin);
    }
};

void BM_TxtTrouve(benchmark::State& state)
{
    static Langue langue;
    QList<QString> cles;
    for (int i = 0; i < KCles; ++i)
        cles << Cle(i).toUpper(); // looked up in another case than stored
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Txt_(cles[i]));
        i = (i + 1) % KCles;
    }
}
BENCHMARK(BM_TxtTrouve);

void BM_TxtAbsent(benchmark::State& state)
{
    static Langue langue;
    const QString absente = QStringLiteral("CleAbsenteDuDictionnaire");
    for (auto _ : state)
        benchmark::DoNotOptimize(Txt_(absente));
}
BENCHMARK(BM_TxtAbsent);

void BM_QHashReference(benchmark::State& state)
{
    QHash<QString, QString> h;
    QList<QString> cles;
    for (int i = 0; i < KCles; ++i) {
        h.insert(Cle(i), QStringLiteral("Texte numéro %1").arg(i));
        cles << Cle(i);
    }
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(h.value(cles[i]));
        i = (i + 1) % KCles;
    }
}
BENCHMARK(BM_QHashReference);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
