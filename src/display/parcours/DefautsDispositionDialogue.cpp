/*
 * Walks the descendants of a window and returns one line of French text for each control of no
 * size and each button cut by the window or by one of its parents. Small predicates first decide
 * which widgets count. The public function then compares each widget's full rectangle with the
 * part left visible, both in window coordinates. The widgets are only read, and nothing is kept
 * between calls.
 */
#include "display/parcours/DefautsDispositionDialogue.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXCustomCBRB.h"
#include "controls/formes/SXFormArrondie.h"
#include "controls/listeskinnee/SXSkinListe.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace orv {

namespace {

bool EstBouton(const QWidget* AControle)
{
    // The skinned classes are told by dynamic_cast, the Qt ones by qobject_cast. A null parent is
    // harmless in the tab bar test below, as qobject_cast of null gives null.
    if (dynamic_cast<const TSXbsSkinButton*>(AControle) || dynamic_cast<const TSXFlatBoutonImage*>(AControle)
        || dynamic_cast<const TSXCustomCBRB*>(AControle))
        return true;
    // The tabs' scroll arrows are the tab bar's own.
    return qobject_cast<const QAbstractButton*>(AControle) && !qobject_cast<const QTabBar*>(AControle->parentWidget());
}

bool EstControle(const QWidget* AControle)
{
    // A scroll area placed directly in a combo box is left out, since the combo box itself is
    // checked.
    return EstBouton(AControle) || dynamic_cast<const TSXSkinListe*>(AControle)
        || (qobject_cast<const QAbstractScrollArea*>(AControle) && !qobject_cast<const QComboBox*>(AControle->parentWidget()))
        || qobject_cast<const QGroupBox*>(AControle) || qobject_cast<const QLineEdit*>(AControle)
        || qobject_cast<const QComboBox*>(AControle);
}

// Inside the scrolled area of a list or a scroll box: it may lie out of sight.
bool DansZoneDefilee(const QWidget* AControle, const QWidget* AFenetre)
{
    // The walk starts at the parent, so a scroll area is itself checked; only what lies under its
    // viewport is skipped.
    for (const QWidget* w = AControle->parentWidget(); w && w != AFenetre; w = w->parentWidget())
        if (const auto* zone = qobject_cast<const QAbstractScrollArea*>(w->parentWidget()); zone && zone->viewport() == w)
            return true;
    return false;
}

// Inside a parent of no size: the parent is told, not each of its children.
bool DansParentSansTaille(const QWidget* AControle, const QWidget* AFenetre)
{
    for (const QWidget* w = AControle->parentWidget(); w && w != AFenetre; w = w->parentWidget())
        if (w->width() <= 0 || w->height() <= 0)
            return true;
    return false;
}

// The part of the control the window shows: its rectangle cut by every parent up to the window.
QRect PartieVisible(const QWidget* AControle, const QWidget* AFenetre)
{
    // A box 80 × 20 at (10, 40) in a group 100 × 50 keeps only 10 rows of its 20, so the result
    // differs from its full rectangle.
    QRect visible(AControle->mapTo(AFenetre, QPoint()), AControle->size());
    for (const QWidget* w = AControle->parentWidget(); w && w != AFenetre; w = w->parentWidget())
        visible &= QRect(w->mapTo(AFenetre, QPoint()), w->size());
    return visible & AFenetre->rect();
}

QString NomClasse(const QWidget* AControle)
{
    // Dereferencing gives the dynamic type, so a class without its own meta-object is still named
    // exactly.
    const char* brut = typeid(*AControle).name();
    int statut = 0;
    // The buffer is allocated with malloc and is ours to free. On failure it is null, the raw name
    // is used instead, and free accepts null.
    char* lisible = abi::__cxa_demangle(brut, nullptr, nullptr, &statut);
    QString nom = QString::fromLatin1(statut == 0 && lisible ? lisible : brut);
    std::free(lisible);
    return nom.section(QStringLiteral("::"), -1);
}

// The control as a reader finds it: its class, its name, its text.
QString Designation(const QWidget* AControle)
{
    QString texte;
    if (const auto* b = dynamic_cast<const TSXbsSkinButton*>(AControle))
        texte = b->Caption();
    else if (const auto* f = dynamic_cast<const TSXFlatBoutonImage*>(AControle))
        texte = f->Caption();
    else if (const auto* c = dynamic_cast<const TSXCustomCBRB*>(AControle))
        texte = c->Caption();
    else if (const auto* q = qobject_cast<const QAbstractButton*>(AControle))
        texte = q->text();
    else if (const auto* g = qobject_cast<const QGroupBox*>(AControle))
        texte = g->title();
    QString d = NomClasse(AControle);
    if (!AControle->objectName().isEmpty())
        d += QLatin1Char(' ') + AControle->objectName();
    if (!texte.isEmpty())
        d += QStringLiteral(" « %1 »").arg(texte);
    return d;
}

QString Rectangle(const QRect& R)
{
    return QStringLiteral("%1 × %2 en (%3, %4)").arg(R.width()).arg(R.height()).arg(R.x()).arg(R.y());
}

} // namespace

QStringList DefautsDispositionDialogue(const QWidget& AFenetre)
{
    QStringList defauts;
    const auto* forme = dynamic_cast<const TSXCustomFormArrondie*>(&AFenetre);
    // The direct children of this widget are checked for size whatever their class. Without a
    // rounded form, the window itself plays that part.
    const QWidget* client = forme ? forme->Client() : &AFenetre;
    for (const QWidget* w : AFenetre.findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, so the answer does not depend on the window
        // itself being shown.
        if (!w->isVisibleTo(&AFenetre) || qobject_cast<const QScrollBar*>(w) || DansZoneDefilee(w, &AFenetre)
            || DansParentSansTaille(w, &AFenetre))
            continue;
        const bool bouton = EstBouton(w);
        if (!bouton && !EstControle(w) && w->parentWidget() != client)
            continue;
        const QRect place(w->mapTo(&AFenetre, QPoint()), w->size());
        // Size comes first, so a button of no size gives one line and not two. Only buttons are
        // tested for being cut.
        if (w->width() <= 0 || w->height() <= 0)
            defauts << QStringLiteral("%1 : taille nulle (%2)").arg(Designation(w), Rectangle(place));
        else if (bouton && PartieVisible(w, &AFenetre) != place)
            defauts << QStringLiteral("%1 : hors de la fenêtre %2 × %3 (%4)")
                           .arg(Designation(w))
                           .arg(AFenetre.width())
                           .arg(AFenetre.height())
                           .arg(Rectangle(place));
    }
    return defauts;
}

} // namespace orv
