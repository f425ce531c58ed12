// The text forms of number sets, ROT13 and permutations of the XML test bases.

#include "selftest/basexml/EnsemblesTextes.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Random.h"
#include "selftest/basexml/Messages.h"

#include <utility>

namespace orv {

namespace {

// Reads one list of numbers from APosition up to a character of AFins (or the end), which it
// leaves APosition on. Items are numbers or ranges "a..b" separated by ","; a range whose end is
// below its start adds nothing; characters other than digits, "," and ".." are ignored. An
// empty item, an open range and a number past 32 bits raise, naming ATexte.
// A set of a test base holds places, days, weeks or resource numbers: none of a real base holds
// this many values. A range such as "0..4294967295", twelve characters of a document received, is
// refused instead of being expanded to four billion values.
constexpr uint64_t KValeursMaxEnsemble = uint64_t(1) << 16;

void LireListe(const QString& ATexte, qsizetype& APosition, const QString& AFins, EnsembleCardinal& AEnsemble)
{
    uint64_t courant = 0;
    bool chiffres = false;  // digits read in the current number
    bool intervalle = false;
    uint32_t debut = 0;
    bool itemOuvert = false; // something was read since the last separator
    auto refuser = [&]() { throw EConvertError(MessagesBaseXML::MsgEnsembleInvalide(ATexte)); };
    auto fermer = [&](bool AFinDeListe) {
        if (!itemOuvert) {
            // Nothing at all before the end of a list is an empty list; before a "," an empty item.
            if (AFinDeListe)
                return;
            refuser();
        }
        if (!chiffres)
            refuser();
        const uint32_t n = static_cast<uint32_t>(courant);
        if (!intervalle) {
            AEnsemble.Ajouter(n);
        } else {
            if (n >= debut && uint64_t(n) - debut + 1 > KValeursMaxEnsemble - uint64_t(AEnsemble.Count()))
                refuser();
            for (uint64_t v = debut; v <= n; ++v)
                AEnsemble.Ajouter(static_cast<uint32_t>(v));
        }
        if (uint64_t(AEnsemble.Count()) > KValeursMaxEnsemble)
            refuser();
        courant = 0;
        chiffres = false;
        intervalle = false;
        itemOuvert = false;
    };
    bool separateurVu = false;
    const qsizetype n = ATexte.size();
    while (APosition < n && !AFins.contains(ATexte[APosition])) {
        const QChar c = ATexte[APosition];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            courant = courant * 10 + static_cast<uint64_t>(c.unicode() - '0');
            if (courant > UINT32_MAX)
                refuser();
            chiffres = true;
            itemOuvert = true;
        } else if (c == QLatin1Char(',')) {
            fermer(false);
            separateurVu = true;
        } else if (c == QLatin1Char('.') && APosition + 1 < n && ATexte[APosition + 1] == QLatin1Char('.')) {
            if (intervalle || !chiffres)
                refuser();
            debut = static_cast<uint32_t>(courant);
            courant = 0;
            chiffres = false;
            intervalle = true;
            ++APosition;
        }
        ++APosition;
    }
    // A list that ends right after a "," holds an empty last item.
    if (!itemOuvert && separateurVu)
        refuser();
    fermer(true);
}

} // namespace

QString Rot13(const QString& ATexte)
{
    QString r = ATexte;
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'm') || (u >= 'A' && u <= 'M'))
            c = QChar(static_cast<char16_t>(u + 13));
        else if ((u >= 'n' && u <= 'z') || (u >= 'N' && u <= 'Z'))
            c = QChar(static_cast<char16_t>(u - 13));
    }
    return r;
}

TCardinalDynArray TableauUnElement(uint32_t AValeur)
{
    return TCardinalDynArray{AValeur};
}

QString EnsembleVersTexte(const EnsembleCardinal& AEnsemble)
{
    QString texte;
    uint32_t premier = 0;
    uint32_t dernier = 0;
    uint32_t longueur = 0;
    auto fermer = [&]() {
        if (!texte.isEmpty())
            texte += QLatin1Char(',');
        if (longueur >= 2)
            texte += QString::number(premier) + QLatin1String("..");
        texte += QString::number(dernier);
    };
    for (uint32_t v : AEnsemble) {
        if (longueur > 0 && dernier != UINT32_MAX && v == dernier + 1) {
            dernier = v;
            ++longueur;
            continue;
        }
        if (longueur > 0)
            fermer();
        premier = dernier = v;
        longueur = 1;
    }
    if (longueur > 0)
        fermer();
    return texte;
}

EnsembleCardinal TexteVersEnsemble(const QString& ATexte)
{
    EnsembleCardinal r;
    qsizetype position = 0;
    LireListe(ATexte, position, QString(), r);
    return r;
}

QString EnsemblesVersTexte(const TEnsemblesCardinal& AEnsembles)
{
    QString texte;
    std::vector<bool> marque(AEnsembles.size(), false);
    for (size_t k = 0; k < AEnsembles.size(); ++k) {
        if (marque[k])
            continue;
        marque[k] = true;
        if (AEnsembles[k].EstVide())
            continue;
        EnsembleCardinal cles{static_cast<uint32_t>(k)};
        for (size_t j = k + 1; j < AEnsembles.size(); ++j)
            if (!marque[j] && AEnsembles[j] == AEnsembles[k]) {
                marque[j] = true;
                cles.Ajouter(static_cast<uint32_t>(j));
            }
        if (!texte.isEmpty())
            texte += QLatin1String(", ");
        texte += QLatin1Char('(') + EnsembleVersTexte(cles) + QLatin1String("; ") + EnsembleVersTexte(AEnsembles[k]) +
                 QLatin1Char(')');
    }
    return texte;
}

void TexteVersEnsembles(const QString& ATexte, TEnsemblesCardinal& AEnsembles)
{
    // Keys beyond this bound would make the array grow past any real base's resources.
    constexpr uint32_t CleMaximum = 1u << 24;
    qsizetype position = ATexte.indexOf(QLatin1Char('('));
    while (position >= 0) {
        ++position;
        EnsembleCardinal cles;
        EnsembleCardinal valeurs;
        LireListe(ATexte, position, QStringLiteral(";)"), cles);
        if (position < ATexte.size() && ATexte[position] == QLatin1Char(';')) {
            ++position;
            LireListe(ATexte, position, QStringLiteral(")"), valeurs);
        }
        for (uint32_t k : cles) {
            if (k >= CleMaximum)
                throw EConvertError(MessagesBaseXML::MsgEnsembleInvalide(ATexte));
            if (AEnsembles.size() < size_t(k) + 1)
                AEnsembles.resize(size_t(k) + 1);
            for (uint32_t v : valeurs)
                AEnsembles[k].Ajouter(v);
        }
        position = ATexte.indexOf(QLatin1Char('('), position);
    }
}

QString EnsembleVersNoms(const EnsembleCardinal& AEnsemble, const QStringList& ANoms)
{
    QStringList noms;
    for (uint32_t p : AEnsemble)
        if (p < static_cast<uint32_t>(ANoms.size()))
            noms << ANoms[static_cast<qsizetype>(p)];
    return noms.join(QLatin1String(", "));
}

EnsembleCardinal NomsVersEnsemble(const QString& ATexte, const QStringList& ANoms)
{
    EnsembleCardinal r;
    for (QString piece : ATexte.split(QLatin1Char(','))) {
        piece.remove(QLatin1Char(' '));
        piece.remove(QLatin1Char('\t'));
        const qsizetype p = ANoms.indexOf(piece);
        if (!piece.isEmpty() && p >= 0)
            r.Ajouter(static_cast<uint32_t>(p));
    }
    return r;
}

bool ChaineDansTableau(const QString& ATexte, const QStringList& ATableau)
{
    return ATableau.contains(ATexte);
}

TCardinalDynArray Permutation(uint32_t ACount, bool AIdentite)
{
    TCardinalDynArray r(ACount);
    for (uint32_t i = 0; i < ACount; ++i)
        r[i] = i;
    if (!AIdentite)
        for (uint32_t i = ACount > 0 ? ACount - 1 : 0; i >= 1; --i) {
            const uint32_t j = Random(i + 1);
            if (j != i)
                std::swap(r[i], r[j]);
        }
    return r;
}

EnsembleCardinal TraduireEnsemble(const MappingCardinalCardinal& AMapping, const EnsembleCardinal& AEnsemble)
{
    EnsembleCardinal r;
    for (uint32_t v : AEnsemble)
        r.Ajouter(AMapping.GetValeur(v));
    return r;
}

MappingCardinalCardinal ComposerMappings(const MappingCardinalCardinal& APremier, const MappingCardinalCardinal& ASecond)
{
    MappingCardinalCardinal r;
    r.Initialiser(true);
    for (uint32_t k : APremier.Cles())
        r.SetValeur(k, ASecond.GetValeur(APremier.GetValeur(k)));
    return r;
}

} // namespace orv
