/*
 * Chooses, shows and closes the single hint window that the manager owns. A tool-tip event caught
 * by eventFilter goes to AfficherBulle, which gets a window maker from ChoisirClasse, measures the
 * text and activates the window below the mouse. FFenetre and FControle are set together there and
 * cleared together by MasquerBulle; eventFilter compares later events with them to decide when the
 * hint goes.
 */
#include "controls/bulles/HintManager.h"
#include "platform/rtl/Possede.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QScreen>

namespace orv {

THintManager::THintManager() = default;

THintManager::~THintManager() = default;

void THintManager::AjouterAssociationObjetHint(QObject* AObjet, TClasseHint AClasse)
{
    // Giving another class to an object already in the table replaces its entry without adding a
    // second connection.
    if (!FAssociationObjet.contains(AObjet))
        connect(AObjet, &QObject::destroyed, this, [this](QObject* AParti) { FAssociationObjet.remove(AParti); });
    FAssociationObjet.insert(AObjet, AClasse);
}

void THintManager::SupprimerAssociationObjetHint(QObject* AObjet)
{
    FAssociationObjet.remove(AObjet);
}

void THintManager::AjouterAssociationClasseHint(std::type_index AClasseControle, TClasseHint AClasse)
{
    FAssociationClasse.insert(AClasseControle, AClasse);
}

TClasseHint THintManager::ChoisirClasse(const QObject& AControle) const
{
    // An entry whose class is null counts as no entry, and the search goes on to the control's
    // class.
    if (const auto o = FAssociationObjet.constFind(&AControle); o != FAssociationObjet.constEnd() && *o)
        return *o;
    if (const auto c = FAssociationClasse.constFind(std::type_index(typeid(AControle)));
        c != FAssociationClasse.constEnd() && *c)
        return *c;
    return DefautTypeHint;
}

bool THintManager::AfficherBulle(QWidget* AControle, const QPoint& APositionGlobale)
{
    // The hint of the control left goes in any case.
    MasquerBulle();
    if (!AControle || AControle->toolTip().isEmpty())
        return false;
    const TClasseHint classe = ChoisirClasse(*AControle);
    if (!classe)
        return false;
    FFenetre = classe();
    FControle = AControle;
    auto data = FairePossede<TSXHintData>();
    data->Proprietes = &FHintPropriete;
    data->HintControl = AControle;
    QScreen* ecran = QGuiApplication::screenAt(APositionGlobale);
    // screenAt returns null for a point that lies on no screen, so a fixed width is used then.
    const int largeurMax = ecran ? ecran->geometry().width() : 1024;
    QRect r = FFenetre->CalcHintRect(largeurMax, AControle->toolTip(), data.get());
    // Below the mouse pointer, as tool tips go.
    r.moveTopLeft(APositionGlobale + QPoint(0, 16));
    FFenetre->ActivateHintData(r, AControle->toolTip(), std::move(data));
    return true;
}

void THintManager::MasquerBulle()
{
    FFenetre.reset();
    FControle = nullptr;
}

bool THintManager::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::ToolTip && AObjet->isWidgetType()) {
        auto* aide = static_cast<QHelpEvent*>(AEvent);
        // True stops the event, so the platform's tool tip does not appear as well; false leaves
        // it to Qt.
        return AfficherBulle(static_cast<QWidget*>(AObjet), aide->globalPos());
    }
    if (!FFenetre || AObjet == FFenetre.get())
        return false;
    const bool sortie = AEvent->type() == QEvent::Leave && AObjet == FControle;
    if (sortie || (FFenetre->IsHintMsg(*AEvent) && FFenetre->ShouldHideHint()))
        MasquerBulle();
    return false;
}

} // namespace orv
