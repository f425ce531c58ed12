/*
 * Decides whether the text of a date field may stand after a keystroke. The settings first write a
 * known date, whose three parts reveal the order of day, month and year and the length of the
 * year. The typed text is then cut at the same separator and judged part by part. Blanks still
 * present end the check leniently; a full text goes on to the calendar and to the caller's own
 * ban.
 */
#include "controls/calendrier/VerificationTexteDate.h"

#include "platform/rtl/FormatSettings.h"

#include <QStringList>

namespace orv {

namespace {

// The values also serve as indexes into valeurs, so they must stay 0 to 2.
enum class TPartieDate
{
    Jour,
    Mois,
    Annee,
};

bool QueDesChiffres(const QString& ATexte)
{
    if (ATexte.isEmpty())
        return false;
    for (QChar c : ATexte)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Digits, blanks and date separators only.
bool TexteNumerique(const QString& ATexte, QChar ASeparateur)
{
    for (QChar c : ATexte)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char(' ') && c != ASeparateur)
            return false;
    return true;
}

// A part that is one digit long may still grow into a correct value; a longer one must be one.
bool PartieCorrecte(const QString& APartie, int APremierMax, int AMax)
{
    // With APremierMax 3, a lone 3 passes since it may become 30 or 31, while a lone 4 is refused.
    // A lone 0 passes too, but 00 fails the range test below.
    if (APartie.size() == 1)
        return APartie[0] >= QLatin1Char('0') && APartie[0] <= QChar(u'0' + APremierMax);
    if (!QueDesChiffres(APartie))
        return false;
    // A number too long for an int gives 0 here, which the lower limit refuses.
    const int valeur = APartie.toInt();
    return valeur >= 1 && valeur <= AMax;
}

} // namespace

bool TexteDateAcceptable(const QString& ATexteSaisi, const TFormatSettings& AReglages,
                         const std::function<bool(TDateTime)>& AEstInterdite)
{
    const QChar separateur = AReglages.DateSeparator;
    // The order of the parts and the largest year, read from the last day of year 9999 as the
    // settings write it.
    const QString modele = FormatDateTime(AReglages.ShortDateFormat, EncodeDate(9999, 12, 31), AReglages);
    const QStringList partiesModele = modele.split(separateur);
    if (partiesModele.size() != 3)
        return false;
    TPartieDate ordre[3] = {TPartieDate::Jour, TPartieDate::Mois, TPartieDate::Annee};
    int anneeMax = 9999;
    bool moisLibre = false;
    for (int i = 0; i < 3; ++i) {
        const QString& p = partiesModele[i];
        if (p == QLatin1String("31"))
            ordre[i] = TPartieDate::Jour;
        else if (p == QLatin1String("12"))
            ordre[i] = TPartieDate::Mois;
        else if (p == QLatin1String("99") || p == QLatin1String("9999")) {
            ordre[i] = TPartieDate::Annee;
            anneeMax = p.toInt();
        } else {
            // A month written in letters passes without test.
            ordre[i] = TPartieDate::Mois;
            moisLibre = true;
        }
    }

    QString sansBlancs = ATexteSaisi;
    sansBlancs.remove(QLatin1Char(' '));
    // Both must be numeric or neither: against 31/12/9999 a letter is refused at once.
    if (TexteNumerique(sansBlancs, separateur) != TexteNumerique(modele, separateur))
        return false;
    const QStringList parties = sansBlancs.split(separateur);
    const QStringList partiesSaisies = ATexteSaisi.split(separateur);
    if (parties.size() != 3 || partiesSaisies.size() != 3)
        return false;

    bool correcte[3] = {false, false, false};
    int valeurs[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const QString& p = parties[i];
        switch (ordre[i]) {
        case TPartieDate::Annee:
            correcte[i] = QueDesChiffres(p) && p.toInt() > 0 && p.toInt() <= anneeMax;
            break;
        case TPartieDate::Mois:
            correcte[i] = moisLibre || PartieCorrecte(p, 1, 12);
            break;
        case TPartieDate::Jour:
            correcte[i] = PartieCorrecte(p, 3, 31);
            break;
        }
        // Stored by kind and not by position, so that 31/12 and 12/31 orders both feed
        // TryEncodeDate correctly.
        valeurs[int(ordre[i])] = p.toInt();
    }

    if (ATexteSaisi.contains(QLatin1Char(' '))) {
        // An incorrect part is refused only when it holds no blank itself: "45/  /    " fails on
        // 45, "31/  /    " passes.
        for (int i = 0; i < 3; ++i)
            if (!correcte[i] && !partiesSaisies[i].contains(QLatin1Char(' ')))
                return false;
        return true;
    }
    if (!correcte[0] || !correcte[1] || !correcte[2])
        return false;
    // A month in letters has no number to build a date from, so neither the calendar nor
    // AEstInterdite is consulted.
    if (moisLibre)
        return true;
    TDateTime date;
    // 30/02/2024 has three correct parts and fails only here.
    if (!TryEncodeDate(valeurs[int(TPartieDate::Annee)], valeurs[int(TPartieDate::Mois)],
                       valeurs[int(TPartieDate::Jour)], date))
        return false;
    return !AEstInterdite || !AEstInterdite(date);
}

} // namespace orv
