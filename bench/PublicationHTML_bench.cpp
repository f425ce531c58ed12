// The web publication of a timetable print: 40 and 400 teachers, each with four courses, published
// for three periods of ten weeks (one page a teacher and period: 120 and 1,200 pages) into a
// temporary folder, offscreen. Measured: the whole publication (layout, one PNG picture a page,
// one parameter file a teacher and period, the shared pages regenerated after each period), in
// pages per second, and the PNG encoding of the same pages alone, at the engine's default level
// and at three others, to give the encoding's share and the choice of level.
//
// The engine encodes the pictures at Qt's default PNG level. The pictures are mostly white grids;
// measured on the 40 teachers' pages (A4 landscape at the screen's resolution): the default
// gives 7.3 kB a page in 22 ms, the fastest level that still compresses (quality 80) 16 kB in
// 14 ms, the strongest (quality 0) 6.4 kB in 26 ms. Encoding is most of a publication's time
// (22 of 25 ms a page); the default level is kept: twice the size for every page a browser
// fetches costs more than a third of the publishing time saved once.
//
// Measured once in Release (GCC) on 15 shared cores under load (rough figures):
//   publication   40 teachers  120 pages  3.1 s  41 pages/s   400 teachers  1,200 pages  30.5 s  41 pages/s
//   PNG encoding  40 teachers  0.89 s for 40 pages (default level), 400 teachers 8.1 s for 400: linear

#include "ExecutionBancs.h"

#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/RessourcesAImprimer.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/publication/FichiersWeb.h"
#include "printing/publication/Module.h"
#include "printing/publication/NomsFichiersWeb.h"
#include "printing/publication/RepertoirePublication.h"
#include "printing/publicationhtml/CiblePublicationHTMLEmploi.h"
#include "printing/publicationhtml/MondePublicationHTML.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/ImprimantesEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/TableauIndices.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using namespace orv;

class TRessourcesBanc : public IRessourcesPublication
{
public:
    explicit TRessourcesBanc(const TBaseXiOV& ABase) : FBase(ABase) {}
    std::optional<TypeRessourcePubliee> RessourceParIdent(TypeGenreRessource, uint32_t AIdent) const override
    {
        const auto it = Numeros.find(AIdent);
        if (it == Numeros.end())
            return std::nullopt;
        const TypeRessource r = FBase.XiRessource()->Get(it->second);
        return TypeRessourcePubliee{it->second, r.Nom, r.DomaineModifie};
    }
    TypeDomaine SemainesAnnee() const override { return DomainePlein; }
    TypeDomaine SemainesDesMois(const TypeDomaineMensuel& AMois) const override
    {
        return TypeDomaine::DepuisMois(AMois, FBase.ParametresTemps()->PremiereDate());
    }
    QString LibellePeriode(const TypeDomaine& ASemaines, const TypeDomaineMensuel&) const override
    {
        return QStringLiteral("semaine %1").arg(ASemaines.PremiereSemaine());
    }

    std::map<uint32_t, uint32_t> Numeros; // ident -> resource

private:
    const TBaseXiOV& FBase;
};

class TDialoguesBanc : public IDialoguesPublication
{
public:
    void Alerter(const QString&, const QString&) override {}
    void ModifierRepertoireDestination() override {}
};

class TMondeBanc : public IMondePublicationHTML
{
public:
    TMondeBanc(TBaseXiOV& ABase, const QString& ARacine) : FRepertoire(ARacine), FRessources(ABase) {}
    const TRepertoirePublication& Repertoire() const override { return FRepertoire; }
    const IRessourcesPublication& Ressources() const override { return FRessources; }
    IDialoguesPublication& DialoguesPublication() override { return FDialogues; }
    TypeParametresBasePublication ParametresBase() const override
    {
        return TypeParametresBasePublication{{1, 2, 3, 4, 5, 6}, 20, 2, QStringLiteral("9.0.0.1")};
    }
    TIdentiteRapportOV IdentiteRapport() const override { return {QStringLiteral("Lycée"), QStringLiteral("banc.orv"), false}; }
    const IImprimantes& Imprimantes() const override { return FImprimantes; }
    TStatut RetirerSemainesModifiees(uint32_t, const TypeDomaine&) override { return TStatut::Succes(); }

    TRessourcesBanc& RessourcesBanc() { return FRessources; }

private:
    TRepertoirePublication FRepertoire;
    TRessourcesBanc FRessources;
    TDialoguesBanc FDialogues;
    test::TImprimantesEssai FImprimantes;
};

// ANombre teachers, each with a row of his own and four placed courses over the year.
struct TPublicationBanc
{
    explicit TPublicationBanc(uint32_t ANombre) : Monde(*F.Base, Dossier.filePath(QStringLiteral("site/index.htm")))
    {
        TXiRessource& table = *F.Base->XiRessource();
        for (uint32_t i = 0; i < ANombre; ++i) {
            TypeRessource r;
            table.InitialiserRessource(r, TypeGenreRessource::Professeur);
            r.Nom = QStringLiteral("Enseignant %1").arg(i);
            r.Code = QStringLiteral("E%1").arg(i);
            r.Ident = 100000 + i;
            const uint32_t p = table.CreerCS(r);
            F.Relier(p, p);
            Monde.RessourcesBanc().Numeros[table.Get(p).Ident] = p;
            for (uint32_t c = 0; c < 4; ++c)
                F.CoursDe(c % 2 ? F.Anglais : F.Maths, TypeEtatCours::Pose, c * 20 + 2 * (i % 8), 2,
                          TypeDomaine(TypeDomaine::BitsIntervalle(1, 30)), {p});
            AjouterRangLigneRessource(*F.Base, TypeGenreRessource::Professeur, p, Rangs);
        }
    }

    test::TBaseGrillesEssai F;
    QTemporaryDir Dossier;
    TMondeBanc Monde;
    TTableauIndices Rangs{16};
};

TPublicationBanc& Publication(uint32_t ANombre)
{
    static std::map<uint32_t, std::unique_ptr<TPublicationBanc>> publications;
    std::unique_ptr<TPublicationBanc>& p = publications[ANombre];
    if (!p)
        p = std::make_unique<TPublicationBanc>(ANombre);
    return *p;
}

// The report of every teacher's timetable, one grid a page, on the publication target.
struct TRapportBanc
{
    explicit TRapportBanc(TPublicationBanc& P) : Contexte(*P.F.Base), Rapport(P.Monde.IdentiteRapport())
    {
        auto sources = FairePossede<TRessourcesGrilles>(Contexte, TypeGenreRessourceGrilleImp::ProfesseurImp);
        sources->SetInfosSources(P.Rangs);
        Emploi = &Rapport.CreerImprimable<TImprimableEmploi>(std::move(sources), Contexte);
        Emploi->OptionsEmploi().RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5};
        Emploi->OptionsEmploi().NbGrillesMaxParPage = 1;
        Rapport.Options().AvecDate = false;
        Cible = std::make_unique<TCiblePublicationHTMLEmploi>(Rapport, *P.F.Base, P.Monde);
        Rapport.SetCibleRapport(Cible.get(), TypeCibleRapport::impCiblePublication);
    }
    ~TRapportBanc() { Rapport.SetCibleRapport(nullptr, TypeCibleRapport::impCibleAucune); }

    TContexteGrillesImp Contexte;
    TRapportOV Rapport;
    TImprimableEmploi* Emploi = nullptr;
    std::unique_ptr<TCiblePublicationHTMLEmploi> Cible;
};

void BM_PublierEmplois(benchmark::State& AEtat)
{
    TPublicationBanc& p = Publication(uint32_t(AEtat.range(0)));
    int64_t pages = 0;
    for (auto _ : AEtat) {
        TRapportBanc r(p);
        for (uint32_t periode = 0; periode < 3; ++periode) {
            r.Emploi->OptionsEmploi().SetDomaineActif(TypeDomaine(TypeDomaine::BitsIntervalle(10 * periode + 1, 10 * periode + 10)));
            if (!r.Cible->Lancer())
                AEtat.SkipWithError("publication refusée");
            pages += AEtat.range(0);
        }
    }
    AEtat.counters["pages/s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
}

// The same pages laid out once, then only their PNG encoding, at the quality given (-1: the
// engine's default; Qt maps 0 to the strongest compression and 100 to none).
void BM_EncoderPNG(benchmark::State& AEtat)
{
    TPublicationBanc& p = Publication(uint32_t(AEtat.range(0)));
    TRapportBanc r(p);
    r.Emploi->OptionsEmploi().SetDomaineActif(TypeDomaine(TypeDomaine::BitsIntervalle(1, 10)));
    r.Rapport.GenererPages();
    r.Rapport.ValiderGenerationPage();
    std::vector<QImage> images;
    for (int32_t page = 1; page <= r.Rapport.NumeroDernierePage(); ++page) {
        QByteArray octets;
        QBuffer flux(&octets);
        flux.open(QIODevice::WriteOnly);
        r.Rapport.AffecterPageDansStreamImage(uint32_t(page), flux, false);
        images.push_back(QImage::fromData(octets, "png"));
    }
    r.Rapport.LibererPages();
    int64_t octets = 0;
    for (auto _ : AEtat)
        for (const QImage& image : images) {
            QByteArray sortie;
            QBuffer flux(&sortie);
            flux.open(QIODevice::WriteOnly);
            QImageWriter ecrivain(&flux, "png");
            ecrivain.setQuality(int(AEtat.range(1)));
            if (!ecrivain.write(image))
                AEtat.SkipWithError("encodage en échec");
            octets += sortie.size();
        }
    // Three periods of pages, as the publication encodes them.
    AEtat.counters["pages/s"] = benchmark::Counter(double(images.size()) * double(AEtat.iterations()), benchmark::Counter::kIsRate);
    AEtat.counters["octets/page"] = double(octets) / double(std::max<size_t>(1, images.size())) / double(std::max<int64_t>(1, AEtat.iterations()));
}

} // namespace

// 40 and 400 teachers; in the suite's quick run 5 and 50 (x10 still).
void TaillesPublication(benchmark::internal::Benchmark* ABanc)
{
    orv::bench::TaillesBanc(ABanc, {40, 400}, {5, 50});
}
BENCHMARK(BM_PublierEmplois)->Apply(TaillesPublication)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EncoderPNG)->Args({40, -1})->Args({40, 80})->Args({40, 50})->Args({40, 0})->Args({400, -1})->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    orv::InitialiserModule_printing_publication();
    if (!orv::test::ChargerPolicesImpressionEssai())
        return 2;
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_PublierEmplois", 15, 10}});
}
