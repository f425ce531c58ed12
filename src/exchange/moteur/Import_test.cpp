/*
 * Checks an import run from the first step to the last, with a scripted source and a trial import
 * in place of a real file and base. The source and the import write their steps to one shared
 * journal, so a test can compare the order of calls across both. Failures go to a report that
 * keeps code, sender, tuple number, exception class and message. Special codes in a line provoke
 * the failures: "!" an engine error, "?" a conversion error, and an empty code a missing mandatory
 * value. The last tests cover the changes of the base and the lookup of fields by path.
 */
#include "exchange/moteur/Import.h"

#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/testing/ImportEssai.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace orv {
namespace {

using test::TImportEssai;
using test::TSourceImportScriptee;

// The columns of every line: the code, the name, the responsible's telephone and name (the
// contact of a responsible, though optional, needs its telephone once the responsible is there).
const QStringList KColonnes = {QStringLiteral("Code"), QStringLiteral("Nom"), QStringLiteral("Tel"),
                               QStringLiteral("Responsable")};

// The values follow the order of KColonnes. Just the code varies, so a test drives the outcome of
// a tuple through it while the other three values stay valid.
QStringList Ligne(const char* ACode)
{
    return {QString::fromUtf8(ACode), QStringLiteral("Nom"), QStringLiteral("0102"), QStringLiteral("Resp")};
}

// The correspondence binds columns to fields owned by FImport. It is declared after FImport and
// therefore destroyed before it, so its bindings do not outlive the fields.
class LancerImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FImport = Creer<TImportEssai>();
        FImport->Journal = &FJournal;
        FCorrespondance.Associer(QStringLiteral("Code"), FImport->Champ(QStringLiteral("CODE")));
        FCorrespondance.Associer(QStringLiteral("Nom"), FImport->Champ(QStringLiteral("NOM")));
        FCorrespondance.Associer(QStringLiteral("Tel"), FImport->Champ(QStringLiteral("TEL")));
        FCorrespondance.Associer(QStringLiteral("Responsable"), FImport->Champ(QStringLiteral("RESP_NOM")));
    }

    int32_t Lancer(TSourceImportScriptee& ASource)
    {
        // The source is made by each test, so it joins the fixture's journal here, just before the
        // run.
        ASource.Journal = &FJournal;
        return FImport->LancerImport(ASource, FCorrespondance, FRapport.Handler());
    }

    Possede<TImportEssai> FImport;
    TCorrespondanceImport FCorrespondance{false};
    QStringList FJournal;
    test::TRapportErreursEssai FRapport;
};

TEST_F(LancerImport, EmptySourceRunsEveryStepAndAcceptsNothing)
{
    TSourceImportScriptee source(KColonnes, {});
    EXPECT_EQ(Lancer(source), 0);
    // With no tuple to read, the transfer step still runs, and the source is finalised before the
    // import.
    EXPECT_EQ(FJournal, QStringList({"InitialiserImport", "InitialiserSource", "ValiderEtTransfererImport",
                                     "FinaliserSource", "FinaliserImport"}));
    EXPECT_TRUE(FRapport.Reports.empty());
}

TEST_F(LancerImport, EngineErrorOfOneTupleIsReportedWithItsNumberAndTheRunGoesOn)
{
    // Tuple 2 cannot be read; tuple 3 lacks its code (mandatory); tuple 4 is refused by the kind.
    TSourceImportScriptee source(KColonnes, {Ligne("A"), Ligne("!"), Ligne(""), Ligne("D"), Ligne("E")});
    FImport->Refuser = [](int32_t ANumero) { return ANumero == 4; };
    // Of five tuples, 2, 3 and 4 fail, which leaves A and E. They keep their numbers in the
    // source, 1 and 5, rather than being renumbered 1 and 2.
    EXPECT_EQ(Lancer(source), 2);
    EXPECT_EQ(FImport->Acceptes, QStringList({"1:A", "5:E"}));

    // Three failing tuples give four reports, because the incomplete one is reported twice: once
    // for the field without a value, then once for the tuple as a whole.
    ASSERT_EQ(FRapport.Codes(), (std::vector<int32_t>{CodeIELectureTuple, CodeIEChampObligatoire, CodeIETupleIncomplet,
                                                      CodeIETupleRefuse}));
    const auto& lecture = FRapport.Reports[0];
    EXPECT_EQ(lecture.Sender, FImport.get());
    EXPECT_EQ(lecture.NumeroTuple, 2);
    EXPECT_EQ(lecture.ClasseException, QStringLiteral("EExceptionImportExport"));
    EXPECT_EQ(lecture.Message, QStringLiteral("Valeur refusée"));
    // The mandatory check names the field, outside any tuple; the skip names the source.
    EXPECT_EQ(FRapport.Reports[1].Sender, FImport->Champ(QStringLiteral("CODE")));
    EXPECT_EQ(FRapport.Reports[1].NumeroTuple, 0);
    EXPECT_EQ(FRapport.Reports[2].Sender, &source);
    EXPECT_EQ(FRapport.Reports[2].NumeroTuple, 3);
    EXPECT_EQ(FRapport.Reports[3].Sender, &source);
    EXPECT_EQ(FRapport.Reports[3].NumeroTuple, 4);
    // Skipped tuples are numbered too: the kind saw tuples 1, 4 and 5.
    EXPECT_TRUE(FJournal.contains(QStringLiteral("ValiderTuple 4")));
    EXPECT_FALSE(FJournal.contains(QStringLiteral("ValiderTuple 2")));
    EXPECT_FALSE(FJournal.contains(QStringLiteral("ValiderTuple 3")));
}

// Line B stops after the telephone. If "Resp" were left over from line A, the second tuple would
// look complete and the run would answer 2 instead of 1.
TEST_F(LancerImport, FieldsAreResetBeforeEachTuple)
{
    // The second line has no last value: the responsible of the first one must not stay.
    TSourceImportScriptee source(KColonnes, {Ligne("A"), Ligne("B").mid(0, 3)});
    EXPECT_EQ(Lancer(source), 1);
    EXPECT_EQ(FRapport.Codes(), (std::vector<int32_t>{CodeIEChampObligatoire, CodeIETupleIncomplet}));
    EXPECT_EQ(FRapport.Reports[0].Sender, FImport->Champ(QStringLiteral("RESP_NOM")));
}

// The conversion error is not one of the engine's own, so it arrives wrapped. The wrapper keeps
// the original message, and the run treats it like any unreadable tuple: it is reported and B is
// still accepted.
TEST_F(LancerImport, ConversionErrorOfAnotherKindIsWrappedWithTheColumnName)
{
    TSourceImportScriptee source(KColonnes, {Ligne("?"), Ligne("B")});
    EXPECT_EQ(Lancer(source), 1);
    ASSERT_EQ(FRapport.Codes(), (std::vector<int32_t>{CodeIELectureTuple}));
    EXPECT_EQ(FRapport.Reports[0].ClasseException, QStringLiteral("EWrappeurExceptionChampImportExport"));
    EXPECT_EQ(FRapport.Reports[0].Message, QStringLiteral("'?' n'est pas une valeur entière valide"));

    // The report does not show the column name, so the value is handed straight to a
    // correspondence and the wrapper is caught to read it.
    TSourceImportScriptee seule(KColonnes, {Ligne("?")});
    try {
        TCorrespondanceImport c(false);
        c.Associer(QStringLiteral("Code"), FImport->Champ(QStringLiteral("CODE")));
        c.NotifierDonneeImport(QStringLiteral("Code"), *seule.GetOptionsFormat(), QStringLiteral("?"));
        FAIL() << "no exception";
    } catch (const EWrappeurExceptionChampImportExport& e) {
        EXPECT_EQ(e.ChampSource(), QStringLiteral("Code"));
    }
}

// The error strikes while tuple 2 is being read, so the journal has "ImporterTuple 2" without a
// matching "ValiderTuple 2". ValiderEtTransfererImport is absent as well: what tuple 1 collected
// is not applied. Both finalisation steps run before the exception reaches the caller.
TEST_F(LancerImport, OtherExceptionEndsTheRunAfterTheFinalisationSteps)
{
    TSourceImportScriptee source(KColonnes, {Ligne("A"), Ligne("B"), Ligne("C")});
    source.SurTuple = [](int32_t ANumero) {
        if (ANumero == 2)
            throw std::runtime_error("disque plein");
    };
    EXPECT_THROW(Lancer(source), std::runtime_error);
    EXPECT_EQ(FJournal, QStringList({"InitialiserImport", "InitialiserSource", "ImporterTuple 1", "ValiderTuple 1",
                                     "ImporterTuple 2", "FinaliserSource", "FinaliserImport"}));
}

TEST_F(LancerImport, FailingSourceInitialisationStillFinalisesTheImportOnly)
{
    class TSourceInaccessible : public TSourceImportScriptee
    {
    public:
        using TSourceImportScriptee::TSourceImportScriptee;
        // Raises before the inherited step can write to the journal, which is why
        // "InitialiserSource" is absent from the expected steps. FinaliserSource is absent too,
        // since the source was never initialised.
        void InitialiserSource() override { throw EFOpenError(QStringLiteral("fichier introuvable")); }
    };
    TSourceInaccessible source(KColonnes, {Ligne("A")});
    EXPECT_THROW(Lancer(source), EFOpenError);
    EXPECT_EQ(FJournal, QStringList({"InitialiserImport", "FinaliserImport"}));
}

TEST_F(LancerImport, WithoutHandlerFailuresAreSkippedSilently)
{
    // The run is started directly, because Lancer would pass the report's handler. An empty
    // handler changes nothing in the outcome: tuples 1 and 2 are skipped and C is accepted under
    // number 3.
    TSourceImportScriptee source(KColonnes, {Ligne("!"), Ligne(""), Ligne("C")});
    source.Journal = &FJournal;
    EXPECT_EQ(FImport->LancerImport(source, FCorrespondance, {}), 1);
    EXPECT_EQ(FImport->Acceptes, QStringList({"3:C"}));
}

// The option is set on the correspondence after the columns were bound, and must still be seen on
// the field once the run is over.
TEST_F(LancerImport, CorrespondanceAutoCorrectionReachesTheFields)
{
    TSourceImportScriptee source(KColonnes, {Ligne("A")});
    FCorrespondance.SetAutoCorrection(true);
    Lancer(source);
    EXPECT_TRUE(FImport->Champ(QStringLiteral("CODE"))->AutoCorrection);
}

// The run's changes of the base: opened before the source, kept once the last tuple is applied
// (a refused tuple keeps the run going), undone when an exception ends the run, never both.
TEST(LancerImportModifications, KeptAfterTheLastTupleUndoneWhenTheRunFails)
{
    // Writes the three hooks into the same journal as the other steps, so their place in the run
    // can be compared and not just their presence.
    class TImportModifiant : public TImportEssai
    {
    protected:
        void CommencerModifications() override { Journal->append(QStringLiteral("Commencer")); }
        void ValiderModifications() override { Journal->append(QStringLiteral("Valider")); }
        void AnnulerModifications() noexcept override { Journal->append(QStringLiteral("Annuler")); }
    };
    struct TCas
    {
        const char* Quoi;
        bool RefuserB;
        int32_t LigneCassee;    // the source raises before that tuple; 0: never
        bool InitialisationCassee;
        QStringList Attendu;
    };
    const QStringList fin = {"FinaliserSource", "FinaliserImport"};
    // In the cases that succeed, "Valider" comes before the source is finalised. When the source
    // breaks at tuple 2, "Annuler" comes between FinaliserSource and FinaliserImport; when it
    // cannot start, there is no FinaliserSource at all.
    const std::vector<TCas> cas = {
        {"all accepted", false, 0, false,
         QStringList{"InitialiserImport", "Commencer", "ValiderTuple 1", "ValiderTuple 2", "ValiderEtTransfererImport",
                     "Valider"} + fin},
        {"one refused", true, 0, false,
         QStringList{"InitialiserImport", "Commencer", "ValiderTuple 1", "ValiderTuple 2", "ValiderEtTransfererImport",
                     "Valider"} + fin},
        {"source broken at the second tuple", false, 2, false,
         QStringList{"InitialiserImport", "Commencer", "ValiderTuple 1", "FinaliserSource", "Annuler", "FinaliserImport"}},
        {"source that cannot start", false, 0, true,
         QStringList{"InitialiserImport", "Commencer", "Annuler", "FinaliserImport"}},
    };
    class TSourceCassable : public TSourceImportScriptee
    {
    public:
        using TSourceImportScriptee::TSourceImportScriptee;
        void InitialiserSource() override
        {
            if (Cassee)
                throw EFOpenError(QStringLiteral("fichier introuvable"));
            TSourceImportScriptee::InitialiserSource();
        }
        bool Cassee = false;
    };
    for (const TCas& c : cas) {
        // Declared before the import and the source, which both hold a pointer to it, so that it
        // outlives them in each round.
        QStringList journal;
        Possede<TImportModifiant> import = Creer<TImportModifiant>();
        import->Journal = &journal;
        if (c.RefuserB)
            import->Refuser = [](int32_t ALigne) { return ALigne == 2; };
        TCorrespondanceImport correspondance(false);
        correspondance.Associer(QStringLiteral("Code"), import->Champ(QStringLiteral("CODE")));
        correspondance.Associer(QStringLiteral("Nom"), import->Champ(QStringLiteral("NOM")));
        correspondance.Associer(QStringLiteral("Tel"), import->Champ(QStringLiteral("TEL")));
        correspondance.Associer(QStringLiteral("Responsable"), import->Champ(QStringLiteral("RESP_NOM")));
        TSourceCassable source(KColonnes, {Ligne("A"), Ligne("B")});
        source.Cassee = c.InitialisationCassee;
        source.Journal = &journal;
        source.SurTuple = [&c](int32_t ANumero) {
            // Tuples are numbered from 1, so a LigneCassee of 0 never matches and the source reads
            // to its end.
            if (ANumero == c.LigneCassee)
                throw std::runtime_error("disque plein");
        };
        // Two of the cases end with an exception. It is swallowed because the journal alone is
        // compared here; the tests above check that exceptions reach the caller.
        try {
            (void)import->LancerImport(source, correspondance, {});
        } catch (...) {
        }
        // The steps of the base and of the kind, in their order (the source's own steps apart).
        journal.removeIf([](const QString& AEtape) {
            return AEtape.startsWith(QStringLiteral("ImporterTuple")) || AEtape == QStringLiteral("InitialiserSource");
        });
        // Joined into one text, the steps must match in content and in order, and a failure prints
        // both sequences with the name of the case.
        EXPECT_EQ(journal.join(u' ').toStdString(), c.Attendu.join(u' ').toStdString()) << c.Quoi;
    }
}

TEST(ChampsImport, FieldsByPathAreImportFieldsOrACastError)
{
    Possede<TImportEssai> import = Creer<TImportEssai>();
    // The path is given in lower case on purpose: each name along it is matched without regard to
    // case.
    EXPECT_EQ(import->GetChampParPath(QStringLiteral("resp~contact~tel")), import->Champ(QStringLiteral("TEL")));
    EXPECT_EQ(import->GetChampParPath(QStringLiteral("RESP~INCONNU")), nullptr);
    EXPECT_EQ(import->GetChampParPath(QStringLiteral("INCONNU")), nullptr);
    // A composite is a plain field, not an import field.
    EXPECT_THROW((void)import->GetChampParPath(QStringLiteral("RESP~CONTACT")), EInvalidCast);
    // The responsible counts as one top-level field in the first number; the second also reaches
    // the fields nested below.
    EXPECT_EQ(import->GetNbChamps(), 4);
    EXPECT_EQ(import->GetNbChampsEtSousChamps(), 9);
    EXPECT_EQ(import->GetPathChampParNomRef(QStringLiteral("mail")), QStringLiteral("RESP~CONTACT~MAIL"));
    EXPECT_EQ(import->GetPathChampParNomRef(QStringLiteral("nulle part")), QString());
    EXPECT_TRUE(import->AvecOrdreDesChampsIndifferent());
}

} // namespace
} // namespace orv
