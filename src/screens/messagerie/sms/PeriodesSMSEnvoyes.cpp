/*
 * Derives the periods of a school year from its two bounds and a month count fixed at
 * construction; no list of periods is stored. The texts and the search by dates both go through
 * Periode, so their indexes agree with it.
 */
#include "screens/messagerie/sms/PeriodesSMSEnvoyes.h"

#include "platform/rtl/FormatSettings.h"

#include <algorithm>

namespace orv {

TPeriodesSMSEnvoyes::TPeriodesSMSEnvoyes(const QDate& APremiere, const QDate& ADerniere)
    : FPremiere(APremiere), FDerniere(std::max(APremiere, ADerniere))
{
    if (!FPremiere.isValid() || !FDerniere.isValid())
        return;
    // Both end months count: September 2026 to July 2027 gives 12 + 7 - 9 + 1 = 11.
    FNombreMois = (FDerniere.year() - FPremiere.year()) * 12 + FDerniere.month() - FPremiere.month() + 1;
    // A year that ends on the 1st of a month does not offer that month.
    if (FDerniere.day() == 1 && FNombreMois > 1)
        --FNombreMois;
}

QStringList TPeriodesSMSEnvoyes::Textes() const
{
    QStringList r{QStringLiteral("Année en cours")};
    const TFormatSettings& fs = FormatSettingsFrancais();
    for (int32_t i = 1; i <= FNombreMois; ++i) {
        const QDate debut = Periode(i).first;
        QString texte = fs.LongMonthNames[size_t(debut.month() - 1)] + QLatin1Char(' ') + QString::number(debut.year());
        if (!texte.isEmpty())
            texte[0] = texte[0].toUpper();
        r << texte;
    }
    return r;
}

std::pair<QDate, QDate> TPeriodesSMSEnvoyes::Periode(int32_t AEntree) const
{
    if (AEntree < 1 || AEntree > FNombreMois)
        return {FPremiere, FDerniere};
    // Starting from the 1st keeps addMonths from shortening the day in a short month.
    const QDate mois = QDate(FPremiere.year(), FPremiere.month(), 1).addMonths(AEntree - 1);
    const QDate fin = mois.addMonths(1).addDays(-1);
    return {std::max(FPremiere, mois), std::min(FDerniere, fin)};
}

int32_t TPeriodesSMSEnvoyes::EntreeDesDates(const QDate& ADebut, const QDate& AFin) const
{
    // A year held within one month gives entries 0 and 1 the same dates; the whole year wins.
    for (int32_t i = 0; i < NombreEntrees(); ++i)
        if (Periode(i) == std::pair{ADebut, AFin})
            return i;
    return -1;
}

} // namespace orv
