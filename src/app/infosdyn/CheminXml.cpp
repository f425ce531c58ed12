/*
 * Walks a path over a QDomDocument one step at a time: SelectionnerNoeuds holds the list of
 * current nodes and replaces it with what AppliquerEtape finds from each of them. The readers of
 * values and integers rest on that selection and take its first node. AjouterElement is the
 * writing side; nodes are handles on a shared document, so its change shows through other handles
 * too.
 */
#include "app/infosdyn/CheminXml.h"

#include <QRegularExpression>

namespace orv {

namespace {

void AppliquerEtape(const QDomNode& ANoeud, const QString& AEtape, QList<QDomNode>& AResultat)
{
    if (AEtape == QLatin1String("text()")) {
        for (QDomNode n = ANoeud.firstChild(); !n.isNull(); n = n.nextSibling())
            if (n.isText())
                AResultat << n;
        return;
    }
    if (AEtape.startsWith(QLatin1Char('@'))) {
        if (ANoeud.isElement()) {
            const QDomAttr a = ANoeud.toElement().attributeNode(AEtape.mid(1));
            if (!a.isNull())
                AResultat << a;
        }
        return;
    }
    // "user[@login='CD']" gives user, login and CD. A step that does not fit the pattern is taken
    // whole as an element name.
    static const QRegularExpression predicat(QStringLiteral("^([^\\[]+)\\[@([^=]+)='([^']*)'\\]$"));
    QString nom = AEtape;
    QString attribut;
    QString valeur;
    const QRegularExpressionMatch m = predicat.match(AEtape);
    if (m.hasMatch()) {
        nom = m.captured(1);
        attribut = m.captured(2);
        valeur = m.captured(3);
    }
    // An absent attribute never matches, not even the predicate "[@login='']", which wants one
    // that is present and empty.
    for (QDomElement e = ANoeud.firstChildElement(nom); !e.isNull(); e = e.nextSiblingElement(nom))
        if (attribut.isEmpty() || (e.hasAttribute(attribut) && e.attribute(attribut) == valeur))
            AResultat << e;
}

} // namespace

// Nodes come back in document order. A path without steps returns the start itself, and empty
// steps are skipped, so "a//b" reads as "a/b".
QList<QDomNode> SelectionnerNoeuds(const QDomNode& ADepart, const QString& AChemin)
{
    QList<QDomNode> courants;
    QString chemin = AChemin;
    if (chemin.startsWith(QLatin1Char('/'))) {
        courants << (ADepart.isDocument() ? ADepart : QDomNode(ADepart.ownerDocument()));
        chemin = chemin.mid(1);
    } else
        courants << ADepart;
    // Predicates hold no "/" in the paths used here.
    for (const QString& etape : chemin.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QList<QDomNode> suivants;
        for (const QDomNode& n : std::as_const(courants))
            AppliquerEtape(n, etape, suivants);
        courants = suivants;
        if (courants.isEmpty())
            break;
    }
    return courants;
}

QDomNode SelectionnerNoeud(const QDomNode& ADepart, const QString& AChemin)
{
    const QList<QDomNode> n = SelectionnerNoeuds(ADepart, AChemin);
    return n.isEmpty() ? QDomNode() : n.first();
}

QString ValeurNoeud(const QDomNode& ADepart, const QString& AChemin)
{
    const QDomNode n = SelectionnerNoeud(ADepart, AChemin);
    if (n.isNull())
        return {};
    if (n.isElement())
        return n.toElement().text();
    return n.nodeValue();
}

QString TexteNoeud(const QDomNode& ANoeud)
{
    // Only the first text node counts: for an element holding x, an empty child element and y,
    // this gives x, where the element's text() gives xy.
    return ValeurNoeud(ANoeud, QStringLiteral("text()"));
}

QString TexteEnfant(const QDomNode& ANoeud, const QString& AChemin)
{
    const QDomNode n = SelectionnerNoeud(ANoeud, AChemin);
    return n.isNull() ? QString() : (n.isElement() ? n.toElement().text() : n.nodeValue());
}

int32_t EntierEnfant(const QDomNode& ANoeud, const QString& AChemin, int32_t ADefaut)
{
    bool ok = false;
    // toInt() also fails on overflow, so a missing, empty, non-numeric or out-of-range value gives
    // ADefaut.
    const int32_t v = TexteEnfant(ANoeud, AChemin).trimmed().toInt(&ok);
    return ok ? v : ADefaut;
}

QDomElement AjouterElement(QDomNode AParent, const QString& ANom, const QString& ATexte)
{
    // A null node (a document never given content) has no document to make the element in.
    if (AParent.isNull())
        return {};
    QDomDocument doc = AParent.isDocument() ? AParent.toDocument() : AParent.ownerDocument();
    QDomElement e = doc.createElement(ANom);
    if (!ATexte.isEmpty())
        e.appendChild(doc.createTextNode(ATexte));
    AParent.appendChild(e);
    return e;
}

} // namespace orv
