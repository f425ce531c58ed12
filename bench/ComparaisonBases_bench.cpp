// The comparison of two bases table by table (TObjetComparateur::ComparerBase, with the
// program's lists of fields) of a generated base of about 10^3 and 10^4 courses
// (test::TBaseEssaiGeneree, seed 1) with a copy of itself numbered the other way round, its
// references rewritten: every article is paired on its key fields whatever its number and
// compared field by field, and no difference is found. The counter "par_article" is the time
// per article of the two bases' tables; pairing searches an index, so the whole run should grow
// at most as n log n (x13 for x10). The floor is a plain comparison of the bytes of the two
// bases' files, read from the disk each time (BM_ComparaisonOctets), which says nothing of a
// renumbered copy.
//
// Measured (Release, GCC, 15 shared cores under a load of 11 to 21, median of 3 repetitions):
//   1,000 courses   10,558 articles   7.9 to 9.5 ms   0.68 to 0.89 us an article
//  10,000 courses  106,054 articles    86 to 98 ms    0.80 to 0.92 us an article   (x10.4 to x12.4:
//                                    n log n; one run of single repetitions at load 21: x15)
//   bytes of the two files: 0.04 ms for 549 kB, 3.2 to 3.8 ms for 5.4 MB, 25 to 220 times less
//   than the comparison.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_comparaisonbases.

#include "app/fichiers/ComparateurBases.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/base/NetBase.h"
#include "data/testing/BaseFichierEssai.h"
#include "domain/cours/Cours.h"
#include "ExecutionBancs.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "selftest/comparaison/ComparateursTables.h"
#include "selftest/comparaison/CopieRenumeroteeEssai.h"
#include "selftest/comparaison/ObjetComparateur.h"
#include "selftest/comparaison/RapportComparaison.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace {

using namespace orv;

// The bytes of a base's file: its stored form written over the in-memory base.
QByteArray ImageBase(TBaseXiOV* ABase)
{
    Possede<test::TNetBaseOVCouranteEssai> net = Creer<test::TNetBaseOVCouranteEssai>(
        0u, ABase, EtatBase(TypeEtatBase::ebCopieNonProprietaire), nullptr, nullptr, nullptr);
    net->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(CreerPartage<test::TListeFormattersEssai>()));
    net->SetVersion(net->GetVersionEcriture(), false);
    net->SetIdentifiantBase(test::IdentifiantEssai);
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
    (void)net->GetNetFichier(0)->Ecrire(&f, nullptr, false);
    return flux.Donnees();
}

// The generated courses are told apart by their relations alone: many share their place,
// length and weeks, and the comparison pairs articles equal on every compared field in the
// order it finds them, so two such courses could be paired crosswise and their relations then
// differ. Each course gets a colour of its own, as courses of a real base differ by their
// subject, colour or sort values.
void DistinguerCours(TBaseXiOV& ABase)
{
    TXiCours* cours = ABase.XiCours();
    TColor couleur = 0;
    for (const uint32_t n : cours->NumerosArticles()) {
        TypeCours c = cours->Get(n);
        c.Couleur = ++couleur;
        if (!cours->ModifierArticle(n, c))
            throw Exception(QStringLiteral("Cours non modifiable : ") + QString::number(n));
    }
}

// The one generated base and its renumbered copy, made again with another size (the copy let go
// first: the base goes when another size is asked).
struct TBasesComparees
{
    uint32_t Cours = 0;
    test::TBaseEssaiGeneree* Base = nullptr;
    Possede<TBaseXiOV> Copie;
    uint64_t Articles = 0;
    QTemporaryDir Dossier;
    QString Fichier1, Fichier2;
};

TBasesComparees& Courantes()
{
    static TBasesComparees b;
    return b;
}

TBasesComparees& Bases(uint32_t ACours)
{
    TBasesComparees& b = Courantes();
    if (b.Cours == ACours && b.Copie)
        return b;
    b.Copie.reset();
    b.Base = &test::BaseGenereeUnique(ACours * 7 / 2);
    b.Cours = ACours;
    DistinguerCours(*b.Base->Base);
    b.Copie = TBaseXi::CreerBase<TBaseXiOV>(1u, b.Base->Connecte.get());
    b.Articles = 2 * test::CopierRenumerotee(*b.Base->Base, *b.Copie);
    b.Fichier1 = b.Dossier.filePath(QStringLiteral("base1.orv"));
    b.Fichier2 = b.Dossier.filePath(QStringLiteral("base2.orv"));
    for (const auto& [fichier, base] : {std::pair{b.Fichier1, b.Base->Base}, std::pair{b.Fichier2, b.Copie.get()}}) {
        QFile f(fichier);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            (void)f.write(ImageBase(base));
    }
    return b;
}

void BM_ComparaisonBases(benchmark::State& state)
{
    TBasesComparees& b = Bases(uint32_t(state.range(0)));
    QTemporaryDir rapports;
    QString differences;
    for (auto _ : state) {
        TComparateurBases produit(b.Base->Base, b.Copie.get());
        produit.Initialiser();
        TComparateursTables comparateurs(produit);
        TObjetComparateur objet;
        objet.Reinitialiser();
        // A report not written does not change what is measured: the comparison itself.
        const IPtr<IErreur> e =
            objet.ComparerBase(comparateurs, b.Base->Base, b.Copie.get(), rapports.path(), nullptr).Differences;
        if (e && differences.isEmpty())
            differences = TexteResultatEtFils(e.get(), QString());
    }
    if (!differences.isEmpty()) {
        const std::string texte = ("the renumbered copy differs: " + differences.left(300).simplified()).toStdString();
        state.SkipWithError(texte.c_str());
    }
    state.counters["par_article"] =
        benchmark::Counter(double(b.Articles), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["articles"] = double(b.Articles);
    state.counters["cours"] = double(b.Base->Cours.size());
}

void BM_ComparaisonOctets(benchmark::State& state)
{
    TBasesComparees& b = Bases(uint32_t(state.range(0)));
    int64_t octets = 0;
    for (auto _ : state) {
        QFile f1(b.Fichier1), f2(b.Fichier2);
        if (!f1.open(QIODevice::ReadOnly) || !f2.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the files cannot be read");
            break;
        }
        const QByteArray a = f1.readAll(), c = f2.readAll();
        benchmark::DoNotOptimize(a.size() == c.size() && std::memcmp(a.constData(), c.constData(), size_t(a.size())) == 0);
        octets = a.size() + c.size();
    }
    state.counters["par_article"] =
        benchmark::Counter(double(b.Articles), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["octets"] = double(octets);
}

BENCHMARK(BM_ComparaisonBases)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComparaisonOctets)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    orv::InitialiserModule_storage_baseov();
    const int code = orv::bench::ExecuterBancs(argc, argv, {{"BM_ComparaisonBases", 13, 10}});
    Courantes().Copie.reset();
    return code;
}
