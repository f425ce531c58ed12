/*
 * Filters the text down to digits and plus signs, then applies the inherited string rule. FVal is
 * assigned only after the filter has passed, so a text refused there leaves the former value in
 * place.
 */
#include "exchange/champs/ChampImportTelephone.h"

#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/champs/internal/ReglesChamps.h"

namespace orv {

namespace {

bool EstCaractereTelephone(QChar ACaractere)
{
    // Only the ten ASCII digits pass; QChar::isDigit would also take those of other scripts.
    return (ACaractere >= QLatin1Char('0') && ACaractere <= QLatin1Char('9')) || ACaractere == QLatin1Char('+');
}

} // namespace

TChampImportTelephone::~TChampImportTelephone() = default;

void TChampImportTelephone::SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat,
                                    bool AAutoCorrection)
{
    if (detail::EstFormatTexte(AFormat)) {
        const QString texte = AVal.toString();
        QString filtre;
        filtre.reserve(texte.size());
        for (QChar c : texte)
            if (EstCaractereTelephone(c))
                filtre.append(c);
        // A shorter result means that something was dropped: "01 23" keeps 4 characters of 5.
        if (filtre.size() != texte.size() && !AAutoCorrection)
            throw EExceptionImportExportCaractereIncorrect(texte);
        FVal = filtre;
    }
    AppliquerRegleChaine(AAutoCorrection);
}

} // namespace orv
