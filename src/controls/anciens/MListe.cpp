#include "controls/anciens/MListe.h"
#include "platform/rtl/Possede.h"

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace orv {

TMListe::TMListe(QWidget* AParent) : TOzMStringList(AParent), FOwner(AParent) {}

TMListe::~TMListe()
{
    DetruireControls();
}

int32_t TMListe::HauteurMaximale() const
{
    return std::min(MaxRows, RowCount()) * (DefaultRowHeight() + 1);
}

void TMListe::AjouterControl(Possede<QObject> AControl)
{
    if (!AControl)
        return;
    QObject* control = AControl.get();
    // A control freed by someone else (its parent, say) is no longer the list's to free.
    connect(control, &QObject::destroyed, this, [this, control] {
        const auto it = std::find_if(FListeControl.begin(), FListeControl.end(),
                                     [control](const Possede<QObject>& c) { return c.get() == control; });
        if (it != FListeControl.end()) {
            (void)it->release();
            FListeControl.erase(it);
        }
    });
    FListeControl.push_back(std::move(AControl));
}

void TMListe::DetruireControls()
{
    // Emptied before freeing: each control's destruction then finds nothing left to release.
    std::vector<Possede<QObject>> controls;
    controls.swap(FListeControl);
    controls.clear();
}

void TMListe::Initialiser()
{
    if (FInitialisee)
        return;
    FInitialisee = true;
    InitialiserListe(FOwner);
}

void TMListe::keyPressEvent(QKeyEvent* AEvent)
{
    TOzMStringList::keyPressEvent(AEvent);
    if (AEvent->key() == Qt::Key_Delete && !(AEvent->modifiers() & Qt::ControlModifier))
        SupprimerDemande();
}

bool TMListe::event(QEvent* AEvent)
{
    // A list made without CreerMListe is set up before it first shows.
    if (AEvent->type() == QEvent::Polish)
        Initialiser();
    return TOzMStringList::event(AEvent);
}

} // namespace orv
