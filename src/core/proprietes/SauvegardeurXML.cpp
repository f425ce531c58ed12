/*
 * Turns a property tree into child elements of a DOM element and back, with one table of element
 * names, indexed by kind, used in both directions. Writing checks the depth of the whole tree
 * first, then walks it level by level; scalars become a "val" attribute, while texts, sets and
 * blobs become the element's content. Reading walks the children in document order, converts each
 * value strictly and carries the depth reached so far through the recursion. It stops with an
 * exception at the first bad entry. The small conversion functions above the class hold the rules
 * on what text is accepted.
 */
#include "core/proprietes/SauvegardeurXML.h"

#include "core/outils/LimitesLecture.h"
#include "core/proprietes/EncodageSetOf.h"
#include "core/proprietes/Messages.h"
#include "platform/rtl/Possede.h"

#include <QDomDocument>
#include <QDomNode>

#include <array>
#include <cmath>

namespace orv {

namespace {

// The position is the ordinal of the kind: "String" stands at 4 because tvString is 4. Reordering
// the names would change the meaning of documents already written, and a kind added without its
// name would leave a null pointer at its index.
constexpr std::array<const char*, NbTypesProp> KNomsElements = {
    "Integer", "Cardinal", "Int64", "Extended", "String",
    "Boolean", "Proprietes", "Set", "Blob", "TDateTime",
};

// AFormat has to hold exactly one %s, which receives the text as UTF-8. Being noreturn, the
// function can end a value-returning function such as LireBooleen without a return statement.
[[noreturn]] void LeverConversion(const char* AFormat, const QString& ATexte)
{
    // Long texts (blobs) are cut so that the message stays readable.
    const QString montre = ATexte.size() > 40 ? ATexte.left(40) + QStringLiteral("…") : ATexte;
    throw EConvertError(QString::asprintf(AFormat, qUtf8Printable(montre)));
}

// Fifteen digits give the short form people expect: 0.1 is written "0.1", where seventeen digits
// would give 0.10000000000000001. The value goes through double first, so "val" carries double
// precision even for an Extended.
QString TexteFlottant(long double AVal)
{
    const double v = double(AVal);
    const QString texte = QString::number(v, 'g', 15);
    // Near the largest double, fifteen digits round beyond it and the text would read back as an
    // overflow: such a value is written with the digits that read back to it.
    bool ok = false;
    texte.toDouble(&ok);
    return ok || !std::isfinite(v) ? texte : QString::number(v, 'g', 17);
}

// The whole text must be one decimal number in the range of an int; "2147483648" is refused, not
// wrapped. Blanks around the number are accepted. A missing "val" arrives as an empty text and is
// refused as well.
int32_t LireInteger(const QString& ATexte)
{
    bool ok = false;
    const int v = ATexte.toInt(&ok, 10);
    if (!ok)
        LeverConversion(MessagesProprietes::EntierIncorrect, ATexte);
    return v;
}

uint32_t LireCardinal(const QString& ATexte)
{
    // Read wide, then checked: "-1" or "4294967296" are not Cardinal values.
    bool ok = false;
    const qlonglong v = ATexte.toLongLong(&ok, 10);
    if (!ok || v < 0 || v > qlonglong(UINT32_MAX))
        LeverConversion(MessagesProprietes::EntierIncorrect, ATexte);
    return uint32_t(v);
}

int64_t LireInt64(const QString& ATexte)
{
    bool ok = false;
    const qlonglong v = ATexte.toLongLong(&ok, 10);
    if (!ok)
        LeverConversion(MessagesProprietes::EntierIncorrect, ATexte);
    return v;
}

double LireFlottant(const QString& ATexte)
{
    bool ok = false;
    const double v = ATexte.trimmed().toDouble(&ok);
    if (!ok)
        LeverConversion(MessagesProprietes::FlottantIncorrect, ATexte);
    return v;
}

// A number is tried first and anything but 0 is true, which covers the "-1" written by
// EcrireNiveau as well as "1" or "2". Otherwise only the words true and false are accepted, in any
// case; an empty text is refused.
bool LireBooleen(const QString& ATexte)
{
    bool ok = false;
    const double v = ATexte.trimmed().toDouble(&ok);
    if (ok)
        return v != 0;
    if (ATexte.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (ATexte.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    LeverConversion(MessagesProprietes::BooleenIncorrect, ATexte);
}

// Strict hexadecimal: an even number of digits, nothing else, at most AMax bytes (-1: any).
QByteArray LireHexa(const QString& ATexte, qsizetype AMax)
{
    const QString texte = ATexte.trimmed();
    if (texte.size() % 2 != 0 || (AMax >= 0 && texte.size() / 2 > AMax))
        LeverConversion(MessagesProprietes::HexadecimalIncorrect, ATexte);
    // The check has to come before fromHex, which silently skips characters that are not
    // hexadecimal: "ABZZ" would otherwise give the single byte AB. An empty text passes and gives
    // an empty array.
    for (QChar c : texte) {
        const char16_t u = c.unicode();
        const bool hexa = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hexa)
            LeverConversion(MessagesProprietes::HexadecimalIncorrect, ATexte);
    }
    return QByteArray::fromHex(texte.toLatin1());
}

} // namespace

// AType is used as an index without a check, so it has to be one of the kinds of the table.
QString TSauvegardeurXML::NomElement(TypeTypeProp AType)
{
    return QString::fromLatin1(KNomsElements[size_t(AType)]);
}

// The depth check runs before the first element is created, so a refused tree leaves the document
// as it was.
void TSauvegardeurXML::Ecrire(const TProprietes* AProps)
{
    if (!AProps || FNode.isNull())
        return;
    // The rule of the readers: a tree they would refuse is not written.
    VerifierProfondeurEcriture(*AProps);
    EcrireNiveau(AProps, FNode);
}

// ANode is taken by value, but a QDomElement is a handle: children appended here appear in the
// caller's document. AProps must not be null; the two callers check that beforehand.
void TSauvegardeurXML::EcrireNiveau(const TProprietes* AProps, QDomElement ANode)
{
    QDomDocument doc = ANode.ownerDocument();
    for (int i = 0; i < AProps->NbProprietes(); ++i) {
        QString nom;
        TypeValeurProp v;
        AProps->GetPropNumero(i, nom, v);
        QDomElement e = doc.createElement(NomElement(v.TypeProp));
        // Attaching the element before it is filled is fine, since e still refers to the same node
        // when the attributes and content are added further down.
        ANode.appendChild(e);
        // val goes to the attribute and texte to the content; a kind fills at most one of them.
        // The CDATA form below is used for blanks alone, which cannot contain the "]]>" that would
        // end the section early.
        QString val;
        QString texte;
        switch (v.TypeProp) {
        case TypeTypeProp::tvInteger: val = QString::number(v.VInteger); break;
        case TypeTypeProp::tvCardinal: val = QString::number(v.VCardinal); break;
        case TypeTypeProp::tvInt64: val = QString::number(v.VInt64); break;
        case TypeTypeProp::tvExtended: val = TexteFlottant(v.VExtended); break;
        case TypeTypeProp::tvTDateTime: val = TexteFlottant(v.VTDateTime); break;
        case TypeTypeProp::tvBoolean: val = v.VBoolean ? QStringLiteral("-1") : QStringLiteral("0"); break;
        case TypeTypeProp::tvString: texte = QString::fromUtf8(v.VString); break;
        case TypeTypeProp::tvSet:
            texte = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(v.VSet.Octets.data()),
                                                   qsizetype(v.VSet.Octets.size()))
                                            .toHex()
                                            .toUpper());
            break;
        case TypeTypeProp::tvBlob: texte = QString::fromLatin1(v.VBuffer.toHex().toUpper()); break;
        // A kind without its tree still gives an element, with no children; it reads back as an
        // empty sub-tree.
        case TypeTypeProp::tvProprietes:
            if (v.VProprietes)
                EcrireNiveau(v.VProprietes, e);
            break;
        }
        e.setAttribute(QStringLiteral("nom"), nom);
        if (!val.isEmpty())
            e.setAttribute(QStringLiteral("val"), val);
        // A text of blanks alone would be dropped by the document reader as layout between
        // elements: it is kept in a CDATA section, which the reader keeps as it stands.
        if (!texte.isEmpty())
            e.appendChild(texte.trimmed().isEmpty() ? QDomNode(doc.createCDATASection(texte))
                                                    : QDomNode(doc.createTextNode(texte)));
    }
}

// The answer is always 0, because an unknown element raises an exception here instead of being
// counted.
int TSauvegardeurXML::Lire(TProprietes& AProps)
{
    LireNiveau(AProps, FNode, 0);
    return 0;
}

// Entries are added one by one, so those read before a failure stay. A sub-tree is added only once
// complete: when one of its entries is bad, none of that sub-tree reaches AProps.
void TSauvegardeurXML::LireNiveau(TProprietes& AProps, const QDomElement& ANode, int AProfondeur)
{
    // The emptying comes before the null check: a missing element gives an empty tree, not the
    // previous content.
    AProps.Vider();
    if (ANode.isNull())
        return;
    for (QDomNode n = ANode.firstChild(); !n.isNull(); n = n.nextSibling()) {
        // Comments and blank text between elements carry no property.
        if (!n.isElement())
            continue;
        const QDomElement e = n.toElement();
        // The comparison is case-sensitive, so "integer" is unknown. The index found is the
        // ordinal of the kind, which makes the cast in the switch below valid.
        int genre = -1;
        for (int k = 0; k < NbTypesProp; ++k)
            if (e.tagName() == QLatin1String(KNomsElements[size_t(k)]))
                genre = k;
        if (genre < 0)
            throw EExceptionSauvegardeurXML(
                QString::asprintf(MessagesProprietes::TagInconnu, qUtf8Printable(e.tagName())));
        // Without its name an entry cannot be told from another: it is a bad entry, not one
        // named "".
        if (!e.hasAttribute(QStringLiteral("nom")))
            throw EExceptionSauvegardeurXML(
                QString::asprintf(MessagesProprietes::NomAbsent, qUtf8Printable(e.tagName())));
        const QString val = e.attribute(QStringLiteral("val"));
        const QString nom = e.attribute(QStringLiteral("nom"));
        // A dotted name creates one level per segment: it counts with the nesting.
        const int profondeur = AProfondeur + NiveauxDuNom(nom);
        if (profondeur > ProfondeurMaxArbres)
            throw EExceptionSauvegardeurXML(
                QString::asprintf(MessagesProprietes::ArbreTropProfond, ProfondeurMaxArbres));
        switch (TypeTypeProp(genre)) {
        case TypeTypeProp::tvInteger: AProps.Ajouter(nom, TypeValeurProp::DepuisInteger(LireInteger(val))); break;
        case TypeTypeProp::tvCardinal: AProps.Ajouter(nom, TypeValeurProp::DepuisCardinal(LireCardinal(val))); break;
        case TypeTypeProp::tvInt64: AProps.Ajouter(nom, TypeValeurProp::DepuisInt64(LireInt64(val))); break;
        case TypeTypeProp::tvExtended: AProps.Ajouter(nom, TypeValeurProp::DepuisExtended(LireFlottant(val))); break;
        case TypeTypeProp::tvTDateTime: AProps.Ajouter(nom, TypeValeurProp::DepuisTDateTime(LireFlottant(val))); break;
        case TypeTypeProp::tvBoolean: AProps.Ajouter(nom, TypeValeurProp::DepuisBoolean(LireBooleen(val))); break;
        case TypeTypeProp::tvString:
            // An XML parser hands line ends over as a single "\n"; they are turned back into
            // "\r\n" here, so "a\nb" is read as "a\r\nb".
            AProps.Ajouter(nom, TypeValeurProp::DepuisChaine(NormaliserFinsDeLigne(e.text(), 0)));
            break;
        case TypeTypeProp::tvProprietes: {
            auto sous = FairePossede<TProprietes>();
            LireNiveau(*sous, e, profondeur);
            AProps.Ajouter(nom, TypeValeurProp::DepuisProprietes(std::move(sous)));
            break;
        }
        case TypeTypeProp::tvSet: {
            // At most 32 bytes, the size of a full set. A shorter text is accepted and its real
            // length is passed on: "0E" gives one byte.
            const QByteArray octets = LireHexa(e.text(), 32);
            AProps.AjouterSet(nom, octets.constData(), int(octets.size()));
            break;
        }
        case TypeTypeProp::tvBlob: {
            const QByteArray octets = LireHexa(e.text(), -1);
            AProps.AjouterBlob(nom, octets.constData(), int32_t(octets.size()));
            break;
        }
        }
    }
}

// The temporary object only holds the handle on the element; the children it appends belong to the
// caller's document.
void TSauvegardeurXML::EcrireXML(const TProprietes* AProps, QDomElement ANode)
{
    TSauvegardeurXML(std::move(ANode)).Ecrire(AProps);
}

int TSauvegardeurXML::LireXML(TProprietes& AProps, QDomElement ANode)
{
    return TSauvegardeurXML(std::move(ANode)).Lire(AProps);
}

int TSauvegardeurXML::MettreAJourXML(TProprietes& APropsRef, QDomElement ANode,
                                     TProprietes* APropsInconnue)
{
    return TSauvegardeurXML(std::move(ANode)).MettreAJour(APropsRef, APropsInconnue);
}

} // namespace orv
