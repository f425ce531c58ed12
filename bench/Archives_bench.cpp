// The zip archives of a base: archiving a 20 MB base file (the program's compressor over the
// archive writer, the zip written whole and put in place) and restoring it (the zip reader
// inflating into the file, its CRC checked), set against zlib's compress2 and uncompress on the
// same bytes in memory, the floor of what packing those bytes can cost. The bytes mix the
// shapes of a base: records of small integers, repeated labels and random blocks.
//
// MB/s are megabytes of the base per second; the ratios (archive time over compress2 time,
// restore time over uncompress time, archive size over compress2 size) are printed at the end.
//
// The restore of a 100 MB archive (a base of 80 MB and twenty attached documents of 1 MB) is
// measured twice: without the checks, each entry inflated into its place and saved whole as the
// restore did before (QSaveFile, flushed to the disk), and with them (TRestaurationArchive: the
// limits checked on the declared sizes, the free space asked, the bytes counted, the entries
// written into a hidden folder, flushed, and moved into place). The cost of the checks is printed
// at the end; it should stay under 5 %.
//
// The archive of the reference base (src/storage/baseov/testdata/base_courante.orv of the sources
// the bench was built from, or named by ORV_BASE_REFERENCE) and of a base of 10,000 courses goes through
// the whole-file writer (platform/system/FichierEntier.h), which checks every write, the last
// bytes of its buffer and the flush. The writer's share is measured apart: the same archive's
// bytes written whole by the writer and by QSaveFile, the writer the archives used before (which
// answers success when its final flush fails). The archive's time as it was is the archive's
// time less the writer's plus QSaveFile's; the ratio is printed at the end and should stay
// within 5 %. Measured in Release on 15 shared cores under a load of about 15 to 20: the
// reference base archived in 5.80 ms (the writer 0.69 ms, QSaveFile 0.60 ms: x1.015), the base of
// 10,000 courses in 50.8 ms (the writer and QSaveFile 0.72 ms each: x1.000); with the folder
// flushed after the rename as well, the writer cost 0.95 ms and 1.09 ms, so it is not.
//
// Measured once in Release on 8 shared cores under a load of about 30 (rough figures):
//   archive 20 MB   1,249 ms (17.9 MB/s of CPU)   compress2 984 ms     x1.27 in time, x1.000 in size
//   restore 20 MB     137 ms (215 MB/s of CPU)    uncompress 95 ms     x1.44 in time (the file written)

#include "app/archives/CompresseurAbZipper.h"
#include "app/archives/LecteurZip.h"
#include "app/archives/RestaurationArchive.h"
#include "data/cycle/CompresseurZipFichier.h"
#include "ExecutionBancs.h"
#include "domain/cours/Cours.h"
#include "platform/system/FichierEntier.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/grille/MarquageModifications.h"
#include "timetable/testing/GlobalesEssai.h"

#include <QCoreApplication>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <zlib.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace orv;

namespace {

constexpr int KTailleBase = 20 * 1024 * 1024;
constexpr int KTailleGrandeBase = 80 * 1024 * 1024;
constexpr int KDocuments = 20;
constexpr int KTailleDocument = 1024 * 1024;
constexpr int64_t KTailleGrandeArchive = int64_t(KTailleGrandeBase) + int64_t(KDocuments) * KTailleDocument;

// Bytes shaped like a base's.
QByteArray OctetsFacon(int ATaille)
{
    QByteArray r;
    r.reserve(ATaille);
    uint32_t x = 2463534242u;
    const char* libelles[] = {"Mathématiques", "Français", "Histoire-géographie", "Physique-chimie", "EPS",
                              "Salle 104", "M. Dupont", "Mme Martin", "Seconde 3", "Terminale S1"};
    while (r.size() < ATaille) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        switch (x % 4) {
        case 0: // a record of small integers
            for (int i = 0; i < 16; ++i)
                r.append(char((x >> (i % 24)) & 0x0F));
            break;
        case 1:
        case 2:
            r.append(libelles[(x >> 8) % 10]);
            break;
        default: // a block that does not compress
            for (int i = 0; i < 24; ++i) {
                x ^= x << 13;
                x ^= x >> 17;
                x ^= x << 5;
                r.append(char(x & 0xFF));
            }
        }
    }
    r.truncate(ATaille);
    return r;
}

const QByteArray& OctetsBase()
{
    static const QByteArray octets = OctetsFacon(KTailleBase);
    return octets;
}

struct TDossierBench
{
    QTemporaryDir Dir;
    QString Base;
    QString Zip;
    TDossierBench()
    {
        Base = Dir.filePath(QStringLiteral("lycee.orv"));
        Zip = Dir.filePath(QStringLiteral("lycee(orv).zip"));
        QFile f(Base);
        if (f.open(QIODevice::WriteOnly))
            f.write(OctetsBase());
    }
};

TDossierBench& Dossier()
{
    static TDossierBench d;
    return d;
}

std::map<std::string, double> GSecondes; // seconds per iteration of each benchmark
std::map<std::string, double> GTailles;

void Noter(benchmark::State& AState, const char* ANom, double ASecondes, int64_t AIterations)
{
    AState.SetBytesProcessed(int64_t(KTailleBase) * AIterations);
    if (AIterations > 0)
        GSecondes[ANom] = ASecondes / double(AIterations);
}

bool Archiver(const TDossierBench& ADossier)
{
    TCompresseurZipFichier ecrivain{QString()};
    TCompresseurAbZipper zip(ADossier.Zip, &ecrivain);
    zip.SetBaseDirectory(ADossier.Dir.path() + QLatin1Char('/'));
    return zip.AjouterFichier(ADossier.Base, true) && ecrivain.Terminer().EstSucces();
}

void BM_ArchiverBase(benchmark::State& AState)
{
    TDossierBench& d = Dossier();
    QElapsedTimer chrono;
    double secondes = 0;
    for (auto _ : AState) {
        chrono.start();
        if (!Archiver(d))
            AState.SkipWithError("archive non écrite");
        secondes += double(chrono.nsecsElapsed()) / 1e9;
    }
    GTailles["zip"] = double(QFileInfo(d.Zip).size());
    Noter(AState, "archiver", secondes, AState.iterations());
}

void BM_RestaurerBase(benchmark::State& AState)
{
    TDossierBench& d = Dossier();
    if (!QFileInfo::exists(d.Zip) && !Archiver(d)) {
        AState.SkipWithError("archive non écrite");
        return;
    }
    const QString cible = d.Dir.filePath(QStringLiteral("restauree/Ecole.orv"));
    QDir().mkpath(QFileInfo(cible).absolutePath());
    QElapsedTimer chrono;
    double secondes = 0;
    for (auto _ : AState) {
        chrono.start();
        TLecteurZip zip(d.Zip);
        QFile f(cible);
        if (!zip.Ouvrir() || !f.open(QIODevice::WriteOnly) || !zip.Extraire(0, f))
            AState.SkipWithError("restauration impossible");
        f.close();
        secondes += double(chrono.nsecsElapsed()) / 1e9;
    }
    Noter(AState, "restaurer", secondes, AState.iterations());
}

// The archive of 100 MB, made once: lycee.orv and its attached documents.
struct TGrandeArchiveBench
{
    QTemporaryDir Dir;
    QString Zip;
    bool Faite = false;
    TGrandeArchiveBench()
    {
        Zip = Dir.filePath(QStringLiteral("grande(orv).zip"));
        TCompresseurZipFichier ecrivain(Zip);
        Faite = ecrivain.AjouterDonnees(QStringLiteral("lycee.orv"), OctetsFacon(KTailleGrandeBase));
        const QByteArray document = OctetsFacon(KTailleDocument);
        for (int i = 0; i < KDocuments && Faite; ++i)
            Faite = ecrivain.AjouterDonnees(QStringLiteral("lycee/Documents joints/d%1.pdf").arg(i), document);
        Faite = Faite && ecrivain.Terminer().EstSucces();
    }
};

TGrandeArchiveBench& GrandeArchive()
{
    static TGrandeArchiveBench a;
    return a;
}

void NoterGrande(benchmark::State& AState, const char* ANom, double ASecondes, int64_t AIterations)
{
    AState.SetBytesProcessed(KTailleGrandeArchive * AIterations);
    if (AIterations > 0)
        GSecondes[ANom] = ASecondes / double(AIterations);
}

// Without the checks: each entry inflated straight into its place, saved whole.
bool RestaurerSansControles(const QString& AZip, const QString& ADossier)
{
    TLecteurZip zip(AZip);
    if (!zip.Ouvrir())
        return false;
    for (int32_t i = 0; i < zip.NombreEntrees(); ++i) {
        QString nom = zip.Entree(i).Nom;
        nom.replace(QStringLiteral("lycee"), QStringLiteral("Ecole"));
        const QString chemin = ADossier + QLatin1Char('/') + nom;
        if (!QDir().mkpath(QFileInfo(chemin).absolutePath()))
            return false;
        QSaveFile f(chemin);
        if (!f.open(QIODevice::WriteOnly) || !zip.Extraire(i, f) || !f.commit())
            return false;
    }
    return true;
}

void BM_Restaurer100MoSansControles(benchmark::State& AState)
{
    TGrandeArchiveBench& a = GrandeArchive();
    if (!a.Faite) {
        AState.SkipWithError("archive non écrite");
        return;
    }
    const QString dossier = a.Dir.filePath(QStringLiteral("sans"));
    QElapsedTimer chrono;
    double secondes = 0;
    for (auto _ : AState) {
        chrono.start();
        if (!RestaurerSansControles(a.Zip, dossier))
            AState.SkipWithError("restauration impossible");
        secondes += double(chrono.nsecsElapsed()) / 1e9;
    }
    NoterGrande(AState, "restaurer100 sans", secondes, AState.iterations());
}

void BM_Restaurer100MoAvecControles(benchmark::State& AState)
{
    TGrandeArchiveBench& a = GrandeArchive();
    if (!a.Faite) {
        AState.SkipWithError("archive non écrite");
        return;
    }
    const QString base = a.Dir.filePath(QStringLiteral("avec/Ecole.orv"));
    QElapsedTimer chrono;
    double secondes = 0;
    for (auto _ : AState) {
        chrono.start();
        TRestaurationArchive restauration{TContexteRestauration()};
        if (!restauration.Restaurer(a.Zip, base))
            AState.SkipWithError("restauration impossible");
        secondes += double(chrono.nsecsElapsed()) / 1e9;
    }
    NoterGrande(AState, "restaurer100 avec", secondes, AState.iterations());
}

// The bases archived through the whole-file writer: 0 the reference base, 1 a base of 10,000
// courses; each written once into a folder of its own with its archive's bytes.
struct TBaseArchivee
{
    QTemporaryDir Dir;
    QString Base;
    QString Zip;
    QByteArray OctetsZip;
    bool Prete = false;
};

QByteArray OctetsBaseReference()
{
    // The environment's choice first, else the base of the sources the bench was built from.
    QString chemin = qEnvironmentVariable("ORV_BASE_REFERENCE");
    if (chemin.isEmpty())
        chemin = QStringLiteral(ORV_BASE_REFERENCE_BANC);
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray OctetsBase10000Cours()
{
    test::TGlobalesBaseOVEssai globales;
    AutoriserMarquageModifications(false);
    test::TBaseOVNetEssai b;
    QByteArray image;
    if (!b.Nouvelle()) {
        TBaseXiOV& x = *b.BaseXi;
        for (uint32_t i = 0; i < 10000; ++i) {
            TypeCours c;
            x.XiCours()->InitialiserArticle(c);
            c.ParenteCours = TypeParenteCours::CoursSimple;
            c.Etat = TypeEtatCours::Pose;
            c.Place = i % 40;
            c.Duree = 1 + i % 3;
            c.NombreSemaines = 36;
            (void)x.XiCours()->CreerCS(c);
        }
        image = b.Image();
    }
    AutoriserMarquageModifications(true);
    return image;
}

TBaseArchivee& BaseArchivee(int64_t AQuelle)
{
    static std::map<int64_t, TBaseArchivee> bases;
    TBaseArchivee& b = bases[AQuelle];
    if (b.Prete || !b.Dir.isValid())
        return b;
    b.Base = b.Dir.filePath(QStringLiteral("Ecole.orv"));
    b.Zip = b.Dir.filePath(QStringLiteral("Ecole(orv).zip"));
    const QByteArray octets = AQuelle == 0 ? OctetsBaseReference() : OctetsBase10000Cours();
    if (octets.isEmpty() || !EnregistrerFichierEntier(b.Base, octets))
        return b;
    TCompresseurZipFichier ecrivain(b.Zip);
    ecrivain.SetRepertoireBase(b.Dir.path());
    if (!ecrivain.AjouterFichier(b.Base, true) || !ecrivain.Terminer())
        return b;
    QFile zip(b.Zip);
    b.Prete = zip.open(QIODevice::ReadOnly);
    b.OctetsZip = zip.readAll();
    return b;
}

const char* NomBaseArchivee(int64_t AQuelle)
{
    return AQuelle == 0 ? "reference" : "10000 cours";
}

// The whole archive of the base through the whole-file writer.
void BM_ArchiverParLEcrivainEntier(benchmark::State& AState)
{
    TBaseArchivee& b = BaseArchivee(AState.range(0));
    if (!b.Prete) {
        AState.SkipWithError("base introuvable ou non archivée");
        return;
    }
    QElapsedTimer chrono;
    double secondes = 0;
    for (auto _ : AState) {
        chrono.start();
        TCompresseurZipFichier ecrivain(b.Zip);
        ecrivain.SetRepertoireBase(b.Dir.path());
        if (!ecrivain.AjouterFichier(b.Base, true) || !ecrivain.Terminer())
            AState.SkipWithError("archive non écrite");
        secondes += double(chrono.nsecsElapsed()) / 1e9;
    }
    GSecondes[std::string("archive ") + NomBaseArchivee(AState.range(0))] = secondes / double(AState.iterations());
}

// The writer alone: the archive's bytes written whole, range 1 by the whole-file writer, range 0
// by QSaveFile.
void BM_EcrireLArchive(benchmark::State& AState)
{
    TBaseArchivee& b = BaseArchivee(AState.range(0));
    if (!b.Prete) {
        AState.SkipWithError("base introuvable ou non archivée");
        return;
    }
    const bool entier = AState.range(1) != 0;
    const QString cible = b.Dir.filePath(QStringLiteral("copie.zip"));
    QElapsedTimer chrono;
    double secondes = 0;
    for (auto _ : AState) {
        chrono.start();
        bool ecrit = false;
        if (entier) {
            ecrit = EnregistrerFichierEntier(cible, b.OctetsZip).EstSucces();
        } else {
            QSaveFile f(cible);
            ecrit = f.open(QIODevice::WriteOnly) && f.write(b.OctetsZip) == b.OctetsZip.size() && f.commit();
        }
        if (!ecrit)
            AState.SkipWithError("archive non écrite");
        secondes += double(chrono.nsecsElapsed()) / 1e9;
    }
    GSecondes[std::string(entier ? "ecrivain entier " : "qsavefile ") + NomBaseArchivee(AState.range(0))] =
        secondes / double(AState.iterations());
}

void BM_Compress2(benchmark::State& AState)
{
    const QByteArray& o = OctetsBase();
    std::vector<Bytef> sortie(compressBound(uLong(o.size())));
    QElapsedTimer chrono;
    double secondes = 0;
    uLongf taille = 0;
    for (auto _ : AState) {
        chrono.start();
        taille = uLongf(sortie.size());
        compress2(sortie.data(), &taille, reinterpret_cast<const Bytef*>(o.constData()), uLong(o.size()),
                  Z_DEFAULT_COMPRESSION);
        benchmark::DoNotOptimize(sortie.data());
        secondes += double(chrono.nsecsElapsed()) / 1e9;
    }
    GTailles["compress2"] = double(taille);
    Noter(AState, "compress2", secondes, AState.iterations());
}

void BM_Uncompress(benchmark::State& AState)
{
    const QByteArray& o = OctetsBase();
    std::vector<Bytef> comprime(compressBound(uLong(o.size())));
    uLongf taille = uLongf(comprime.size());
    compress2(comprime.data(), &taille, reinterpret_cast<const Bytef*>(o.constData()), uLong(o.size()),
              Z_DEFAULT_COMPRESSION);
    std::vector<Bytef> sortie(size_t(o.size()));
    QElapsedTimer chrono;
    double secondes = 0;
    for (auto _ : AState) {
        chrono.start();
        uLongf n = uLongf(sortie.size());
        uncompress(sortie.data(), &n, comprime.data(), taille);
        benchmark::DoNotOptimize(sortie.data());
        secondes += double(chrono.nsecsElapsed()) / 1e9;
    }
    Noter(AState, "uncompress", secondes, AState.iterations());
}

} // namespace

// Each at a fixed time; in the suite's quick run, where this bench has no bound, a hundredth of a
// second (TempsMinimalBanc).
BENCHMARK(BM_ArchiverBase)->Unit(benchmark::kMillisecond)->MinTime(orv::bench::TempsMinimalBanc(2.0));
BENCHMARK(BM_ArchiverParLEcrivainEntier)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(orv::bench::TempsMinimalBanc(2.0));
// Alternated, so that a change of load touches both alike.
BENCHMARK(BM_EcrireLArchive)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Args({0, 0})->Args({0, 1})
    ->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMillisecond)->MinTime(orv::bench::TempsMinimalBanc(1.0));
BENCHMARK(BM_Compress2)->Unit(benchmark::kMillisecond)->MinTime(orv::bench::TempsMinimalBanc(2.0));
BENCHMARK(BM_RestaurerBase)->Unit(benchmark::kMillisecond)->MinTime(orv::bench::TempsMinimalBanc(2.0));
BENCHMARK(BM_Uncompress)->Unit(benchmark::kMillisecond)->MinTime(orv::bench::TempsMinimalBanc(2.0));
// Alternated, so that a change of load touches both alike.
BENCHMARK(BM_Restaurer100MoSansControles)->Unit(benchmark::kMillisecond)->MinTime(orv::bench::TempsMinimalBanc(4.0));
BENCHMARK(BM_Restaurer100MoAvecControles)->Unit(benchmark::kMillisecond)->MinTime(orv::bench::TempsMinimalBanc(4.0));
BENCHMARK(BM_Restaurer100MoSansControles)->Unit(benchmark::kMillisecond)->MinTime(orv::bench::TempsMinimalBanc(4.0));
BENCHMARK(BM_Restaurer100MoAvecControles)->Unit(benchmark::kMillisecond)->MinTime(orv::bench::TempsMinimalBanc(4.0));

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    InitialiserModule_storage_baseov();
    const int resultat = orv::bench::ExecuterBancs(argc, argv);
    if (GSecondes.count("archiver") && GSecondes.count("compress2"))
        std::printf("archive / compress2: %.2f in time, %.3f in size\n", GSecondes["archiver"] / GSecondes["compress2"],
                    GTailles["zip"] / GTailles["compress2"]);
    if (GSecondes.count("restaurer") && GSecondes.count("uncompress"))
        std::printf("restore / uncompress: %.2f in time\n", GSecondes["restaurer"] / GSecondes["uncompress"]);
    if (GSecondes.count("restaurer100 sans") && GSecondes.count("restaurer100 avec"))
        std::printf("restore of 100 MB with / without the checks: %.3f in time\n",
                    GSecondes["restaurer100 avec"] / GSecondes["restaurer100 sans"]);
    for (const char* base : {"reference", "10000 cours"}) {
        const std::string nom(base);
        if (!GSecondes.count("archive " + nom) || !GSecondes.count("ecrivain entier " + nom) ||
            !GSecondes.count("qsavefile " + nom))
            continue;
        const double archive = GSecondes["archive " + nom];
        const double avant = archive - GSecondes["ecrivain entier " + nom] + GSecondes["qsavefile " + nom];
        std::printf("archive of the %s base: %.2f ms through the whole-file writer, %.2f ms with QSaveFile as "
                    "before (writer %.2f ms, QSaveFile %.2f ms): %.3f in time\n",
                    base, archive * 1e3, avant * 1e3, GSecondes["ecrivain entier " + nom] * 1e3,
                    GSecondes["qsavefile " + nom] * 1e3, archive / avant);
    }
    return resultat;
}
