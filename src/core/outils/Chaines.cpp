/*
 * Pads, trims, cuts, converts and compares UTF-16 texts with functions that keep no state between
 * calls. Taking off accents is the shared step: SansDiacritiques serves both Transliterer and the
 * comparison, and NomDeFichierValide starts from Transliterer before going through ASCII. Lengths
 * and positions count UTF-16 units, so a character stored as a surrogate pair counts as two.
 */
#include "core/outils/Chaines.h"

#include "platform/rtl/Locale.h"


namespace orv {

QString CompleterAvecEspaces(const QString& texte, int32_t largeur)
{
    // Also catches a zero or negative width, so the count of spaces below is always positive.
    if (texte.size() >= largeur)
        return texte;
    return texte + QString(largeur - texte.size(), QLatin1Char(' '));
}

void SupprimerCaracteres(QString& texte, const QString& caracteres)
{
    for (QChar c : caracteres)
        texte.remove(c);
}

void RemplacerCaracteres(QString& texte, const QString& caracteres, const QString& remplacement)
{
    for (QChar c : caracteres)
        texte.replace(c, remplacement);
}

namespace {

bool EstBlanc(QChar c)
{
    // Line ends and non-breaking spaces are not blanks here.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

int SupprimerBlancsAGauche(QString& texte)
{
    int n = 0;
    while (n < texte.size() && EstBlanc(texte[n]))
        ++n;
    texte.remove(0, n);
    return n;
}

int SupprimerBlancsADroite(QString& texte)
{
    int n = 0;
    while (n < texte.size() && EstBlanc(texte[texte.size() - 1 - n]))
        ++n;
    texte.chop(n);
    return n;
}

int SupprimerBlancs(QString& texte)
{
    const int gauche = SupprimerBlancsAGauche(texte);
    // The left pass has already run, so a text made only of blanks is empty by now and is not
    // counted twice: four blanks give 4 + 0.
    return gauche + SupprimerBlancsADroite(texte);
}

QString RognerBlancsEtControles(const QString& texte)
{
    const auto rogne = [](QChar c) { return c.unicode() <= 0x20 || c.unicode() == 0x7F; };
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && rogne(texte.at(debut)))
        ++debut;
    // Stopping at debut keeps the length from going negative: for two control characters debut and
    // fin are both 2 and the result is empty.
    while (fin > debut && rogne(texte.at(fin - 1)))
        --fin;
    return texte.mid(debut, fin - debut);
}

void CouperAuCaractere(QString& texte, QChar caractere, QString& tete)
{
    // Cleared before the test for an empty text, so that no earlier head survives. texte and tete
    // must be two different strings, or this would erase the input.
    tete.clear();
    if (texte.isEmpty())
        return;
    const qsizetype p = texte.indexOf(caractere);
    if (p < 0) {
        tete = texte;
        texte.clear();
        return;
    }
    tete = texte.left(p);
    // For "a;b;c", p is 1: the head is "a" and two characters go, leaving "b;c". For "abc;"
    // nothing is left, so a loop running until the text is empty sees no final empty piece.
    texte.remove(0, p + 1);
}

void CouperAuSeparateur(QString& texte, const QString& separateur, QString& tete)
{
    tete.clear();
    if (texte.isEmpty())
        return;
    // An empty separator would be found at position 0 and remove nothing, so a caller looping
    // until the text is empty would never finish; it is treated as not found.
    const qsizetype p = separateur.isEmpty() ? -1 : texte.indexOf(separateur);
    if (p < 0) {
        tete = texte;
        texte.clear();
        return;
    }
    tete = texte.left(p);
    texte.remove(0, p + separateur.size());
}

bool EstChiffre(QChar c)
{
    // Compares with ASCII bounds because QChar::isDigit also accepts the digits of other scripts.
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool CaractereDans(QChar c, const QString& caracteres)
{
    return caracteres.contains(c);
}

namespace {

// Letters whose accent-free form is not given by Unicode decomposition.
QString FormeSansDecomposition(char16_t c)
{
    switch (c) {
    case u'œ': return QStringLiteral("oe");
    case u'Œ': return QStringLiteral("OE");
    case u'æ': return QStringLiteral("ae");
    case u'Æ': return QStringLiteral("AE");
    case u'ß': return QStringLiteral("ss");
    case u'ø': return QStringLiteral("o");
    case u'Ø': return QStringLiteral("O");
    case u'đ': return QStringLiteral("d");
    case u'Đ': return QStringLiteral("D");
    case u'ł': return QStringLiteral("l");
    case u'Ł': return QStringLiteral("L");
    case u'ð': return QStringLiteral("d");
    case u'Ð': return QStringLiteral("D");
    case u'þ': return QStringLiteral("th");
    case u'Þ': return QStringLiteral("TH");
    // An empty answer means "no special form", and Transliterer then keeps the character.
    default: return QString();
    }
}

// Canonical decomposition with the combining marks dropped (é -> e, Ç -> C).
QString SansDiacritiques(const QString& texte)
{
    // Form D splits é into e and a combining acute accent, which the loop can then drop.
    const QString decompose = texte.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(decompose.size());
    for (QChar c : decompose)
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    // Puts back together what the decomposition split without need, such as Korean syllables,
    // whose parts are not combining marks.
    return r.normalized(QString::NormalizationForm_C);
}

} // namespace

QString Transliterer(const QString& texte)
{
    QString r;
    r.reserve(texte.size());
    // Accents go first so that a letter with both features is reduced fully: ǿ becomes ø here,
    // then "o" through the table.
    for (QChar c : SansDiacritiques(texte)) {
        const QString forme = c.unicode() >= 128 ? FormeSansDecomposition(c.unicode()) : QString();
        if (!forme.isEmpty())
            r += forme;
        else
            r += c;
    }
    return r;
}

int ComparerTexteSansCasseNiAccents(const QString& a, const QString& b)
{
    // The collator cannot be told to ignore accents: they are taken off first.
    return CompareTextFr(SansDiacritiques(a), SansDiacritiques(b));
}

int DetecterEncodage(const QByteArray& octets, TEncodage& encodage, const TEncodage& defaut)
{
    for (const TEncodage& e : {TEncodage::UTF8(), TEncodage::Unicode(), TEncodage::BigEndianUnicode()}) {
        const QByteArray marque = e.Preambule();
        // A truncated mark, such as the first two bytes of the UTF-8 one, does not match and leads
        // to defaut with length 0.
        if (octets.startsWith(marque)) {
            encodage = e;
            return static_cast<int>(marque.size());
        }
    }
    encodage = defaut;
    return 0;
}

QString ConvertirParEncodage(const QString& texte, const TEncodage& encodage)
{
    return encodage.Decoder(encodage.Encoder(texte));
}

bool ContientNonAscii(const QString& texte)
{
    for (QChar c : texte)
        if (c.unicode() > 127)
            return true;
    return false;
}

QString NomDeFichierValide(const QString& texte)
{
    // Accented letters keep their base letter, so that "Élève" and "Elève" do not both
    // shrink to "lve" and a French name never vanishes.
    QString s = ConvertirParEncodage(Transliterer(texte), TEncodage::ASCII());
    s.replace(QLatin1Char(' '), QLatin1Char('_'));
    // The '?' in this list also removes what the ASCII conversion could not write: "6°A" has
    // become "6?A" and ends as "6A".
    SupprimerCaracteres(s, QStringLiteral("?*,\"~/\\<>:|"));
    QString r;
    r.reserve(s.size());
    // Control characters are ASCII and so passed the conversion unchanged; they are dropped here.
    for (QChar c : s)
        if (c.unicode() >= 32 && c.unicode() != 127)
            r += c;
    // Checked last because the removals can themselves leave only dots: "?.." becomes ".." and
    // then "__".
    if (!r.isEmpty() && r.count(QLatin1Char('.')) == r.size())
        r.fill(QLatin1Char('_'));
    return r;
}

QChar InitialeMajuscule(const QString& texte)
{
    if (texte.isEmpty())
        return QChar(0);
    const char16_t c = texte[0].unicode();
    if (c >= 128)
        return QLatin1Char('?');
    // Only a to z are shifted: 'b' is 98, and 98 - 97 + 65 gives 66, 'B'. Digits and signs come
    // back unchanged.
    if (c >= u'a' && c <= u'z')
        return QChar(static_cast<char16_t>(c - u'a' + u'A'));
    return QChar(c);
}

} // namespace orv
