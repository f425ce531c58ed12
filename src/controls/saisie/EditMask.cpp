/*
 * Reads a platform edit mask once, in the constructor, into a list of elements, and does every
 * conversion by walking that list beside a text. A literal or a position to type stands for one
 * character of the field, while a case directive stands for none and matters only to Qt's mask.
 * Reading the field strips literals and blanks, and showing a value puts them back; whether the
 * value itself holds its literals decides which of the two filling methods is used. A mask with no
 * position to type leaves texts unchanged.
 */
#include "controls/saisie/EditMask.h"

#include <algorithm>

namespace orv {

namespace {

// The characters Qt's input masks read as mask characters: a literal among them is escaped.
bool EstSpecialMasqueQt(QChar AC)
{
    return QStringView(u"AaNnXx90DdHhBb#><!\\;[]{}").contains(AC);
}

// The platform's mask character as Qt names the same position.
QChar CaractereQt(QChar AC)
{
    // Called only for positions to type, so the default case stands for "c".
    switch (AC.unicode()) {
    case '0': return QLatin1Char('9');
    case '9': return QLatin1Char('0');
    case '#': return QLatin1Char('#');
    case 'L': return QLatin1Char('A');
    case 'l': return QLatin1Char('a');
    case 'A': return QLatin1Char('N');
    case 'a': return QLatin1Char('n');
    case 'C': return QLatin1Char('X');
    default: return QLatin1Char('x');
    }
}

// The fields of a mask, split at the separators that no "\" escapes.
std::vector<QString> ChampsMasque(const QString& AEditMask)
{
    // Starts with one empty field, so the mask itself can be read even from an empty text.
    std::vector<QString> champs(1);
    for (qsizetype i = 0; i < AEditMask.size(); ++i) {
        const QChar c = AEditMask.at(i);
        if (c == QLatin1Char('\\') && i + 1 < AEditMask.size()) {
            // The "\" is kept with its character, as the constructor still has to see the escape:
            // "9\;9;0" gives the fields "9\;9" and "0".
            champs.back() += c;
            champs.back() += AEditMask.at(++i);
        } else if (c == QLatin1Char(';'))
            champs.emplace_back();
        else
            champs.back() += c;
    }
    return champs;
}

} // namespace

TEditMask::TEditMask(const QString& AEditMask) : FMasque(AEditMask)
{
    const std::vector<QString> champs = ChampsMasque(AEditMask);
    // A field that is absent or empty leaves the default: literals kept, and "_" as the blank.
    if (champs.size() > 1 && !champs[1].isEmpty())
        FSauverLitteraux = champs[1].at(0) != QLatin1Char('0');
    if (champs.size() > 2 && !champs[2].isEmpty())
        FBlanc = champs[2].at(0);
    const QString& m = champs[0];
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m.at(i);
        TElementMasque e;
        e.Caractere = c;
        switch (c.unicode()) {
        case '\\':
            // A "\" that ends the mask has nothing to escape and is dropped.
            if (i + 1 >= m.size())
                continue;
            // The kind stays Litteral, so "\0" shows a zero instead of asking for a digit.
            e.Caractere = m.at(++i);
            break;
        case '!':
            // Holds for the whole mask wherever the "!" stands, and adds no element.
            FSensInverse = true;
            continue;
        case '<':
            e.Genre = TypeElementMasque::Casse;
            // "<>" is read as one directive and stored as "!", Qt's sign for ending case
            // conversion; read apart, it would become lower case followed by upper case.
            if (i + 1 < m.size() && m.at(i + 1) == QLatin1Char('>')) {
                e.Caractere = QLatin1Char('!');
                ++i;
            }
            break;
        case '>':
            e.Genre = TypeElementMasque::Casse;
            break;
        case '_':
            e.Caractere = QLatin1Char(' ');
            break;
        case '0': case 'L': case 'A': case 'C':
            e.Genre = TypeElementMasque::Obligatoire;
            break;
        case '9': case '#': case 'l': case 'a': case 'c':
            e.Genre = TypeElementMasque::Facultatif;
            break;
        default:
            break;
        }
        // EstVide rests on this count, so a mask made only of literals counts as no mask.
        if (e.Genre == TypeElementMasque::Obligatoire || e.Genre == TypeElementMasque::Facultatif)
            ++FNombrePositions;
        FElements.push_back(e);
    }
}

QString TEditMask::MasqueQt() const
{
    if (EstVide())
        return QString();
    QString r;
    // Room for the longest result: every element escaped, then the separator and the blank.
    r.reserve(qsizetype(FElements.size()) * 2 + 2);
    for (const TElementMasque& e : FElements) {
        switch (e.Genre) {
        case TypeElementMasque::Litteral:
            // Without the "\", a literal such as "9" would become a position to type, and a ";"
            // would end the mask.
            if (EstSpecialMasqueQt(e.Caractere))
                r += QLatin1Char('\\');
            r += e.Caractere;
            break;
        case TypeElementMasque::Casse:
            r += e.Caractere;
            break;
        default:
            r += CaractereQt(e.Caractere);
            break;
        }
    }
    r += QLatin1Char(';');
    r += FBlanc;
    return r;
}

QString TEditMask::Formater(const QString& AValeur, QChar AVide) const
{
    QString r;
    r.reserve(qsizetype(FElements.size()) + AValeur.size());
    if (!FSensInverse) {
        qsizetype i = 0;
        for (const TElementMasque& e : FElements) {
            // Literals do not use up the value: "12" in "99/99" with spaces gives "12/  ".
            // Characters beyond the last position are added at the end, not lost.
            if (e.Genre == TypeElementMasque::Litteral)
                r += e.Caractere;
            else if (e.Genre != TypeElementMasque::Casse)
                r += i < AValeur.size() ? AValeur.at(i++) : AVide;
        }
        r += QStringView(AValeur).mid(std::min(i, AValeur.size()));
        return r;
    }
    // From the end: built backwards, then turned round.
    qsizetype i = AValeur.size();
    // The value is laid from its last character, so the empty positions fall in front: "33" in
    // "!999" gives " 33". What does not fit stays in front too, as "123" in "!99" gives "1" +
    // "23".
    for (auto it = FElements.rbegin(); it != FElements.rend(); ++it) {
        if (it->Genre == TypeElementMasque::Litteral)
            r += it->Caractere;
        else if (it->Genre != TypeElementMasque::Casse)
            r += i > 0 ? AValeur.at(--i) : AVide;
    }
    std::reverse(r.begin(), r.end());
    return AValeur.left(i) + r;
}

QString TEditMask::CompleterLitteraux(const QString& AValeur, QChar AVide) const
{
    QString r;
    r.reserve(qsizetype(FElements.size()) + AValeur.size());
    qsizetype i = 0;
    for (const TElementMasque& e : FElements) {
        if (e.Genre == TypeElementMasque::Litteral) {
            // A literal already in place is stepped over so that it is not written twice: "12/34"
            // and "1234" both give "12/34" in "99/99".
            if (i < AValeur.size() && AValeur.at(i) == e.Caractere)
                ++i;
            r += e.Caractere;
        } else if (e.Genre != TypeElementMasque::Casse)
            r += i < AValeur.size() ? AValeur.at(i++) : AVide;
    }
    r += QStringView(AValeur).mid(std::min(i, AValeur.size()));
    return r;
}

QString TEditMask::Texte(const QString& AEditText) const
{
    if (EstVide())
        return AEditText;
    // One character a position of the field: the literals are those at literal positions.
    QString r;
    r.reserve(AEditText.size());
    qsizetype k = 0;
    for (const TElementMasque& e : FElements) {
        // A case directive has no character in the field; advancing for it would shift all that
        // follows.
        if (e.Genre == TypeElementMasque::Casse)
            continue;
        if (k >= AEditText.size())
            break;
        if (e.Genre != TypeElementMasque::Litteral)
            r += AEditText.at(k);
        ++k;
    }
    r += QStringView(AEditText).mid(k);
    if (FSensInverse) {
        // With "!" the blanks in front are dropped and the others kept for the next step: "--12"
        // in "!9999;0;-" gives "12".
        qsizetype debut = 0;
        while (debut < r.size() && r.at(debut) == FBlanc)
            ++debut;
        r.remove(0, debut);
    } else {
        qsizetype fin = r.size();
        while (fin > 0 && r.at(fin - 1) == FBlanc)
            --fin;
        r.truncate(fin);
    }
    // Only the blanks that were not trimmed are left here, and they hold their place as spaces.
    r.replace(FBlanc, QLatin1Char(' '));
    // The text has no literals left at this point, so they are laid in again: "12/__" in "99/99"
    // is cut to "12", then becomes "12/  ".
    return FSauverLitteraux ? Formater(r, QLatin1Char(' ')) : r;
}

QString TEditMask::EditText(const QString& ATexte) const
{
    if (EstVide())
        return ATexte;
    // A value that holds its literals must not go through Formater, which would insert them again:
    // "12/34" would show as "12//34".
    return FSauverLitteraux ? CompleterLitteraux(ATexte, FBlanc) : Formater(ATexte, FBlanc);
}

QString TEditMask::FormatMaskText(const QString& AValeur) const
{
    if (EstVide())
        return AValeur;
    return FSauverLitteraux ? CompleterLitteraux(AValeur, QLatin1Char(' ')) : Formater(AValeur, QLatin1Char(' '));
}

QString FormatMaskText(const QString& AEditMask, const QString& AValeur)
{
    // The mask is parsed at each call and nothing is kept from one call to the next.
    return TEditMask(AEditMask).FormatMaskText(AValeur);
}

} // namespace orv
