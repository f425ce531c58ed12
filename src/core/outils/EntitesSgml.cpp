#include "core/outils/EntitesSgml.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"

namespace orv {

namespace {

constexpr uint32_t CodeMaximal = 0x10FFFF;

[[noreturn]] void EntiteNonTerminee(const QString& chaine, qsizetype position)
{
    throw EConvertError(Format(QStringLiteral("Une entité n'est pas terminée dans la chaîne '%0:s' à la position %1:d"),
                               {chaine, position + 1}));
}

// The code of the reference whose digits lie between `debut` and `fin`.
uint32_t LireCode(const QString& chaine, qsizetype debut, qsizetype fin, qsizetype positionEsperluette)
{
    const QString chiffres = chaine.mid(debut, fin - debut);
    uint32_t code = 0;
    bool valide = !chiffres.isEmpty();
    for (QChar c : chiffres) {
        if (c.unicode() < u'0' || c.unicode() > u'9' || code > CodeMaximal) {
            valide = false;
            break;
        }
        code = code * 10 + (c.unicode() - u'0');
    }
    if (!valide || code > CodeMaximal)
        throw EConvertError(Format(QStringLiteral("L'entité '&#%0:s;' est invalide, chaîne '%1:s', position %2:d"),
                                   {chiffres, chaine, positionEsperluette + 1}));
    return code;
}

void AjouterCodePoint(QString& s, uint32_t code)
{
    if (code > 0xFFFF) {
        const char32_t c = code;
        s += QString::fromUcs4(&c, 1);
    } else {
        // Lone surrogate codes are kept as code units, so that the two references of a pair
        // rebuild their character.
        s += QChar(static_cast<char16_t>(code));
    }
}

QString Reference(uint32_t code)
{
    return QStringLiteral("&#%1;").arg(code);
}

} // namespace

TEntitesSgml::TEntitesSgml()
{
    AjouterEntite(34, QStringLiteral("&quot;"));
    AjouterEntite(38, QStringLiteral("&amp;"));
    AjouterEntite(60, QStringLiteral("&lt;"));
    AjouterEntite(62, QStringLiteral("&gt;"));
}

void TEntitesSgml::AjouterEntite(uint32_t ACode, const QString& AEntite)
{
    FDict.insert(ACode, AEntite);
    FRevDict.insert(AEntite, ACode);
}

QString TEntitesSgml::EntiteDuCaractere(uint32_t ACaractere) const
{
    const auto it = FDict.constFind(ACaractere);
    return it != FDict.constEnd() ? it.value() : Reference(ACaractere);
}

bool TEntitesSgml::CodeDeLEntite(const QString& AEntite, uint32_t& ACode) const
{
    const auto it = FRevDict.constFind(AEntite);
    if (it == FRevDict.constEnd())
        return false;
    ACode = it.value();
    return true;
}

QString TEntitesSgml::RemplacerNomsEntitesParCodes(const QString& AChaine) const
{
    QString r;
    r.reserve(AChaine.size());
    qsizetype i = 0;
    for (;;) {
        const qsizetype esperluette = AChaine.indexOf(QLatin1Char('&'), i);
        if (esperluette < 0) {
            r += QStringView(AChaine).mid(i);
            return r;
        }
        const qsizetype pointVirgule = AChaine.indexOf(QLatin1Char(';'), esperluette + 1);
        if (pointVirgule < 0)
            EntiteNonTerminee(AChaine, esperluette);
        r += QStringView(AChaine).mid(i, esperluette - i);
        if (esperluette + 1 < AChaine.size() && AChaine[esperluette + 1] == QLatin1Char('#')) {
            LireCode(AChaine, esperluette + 2, pointVirgule, esperluette);
            r += QStringView(AChaine).mid(esperluette, pointVirgule + 1 - esperluette);
        } else {
            const QString entite = AChaine.mid(esperluette, pointVirgule + 1 - esperluette);
            uint32_t code = 0;
            if (!CodeDeLEntite(entite, code))
                throw EConvertError(Format(QStringLiteral("L'entité '%s' est inconnue"), {entite}));
            r += Reference(code);
        }
        i = pointVirgule + 1;
    }
}

QString TEntitesSgml::RemplacerCodesEntitesParNoms(const QString& AChaine) const
{
    QString r;
    r.reserve(AChaine.size());
    qsizetype i = 0;
    for (;;) {
        const qsizetype debut = AChaine.indexOf(QLatin1String("&#"), i);
        if (debut < 0) {
            r += QStringView(AChaine).mid(i);
            return r;
        }
        const qsizetype pointVirgule = AChaine.indexOf(QLatin1Char(';'), debut + 2);
        if (pointVirgule < 0)
            EntiteNonTerminee(AChaine, debut);
        const uint32_t code = LireCode(AChaine, debut + 2, pointVirgule, debut);
        r += QStringView(AChaine).mid(i, debut - i);
        const auto it = FDict.constFind(code);
        if (it != FDict.constEnd())
            r += it.value();
        else
            r += QStringView(AChaine).mid(debut, pointVirgule + 1 - debut);
        i = pointVirgule + 1;
    }
}

TEntitesXml::TEntitesXml()
{
    AjouterEntite(39, QStringLiteral("&apos;"));
}

QString EchapperCaracteresXML(const QString& texte, bool AvecGuillemets)
{
    QString s = texte;
    s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    s.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    if (AvecGuillemets)
        s.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return s;
}

QString RemplacerEntitesParCaracteres(const QString& texte, const TEntitesSgml& table, bool GarderEntitesAscii)
{
    // Only references are left after this step, each one already checked.
    const QString references = table.RemplacerNomsEntitesParCodes(texte);
    QString r;
    r.reserve(references.size());
    bool laissees = false;
    qsizetype i = 0;
    for (;;) {
        const qsizetype debut = references.indexOf(QLatin1Char('&'), i);
        if (debut < 0) {
            r += QStringView(references).mid(i);
            break;
        }
        const qsizetype pointVirgule = references.indexOf(QLatin1Char(';'), debut);
        r += QStringView(references).mid(i, debut - i);
        const uint32_t code = LireCode(references, debut + 2, pointVirgule, debut);
        if (GarderEntitesAscii && code < 128) {
            r += QStringView(references).mid(debut, pointVirgule + 1 - debut);
            laissees = true;
        } else {
            AjouterCodePoint(r, code);
        }
        i = pointVirgule + 1;
    }
    return laissees ? table.RemplacerCodesEntitesParNoms(r) : r;
}

QString RemplacerCaracteresNonEncodables(const QString& texte, const TEncodage& encodage, const TEntitesSgml& table)
{
    QString s = texte;
    for (;;) {
        const QString retour = encodage.Decoder(encodage.Encoder(s));
        if (retour == s)
            return s;
        qsizetype i = 0;
        while (i < s.size() && i < retour.size() && s[i] == retour[i])
            ++i;
        if (i >= s.size())
            return s;
        // The whole code point: a surrogate pair is one character.
        if (s[i].isLowSurrogate() && i > 0 && s[i - 1].isHighSurrogate())
            --i;
        QString caractere(s[i]);
        uint32_t code = s[i].unicode();
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            caractere += s[i + 1];
            code = QChar::surrogateToUcs4(s[i], s[i + 1]);
        }
        const QString remplace = QString(s).replace(caractere, table.EntiteDuCaractere(code));
        if (remplace == s)
            return s; // the difference does not come from a single character: nothing more to do
        s = remplace;
    }
}

QString SautsDeLigneEnHtml(const QString& texte)
{
    QString s = texte;
    s.replace(QLatin1String("\r\n"), QLatin1String("<br>\r\n"));
    return s;
}

} // namespace orv
