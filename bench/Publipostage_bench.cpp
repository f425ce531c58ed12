// The merge of a parent letter about absences: for 100 and 1,000 parents of a generated base
// (each with a student and an absence context), the catalogue of the letter is initialised and
// every tag of a two-page template (about 6,000 characters, each field of the catalogue present)
// replaced, recipient by recipient, as the SMS job replaces them. Reported: the time per
// recipient, which should stay flat with the count (declared growth: x11 at most for x10), and
// the share of the catalogue's initialisation in it.
//
// Measured in the Check build (clang -O1 with sanitizers, load about 21 to 29 on 15 cores; rough
// figures, a Release build is several times quicker): 906 us a recipient at 100, 923 us at 1,000
// (x1.02), the catalogue 25 % of it.

#include "business/testing/GenerateurBaseEssai.h"
#include "domain/eleves/Eleve.h"
#include "mail/publipostage/DestinatairesPersonnes.h"
#include "mail/publipostage/InfosPublipostage.h"
#include "mail/rubriques/RubriquesMessageOV.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"

#include <QElapsedTimer>
#include <QFile>

#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

using namespace orv;

namespace {

using G = TypeGenreIndividuMessage;

std::map<int64_t, double> GParDestinataire; // seconds per recipient, by count
std::map<int64_t, double> GPartCatalogue;   // share of the catalogue's initialisation

class TInfosBanc : public TInfosPublipostage
{
public:
    using TInfosPublipostage::TInfosPublipostage;
    void RemplirDonnees() override {}
};

class TTexteBanc : public IBaliseInstanciable
{
public:
    bool ChercheEtRemplaceBalise(TRubriqueItem& AItem) override
    {
        const QString balise = AItem.BaliseAInserer();
        if (!Texte.contains(balise, Qt::CaseInsensitive)) {
            return false;
        }
        Texte.replace(balise, AItem.GetValeur(), Qt::CaseInsensitive);
        return true;
    }
    QString Texte;
};

QHash<QString, QString> TextesRubriques()
{
    QHash<QString, QString> r;
    QFile f(QStringLiteral(ORV_CHAINES_FRANCAISES));
    if (f.open(QIODevice::ReadOnly)) {
        for (const QString& ligne : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            const int egal = ligne.indexOf(QLatin1Char('='));
            if (ligne.startsWith(QLatin1String("RubriqueCourrierOV_")) && egal > 0) {
                r.insert(ligne.left(egal), ligne.mid(egal + 1).trimmed());
            }
        }
    }
    return r;
}

void BM_PublipostageParents(benchmark::State& AState)
{
    test::TTraductionsEssai traductions;
    if (!traductions.Charger(TextesRubriques())) {
        AState.SkipWithError("textes des rubriques introuvables");
        return;
    }
    const int64_t nombre = AState.range(0);
    test::TBaseEssaiGeneree& g = test::BaseGenereeUnique(1000);
    TBaseXiOV& b = *g.Base;
    TInfosBanc run(&b);
    // Benchmark calls this function more than once for a size, over the one kept base.
    static int appel = 0;
    ++appel;
    for (int64_t i = 0; i < nombre; ++i) {
        TypeEleve e;
        b.XiEleve()->InitialiserArticle(e);
        e.Nom = QStringLiteral("Eleve%1-%2").arg(appel).arg(i);
        e.Prenom = QStringLiteral("Prénom");
        const uint32_t eleve = b.XiEleve()->CreerCS(e);
        TypeResponsable p;
        b.XiResponsable()->InitialiserArticle(p);
        p.Nom = QStringLiteral("Parent%1-%2").arg(appel).arg(i);
        p.Prenoms = QStringLiteral("Claire");
        p.Adresse.Adresse1 = QStringLiteral("%1 rue des Écoles").arg(i);
        const uint32_t parent = b.XiResponsable()->CreerCS(p);
        TDestinataireResponsable* d = TDestinataireResponsable::Creer(run, parent, eleve);
        d->AjouterContexte(run.CreerContexte<TContextePublipostageAbsence>());
    }
    TContexteRubriques contexte{&b, [] { return false; }, [] { return QDate(2026, 9, 14); }};
    TRubriquesMessageOV catalogue(contexte);
    catalogue.Init(G::GIM_Parent, TypeCategorieMessage::CM_Absence, TypeMediaMessage::MM_Lettre);
    QStringList balises;
    catalogue.RemplirListeBalises(balises);
    QString modele;
    while (modele.size() < 6000) {
        for (const QString& balise : balises) {
            modele += QStringLiteral("Madame, Monsieur, nous vous informons que ") + balise + QLatin1Char('\n');
        }
    }

    QElapsedTimer chrono;
    double total = 0, init = 0;
    for (auto _ : AState) {
        for (int i = 0; i < run.NombreDestinataires(); ++i) {
            chrono.start();
            catalogue.Init(G::GIM_Parent, TypeCategorieMessage::CM_Absence, TypeMediaMessage::MM_Lettre);
            init += double(chrono.nsecsElapsed()) / 1e9;
            TTexteBanc texte;
            texte.Texte = modele;
            catalogue.InstancierBalises(texte, run.Destinataire(i));
            benchmark::DoNotOptimize(texte.Texte.constData());
            total += double(chrono.nsecsElapsed()) / 1e9;
            if (texte.Texte.contains(QChar(0x00BB))) {
                AState.SkipWithError("une balise n'a pas été remplacée");
                return;
            }
        }
    }
    const double n = double(AState.iterations()) * double(nombre);
    if (n > 0) {
        GParDestinataire[nombre] = total / n;
        GPartCatalogue[nombre] = init / total;
    }
    AState.SetItemsProcessed(int64_t(n));
}

} // namespace

BENCHMARK(BM_PublipostageParents)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(0.5);

int main(int argc, char** argv)
{
    const int r = bench::ExecuterBancs(argc, argv);
    for (const auto& [nombre, secondes] : GParDestinataire) {
        std::printf("%lld recipients: %.1f us a recipient, catalogue %.0f %%\n", static_cast<long long>(nombre),
                    secondes * 1e6, GPartCatalogue[nombre] * 100.0);
    }
    if (GParDestinataire.count(100) && GParDestinataire.count(1000)) {
        std::printf("time per recipient 100 -> 1000: x%.2f (flat expected)\n", GParDestinataire[1000] / GParDestinataire[100]);
    }
    return r;
}
