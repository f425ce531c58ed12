/*
 * Cleans typed names and judges e-mail addresses and dates of birth, with plain functions that
 * keep no state.
 */
#include "services/base/ValeursSaisies.h"

namespace orv {

QString NomSaisi(const QString& ATexte)
{
    QString r = ATexte;
    for (QChar& c : r)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    // Trimming comes last, so that control characters blanked at the ends go too: U+0001 alone
    // becomes a blank, then an empty name.
    return r.trimmed();
}

bool EmailPlausible(const QString& AEmail)
{
    if (AEmail.isEmpty())
        return true;
    const qsizetype arobase = AEmail.indexOf(QLatin1Char('@'));
    // The first test covers both no "@" (-1) and nothing before it (0).
    if (arobase <= 0 || arobase == AEmail.size() - 1 || AEmail.indexOf(QLatin1Char('@'), arobase + 1) >= 0)
        return false;
    for (const QChar c : AEmail)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    return true;
}

bool DateNaissancePlausible(TDateTime ADate, TDateTime AAujourdhui)
{
    if (ADate.Valeur() == 0)
        return true;
    // Only days are compared, so today is accepted at any hour.
    return ADate.PartieDate() >= EncodeDate(1900, 1, 1) && ADate.PartieDate() <= AAujourdhui.PartieDate();
}

} // namespace orv
