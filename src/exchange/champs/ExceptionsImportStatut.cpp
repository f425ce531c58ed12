/*
 * Builds the exceptions raised when an imported text does not suit its field. Each carries a
 * message, the offending value and a solution that tells the caller what can be done with it. The
 * derived constructors fix the solution and the message text, then hand everything to the common
 * base, which formats the message once at construction. Some also keep the limit that was broken.
 */
#include "exchange/champs/ExceptionsImportStatut.h"

#include "exchange/champs/Messages.h"
#include "platform/rtl/Format.h"
#include "values/temps/CustomTime.h"

namespace orv {

namespace {

// Passed as a format argument, so the message texts hold a placeholder where the line breaks.
QString Saut() { return QString::fromLatin1(KSautDeLigneImport); }

using Solution = TypeSolutionErreurImportation;

} // namespace

// Takes a message already composed, as the bounds error needs, since its text depends on which
// bounds exist.
EExceptionImportStatut::EExceptionImportStatut(TypeSolutionErreurImportation ASolution, const QString& AMessage,
                                               const QString& AValeur)
    : EExceptionImportExport(AMessage), FSolution(ASolution), FValeur(AValeur)
{
}

// Loads the text, fills its placeholders in the order of AArguments, then relies on the
// constructor above. The order given by each derived class must therefore follow that of its text.
EExceptionImportStatut::EExceptionImportStatut(TypeSolutionErreurImportation ASolution, const TResourceString& AFormat,
                                               std::initializer_list<TVarRec> AArguments, const QString& AValeur)
    : EExceptionImportStatut(ASolution, Format(LoadResString(AFormat), AArguments), AValeur)
{
}

// The value is put between quotes, otherwise the spaces at its ends could not be seen.
EExceptionImportExportTrim::EExceptionImportExportTrim(const QString& ATexte)
    : EExceptionImportStatut(Solution::SEI_Modification, ImportExportChampsStd_RS_StringTrim, {},
                             QLatin1Char('"') + ATexte + QLatin1Char('"'))
{
}

// The text is empty, so the field's name serves as the value reported.
EExceptionImportExportChaineObligatoireVide::EExceptionImportExportChaineObligatoireVide(const QString& ANomChamp)
    : EExceptionImportStatut(Solution::SEI_PasDeSolution, ImportExportChampsStd_RS_ChampObligatoireVide, {ANomChamp},
                             ANomChamp)
{
}

// Same situation as above, but with the default value as a way out, hence a class of its own.
EExceptionImportExportChaineVide::EExceptionImportExportChaineVide(const QString& ANomChamp)
    : EExceptionImportStatut(Solution::SEI_ValeurDefaut, ImportExportChampsStd_RS_StringVide, {ANomChamp}, ANomChamp)
{
}

// The remedy is to cut the text: with a maximum of 5, "abcdefg" becomes "abcde".
EExceptionImportExportChaineTropLongue::EExceptionImportExportChaineTropLongue(const QString& AValeur,
                                                                               int32_t ALongueurMax)
    : EExceptionImportStatut(Solution::SEI_Modification, ImportExportChampsStd_RS_ValeurTropLongue,
                             {AValeur, ALongueurMax}, AValeur),
      FLongueurMax(ALongueurMax)
{
}

// A text can be cut but not lengthened, so the solution differs from that of the class above.
EExceptionImportExportChaineTropCourte::EExceptionImportExportChaineTropCourte(const QString& AValeur,
                                                                               int32_t ALongueurMin)
    : EExceptionImportStatut(Solution::SEI_AIgnorer, ImportExportChampsStd_RS_ValeurTropCourte, {AValeur, ALongueurMin},
                             AValeur),
      FLongueurMin(ALongueurMin)
{
}

EExceptionImportExportCaractereIncorrect::EExceptionImportExportCaractereIncorrect(const QString& ATexte)
    : EExceptionImportStatut(Solution::SEI_Modification, ImportExportChampsStd_RS_CaractereNonNumerique, {ATexte}, ATexte)
{
}

EExceptionImportExportEnumere::EExceptionImportExportEnumere(const QString& AListeValeurs)
    : EExceptionImportStatut(Solution::SEI_ValeurDefaut, ImportExportChampsStd_RS_ChampEnumErreur,
                             {Saut(), AListeValeurs}, AListeValeurs)
{
}

// The last two arguments write the examples of the message with the program's own separators, as
// in "1h15" and "1,25".
EExceptionImportExportDureeIncorrecte::EExceptionImportExportDureeIncorrecte(const QString& AValeur)
    : EExceptionImportStatut(Solution::SEI_ValeurDefaut, ImportExportChampsStd_RS_ChampDureeErreur,
                             {AValeur, Saut(), TCustomTime::CaractereHeure(), TCustomTime::SeparateurCentiemes()}, AValeur)
{
}

// Texte runs before FValMin and FValMax are set, so it must work from its parameters alone.
EExceptionImportExportHorsBornes::EExceptionImportExportHorsBornes(const QString& AValeur, const QString& AValMin,
                                                                   const QString& AValMax)
    : EExceptionImportStatut(Solution::SEI_ValeurDefaut, Texte(AValMin, AValMax), AValeur),
      FValMin(AValMin),
      FValMax(AValMax)
{
}

// An empty text means that there is no such bound. With "2h30" as the maximum alone, the message
// ends with the sentence for a maximum; with both, one sentence names the two.
QString EExceptionImportExportHorsBornes::Texte(const QString& AValMin, const QString& AValMax)
{
    QString bornes;
    if (!AValMin.isEmpty() && !AValMax.isEmpty())
        bornes = Format(LoadResString(ImportExportChampsStd_RS_HorsBorneMinMax), {AValMin, AValMax});
    else if (!AValMin.isEmpty())
        bornes = Format(LoadResString(ImportExportChampsStd_RS_HorsBorneMin), {AValMin});
    else if (!AValMax.isEmpty())
        bornes = Format(LoadResString(ImportExportChampsStd_RS_HorsBorneMax), {AValMax});
    // The line break is added in every case, so with two empty bounds the message ends on it.
    return LoadResString(ImportExportChampsStd_RS_HorsBorne) + Saut() + bornes;
}

// The message names the step only; the refused duration travels in the value.
EExceptionImportExportDureeMultiplePasHoraire::EExceptionImportExportDureeMultiplePasHoraire(const QString& AValeur,
                                                                                             const QString& APasHoraire)
    : EExceptionImportStatut(Solution::SEI_Modification, ImportExportChampsStd_RS_DureeMultiplesPasHoraire,
                             {APasHoraire}, AValeur),
      FPasHoraire(APasHoraire)
{
}

// AExemple shows a date in the expected format, on its own line after the break. The refused text
// is not in the message but in the value.
EExceptionImportExportFormatDate::EExceptionImportExportFormatDate(const QString& AValeur, const QString& AExemple)
    : EExceptionImportStatut(Solution::SEI_ValeurDefaut, ImportExportChampsStd_RS_FormatDateIncorrect,
                             {Saut(), AExemple}, AValeur)
{
}

EExceptionImportExportFormatEntier::EExceptionImportExportFormatEntier(const QString& AValeur)
    : EExceptionImportStatut(Solution::SEI_ValeurDefaut, ImportExportChampsStd_RS_FormatEntierIncorrect, {AValeur},
                             AValeur)
{
}

EExceptionImportExportFormatDouble::EExceptionImportExportFormatDouble(const QString& AValeur)
    : EExceptionImportStatut(Solution::SEI_ValeurDefaut, ImportExportChampsStd_RS_FormatDoubleIncorrect, {AValeur},
                             AValeur)
{
}

} // namespace orv
