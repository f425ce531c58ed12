// The attribute rules and value forms of the XML test bases.

#include "selftest/basexml/AttributsXML.h"

#include "platform/rtl/Exception.h"
#include "selftest/basexml/Messages.h"

#include <QDate>
#include <QDomDocument>
#include <QRegularExpression>

namespace orv {

namespace {

// Plain decimal, "-" before a negative value, blanks around allowed.
bool LireEntier64(const QString& ATexte, int64_t& AValeur)
{
    bool ok = false;
    // Fails on an empty text, on trailing letters such as "12a" and on a number beyond 64 bits; "
    // 42 " gives 42.
    AValeur = ATexte.trimmed().toLongLong(&ok, 10);
    return ok;
}

} // namespace

uint32_t TexteXMLVersCardinal(const QString& ATexte)
{
    // Read in 64 bits and then checked against the range, so that a value too large is refused
    // instead of wrapping: "4294967295" passes, "4294967296" and "-1" raise.
    int64_t v = 0;
    if (!LireEntier64(ATexte, v) || v < 0 || v > int64_t(UINT32_MAX))
        throw EConvertError(MessagesBaseXML::MsgEntierInvalide(ATexte));
    return static_cast<uint32_t>(v);
}

int32_t TexteXMLVersEntier(const QString& ATexte)
{
    int64_t v = 0;
    // The same text can suit one kind and not the other: "3000000000" is a valid cardinal but
    // raises here.
    if (!LireEntier64(ATexte, v) || v < INT32_MIN || v > INT32_MAX)
        throw EConvertError(MessagesBaseXML::MsgEntierInvalide(ATexte));
    return static_cast<int32_t>(v);
}

// Accepts more than the writing side produces, which is only "true" or "false": the words in any
// case, then any integer, so "TRUE" and "-3" give true and "0" gives false. An empty text raises.
bool TexteXMLVersBooleen(const QString& ATexte)
{
    const QString t = ATexte.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    int64_t v = 0;
    if (LireEntier64(t, v))
        return v != 0;
    throw EConvertError(MessagesBaseXML::MsgBooleenInvalide(ATexte));
}

QString DateVersTexteXML(const TDateTime& ADate)
{
    // Day and month take two digits, as in "05/03/2024"; only the date is written, not the time of
    // day.
    return ADate.VersQDate().toString(QStringLiteral("dd/MM/yyyy"));
}

TDateTime TexteXMLVersDate(const QString& ATexte)
{
    // One-digit days and months are accepted, so "5/3/2024" reads as 5 March 2024, but the year
    // needs four digits.
    static const QRegularExpression forme(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const QRegularExpressionMatch m = forme.match(ATexte);
    if (m.hasMatch()) {
        const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        // The pattern checks digits only: "31/02/2024" matches it, is no real day, and falls
        // through to the exception.
        if (d.isValid())
            return TDateTime::DepuisQDate(d);
    }
    throw EConvertError(MessagesBaseXML::MsgDateInvalide(ATexte));
}

// AMode true writes and false reads, as in the functions below. The result says whether ANoeud can
// be used; a null one may still be handed to the scalar functions, which then write nothing or
// return false.
bool LireEcrireNoeud(bool AMode, bool ACreer, const QString& ANom, QDomElement& ANoeud, QDomElement& AParent)
{
    if (!AMode) {
        // Reading ignores ACreer and takes the first child of that name when there are several.
        ANoeud = AParent.isNull() ? QDomElement() : AParent.firstChildElement(ANom);
    } else if (ACreer && !AParent.isNull()) {
        ANoeud = AParent.ownerDocument().createElement(ANom);
        // Creating an element does not place it in the tree. Once appended, ANoeud still refers to
        // the same node, so attributes set on it later appear in the document.
        AParent.appendChild(ANoeud);
    } else {
        ANoeud = QDomElement();
    }
    return !ANoeud.isNull();
}

namespace {

// The shared rule of the scalar kinds: AEgal says whether the value is its default, AEcrire and
// ALire give and take its text.
template <class T, class Egal, class Ecrire, class Lire>
bool LireEcrireScalaire(bool AMode, const QString& ANom, QDomElement& ANoeud, bool AForce, const T& ADefaut,
                        T& AValeur, Egal AEgal, Ecrire AEcrire, Lire ALire)
{
    // Writing returns true even when nothing is written. With a default of 5 and AForce false, a
    // value of 5 leaves no attribute and 6 writes one; AForce writes both. The reader must be
    // given the same default to recover an omitted value.
    if (AMode) {
        if (!ANoeud.isNull() && (AForce || !AEgal(AValeur, ADefaut)))
            ANoeud.setAttribute(ANom, AEcrire(AValeur));
        return true;
    }
    // A missing node leaves AValeur untouched, whereas a missing attribute may set it to the
    // default.
    if (ANoeud.isNull())
        return false;
    if (!ANoeud.hasAttribute(ANom)) {
        // When reading, AForce means that the default is not applied: the caller's value stays,
        // and the false result tells that the attribute was absent.
        if (!AForce)
            AValeur = ADefaut;
        return false;
    }
    // A text that ALire refuses raises before the assignment, so AValeur keeps its former value.
    AValeur = ALire(ANoeud.attribute(ANom));
    return true;
}

} // namespace

bool LireEcrireAttributCardinal(bool AMode, const QString& ANom, QDomElement& ANoeud, bool AForce, uint32_t ADefaut,
                                uint32_t& AValeur)
{
    return LireEcrireScalaire<uint32_t>(
        AMode, ANom, ANoeud, AForce, ADefaut, AValeur, [](uint32_t a, uint32_t b) { return a == b; },
        [](uint32_t v) { return QString::number(v); }, &TexteXMLVersCardinal);
}

bool LireEcrireAttributEntier(bool AMode, const QString& ANom, QDomElement& ANoeud, bool AForce, int32_t ADefaut,
                              int32_t& AValeur)
{
    return LireEcrireScalaire<int32_t>(
        AMode, ANom, ANoeud, AForce, ADefaut, AValeur, [](int32_t a, int32_t b) { return a == b; },
        [](int32_t v) { return QString::number(v); }, &TexteXMLVersEntier);
}

bool LireEcrireAttributBooleen(bool AMode, const QString& ANom, QDomElement& ANoeud, bool AForce, bool ADefaut,
                               bool& AValeur)
{
    return LireEcrireScalaire<bool>(
        AMode, ANom, ANoeud, AForce, ADefaut, AValeur, [](bool a, bool b) { return a == b; },
        [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }, &TexteXMLVersBooleen);
}

bool LireEcrireAttributChaine(bool AMode, const QString& ANom, QDomElement& ANoeud, bool AForce, const QString& ADefaut,
                              QString& AValeur)
{
    // The text is taken as it stands, without trimming. An attribute present but empty reads as an
    // empty text with true, which differs from an absent one, where ADefaut may apply.
    return LireEcrireScalaire<QString>(
        AMode, ANom, ANoeud, AForce, ADefaut, AValeur, [](const QString& a, const QString& b) { return a == b; },
        [](const QString& v) { return v; }, [](const QString& t) { return t; });
}

bool LireEcrireAttributDomaine(bool AMode, const QString& ANom, QDomElement& ANoeud, bool AForce,
                               const TypeDomaine& ADefaut, TypeDomaine& AValeur)
{
    // Unlike the numeric kinds, a malformed text does not raise here on account of DepuisChaine's
    // answer, which is dropped, and the result is still true.
    return LireEcrireScalaire<TypeDomaine>(
        AMode, ANom, ANoeud, AForce, ADefaut, AValeur,
        [](const TypeDomaine& a, const TypeDomaine& b) { return TypeDomaine::Egal(a, b); },
        [](const TypeDomaine& v) { return v.EnChaine(); },
        [](const QString& t) {
            // A malformed item ends the reading; the weeks before it are kept.
            TypeDomaine d;
            (void)d.DepuisChaine(t);
            return d;
        });
}

bool LireEcrireAttributEnsemble(bool AMode, const QString& ANom, QDomElement& ANoeud, EnsembleCardinal& AValeur)
{
    // The empty set plays the part of the default: it is written as no attribute, and an absent
    // attribute reads back as empty.
    if (AMode) {
        if (!AValeur.EstVide())
            ANoeud.setAttribute(ANom, EnsembleVersTexte(AValeur));
        return true;
    }
    // A null node empties the value as well, where the scalar rule would leave it alone.
    if (ANoeud.isNull() || !ANoeud.hasAttribute(ANom)) {
        AValeur.Vider();
        return false;
    }
    AValeur = TexteVersEnsemble(ANoeud.attribute(ANom));
    return true;
}

bool LireEcrireAttributEnsembles(bool AMode, const QString& ANom, QDomElement& ANoeud, TEnsemblesCardinal& AValeur)
{
    if (AMode) {
        // Written even when there is nothing in the list, unlike the single set above.
        ANoeud.setAttribute(ANom, EnsemblesVersTexte(AValeur));
        return true;
    }
    // Absence leaves AValeur as the caller had it, so a caller who needs an empty list must clear
    // it beforehand or test the result.
    if (ANoeud.isNull() || !ANoeud.hasAttribute(ANom))
        return false;
    TexteVersEnsembles(ANoeud.attribute(ANom), AValeur);
    return true;
}

} // namespace orv
