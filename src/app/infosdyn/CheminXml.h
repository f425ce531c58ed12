#pragma once
// The small path selection the news service reads its documents with, over QDomDocument. A path
// is steps joined by "/" (a leading "/" starts at the document): an element name, optionally
// with one predicate "[@attribute='value']", an attribute "@name", or "text()".
//
//   SelectionnerNoeud(doc, "/cache_infosdyn/users/user[@login='AB12']");
//   ValeurNoeud(doc, "/cache_infosdyn/InfosDynamiques/channel/style/@version");
//
// Threads: on one document from one thread at a time.

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

#include <cstdint>

namespace orv {

QList<QDomNode> SelectionnerNoeuds(const QDomNode& ADepart, const QString& AChemin);
// The first selected node, a null node when none.
QDomNode SelectionnerNoeud(const QDomNode& ADepart, const QString& AChemin);
// The selected node's value (an element's text, an attribute's or a text node's value); empty
// when nothing is selected.
QString ValeurNoeud(const QDomNode& ADepart, const QString& AChemin);
// The element's own text ("text()").
QString TexteNoeud(const QDomNode& ANoeud);
QString TexteEnfant(const QDomNode& ANoeud, const QString& AChemin);
int32_t EntierEnfant(const QDomNode& ANoeud, const QString& AChemin, int32_t ADefaut);
// A new element of the parent's document appended to it, with a text node when ATexte is not empty;
// a null element when the parent is null (a default-made QDomDocument is one until it has content).
QDomElement AjouterElement(QDomNode AParent, const QString& ANom, const QString& ATexte);

} // namespace orv
