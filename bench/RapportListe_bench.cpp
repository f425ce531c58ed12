// The list reports: a 3,000-row list of 10 columns launched to PDF through each report (the
// printable list and the older-style list), beside the same printable launched by the engine's
// report alone on the same PDF target; then the list print panel's refresh from the options.
//
// Reported: time per launch. The report's own share (targets, settings, margins kept and put
// back, job name, font) is the difference with the engine's launch: it should stay small (a few
// per cent) and not grow with the rows. The panel's refresh is reported per call (well under a
// frame).

#include "platform/rtl/Possede.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimablesTableauEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "users/base/DroitsFonctionnels.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

using namespace orv;

constexpr int32_t NombreColonnes = 10;

test::TTableauEssai Tableau(int32_t ALignes)
{
    test::TTableauEssai t;
    t.Nom = QStringLiteral("Eleves");
    for (int32_t c = 0; c < NombreColonnes; ++c)
        t.Titres << QStringLiteral("Colonne %1").arg(c + 1);
    for (int32_t l = 0; l < ALignes; ++l) {
        QStringList ligne;
        for (int32_t c = 0; c < NombreColonnes; ++c)
            ligne << QStringLiteral("L%1 C%2").arg(l + 1).arg(c + 1);
        t.Lignes.push_back(ligne);
    }
    t.LargeurColonne = 180;
    t.Positionnement = TypePositionnementBloc(0);
    return t;
}

struct TEnvironnement
{
    TEnvironnement()
    {
        test::ChargerPolicesImpressionEssai();
        Imprimante.AvecImprimante(600, QSize(4961, 7016), TRect{100, 100, 4861, 6916});
        Dialogues.DossierChoisi = Dossier.path();
        Dialogues.NomChoisi = QStringLiteral("liste");
        Droits.ActivationGenerationPDF = true;
        Droits.ActivationImpressions = true;
    }
    TServicesRapportListe Services() { return {Imprimante, Dialogues, Communes, Droits}; }

    test::TImprimanteEssai Imprimante;
    test::TDialoguesCibleEssai Dialogues;
    TOptionsImpressionCommunOV Communes;
    TypeDroitsFonctionnels Droits;
    QTemporaryDir Dossier;
    QWidget Hote;
};

// The report on its panel, the PDF target current and its folder confirmed once.
template <class TRapportListe>
void Preparer(TEnvironnement& AEnv, TRapportListe& ARapport, TSXSkinImprimanteListe& APanneau)
{
    APanneau.PolicesImprimante = [] { return QStringList{QStringLiteral("Arial")}; };
    APanneau.FinChargement();
    ARapport.InitInterface(APanneau);
    APanneau.SetCibleImpression(TypeCibleRapport::impCiblePDF);
    APanneau.GetCiblePDF()->OptionsPDF().Repertoire = AEnv.Dossier.path();
    APanneau.GetCiblePDF()->OptionsPDF().ConfirmationRepertoire = false;
}

void BM_LancementRapportListe(benchmark::State& AState)
{
    TEnvironnement env;
    TRapportListeOV rapport(TIdentiteRapportOV{QStringLiteral("Lycée"), QStringLiteral("base.orv")}, env.Services());
    rapport.CreerImprimable<test::TImprimableTableau>().Tableaux.push_back(Tableau(int32_t(AState.range(0))));
    rapport.CreerPatience = {};
    TSXSkinImprimanteListe panneau(&env.Hote);
    Preparer(env, rapport, panneau);
    for (auto _ : AState)
        if (!rapport.LancementImpression(false))
            AState.SkipWithError("PDF non écrit");
}
BENCHMARK(BM_LancementRapportListe)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_LancementRapportOldListe(benchmark::State& AState)
{
    const int32_t lignes = int32_t(AState.range(0));
    TEnvironnement env;
    TRapportOldListeOV rapport(TIdentiteRapportOV{QStringLiteral("Lycée"), QStringLiteral("base.orv")}, env.Services());
    auto& imprimable = rapport.CreerImprimable<test::TImprimableOldTableau>();
    const test::TTableauEssai t = Tableau(lignes);
    imprimable.Titres = t.Titres;
    imprimable.Lignes = t.Lignes;
    imprimable.Largeurs.assign(NombreColonnes, 180);
    rapport.CreerPatience = {};
    TSXSkinImprimanteListe panneau(&env.Hote);
    Preparer(env, rapport, panneau);
    for (auto _ : AState)
        if (!rapport.LancementImpression(false, lignes))
            AState.SkipWithError("PDF non écrit");
}
BENCHMARK(BM_LancementRapportOldListe)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

// The same printable through the engine's report alone, on the same kind of target.
void BM_LancementRapportMoteur(benchmark::State& AState)
{
    TEnvironnement env;
    TRapport rapport;
    rapport.Options().Orientation = TPrinterOrientation::poPortrait;
    rapport.CreerImprimable<test::TImprimableTableau>().Tableaux.push_back(Tableau(int32_t(AState.range(0))));
    TCibleRapportPDF pdf(rapport, env.Imprimante, env.Dialogues);
    pdf.OptionsPDF().Repertoire = env.Dossier.path();
    pdf.OptionsPDF().ConfirmationRepertoire = false;
    rapport.SetCibleRapport(&pdf, TypeCibleRapport::impCiblePDF);
    for (auto _ : AState)
        if (!rapport.Lancer())
            AState.SkipWithError("PDF non écrit");
}
BENCHMARK(BM_LancementRapportMoteur)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_ActualiserPanneau(benchmark::State& AState)
{
    TEnvironnement env;
    TRapportListeOV rapport(TIdentiteRapportOV{QStringLiteral("Lycée"), QStringLiteral("base.orv")}, env.Services());
    rapport.CreerImprimable<test::TImprimableTableau>();
    TSXSkinImprimanteListe panneau(&env.Hote);
    Preparer(env, rapport, panneau);
    for (auto _ : AState)
        panneau.Actualiser();
}
BENCHMARK(BM_ActualiserPanneau)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_LancementRapportListe", 12, 10}, {"BM_LancementRapportOldListe", 12, 10}});
}
