/*
 * Runs a callback on a control's mouse or focus events without subclassing the control. Each
 * function installs its own filter, so several can serve one control.
 */
#include "printing/cadres/EvenementsCadre.h"

#include "platform/rtl/Possede.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace orv {

namespace {

// Owned by the control it listens to; passes every event on.
class TFiltreCadre : public QObject
{
public:
    TFiltreCadre(QWidget* AControle, std::function<bool(QEvent&)> AAction) : QObject(AControle), FAction(std::move(AAction))
    {
        AControle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override
    {
        // The callback's result is ignored; the base class returns false, so the control still
        // receives the event.
        FAction(*AEvenement);
        return QObject::eventFilter(AObjet, AEvenement);
    }

private:
    std::function<bool(QEvent&)> FAction;
};

} // namespace

void SurRelachementGauche(QWidget* AControle, std::function<void()> AAction)
{
    // release() gives up ownership because the control, as QObject parent, deletes the filter;
    // otherwise it would be destroyed at the end of this statement.
    FairePossede<TFiltreCadre>(AControle, [AAction = std::move(AAction)](QEvent& AEvenement) {
        // The type is tested first, as only a mouse event may be cast to QMouseEvent.
        if (AEvenement.type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent&>(AEvenement).button() == Qt::LeftButton)
            AAction();
        return false;
    }).release();
}

void SurFocus(QWidget* AControle, std::function<void(bool)> AAction)
{
    FairePossede<TFiltreCadre>(AControle, [AAction = std::move(AAction)](QEvent& AEvenement) {
        if (AEvenement.type() == QEvent::FocusIn)
            AAction(true);
        else if (AEvenement.type() == QEvent::FocusOut)
            AAction(false);
        return false;
    }).release();
}

void SurDoubleClic(QWidget* AControle, std::function<void()> AAction)
{
    FairePossede<TFiltreCadre>(AControle, [AAction = std::move(AAction)](QEvent& AEvenement) {
        // Any button counts here, unlike in SurRelachementGauche.
        if (AEvenement.type() == QEvent::MouseButtonDblClick)
            AAction();
        return false;
    }).release();
}

} // namespace orv
