/*
 * Runs a test export of eight tuples into a recording target and checks the limit on tuples, the
 * order of the steps, error reports, progress and the typed field getters. The export and the
 * target write to one shared journal, which is what lets the tests compare the order of steps
 * across both. Errors are provoked either by special values in the data or by the target's
 * SurTuple hook, which receives the tuple number.
 */
#include "exchange/moteur/Export.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "exchange/testing/ExportEssai.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "runtime/application/Progression.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orv {
namespace {

using test::TCibleExportEnregistreuse;
using test::TExportEssai;

// Keeps the last value it was given.
class TProgressionValeur : public TObjetInterfacable, public virtual IProgression
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgression)

    bool Interruption() override { return false; }
    void SetChangeTitre(const QString&) override {}
    void SetTexteInfo(const QString&) override {}
    void SetValeur(uint32_t AValeur) override { Valeur = AValeur; }
    void SetValeurMin(uint32_t) override {}
    void SetValeurMax(uint32_t) override {}
    void Progresser(uint32_t) override {}
    void SetOptions(TSXPatienceOptions) override {}
    TSXPatienceOptions GetOptions() override { return 0; }
    void Afficher() override {}
    void Masquer() override {}

    uint32_t Valeur = 0;
};

// Fixture with tuples C1 to C8, each with a street and a town. Only CODE and VILLE are added to
// the correspondence, so the street never appears in the written lines.
class LancerExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FExport = Creer<TExportEssai>();
        FExport->Journal = &FJournal;
        FCible.Journal = &FJournal;
        for (int i = 1; i <= 8; ++i)
            FExport->Donnees.push_back({QStringLiteral("C%1").arg(i), QStringLiteral("Rue %1").arg(i), QStringLiteral("Ville")});
        FCorrespondance.AjouterChampAExporter(FExport->Champ(QStringLiteral("CODE")));
        FCorrespondance.AjouterChampAExporter(FExport->Champ(QStringLiteral("VILLE")));
    }

    // Sets the limit before each run, because a new export starts with 0 and would write nothing.
    int32_t Lancer(int32_t ANombreTuple, IProgression* AProgression = nullptr)
    {
        FExport->SetNombreTuple(ANombreTuple);
        return FExport->LancerExport(FCible, FCorrespondance, FRapport.Handler(), AProgression);
    }

    Possede<TExportEssai> FExport;
    TCorrespondanceExport FCorrespondance{QStringLiteral("TABLE")};
    TCibleExportEnregistreuse FCible;
    QStringList FJournal;
    test::TRapportErreursEssai FRapport;
};

TEST_F(LancerExport, NombreTupleBoundsTheTuplesWritten)
{
    struct Cas
    {
        int32_t NombreTuple;
        int32_t Ecrits;
    };
    // The cases are no tuple, fewer than available, no limit, and more than available, where the
    // run ends with the data: 20 asked for, 8 written.
    for (const Cas& c : {Cas{0, 0}, Cas{5, 5}, Cas{-1, 8}, Cas{20, 8}}) {
        // The runs share one journal and one target, so what the previous case recorded has to go
        // before counting again.
        FJournal.clear();
        FCible.Lignes.clear();
        EXPECT_EQ(Lancer(c.NombreTuple), c.Ecrits) << c.NombreTuple;
        EXPECT_EQ(static_cast<int32_t>(FCible.Lignes.size()), c.Ecrits) << c.NombreTuple;
        // The target is always prepared and finished, the export finalised last.
        EXPECT_EQ(FJournal.first(), QStringLiteral("InitialiserExport")) << c.NombreTuple;
        EXPECT_EQ(FJournal[1], QStringLiteral("InitialiserCible")) << c.NombreTuple;
        EXPECT_EQ(FJournal.mid(FJournal.size() - 2), QStringList({"FinaliserCible", "FinaliserExport"})) << c.NombreTuple;
    }
    // The titles are not cleared between the four runs, so finding just two shows that they do not
    // pile up.
    EXPECT_EQ(FCible.Titres, QStringList({"Code", "Ville"}));
    // Index 4 is the fifth tuple of the last run, the one that wrote all eight.
    EXPECT_EQ(FCible.Lignes[4], QStringList({"C5", "Ville"}));
    EXPECT_TRUE(FRapport.Reports.empty());
}

TEST_F(LancerExport, NewExportWritesNothing)
{
    Possede<TExportEssai> neuf = Creer<TExportEssai>();
    EXPECT_EQ(neuf->NombreTuple(), 0);
}

TEST_F(LancerExport, EngineErrorOfTheTargetSkipsTheTupleAndTheRunGoesOn)
{
    // Makes tuple 3 fail through its own value, while the hook below fails tuple 5 from the
    // target: both origins must be handled alike.
    FExport->Donnees[2][0] = QStringLiteral("!");
    FCible.SurTuple = [](int32_t ANumero) {
        if (ANumero == 5)
            throw EExceptionImportExport(QStringLiteral("ligne trop longue"));
    };
    // Eight tuples less the two that fail. Numbers 3 and 5 are reported because a failed tuple
    // still counts in the numbering.
    EXPECT_EQ(Lancer(-1), 6);
    ASSERT_EQ(FRapport.Codes(), (std::vector<int32_t>{CodeIEEcritureTuple, CodeIEEcritureTuple}));
    EXPECT_EQ(FRapport.Reports[0].Sender, FExport.get());
    EXPECT_EQ(FRapport.Reports[0].NumeroTuple, 3);
    EXPECT_EQ(FRapport.Reports[0].Message, QStringLiteral("Valeur refusée"));
    EXPECT_EQ(FRapport.Reports[1].NumeroTuple, 5);
    EXPECT_EQ(FRapport.Reports[1].Message, QStringLiteral("ligne trop longue"));
}

TEST_F(LancerExport, ConversionErrorOfAnotherKindIsWrappedWithTheFieldName)
{
    // Index 2 is the town, an exported column; a bad value in the street would not be read through
    // this correspondence.
    FExport->Donnees[0][2] = QStringLiteral("?");
    EXPECT_EQ(Lancer(-1), 7);
    ASSERT_EQ(FRapport.Reports.size(), 1u);
    // The wrapper is an engine exception, so the run skips this tuple and writes the other seven;
    // the same error left unwrapped would have ended it.
    EXPECT_EQ(FRapport.Reports[0].ClasseException, QStringLiteral("EWrappeurExceptionChampImportExport"));
    EXPECT_EQ(FRapport.Reports[0].NumeroTuple, 1);
}

TEST_F(LancerExport, OtherExceptionEndsTheRunAfterTheFinalisationSteps)
{
    FCible.SurTuple = [](int32_t ANumero) {
        if (ANumero == 2)
            throw std::runtime_error("disque plein");
    };
    EXPECT_THROW(Lancer(-1), std::runtime_error);
    // The second tuple is in the journal because the attempt is recorded before the hook throws.
    // No third attempt follows, and both finalisation steps still run, the target's first.
    EXPECT_EQ(FJournal, QStringList({"InitialiserExport", "InitialiserCible", "ExporterTuple 1", "ExporterTuple 2",
                                     "FinaliserCible", "FinaliserExport"}));
}

TEST_F(LancerExport, ColumnWithoutFieldRaisesEChampExportVide)
{
    // A saved column whose field no longer exists comes back unbound.
    TProprietes sauvegarde;
    sauvegarde.Ajouter(QStringLiteral("DISPARU"), TypeValeurProp::DepuisChaine(QStringLiteral("DISPARU")));
    FExport->ChargerCorrespondance(FCorrespondance, sauvegarde);
    ASSERT_EQ(FCorrespondance.NbChampsExport(), 1);
    // The column survives loading even though its field is unknown; only the binding is empty.
    EXPECT_EQ(FCorrespondance.GetAssocie(0), nullptr);
    // The limit of 2 counts attempts: both tuples fail on the empty column, giving two reports and
    // no line written.
    EXPECT_EQ(Lancer(2), 0);
    ASSERT_EQ(FRapport.Codes(), (std::vector<int32_t>{CodeIEEcritureTuple, CodeIEEcritureTuple}));
    EXPECT_EQ(FRapport.Reports[0].ClasseException, QStringLiteral("EChampExportVide"));
    EXPECT_EQ(FRapport.Reports[0].Message, QStringLiteral("*DEBUG* Champ d'export vide : \"\""));

    // A composite bound as such is no export field either.
    FCorrespondance.Vider();
    // Uses the lookup that returns any kind of field; GetChampParNomRef would raise a cast error
    // on a composite before the run could be tested.
    FCorrespondance.AjouterChampAExporter(FExport->ChercherChampParNomRef(QStringLiteral("ADRESSE")));
    FRapport.Reports.clear();
    EXPECT_EQ(Lancer(1), 0);
    ASSERT_EQ(FRapport.Reports.size(), 1u);
    EXPECT_EQ(FRapport.Reports[0].Message, QStringLiteral("*DEBUG* Champ d'export vide : \"ADRESSE\""));
}

TEST_F(LancerExport, ProgressFollowsTheDataPositionAndIsReleasedAfterTheRun)
{
    IPtr<TProgressionValeur> progression = CreerPartage<TProgressionValeur>();
    // Counts the hook's calls, since the comparison inside it would pass unnoticed if the hook
    // never ran.
    int32_t vues = 0;
    FCible.SurTuple = [&](int32_t ANumero) {
        // Equality here shows that the position is passed on before the tuple is written, not
        // after.
        EXPECT_EQ(progression->Valeur, static_cast<uint32_t>(ANumero));
        ++vues;
    };
    EXPECT_EQ(Lancer(-1, progression.get()), 8);
    EXPECT_EQ(vues, 8);
    // Only the test's own reference remains; a higher count would mean that the export still holds
    // the progress object.
    EXPECT_EQ(progression->CompteurReferences(), 1);
}

TEST(ChampsExport, FieldsAsExportFieldsOrACastError)
{
    Possede<TExportEssai> exp = Creer<TExportEssai>();
    // The name is given in lower case on purpose: reference names are found without regard to
    // case.
    EXPECT_EQ(exp->GetChampParNomRef(QStringLiteral("ville")), exp->Champ(QStringLiteral("VILLE")));
    EXPECT_EQ(exp->GetChampParPath(QStringLiteral("ADRESSE~RUE")), exp->Champ(QStringLiteral("RUE")));
    EXPECT_EQ(exp->GetChamp(0), exp->Champ(QStringLiteral("CODE")));
    EXPECT_EQ(exp->GetChampParNomRef(QStringLiteral("AUCUN")), nullptr);
    // Position 1 holds a field that is not an export field, so this raises, whereas the unknown
    // name above simply gives none.
    EXPECT_THROW((void)exp->GetChamp(1), EInvalidCast);
    EXPECT_EQ(exp->ChampsANePasSelectionnerAutomatiquement().Count(), 0);
}

} // namespace
} // namespace orv
