/*
 * Treats labels as text that is read into hours and minutes, shifted, and written back at a fixed
 * width. A reset builds both lists from the place counts, while a typed text goes through
 * AppliquerLibelle, which replaces one entry or shifts it with those after it. The input test is
 * looser than the completeness test: "8h" may be typed, but as a following label it is incomplete
 * and gets emptied.
 */
#include "screens/parametres/temps/LibellesHoraires.h"

#include <QRegularExpression>

namespace orv {

namespace {

// Hours and minutes of a label: before "h" the hours, after it the minutes, 0 when missing.
void LireHeure(const QString& ATexte, int& AHeures, int& AMinutes)
{
    // Without an "h" the whole text is taken as hours, so "8" reads as 8h00; text that is not a
    // number reads as 0.
    const qsizetype h = ATexte.indexOf(QLatin1Char('h'));
    const QString heures = (h < 0 ? ATexte : ATexte.left(h)).trimmed();
    const QString minutes = h < 0 ? QString() : ATexte.mid(h + 1).trimmed();
    AHeures = heures.isEmpty() ? 0 : heures.toInt();
    AMinutes = minutes.isEmpty() ? 0 : minutes.toInt();
}

// "%sh%s": the hours filled to two characters with AReemplissage, the minutes on two digits.
QString Ecrire(int AHeures, int AMinutes, QChar ARemplissage)
{
    return QString::number(AHeures).rightJustified(2, ARemplissage) + QLatin1Char('h')
           + QString::number(AMinutes).rightJustified(2, QLatin1Char('0'));
}

// The label moved by ADecalage minutes: one carry of an hour, negative hours take 24 more,
// hours modulo 24.
QString Deplacer(const QString& ALibelle, int ADecalage, QChar ARemplissage)
{
    int heures = 0;
    int minutes = 0;
    LireHeure(ALibelle, heures, minutes);
    // Division truncates toward zero, so a negative total needs the borrow below: 8h00 moved by
    // -30 gives hour 8 and minute -30, then 7h30.
    int h = heures + (minutes + ADecalage) / 60;
    int m = (minutes + ADecalage) % 60;
    if (m < 0) {
        m += 60;
        --h;
    }
    // Going back past midnight: 0h10 moved by -30 gives hour -1 and minute 40, then 23h40.
    if (h < 0)
        h += 24;
    return Ecrire(h % 24, m, ARemplissage);
}

} // namespace

TLibellesHoraires LibellesReinitialises(uint32_t APlacesParJour, uint32_t APlacesParHeure)
{
    TLibellesHoraires l;
    if (APlacesParHeure == 0)
        return l;
    const int duree = 60 / int(APlacesParHeure);
    const int heuresJour = int(APlacesParJour / APlacesParHeure);
    // A 16-hour day from 8 ends exactly at midnight; a longer one starts earlier to end there too,
    // so 18 hours start at 6.
    const int debut = heuresJour > 16 ? 24 - heuresJour : 8;
    // At 2 places an hour, place 3 lies 90 minutes in and reads 09h30. The end of a place is the
    // start of the next, hence the call with i + 1.
    const auto libelle = [&](int APlace) {
        return Ecrire((debut + (duree * APlace) / 60) % 24, (duree * APlace) % 60, QLatin1Char('0'));
    };
    for (int i = 0; i < int(APlacesParJour); ++i) {
        l.Debuts << libelle(i);
        l.Fins << libelle(i + 1);
    }
    return l;
}

bool EstSaisieHoraireValide(const QString& ATexte)
{
    const QString t = ATexte.trimmed();
    if (t.isEmpty())
        return true;
    // The minutes are optional: for "8h" the second capture is empty and converts to 0, which
    // passes the limit.
    static const QRegularExpression forme(QStringLiteral("^(\\d{1,2})h(\\d{1,2})?$"));
    const QRegularExpressionMatch m = forme.match(t);
    return m.hasMatch() && m.captured(1).toInt() <= 23 && m.captured(2).toInt() <= 59;
}

bool EstLibelleHoraireComplet(const QString& ATexte)
{
    return ATexte.size() == 5 && (ATexte[0] == QLatin1Char(' ') || ATexte[0].isDigit()) && ATexte[1].isDigit()
           && ATexte[2] == QLatin1Char('h') && ATexte[3].isDigit() && ATexte[4].isDigit();
}

void AppliquerLibelle(TLibellesHoraires& ALibelles, int APlace, bool AFin, const QString& ATexte, bool AReporter)
{
    QStringList& liste = AFin ? ALibelles.Fins : ALibelles.Debuts;
    if (APlace < 0 || APlace >= liste.size())
        return;
    const QString actuel = liste[APlace];
    if (ATexte.isEmpty() || actuel.isEmpty() || !AReporter) {
        liste[APlace] = ATexte;
        return;
    }
    // The typed text sets the filling for all the labels moved: "10h15" does not start with "0",
    // so a following 09h00 would be rewritten with a blank.
    const QChar remplissage = ATexte.startsWith(QLatin1Char('0')) ? QLatin1Char('0') : QLatin1Char(' ');
    int hT = 0, mT = 0, hA = 0, mA = 0;
    LireHeure(ATexte, hT, mT);
    LireHeure(actuel, hA, mA);
    const bool autreHeure = hT * 60 + mT != hA * 60 + mA;
    // Typing "8h00" over "08h00" keeps the time but changes the filling, so the loop below runs
    // with a shift of 0 just to rewrite the labels.
    const bool autreRemplissage = hT <= 9 && remplissage != actuel[0];
    if (!autreHeure && !autreRemplissage) {
        liste[APlace] = ATexte;
        return;
    }
    const int decalage = (hT * 60 + mT) - (hA * 60 + mA);
    // The changed place is moved too rather than given the typed text: its old time plus the shift
    // is the typed time at full width, so "8h00" is stored as " 8h00".
    for (int p = APlace; p < liste.size(); ++p) {
        // A start moves when it is a complete label; an end when its place's start is.
        const QString& repere = AFin ? (p < ALibelles.Debuts.size() ? ALibelles.Debuts[p] : QString()) : liste[p];
        const bool complet = p == APlace || EstLibelleHoraireComplet(repere);
        liste[p] = complet ? Deplacer(liste[p], decalage, remplissage) : QString();
    }
}

} // namespace orv
