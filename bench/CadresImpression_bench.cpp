// The frames of the grid print dialogs: the sketch of the printed page repainted off screen
// with 1, 4 and 18 timetable grids a page and as a 3 x 8 label sheet; then the timetable e-mail
// target's mapping of every printed page to its resource over a printout of 100 and 400
// teachers (one grid a week over four weeks).
//
// Reported: time per repaint (the sketch draws every grid cell by cell, so 18 grids should stay
// within a few times one grid: the cells shrink as they multiply), and the time of the mapping
// of every page, at most x5 for the x4 pages of 400 teachers (a page finds its resource without
// walking the whole printout).

#include "platform/rtl/Possede.h"
#include "printing/cadres/SXSkinImpressionPrevi.h"
#include "printing/cibleemail/CibleMailImprimanteOVEmploi.h"
#include "printing/cibleemail/EnvoiCourrielsImp.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/RapportGrillesEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace {

using namespace orv;

QStringList Libelles(const QString& AModele, int ANombre)
{
    QStringList r;
    for (int i = 0; i < ANombre; ++i)
        r << AModele.arg(i + 1);
    return r;
}

void BM_RepeindrePrevi(benchmark::State& AState)
{
    const int nx = int(AState.range(0));
    const int ny = int(AState.range(1));
    const bool etiquettes = AState.range(2) != 0;
    TSXSkinImpressionPrevi previ;
    previ.resize(260, 360);
    previ.SetItems1(Libelles(QStringLiteral("J%1"), 6));
    previ.SetItems2(Libelles(QStringLiteral("%1h"), 10));
    previ.SetAfficheQuadrillage(true);
    previ.SetAfficheDemiPension(true);
    previ.SetCouleurCoursTemoin(TypeCouleurCoursPrevi::PreviCouleurFondMatiere);
    previ.SetMargeGauche(10);
    previ.SetMargeHaut(10);
    if (etiquettes) {
        previ.SetTypeDessin(TSXSkinImpressionPrevi::TTypeDessin::PlancheEtiquettes);
        previ.SetGrilleLargeur(64);
        previ.SetGrilleHauteur(33);
    }
    previ.SetNombreX(nx);
    previ.SetNombreY(ny);
    QImage image(previ.size(), QImage::Format_RGB32);
    for (auto _ : AState) {
        previ.render(&image);
        benchmark::DoNotOptimize(previ.NombreTemoinsDessines());
    }
    AState.SetLabel(etiquettes ? "planche 3 x 8" : QStringLiteral("%1 grilles").arg(nx * ny).toStdString());
}
BENCHMARK(BM_RepeindrePrevi)
    ->Args({1, 1, 0})
    ->Args({2, 2, 0})
    ->Args({3, 6, 0})
    ->Args({3, 8, 1})
    ->Unit(benchmark::kMicrosecond);

class TEnvoiMuet : public IEnvoiCourrielsImp
{
public:
    std::optional<bool> TousEnCopieCachee() override { return false; }
    std::optional<int32_t> Envoyer(const std::vector<TCourrielImp>& ACourriels) override
    {
        return int32_t(ACourriels.size());
    }
};

void BM_RessourceDePage(benchmark::State& AState)
{
    const int32_t nombre = int32_t(AState.range(0));
    test::TBaseGrillesEssai f;
    std::vector<uint32_t> rangs;
    for (int32_t i = 0; i < nombre; ++i)
        rangs.push_back(f.Rang(f.RessourceListee(TypeGenreRessource::Professeur, QStringLiteral("Prof%1").arg(i))));
    test::TRapportEmploiEssai e(*f.Base, TypeGenreRessourceGrilleImp::ProfesseurImp, rangs);
    e.Emploi.OptionsEmploi().GrilleAImprimer = TOptionsImprimableEmploi::TypeGrilleImprimer::impUneGrilleParSemaine;
    test::TImprimanteEssai imprimante;
    imprimante.AvecImprimante(300, QSize(2480, 3508), TRect{50, 50, 2430, 3458});
    test::TDialoguesCibleEssai dialogues;
    TEnvoiMuet envoi;
    TOptionsCibleImprimante options(imprimante);
    TCibleMailImprimanteOVEmploi mail(e.Rapport, imprimante, *f.Base, &envoi, imprimante, dialogues);
    mail.SetOptionsImprimante(options);
    e.Rapport.SetCibleRapport(&mail, TypeCibleRapport::impCibleMail);
    e.Rapport.GenererPages();
    const int32_t pages = e.Rapport.NumeroDernierePage();
    for (auto _ : AState) {
        uint32_t somme = 0;
        for (int32_t p = 1; p <= pages; ++p) {
            uint32_t ressource = 0;
            TypeGenreRessourceGrilleImp genre{};
            if (mail.RessourceDePage(p, ressource, genre))
                somme += ressource;
        }
        benchmark::DoNotOptimize(somme);
    }
    AState.SetItemsProcessed(AState.iterations() * pages);
    AState.SetLabel(QStringLiteral("%1 pages").arg(pages).toStdString());
    e.Rapport.LibererPages();
}
BENCHMARK(BM_RessourceDePage)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RessourceDePage", 5, 4}});
}
