/*
 * Checks how an import error is turned into a diagnosis for the user: whether it concerns the
 * whole line or one field, which remedy applies, and the French message. One table lists an error
 * of each kind with its expected result, and a single loop passes them all to
 * DiagnostiquerExceptionImport with the same context. The context fixes the field's label, the
 * clock and the regional settings, so the messages do not depend on the day or the machine.
 */
#include "exchange/simulation/internal/DiagnosticExceptionImport.h"

#include "values/temps/CustomTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace orv {
namespace {

using Solution = TypeSolutionErreurImportation;

TEST(DiagnosticExceptionImport, EachErrorHasItsPlaceStatusAndMessage)
{
    // A fixed clock: the message for a wrong date gives the current day as its example, hence
    // "15/03/2024" below.
    const std::function<TDateTime()> horloge = [] { return EncodeDate(2024, 3, 15); };
    const TFormatSettings reglages = FormatSettingsFrancais();
    TContexteDiagnosticImport contexte;
    // This label, and not the "CODE" held by the error, is what the message for an empty mandatory
    // field shows.
    contexte.LibelleChamp = QStringLiteral("Identité - Code");
    // The context takes the addresses of the clock and of the settings, so both locals must live
    // as long as it is used.
    contexte.Horloge = &horloge;
    contexte.Reglages = &reglages;
    const QString saut = QStringLiteral("\r\n");
    // The hour sign and the decimal separator are asked of TCustomTime, so the expected duration
    // message follows its conventions. Its two examples are the same length: 1 hour 15, and 1.25 x
    // 60 = 75 minutes.
    const QString h = TCustomTime::CaractereHeure();
    const QString virgule = TCustomTime::SeparateurCentiemes();
    const struct
    {
        const char* Cas;
        // Held through the base class so that errors of different classes fit in one table; the
        // object keeps its real class, on which the diagnosis depends.
        std::shared_ptr<EExceptionImportExport> Erreur;
        // True for the errors that leave no usable value: a mandatory field left empty, a status
        // that makes the import impossible, an engine error without status. The others concern the
        // field alone.
        bool SurLaLigne;
        Solution Statut;
        // For a value out of bounds, an empty bound is left out of the sentence: "0" and "" give
        // only the lower limit, "1" and "10" give both.
        QString Message;
    } cas[] = {
        {"too long", std::make_shared<EExceptionImportExportChaineTropLongue>("ABCDEFG", 5), false,
         Solution::SEI_Modification, "La valeur \"ABCDEFG\" est trop longue (7 caractères pour 5 caractères maximum)"},
        {"too short", std::make_shared<EExceptionImportExportChaineTropCourte>("AB", 3), false, Solution::SEI_AIgnorer,
         "La valeur \"AB\" n'est pas assez longue (2 caractères pour 3 caractères minimum)"},
        {"out of both bounds", std::make_shared<EExceptionImportExportHorsBornes>("12", "1", "10"), false,
         Solution::SEI_ValeurDefaut,
         "La valeur \"12\" est hors bornes." + saut + "Elle doit être supérieure ou égale à 1 et inférieure ou égale à 10."},
        {"below a lower bound alone", std::make_shared<EExceptionImportExportHorsBornes>("-3", "0", ""), false,
         Solution::SEI_ValeurDefaut, "La valeur \"-3\" est hors bornes." + saut + "Elle doit être supérieure ou égale à 0."},
        {"above an upper bound alone", std::make_shared<EExceptionImportExportHorsBornes>("31/12/2030", "", "01/01/2030"),
         false, Solution::SEI_ValeurDefaut,
         "La valeur \"31/12/2030\" est hors bornes." + saut + "Elle doit être inférieure ou égale à 01/01/2030."},
        {"mandatory and empty", std::make_shared<EExceptionImportExportChaineObligatoireVide>("CODE"), true,
         Solution::SEI_PasDeSolution, "Le champ obligatoire \"Identité - Code\" est vide"},
        {"empty", std::make_shared<EExceptionImportExportChaineVide>("CODE"), false, Solution::SEI_ValeurDefaut,
         "Le champ est vide et sera remplacé par la valeur par défaut"},
        {"not an accepted entry", std::make_shared<EExceptionImportExportEnumere>("OUI, NON."), false,
         Solution::SEI_ValeurDefaut, "Seules les saisies suivantes sont acceptées : " + saut + " OUI, NON."},
        {"no duration", std::make_shared<EExceptionImportExportDureeIncorrecte>("2x"), false, Solution::SEI_ValeurDefaut,
         "La valeur \"2x\" ne peut être convertie en durée." + saut + "Exemples corrects : 1" + h +
             "15 pour 75 minutes ou 1" + virgule + "25 pour 75 minutes."},
        {"not a multiple of the step", std::make_shared<EExceptionImportExportDureeMultiplePasHoraire>("1h10", "0h15"),
         false, Solution::SEI_Modification, "La durée doit être un multiple du pas horaire 0h15"},
        {"no date", std::make_shared<EExceptionImportExportFormatDate>("32/13", "01/01/2000"), false,
         Solution::SEI_ValeurDefaut, "Le format de date est incorrect." + saut + "Exemple correct : 15/03/2024"},
        {"no integer", std::make_shared<EExceptionImportExportFormatEntier>("douze"), false, Solution::SEI_ValeurDefaut,
         "La valeur \"douze\" n'est pas un nombre entier valide."},
        {"no real", std::make_shared<EExceptionImportExportFormatDouble>("1,2,3"), false, Solution::SEI_ValeurDefaut,
         "La valeur \"1,2,3\" n'est pas un nombre réel valide."},
        {"blanks", std::make_shared<EExceptionImportExportTrim>("  A1 "), false, Solution::SEI_Modification,
         "Les espaces présents au début ou à la fin seront supprimés." + saut + "\"  A1 \" devient \"A1\""},
        {"another status", std::make_shared<EExceptionImportExportCaractereIncorrect>("01-02"), false,
         Solution::SEI_Modification, "Les caractères non numériques de la valeur \"01-02\" seront supprimés."},
        {"another status that refuses the line",
         std::make_shared<EExceptionImportStatut>(Solution::SEI_ImportImpossible, "Classe inconnue", "6e"), true,
         Solution::SEI_ImportImpossible, "Classe inconnue"},
        {"an engine error without status", std::make_shared<EExceptionImportExport>("Ligne refusée"), true,
         Solution::SEI_PasDeSolution, "Ligne refusée"},
    };
    for (const auto& c : cas) {
        // Names the failing case, since the checks below are the same lines for all.
        SCOPED_TRACE(c.Cas);
        // Passed by reference: a copy into the base class would lose the details the message is
        // made from.
        const TDiagnosticImport d = DiagnostiquerExceptionImport(*c.Erreur, contexte);
        EXPECT_EQ(d.SurLaLigne, c.SurLaLigne);
        EXPECT_EQ(d.Solution, c.Statut);
        EXPECT_EQ(d.Message, c.Message);
    }
}

} // namespace
} // namespace orv
