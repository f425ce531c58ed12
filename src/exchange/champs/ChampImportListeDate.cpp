/*
 * Reads a cell as a list of dates in two passes: the inherited splitting first fills FVal and
 * raises its own failure, then each value is parsed and compared with the bounds. The values stay
 * texts, corrected in place when needed, and GetDate parses them again on demand with the settings
 * kept by SetFrom. Messages of the second pass are gathered and raised together once the whole
 * list has been walked.
 */
#include "exchange/champs/ChampImportListeDate.h"

#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/champs/Messages.h"
#include "exchange/champs/internal/ReglesChamps.h"
#include "exchange/moteur/TexteImportExport.h"
#include "platform/rtl/Format.h"

namespace orv {

TChampImportListeDate::TChampImportListeDate(const QString& ANom, bool AEstObligatoire, int32_t ALgMax)
    : TChampImportListe(ANom, AEstObligatoire, ALgMax)
{
}

TChampImportListeDate::~TChampImportListeDate() = default;

TDateTime TChampImportListeDate::GetDate(int32_t APosition) const
{
    const QString valeur = GetValeur(APosition);
    if (valeur.isEmpty())
        return 0.0;
    return StrToDateDef(valeur, 0.0, FReglages);
}

void TChampImportListeDate::SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat,
                                    bool AAutoCorrection)
{
    const QString texte = detail::TexteValeur(AVal, AFormat);
    // Kept before the splitting can raise, so that GetDate reads the values of this cell with the
    // settings of this cell.
    FReglages = AFormat.ReglagesFormat();
    LeverEchec(LireValeurs(texte, AFormat.SeparateurListe(), AAutoCorrection), texte);

    QStringList messages;

    const bool avecMin = FValMin != -1.0;
    const bool avecMax = FValMax != -1.0;
    for (QString& valeur : FVal) {
        const QString rognee = RognerTexte(valeur);
        if (rognee.isEmpty())
            continue;
        TDateTime date;
        if (!TryStrToDate(rognee, date, FReglages)) {
            if (AAutoCorrection)
                valeur.clear();
            else
                messages.append(Format(LoadResString(ImportExportChampsStd_RS_FormatDateEnListeIncorrect), {valeur}));
            continue;
        }
        // Both bounds are inclusive: with a maximum of 45010, the date 45010 passes and 45011 sets
        // auDela, which later picks the maximum rather than the minimum as replacement.
        const bool auDela = avecMax && date > FValMax;
        if (!auDela && !(avecMin && date < FValMin))
            continue;
        if (AAutoCorrection)
            valeur = DateToStr(auDela ? FValMax : FValMin, FReglages);
        else
            messages.append(EExceptionImportExportHorsBornes::Texte(avecMin ? DateToStr(FValMin, FReglages) : QString(),
                                                                    avecMax ? DateToStr(FValMax, FReglages) : QString()));
    }
    LeverMessages(messages, texte);
}

} // namespace orv
