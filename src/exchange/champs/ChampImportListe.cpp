/*
 * Splits a text into a list of values and limits the length of each. SetFrom gets the text and the
 * separator from the format, LireValeurs fills FVal and reports problems as a status, and
 * LeverEchec turns a failed status into an exception. GetValeur then returns the values one at a
 * time.
 */
#include "exchange/champs/ChampImportListe.h"

#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/champs/Messages.h"
#include "exchange/champs/internal/ReglesChamps.h"
#include "exchange/moteur/TexteImportExport.h"
#include "platform/rtl/Format.h"

namespace orv {

TChampImportListe::TChampImportListe(const QString& ANom, bool AEstObligatoire, int32_t ALgMax)
    : TChampImport(ANom, AEstObligatoire), FTailleMax(ALgMax)
{
}

TChampImportListe::~TChampImportListe() = default;

void TChampImportListe::InitialiserValeur()
{
    TChampImport::InitialiserValeur();
    FVal.clear();
}

QString TChampImportListe::GetValeur(int32_t APosition) const
{
    // A position outside the list gives an empty text, so callers need not check it first.
    if (APosition < 0 || APosition >= NbValeurs())
        return QString();
    return RognerTexte(FVal[APosition]);
}

void TChampImportListe::SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection)
{
    const QString texte = detail::TexteValeur(AVal, AFormat);
    LeverEchec(LireValeurs(texte, AFormat.SeparateurListe(), AAutoCorrection), texte);
}

TStatut TChampImportListe::LireValeurs(const QString& ATexte, QChar ASeparateur, bool AAutoCorrection)
{
    QStringList messages;
    FVal = DecouperTexteDelimite(ATexte, ASeparateur, true);
    // A maximum of 0 or less means no limit. With 3, "ABCD" becomes "ABC" under auto-correction;
    // otherwise it stays whole and adds a message, and the loop goes on so that one error reports
    // every value that is too long.
    if (FTailleMax > 0)
        for (QString& valeur : FVal)
            if (valeur.size() > FTailleMax) {
                if (AAutoCorrection)
                    valeur.truncate(FTailleMax);
                else
                    messages.append(
                        Format(LoadResString(ImportExportChampsStd_RS_ValeurTropLongue), {valeur, FTailleMax}));
            }
    // Removing the blanks shifts the positions of the values that follow them.
    if (!FAvecBlancAutorise)
        FVal.removeAll(QString());
    if (messages.isEmpty())
        return TStatut::Succes();
    return TStatut::Echec(messages.join(QString::fromLatin1(KSautDeLigneImport)));
}

void TChampImportListe::LeverEchec(const TStatut& AStatut, const QString& ATexte)
{
    // A successful status does nothing, so the result of LireValeurs can be passed on untested.
    if (!AStatut)
        throw EExceptionImportStatut(TypeSolutionErreurImportation::SEI_Modification, AStatut.Message(), ATexte);
}

void TChampImportListe::LeverMessages(const QStringList& AMessages, const QString& ATexte)
{
    if (!AMessages.isEmpty())
        LeverEchec(TStatut::Echec(AMessages.join(QString::fromLatin1(KSautDeLigneImport))), ATexte);
}

} // namespace orv
