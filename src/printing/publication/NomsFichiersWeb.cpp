// The names of a web publication's files, written and read back.

#include "printing/publication/NomsFichiersWeb.h"

#include "domain/enums/Enumerations.h"
#include "values/temps/MethodesDomaine.h"

namespace orv {

namespace {

// Digits of a period: at least this many; 64 bits never need more than 16.
constexpr int ChiffresPeriodeMin = 13;
constexpr int ChiffresPeriodeMax = 16;
// Genre letter and ten-digit ident.
constexpr int LongueurDebutNom = 11;

// Pads on the left and never cuts, so 13 is a minimum: 7 gives "0000000000007", while a number
// with bit 52 set gives 14 digits, such as "10000000000001".
QString Hexadecimal(uint64_t AValeur)
{
    return QString::number(AValeur, 16).toUpper().rightJustified(ChiffresPeriodeMin, u'0');
}

// The largest uint32_t, 4294967295, has ten digits, so the number fills exactly ten characters. A
// group has no letter: its name would start with a digit and both readers would refuse it.
QString DebutNom(TypeGenreRessource AGenre, uint32_t AIdent)
{
    return LettreGenre(AGenre) + QString::number(AIdent).rightJustified(10, u'0');
}

// isDigit also accepts digits of other scripts, hence the bound at 128. An empty text gives true,
// so callers check the length themselves.
bool EstHexadecimalMajuscule(QStringView ATexte)
{
    for (QChar c : ATexte)
        if (!(c.isDigit() && c.unicode() < 128) && !(c >= u'A' && c <= u'F'))
            return false;
    return true;
}

} // namespace

const std::array<TypeGenreRessource, 3>& GenresPublies()
{
    static const std::array<TypeGenreRessource, 3> genres = {TypeGenreRessource::Professeur,
                                                             TypeGenreRessource::Classe, TypeGenreRessource::Salle};
    return genres;
}

// Classes, TD and options share one folder; within it the first letter of the name keeps them
// apart.
QString RepertoireGenre(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return QStringLiteral("enseignants");
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
        return QStringLiteral("diplomes");
    case TypeGenreRessource::Salle:
        return QStringLiteral("salles");
    case TypeGenreRessource::Groupe:
        break;
    }
    return {};
}

// Both readers test the first letter against "EDTOS"; a letter added or changed here must be
// changed there too.
QString LettreGenre(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return QStringLiteral("E");
    case TypeGenreRessource::Classe:
        return QStringLiteral("D");
    case TypeGenreRessource::TD:
        return QStringLiteral("T");
    case TypeGenreRessource::Option:
        return QStringLiteral("O");
    case TypeGenreRessource::Salle:
        return QStringLiteral("S");
    case TypeGenreRessource::Groupe:
        break;
    }
    return {};
}

QString CodeGenre(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return QStringLiteral("grEnseignant");
    case TypeGenreRessource::Classe:
        return QStringLiteral("grDiplome");
    case TypeGenreRessource::Salle:
        return QStringLiteral("grSalle");
    default:
        break;
    }
    return {};
}

// In the domain's own value week n sits at bit n, so one shift brings week 1 down to bit 0. Weeks
// 1 to 3 are 14 in the domain and 7 here. The cast to unsigned comes first so that the shift
// brings in a zero at the top.
uint64_t TypeDomaineEnInt64(const TypeDomaine& ADomaine)
{
    return uint64_t(TMethodesDomaine::DomaineEnInt64(ADomaine)) >> 1;
}

QString NomFichierSemaines(TypeGenreRessource AGenre, uint32_t AIdent, const TypeDomaine& ASemaines)
{
    return DebutNom(AGenre, AIdent) + u'S' + Hexadecimal(TypeDomaineEnInt64(ASemaines));
}

// Months need no shift: month 1 alone gives the period "0000000000001".
QString NomFichierMois(TypeGenreRessource AGenre, uint32_t AIdent, const TypeDomaineMensuel& AMois)
{
    return DebutNom(AGenre, AIdent) + u'M' + Hexadecimal(TMethodesDomaine::TypeDomaineMensuelToCardinal(AMois));
}

QString DecoderIdentFichier(const QString& AIdent)
{
    QString resultat;
    for (qsizetype i = 0; i < AIdent.size(); ++i) {
        if (AIdent[i] == u'@') {
            // Without a closing sign indexOf gives -1, and for "@@" it gives i + 1. Both fail the
            // next test, and the at sign is copied as an ordinary character.
            const qsizetype fin = AIdent.indexOf(u'@', i + 1);
            if (fin > i + 1) {
                bool ok = false;
                const uint code = AIdent.mid(i + 1, fin - i - 1).toUInt(&ok, 10);
                // The result is one UTF-16 unit, so zero and codes above 0xFFFF are not decoded
                // and their characters stay as they are.
                if (ok && code > 0 && code <= 0xFFFF) {
                    resultat += QChar(char16_t(code));
                    // The loop's own increment then steps over the closing at sign: "a@65@b" gives
                    // "aAb".
                    i = fin;
                    continue;
                }
            }
        }
        resultat += AIdent[i];
    }
    return resultat;
}

// Checks length, letters and digits before converting anything, so that the indexing and the two
// number conversions work on a text of known form. Any failed step gives nullopt.
std::optional<TypeNomFichierWeb> LireNomFichierWeb(const QString& ANomAvecExtension)
{
    // Whatever the extension is, four characters go. What remains must reach 25 characters: 11 for
    // the start, 1 for the kind and 13 for the period.
    const QString nom = ANomAvecExtension.left(ANomAvecExtension.size() - 4);
    // The period is every character after the kind that follows the ident: a period of 14
    // digits (a set holding week 53) is read as written.
    if (nom.size() < LongueurDebutNom + 1 + ChiffresPeriodeMin)
        return std::nullopt;
    const QChar genre = nom[0];
    if (QStringLiteral("EDTOS").indexOf(genre) < 0)
        return std::nullopt;
    const QChar nature = nom[LongueurDebutNom];
    if (nature != u'S' && nature != u'M')
        return std::nullopt;
    const QString periode = nom.mid(LongueurDebutNom + 1);
    if (periode.size() > ChiffresPeriodeMax || !EstHexadecimalMajuscule(periode))
        return std::nullopt;
    bool ok = false;
    // Ten digits can exceed 32 bits: toUInt refuses 4294967296, and the name is refused with it.
    const uint ident = DecoderIdentFichier(nom.mid(1, 10)).toUInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    const uint64_t valeur = periode.toULongLong(&ok, 16);
    if (!ok)
        return std::nullopt;

    TypeNomFichierWeb lu;
    lu.NomFichier = nom;
    lu.Ident = ident;
    lu.Mensuel = nature == u'M';
    lu.Periode = periode;
    // One of the two sets is filled, the other stays empty. For weeks the left shift undoes
    // TypeDomaineEnInt64: period 7 becomes 14, bits 1 to 3.
    if (lu.Mensuel)
        lu.DomaineMois = TMethodesDomaine::CardinalToTypeDomaineMensuel(uint32_t(valeur));
    else
        lu.DomaineSemaine = TMethodesDomaine::Int64EnDomaine(int64_t(valeur << 1));
    return lu;
}

// Stricter on the ident than LireNomFichierWeb: ten ASCII digits, no at-sign coding. The length is
// bounded first, to 25 to 28 characters, so the indexing below stays inside the text. No dot or
// slash can pass, which matters because accepted names are put into paths.
bool EstNomFichierWeb(const QString& ANom)
{
    if (ANom.size() < LongueurDebutNom + 1 + ChiffresPeriodeMin || ANom.size() > LongueurDebutNom + 1 + ChiffresPeriodeMax)
        return false;
    if (QStringLiteral("EDTOS").indexOf(ANom[0]) < 0)
        return false;
    for (qsizetype i = 1; i < LongueurDebutNom; ++i)
        if (ANom[i] < u'0' || ANom[i] > u'9')
            return false;
    if (ANom[LongueurDebutNom] != u'S' && ANom[LongueurDebutNom] != u'M')
        return false;
    return EstHexadecimalMajuscule(QStringView(ANom).mid(LongueurDebutNom + 1));
}

QString EncoderNomHTML(const QString& ANom)
{
    // &, <, > and " as entities: exactly what Qt's own escape does.
    return ANom.toHtmlEscaped();
}

} // namespace orv
