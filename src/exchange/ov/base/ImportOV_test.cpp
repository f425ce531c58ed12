// The timetable import base: the report's sentences of its table (principal entities, then the
// other data), the refusal of a line with the kind's own code and reason before the engine's 32,
// and the base that must be handed in.

#include "exchange/ov/base/ImportOV.h"

#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/CodesErreurImportOV.h"
#include "exchange/ov/base/ExportOV.h"
#include "exchange/testing/ChampsTexteEssai.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "platform/rtl/Exception.h"
#include "runtime/traduction/ResourceString.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// A kind of one field: a line "refus" is refused with the subjects' code and a reason, any
// other counts a teacher and, for "ignore", three parents left out.
class TImportOVEssai : public TImportOV
{
public:
    // Transfers nothing: the tests look only at the counts, the codes and the report.
    void ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) override {}
    // The text of the single field chooses the path: "refus" and "muet" refuse the line before
    // anything is counted, so a refused line never adds a teacher to the report.
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport&, const TypeHandlerImportExport& AHandler) override
    {
        if (FNom->Val == QLatin1String("refus"))
            return RefuserLigne(CodeImportMatiereIntrouvable, QStringLiteral("Le service a refusé."), ANumeroLigne,
                                AHandler);
        // An empty reason takes the branch of RefuserLigne that hands the handler a null
        // exception.
        if (FNom->Val == QLatin1String("muet"))
            return RefuserLigne(CodeImportMatierePerso, QString(), ANumeroLigne, AHandler);
        CompterCreation(QStringLiteral("Professeur"), true, true);
        // The look-up's answer is false here, so nothing is counted and no civility sentence may
        // appear in the expected reports.
        CompterCreation(QStringLiteral("Civilite"), false);
        // Adds three in one call as other data, which puts the sentence under its own heading
        // after the principal entities.
        if (FNom->Val == QLatin1String("ignore"))
            AjouterCreationEntite(QStringLiteral("RespIgnore"), false, 3);
        return true;
    }
    // Borrowed pointer to the field added in DeclarerChamps; it is null until that has run.
    test::TChampImportTexteEssai* FNom = nullptr;

protected:
    void DeclarerChamps() override
    {
        TImportOV::DeclarerChamps();
        FNom = AjouterChampType(Creer<test::TChampImportTexteEssai>(QStringLiteral("NOM"), true));
    }
};

// Gives each test a fresh import, correspondence and error record. Import is declared before
// FCorrespondance, so the correspondence, which is bound to the import's field, is destroyed
// first.
class ImportOV : public ::testing::Test
{
protected:
    // Binds the source's only column, "Nom", to the field; the names must match the one the
    // scripted source is given in Importer.
    void SetUp() override { FCorrespondance.Associer(QStringLiteral("Nom"), Import->FNom); }
    // Runs the lines through the whole engine and answers what LancerImport returns, which the
    // tests compare with the number of accepted lines.
    int32_t Importer(const std::vector<QStringList>& ALignes)
    {
        test::TSourceImportScriptee source({QStringLiteral("Nom")}, ALignes);
        return Import->LancerImport(source, FCorrespondance, Rapport.Handler());
    }

    Possede<TImportOVEssai> Import = Creer<TImportOVEssai>();
    TCorrespondanceImport FCorrespondance{true};
    test::TRapportErreursEssai Rapport;
};

// Both lines count one teacher, hence 2 teachers as principal; the second also adds 3 parents as
// other data, so the report ends with them under their heading.
TEST_F(ImportOV, TheOtherDataEndTheReport)
{
    EXPECT_EQ(Importer({{QStringLiteral("Durand")}, {QStringLiteral("ignore")}}), 2);
    EXPECT_EQ(Import->RecupererRapportFinal(),
              QStringLiteral("\r\n- 2 enseignants ont été ajoutés\r\n\r\nAutre donnée créée ou modifiée\r\n\r\n"
                             "- 3 parents ont été ignorés"));
}

TEST_F(ImportOV, TheRowsOfTheTableGiveTheirSentences)
{
    struct Cas
    {
        const char* Cle;
        int32_t Creations;
        int32_t Modifications;
        const char* Texte;
    };
    // Each row gives a key, the creations, the modifications and the sentence expected; a count of
    // 1 takes the singular wording, as "Une salle" against "3 salles".
    const Cas cas[] = {
        {"Salle", 3, 0, "- 3 salles ont été ajoutées"},
        {"Salle", 0, 1, "- Une salle a été modifiée"},
        {"Mauvais NNI", 2, 0, "- 2 numéros nationaux ont été ignorés car déjà existant"},
        {"Ville", 1, 0, "- Une ville a été ajoutée"},
        {"ProfHomonyme", 2, 0, "- 2 enseignants homonymes ont été créés"},
        {"Periode", 0, 2, "- 2 période de calendrier ont été modifiées"},
        {"RespIgnore", 1, 0, "- Un parent a été ignoré"},
        {"MatierePerso", 0, 4, "- 4 personnalisations de matière ont été modifiées"},
        // A row without modification sentences writes nothing for a modification.
        {"Calendrier", 0, 1, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Cle);
        // Empties the report between rows; otherwise the 3 rooms created by the first row would
        // still show in the second, which expects one modification only.
        Import->InitialiserImport(FCorrespondance);
        if (c.Creations > 0)
            Import->AjouterCreationEntite(QString::fromUtf8(c.Cle), true, c.Creations);
        if (c.Modifications > 0)
            Import->AjouterModificationEntite(QString::fromUtf8(c.Cle), true, c.Modifications);
        // A sentence is preceded by a line break, but a report without sentences is wholly empty,
        // with no break left over.
        const QString attendu = *c.Texte == 0 ? QString() : QStringLiteral("\r\n") + QString::fromUtf8(c.Texte);
        EXPECT_EQ(Import->RecupererRapportFinal(), attendu);
    }
}

TEST_F(ImportOV, ARefusedLineReportsTheKindsCodeThenTheEngines)
{
    // Of three lines only "Durand" is accepted, hence 1. Each refused line reports twice, first
    // the kind's code from RefuserLigne, then the engine's 32, which makes four codes.
    EXPECT_EQ(Importer({{QStringLiteral("Durand")}, {QStringLiteral("refus")}, {QStringLiteral("muet")}}), 1);
    // ASSERT stops the test here when the codes differ, since the lines below index the reports
    // directly.
    ASSERT_EQ(Rapport.Codes(), (std::vector<int32_t>{CodeImportMatiereIntrouvable, CodeIETupleRefuse,
                                                     CodeImportMatierePerso, CodeIETupleRefuse}));
    // Tuples are numbered from 1: "refus" is the second line, and both of its reports carry 2.
    EXPECT_EQ(Rapport.Reports[0].NumeroTuple, 2);
    EXPECT_EQ(Rapport.Reports[0].Sender, Import.get());
    EXPECT_EQ(Rapport.Reports[0].Message, QStringLiteral("Le service a refusé."));
    EXPECT_EQ(Rapport.Reports[1].NumeroTuple, 2);
    // A refusal without reason hands no exception.
    EXPECT_TRUE(Rapport.Reports[2].ClasseException.isEmpty());
    // The engine's 32 goes to the handler without replacing the kind's code, so the last refusal's
    // 190 remains.
    EXPECT_EQ(Import->CodeErreur(), CodeImportMatierePerso);

    // Without handler the code is kept all the same.
    Import->InitialiserImport(FCorrespondance);
    // The run was initialised again just before, so the code read next can only come from this
    // call.
    EXPECT_FALSE(Import->RefuserLigne(CodeImportPeriodeImpossible, QStringLiteral("x"), 4, {}));
    EXPECT_EQ(Import->CodeErreur(), CodeImportPeriodeImpossible);
}

// Checks both ends of the kinds' range, 100 and 500, then the two ways to get null: a kind's code
// without message and a code of the engine.
TEST(CodesErreurImportOV, EachCodeHasItsMessageButThePersonalisedSubjects)
{
    ASSERT_NE(MessageCodeImportOV(CodeImportCalendrierIntrouvable), nullptr);
    // The loaded text still holds its "%s": filling in the calendar's name is left to whoever
    // writes the message.
    EXPECT_EQ(LoadResString(*MessageCodeImportOV(CodeImportCalendrierIntrouvable)),
              QStringLiteral("Impossible de trouver ou de créer un calendrier de nom \"%s\""));
    ASSERT_NE(MessageCodeImportOV(CodeImportIdentifiantDejaUtilise), nullptr);
    EXPECT_EQ(MessageCodeImportOV(CodeImportMatierePerso), nullptr);
    EXPECT_EQ(MessageCodeImportOV(CodeIETupleRefuse), nullptr);
}

// The least a concrete export kind must define; it has no tuple to give and is never run here.
class TExportOVEssai : public TExportOV
{
public:
    void InitialiserExport(TCibleExport&) override {}
    bool ProchainTupleExport(TCibleExport&, TCorrespondanceExport&) override { return false; }
    QStringList GetNomRefChampsParNomColonneAffichage(const QString&) const override { return {}; }
};

// Neither kind receives a base after Creer, so Base() must raise on both rather than return a
// reference made from null.
TEST(ExportOV, TheBaseMustBeHandedIn)
{
    Possede<TExportOVEssai> exp = Creer<TExportOVEssai>();
    EXPECT_FALSE(exp->SurExportAutomatique());
    EXPECT_THROW((void)exp->Base(), EInvalidOperation);
    Possede<TImportOVEssai> imp = Creer<TImportOVEssai>();
    EXPECT_THROW((void)imp->Base(), EInvalidOperation);
}

} // namespace
} // namespace orv
