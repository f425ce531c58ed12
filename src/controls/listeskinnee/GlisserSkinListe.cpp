// Drag and drop of the skinned list: the drags that reach any of its children are the list's,
// and a drag started from the list carries its name.

#include "controls/listeskinnee/SXSkinListe.h"

#include "controls/listeskinnee/MimeGlisserListe.h"
#include "controls/listes/OzMStringList.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QChildEvent>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>

#include <memory>

namespace orv {

TMimeGlisserListe::TMimeGlisserListe(QObject* ASource) : FSource(ASource)
{
    // An empty payload of our own format: the drag is recognised inside the program only.
    setData(Format(), QByteArray());
}

TMimeGlisserListe::~TMimeGlisserListe() = default;

QString TMimeGlisserListe::Format()
{
    return QStringLiteral("application/x-orvanel-liste");
}

QObject* TSXSkinListe::SourceGlissement(QObject* ASource)
{
    if (auto* widget = qobject_cast<QWidget*>(ASource))
        if (TSXSkinListe* liste = GetSXSkinListeMere(widget))
            return liste;
    return ASource;
}

void TSXSkinListe::RelayerGlisserDeposer(QWidget* AEnfant)
{
    if (!AEnfant || AEnfant == this)
        return;
    // Installing twice would run the filter twice for each event.
    AEnfant->removeEventFilter(this);
    AEnfant->installEventFilter(this);
    for (QObject* o : AEnfant->children())
        if (o->isWidgetType())
            RelayerGlisserDeposer(static_cast<QWidget*>(o));
}

void TSXSkinListe::childEvent(QChildEvent* AEvent)
{
    TSXCustomPanelArrondi::childEvent(AEvent);
    // The children made by the constructor are handed over once it has linked them.
    if (FRelaisGlisser && AEvent->added() && AEvent->child()->isWidgetType())
        RelayerGlisserDeposer(static_cast<QWidget*>(AEvent->child()));
}

namespace {

QObject* SourceDuGlisser(const QDropEvent* AEvent)
{
    if (auto* mime = dynamic_cast<const TMimeGlisserListe*>(AEvent->mimeData()))
        if (mime->Source())
            return mime->Source();
    return AEvent->source();
}

} // namespace

bool TSXSkinListe::SurvolerGlisser(QDropEvent* AEvent, const QPoint& APoint)
{
    bool accepte = false;
    // Without a handler the list takes no drop, as a control that does not listen.
    if (OnDragOver) {
        accepte = true;
        OnDragOver(this, SourceGlissement(SourceDuGlisser(AEvent)), APoint.x(), APoint.y(), accepte);
    }
    if (accepte)
        AEvent->acceptProposedAction();
    else
        AEvent->ignore();
    return accepte;
}

void TSXSkinListe::DeposerGlisser(QDropEvent* AEvent, const QPoint& APoint)
{
    if (OnDragDrop) {
        OnDragDrop(this, SourceGlissement(SourceDuGlisser(AEvent)), APoint.x(), APoint.y());
        AEvent->acceptProposedAction();
    } else {
        AEvent->ignore();
    }
}

void TSXSkinListe::dragEnterEvent(QDragEnterEvent* AEvent) { SurvolerGlisser(AEvent, AEvent->position().toPoint()); }
void TSXSkinListe::dragMoveEvent(QDragMoveEvent* AEvent) { SurvolerGlisser(AEvent, AEvent->position().toPoint()); }
void TSXSkinListe::dropEvent(QDropEvent* AEvent) { DeposerGlisser(AEvent, AEvent->position().toPoint()); }

// A child that takes drags itself (an in-place editor, a text field) hands them to the list, the
// position carried over into the list's coordinates.
bool TSXSkinListe::FiltrerGlisser(QWidget* AEnfant, QEvent* AEvenement)
{
    switch (AEvenement->type()) {
    case QEvent::ChildAdded: {
        QObject* enfant = static_cast<QChildEvent*>(AEvenement)->child();
        if (enfant->isWidgetType())
            RelayerGlisserDeposer(static_cast<QWidget*>(enfant));
        return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDragMoveEvent*>(AEvenement);
        SurvolerGlisser(e, AEnfant->mapTo(this, e->position().toPoint()));
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(AEvenement);
        DeposerGlisser(e, AEnfant->mapTo(this, e->position().toPoint()));
        return true;
    }
    default: return false;
    }
}

void TSXSkinListe::CommencerGlisser(bool AImmediat)
{
    if (AImmediat)
        LancerGlisser();
    else
        FGlissementEnAttente = true;
}

void TSXSkinListe::LancerGlisser()
{
    FGlissementEnAttente = false;
    auto* glisser = new QDrag(this);
    // The drag owns its data.
    glisser->setMimeData(FairePossede<TMimeGlisserListe>(this).release());
    const Qt::DropAction action = glisser->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    QObject* cible = action == Qt::IgnoreAction ? nullptr : SourceGlissement(glisser->target());
    glisser->deleteLater();
    if (!OnEndDrag)
        return;
    QPoint p = QCursor::pos();
    if (auto* widget = qobject_cast<QWidget*>(cible))
        p = widget->mapFromGlobal(p);
    OnEndDrag(this, cible, p.x(), p.y());
}

} // namespace orv
