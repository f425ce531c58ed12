/*
 * Builds the text of one component as a list of lines: the constructor puts the object line, each
 * property call appends its own, and Texte joins them and adds the end. Properties therefore come
 * out in the order of the calls.
 */
#include "runtime/traductionediteur/TexteComposant.h"

namespace orv {

TTexteComposant::TTexteComposant(const QString& ANom, const QString& AClasse)
{
    FLignes << QStringLiteral("object %1: %2").arg(ANom, AClasse);
}

// Switches between quoted runs and codes, closing the quote at each change: é'a becomes #233'''a'.
// The length counts UTF-16 units of the value, not the characters written, so 64 é make one part
// of 256 characters.
QStringList TTexteComposant::PartiesChaine(const QString& AValeur, int ALongueurPartie)
{
    QStringList parties;
    QString partie;
    bool entreQuotes = false;
    int longueur = 0;
    const auto finir = [&] {
        if (entreQuotes)
            partie += QLatin1Char('\'');
        entreQuotes = false;
        parties << partie;
        partie.clear();
        longueur = 0;
    };
    for (const QChar c : AValeur) {
        // The cut comes before a character is added, so a value of exactly 64 stays one part and
        // the 65th opens a second.
        if (longueur >= ALongueurPartie)
            finir();
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F) {
            if (!entreQuotes)
                partie += QLatin1Char('\'');
            entreQuotes = true;
            partie += c;
            if (u == '\'')
                partie += c;
        } else {
            if (entreQuotes)
                partie += QLatin1Char('\'');
            entreQuotes = false;
            partie += QLatin1Char('#') + QString::number(u);
        }
        ++longueur;
    }
    // An empty value still gives one part, '', so that Chaine has something to write after the
    // equals sign.
    if (!partie.isEmpty() || parties.isEmpty()) {
        if (partie.isEmpty())
            partie = QStringLiteral("''");
        else if (entreQuotes)
            partie += QLatin1Char('\'');
        parties << partie;
    }
    return parties;
}

void TTexteComposant::Chaine(const QString& ANom, const QString& AValeur)
{
    const QStringList parties = PartiesChaine(AValeur);
    if (parties.size() == 1) {
        // Both arguments go in one arg call: a %1 inside the value is then not taken for a
        // placeholder.
        FLignes << QStringLiteral("  %1 = %2").arg(ANom, parties.first());
        return;
    }
    FLignes << QStringLiteral("  %1 =").arg(ANom);
    for (qsizetype i = 0; i < parties.size(); ++i)
        FLignes << QStringLiteral("    ") + parties[i] + (i + 1 < parties.size() ? QStringLiteral(" +") : QString());
}

void TTexteComposant::Entier(const QString& ANom, int64_t AValeur)
{
    FLignes << QStringLiteral("  %1 = %2").arg(ANom).arg(AValeur);
}

void TTexteComposant::Booleen(const QString& ANom, bool AValeur)
{
    Identifiant(ANom, AValeur ? QStringLiteral("True") : QStringLiteral("False"));
}

void TTexteComposant::Identifiant(const QString& ANom, const QString& AValeur)
{
    FLignes << QStringLiteral("  %1 = %2").arg(ANom, AValeur);
}

QString TTexteComposant::Texte() const
{
    return FLignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\nend\r\n");
}

} // namespace orv
