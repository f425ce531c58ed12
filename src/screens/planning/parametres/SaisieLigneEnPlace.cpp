/*
 * Lays a line editor over a control and blocks the caller in a local event loop until the input
 * ends. The editor's handlers only set Fin; SaisirTexteEnPlace watches it, collects the text and
 * disposes of the editor.
 */
#include "platform/rtl/Possede.h"
#include "screens/planning/parametres/SaisieLigneEnPlace.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace orv {

namespace {

enum class TypeFinSaisieEnPlace { EnCours, Validee, Annulee };

class TEditeurEnPlace final : public QLineEdit
{
public:
    TEditeurEnPlace(QWidget* AParent, std::function<bool(const QString&)> AAccepter)
        : QLineEdit(AParent), FAccepter(std::move(AAccepter))
    {
        setObjectName(QStringLiteral("SaisieEnPlace"));
    }

    TypeFinSaisieEnPlace Fin = TypeFinSaisieEnPlace::EnCours;

protected:
    void keyPressEvent(QKeyEvent* AEvent) override
    {
        switch (AEvent->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A refused text leaves Fin at EnCours, so the loop goes on with the text still in the
            // editor.
            if (!FAccepter || FAccepter(text()))
                Fin = TypeFinSaisieEnPlace::Validee;
            // Accepted even after a refusal, so that Enter does not travel on to the parent and
            // trigger a dialog's default button.
            AEvent->accept();
            return;
        case Qt::Key_Escape:
            // Kept here: only the input is cancelled, not the window under it.
            Fin = TypeFinSaisieEnPlace::Annulee;
            AEvent->accept();
            return;
        default: QLineEdit::keyPressEvent(AEvent);
        }
    }
    void focusOutEvent(QFocusEvent* AEvent) override
    {
        QLineEdit::focusOutEvent(AEvent);
        // A popup, such as the editor's own context menu, takes the focus without ending the
        // input. An outcome already decided is kept.
        if (Fin == TypeFinSaisieEnPlace::EnCours && AEvent->reason() != Qt::PopupFocusReason)
            Fin = TypeFinSaisieEnPlace::Annulee;
    }

private:
    std::function<bool(const QString&)> FAccepter;
};

} // namespace

std::optional<QString> SaisirTexteEnPlace(QWidget* AParent, const QRect& ARect, const QString& AInitial,
                                          int ALongueurMax, const std::function<bool(const QString&)>& AAccepter)
{
    if (!AParent)
        return std::nullopt;
    // The QPointer turns null if the parent destroys the editor, which the loop and the final
    // block test.
    QPointer<TEditeurEnPlace> editeur = FairePossede<TEditeurEnPlace>(AParent, AAccepter).release(); // AParent owns it
    if (ALongueurMax > 0)
        editeur->setMaxLength(ALongueurMax);
    editeur->setText(AInitial);
    editeur->selectAll();
    editeur->setGeometry(ARect);
    editeur->show();
    editeur->raise();
    editeur->setFocus(Qt::OtherFocusReason);
    QEventLoop boucle;
    // The parent may go while the loop runs (its window closed): the input is then cancelled.
    while (editeur && editeur->Fin == TypeFinSaisieEnPlace::EnCours && editeur->isVisible())
        boucle.processEvents(QEventLoop::WaitForMoreEvents);
    // Stays without a value on every cancellation; a validated empty text is still a value, so
    // callers can tell the two apart.
    std::optional<QString> resultat;
    if (editeur) {
        if (editeur->Fin == TypeFinSaisieEnPlace::Validee)
            resultat = editeur->text();
        editeur->hide();
        // The text is already copied; deletion waits for the event loop, after any pending handler
        // of the editor.
        editeur->deleteLater();
    }
    return resultat;
}

} // namespace orv
