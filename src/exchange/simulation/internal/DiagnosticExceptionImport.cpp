/*
 * Turns an error raised by an import into what the preview shows: the column or the whole line, a
 * status and a message. The error is first tested for a status; without one it refuses the line
 * with its own text. With one, its type is compared with the known kinds in turn, and the first
 * match builds the message from the values the error carries. Kinds that are not listed keep their
 * own message, and their status decides where it is shown.
 */
#include "exchange/simulation/internal/DiagnosticExceptionImport.h"

#include "exchange/moteur/TexteImportExport.h"
#include "exchange/simulation/Messages.h"
#include "platform/rtl/Format.h"
#include "values/temps/CustomTime.h"

namespace orv {

namespace {

using namespace MessagesSimulationImport;
using Solution = TypeSolutionErreurImportation;

QString SautDiagnostic() { return QString::fromLatin1(KSautDeLigneImport); }

QString MessageDiagnostic(const char* AFormat, std::initializer_list<TVarRec> AArguments)
{
    return Format(QString::fromUtf8(AFormat), AArguments);
}

// The raw text a trim error quotes: its value is that text between double quotes.
QString TexteSansGuillemets(const QString& AValeur)
{
    // The size test matters for a lone quote, which both starts and ends the text and must stay as
    // it is. A value of six characters, " A1 " with its quotes, gives the four inside, blanks
    // kept.
    if (AValeur.size() >= 2 && AValeur.startsWith(QLatin1Char('"')) && AValeur.endsWith(QLatin1Char('"')))
        return AValeur.mid(1, AValeur.size() - 2);
    return AValeur;
}

// The bounds sentence that names only the bounds the field has: an absent bound is empty.
QString MessageHorsBornes(const EExceptionImportExportHorsBornes& AExcept)
{
    const QString valeur = AExcept.Valeur();
    // The bounds are texts, so a bound of "0" is present; only an empty one is left out of the
    // sentence.
    if (!AExcept.ValMin().isEmpty() && !AExcept.ValMax().isEmpty())
        return MessageDiagnostic(HorsBornes, {valeur, SautDiagnostic(), AExcept.ValMin(), AExcept.ValMax()});
    if (!AExcept.ValMin().isEmpty())
        return MessageDiagnostic(HorsBorneMin, {valeur, SautDiagnostic(), AExcept.ValMin()});
    if (!AExcept.ValMax().isEmpty())
        return MessageDiagnostic(HorsBorneMax, {valeur, SautDiagnostic(), AExcept.ValMax()});
    return MessageDiagnostic(HorsBornesSansBorne, {valeur});
}

QString DateDuJour(const TContexteDiagnosticImport& AContexte)
{
    // Both the pointer and the function it points to may be empty, and calling an empty
    // std::function would throw. In either case the current time is used.
    const TDateTime aujourdhui = AContexte.Horloge != nullptr && *AContexte.Horloge ? (*AContexte.Horloge)() : Now();
    return DateToStr(aujourdhui, AContexte.Reglages != nullptr ? *AContexte.Reglages : FormatSettingsFrancais());
}

// Keeps the status carried by the error; only the message is rewritten.
TDiagnosticImport SurLaColonne(const EExceptionImportStatut& AExcept, QString AMessage)
{
    return {false, AExcept.Solution(), std::move(AMessage)};
}

} // namespace

TDiagnosticImport DiagnostiquerExceptionImport(const EExceptionImportExport& AExcept,
                                               const TContexteDiagnosticImport& AContexte)
{
    const auto* statut = dynamic_cast<const EExceptionImportStatut*>(&AExcept);
    if (statut == nullptr)
        return {true, Solution::SEI_PasDeSolution, AExcept.Message()};
    const QString valeur = statut->Valeur();
    // The first matching type wins, so a type derived from another one in this chain must be
    // tested before its base. A text of 7 characters with a maximum of 5 passes "7" and "5" to the
    // message.
    if (const auto* e = dynamic_cast<const EExceptionImportExportChaineTropLongue*>(statut))
        return SurLaColonne(*e, MessageDiagnostic(ChaineTropLongue, {valeur, int32_t(valeur.size()), e->LongueurMax()}));
    if (const auto* e = dynamic_cast<const EExceptionImportExportChaineTropCourte*>(statut))
        return SurLaColonne(*e, MessageDiagnostic(ChaineTropCourte, {valeur, int32_t(valeur.size()), e->LongueurMin()}));
    if (const auto* e = dynamic_cast<const EExceptionImportExportHorsBornes*>(statut))
        return SurLaColonne(*e, MessageHorsBornes(*e));
    // The one listed kind that marks the whole line. The label comes from the context, so the
    // caller must fill LibelleChamp for the message to name the field.
    if (dynamic_cast<const EExceptionImportExportChaineObligatoireVide*>(statut) != nullptr)
        return {true, statut->Solution(), MessageDiagnostic(ChampObligatoireVide, {AContexte.LibelleChamp})};
    if (dynamic_cast<const EExceptionImportExportChaineVide*>(statut) != nullptr)
        return SurLaColonne(*statut, QString::fromUtf8(ChaineVide));
    if (dynamic_cast<const EExceptionImportExportEnumere*>(statut) != nullptr)
        return SurLaColonne(*statut, MessageDiagnostic(Enumere, {SautDiagnostic(), valeur}));
    if (dynamic_cast<const EExceptionImportExportDureeIncorrecte*>(statut) != nullptr)
        return SurLaColonne(*statut, MessageDiagnostic(DureeIncorrecte, {valeur, SautDiagnostic(), TCustomTime::CaractereHeure(),
                                                                         TCustomTime::SeparateurCentiemes()}));
    if (const auto* e = dynamic_cast<const EExceptionImportExportDureeMultiplePasHoraire*>(statut))
        return SurLaColonne(*e, MessageDiagnostic(DureeMultiplePasHoraire, {e->PasHoraire()}));
    if (dynamic_cast<const EExceptionImportExportFormatDate*>(statut) != nullptr)
        return SurLaColonne(*statut, MessageDiagnostic(FormatDate, {SautDiagnostic(), DateDuJour(AContexte)}));
    if (dynamic_cast<const EExceptionImportExportFormatEntier*>(statut) != nullptr)
        return SurLaColonne(*statut, MessageDiagnostic(FormatEntier, {valeur}));
    if (dynamic_cast<const EExceptionImportExportFormatDouble*>(statut) != nullptr)
        return SurLaColonne(*statut, MessageDiagnostic(FormatDouble, {valeur}));
    if (dynamic_cast<const EExceptionImportExportTrim*>(statut) != nullptr) {
        // The quotes come off before trimming: left in place, they would shield the blanks and
        // RognerTexte would have nothing to remove.
        const QString brut = TexteSansGuillemets(valeur);
        return SurLaColonne(*statut, MessageDiagnostic(Trim, {SautDiagnostic(), brut, RognerTexte(brut)}));
    }
    // Any other status: on the field's column, unless nothing can be done with the line.
    const bool surLaLigne = statut->Solution() == Solution::SEI_PasDeSolution ||
                            statut->Solution() == Solution::SEI_ImportImpossible;
    // A status that leaves the line importable stays on its column; the two that rule it out cover
    // the line.
    return {surLaLigne, statut->Solution(), statut->Message()};
}

} // namespace orv
