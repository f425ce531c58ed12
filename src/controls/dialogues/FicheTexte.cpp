/*
 * Reads the text form of a component: its class, its own properties, and string values written as
 * quoted parts and character codes. The string decoder serves both the full reading and the quick
 * search for the title. It moves the caller's position only when it succeeds, and the full reading
 * relies on that position to step over values that span several lines.
 */
#include "controls/dialogues/FicheTexte.h"

namespace orv {

namespace {

bool EstBlanc(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool EstFinDeLigne(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// After a part: a "+" (blanks around it, then a line break and the next line's indentation)
// continues the value; answers the position of the next part, or -1 when the value ends here.
qsizetype Continuation(const QString& ATexte, qsizetype APosition)
{
    qsizetype i = APosition;
    while (i < ATexte.size() && EstBlanc(ATexte[i]))
        ++i;
    if (i >= ATexte.size() || ATexte[i] != QLatin1Char('+'))
        return -1;
    ++i;
    while (i < ATexte.size() && (EstBlanc(ATexte[i]) || EstFinDeLigne(ATexte[i])))
        ++i;
    // May be the end of the text; the decoder then finds no part after the "+" and fails.
    return i;
}

} // namespace

int TFicheTexte::ProprieteEntiere(const QString& ANom, int ADefaut) const
{
    // A missing property reads as an empty string, which does not convert, so it gives the default
    // just as a non-numeric value does.
    bool ok = false;
    const int valeur = Proprietes.value(ANom).toInt(&ok);
    return ok ? valeur : ADefaut;
}

bool DecoderChaineFiche(const QString& ATexte, qsizetype& APosition, QString& AValeur)
{
    AValeur.clear();
    qsizetype i = APosition;
    bool unePartie = false;
    for (;;) {
        if (i < ATexte.size() && ATexte[i] == QLatin1Char('\'')) {
            ++i;
            for (;;) {
                if (i >= ATexte.size() || EstFinDeLigne(ATexte[i]))
                    return AValeur.clear(), false; // an unterminated part
                if (ATexte[i] == QLatin1Char('\'')) {
                    // Two quotes in a row stand for one in the value: 'l''eau' gives l'eau. A
                    // single one ends the part.
                    if (i + 1 < ATexte.size() && ATexte[i + 1] == QLatin1Char('\'')) {
                        AValeur += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                AValeur += ATexte[i++];
            }
        } else if (i < ATexte.size() && ATexte[i] == QLatin1Char('#')) {
            ++i;
            const qsizetype debut = i;
            while (i < ATexte.size() && ATexte[i].isDigit())
                ++i;
            bool ok = false;
            // A "#" without digits fails the conversion, and a code above 65535 would not fit one
            // QChar. Parts may touch without a "+": 'caf'#233 gives café.
            const uint code = ATexte.mid(debut, i - debut).toUInt(&ok);
            if (!ok || code > 0xFFFF)
                return AValeur.clear(), false;
            AValeur += QChar(static_cast<char16_t>(code));
        } else {
            if (!unePartie)
                return AValeur.clear(), false;
            const qsizetype suite = Continuation(ATexte, i);
            if (suite < 0)
                break;
            i = suite;
            // A "+" demands another part, so a value that ends on it is refused.
            unePartie = false;
            continue;
        }
        unePartie = true;
        if (i >= ATexte.size())
            break;
    }
    APosition = i;
    return true;
}

QString TitreFicheTexte(const QString& ATexte)
{
    // Exactly two spaces after the line break keep out the titles of nested components, which are
    // indented further. The text is searched as it stands, so its lines must end in CR LF.
    static const QString ligne = QStringLiteral("\r\n  Titre = ");
    const qsizetype debut = ATexte.indexOf(ligne);
    if (debut < 0)
        return QString();
    qsizetype position = debut + ligne.size();
    QString titre;
    if (!DecoderChaineFiche(ATexte, position, titre))
        return QString();
    // The value must end its line.
    while (position < ATexte.size() && EstBlanc(ATexte[position]))
        ++position;
    if (position < ATexte.size() && !EstFinDeLigne(ATexte[position]))
        return QString();
    return titre;
}

TFicheTexte LireFicheTexte(const QString& ATexte)
{
    TFicheTexte fiche;
    const QString texte = QString(ATexte).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    qsizetype i = 0;
    // "object Nom: Classe"
    const qsizetype finPremiere = texte.indexOf(QLatin1Char('\n'));
    const QString premiere = texte.left(finPremiere < 0 ? texte.size() : finPremiere).trimmed();
    if (!premiere.startsWith(QStringLiteral("object ")) && !premiere.startsWith(QStringLiteral("inherited ")))
        return fiche;
    const qsizetype deuxPoints = premiere.indexOf(QLatin1Char(':'));
    if (deuxPoints < 0)
        return fiche;
    fiche.Classe = premiere.mid(deuxPoints + 1).trimmed();
    // The properties start on the line after the header.
    i = finPremiere < 0 ? texte.size() : finPremiere + 1;
    while (i < texte.size()) {
        qsizetype fin = texte.indexOf(QLatin1Char('\n'), i);
        if (fin < 0)
            fin = texte.size();
        const QString ligne = texte.mid(i, fin - i);
        // Only the component's own properties, two spaces in.
        if (!ligne.startsWith(QStringLiteral("  ")) || ligne.size() < 3 || EstBlanc(ligne[2])) {
            i = fin + 1;
            continue;
        }
        const qsizetype egal = ligne.indexOf(QStringLiteral(" = "));
        // A value placed wholly on the following lines leaves " =" at the end of this one, with no
        // space after it.
        const qsizetype egalFin = ligne.endsWith(QStringLiteral(" =")) ? ligne.size() - 2 : -1;
        const qsizetype separateur = egal >= 0 ? egal : egalFin;
        if (separateur < 0) {
            i = fin + 1;
            continue;
        }
        // For "  Titre = 'A'" the separator is at 7, so the name is the 5 characters from 2, and
        // the value is looked for from 9 on.
        const QString nom = ligne.mid(2, separateur - 2).trimmed();
        qsizetype valeur = i + separateur + 2;
        while (valeur < texte.size() && (EstBlanc(texte[valeur]) || texte[valeur] == QLatin1Char('\n')))
            ++valeur;
        if (valeur < texte.size() && (texte[valeur] == QLatin1Char('\'') || texte[valeur] == QLatin1Char('#'))) {
            QString chaine;
            qsizetype position = valeur;
            if (DecoderChaineFiche(texte, position, chaine)) {
                fiche.Proprietes.insert(nom, chaine);
                // The reading resumes after the line where the value ends, not after the one where
                // it began; otherwise its continuation lines would be examined as properties. If
                // the decoding fails, the property is left out and fin still marks the first line.
                fin = texte.indexOf(QLatin1Char('\n'), position);
                if (fin < 0)
                    fin = texte.size();
            }
        } else {
            // Other values are kept as raw text from this line alone; ProprieteEntiere converts
            // them when asked.
            fiche.Proprietes.insert(nom, ligne.mid(separateur + 2).trimmed());
        }
        i = fin + 1;
    }
    return fiche;
}

} // namespace orv
