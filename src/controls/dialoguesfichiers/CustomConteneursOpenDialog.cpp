/*
 * Lends two panels to the file dialog's window for the length of a run. DoShow inserts the visible
 * ones as new rows of the window's grid and starts watching its size; DoClose stops watching and
 * takes the panels back. Ownership stays here throughout, so the same panels, with what the caller
 * put in them, serve one run after another.
 */
#include "controls/dialoguesfichiers/CustomConteneursOpenDialog.h"

#include "controls/dialoguesfichiers/internal/DispositionDialogue.h"
#include "platform/rtl/Possede.h"

#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>

namespace orv {

// Follows the window's size changes while the dialog runs.
class TCustomConteneursOpenDialog::TSuiviTaille : public QObject
{
public:
    explicit TSuiviTaille(TCustomConteneursOpenDialog& ADialogue) : FDialogue(ADialogue) {}

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override
    {
        // OnResize fires before OnAlign. The event is then passed on, so the window still handles
        // its own resize.
        if (AEvenement->type() == QEvent::Resize) {
            FDialogue.DoResize();
            FDialogue.DoAlign();
        }
        return QObject::eventFilter(AObjet, AEvenement);
    }

private:
    TCustomConteneursOpenDialog& FDialogue;
};

namespace {

Possede<QWidget> PanneauConteneur(const QString& ANom)
{
    auto panneau = FairePossede<QFrame>();
    panneau->setObjectName(ANom);
    panneau->setFrameShape(QFrame::NoFrame);
    panneau->setContentsMargins(0, 0, 0, 0);
    return panneau;
}

} // namespace

TCustomConteneursOpenDialog::TCustomConteneursOpenDialog(QWidget* AOwner) : TOpenDialog(AOwner)
{
    // A virtual call from a constructor reaches this class's version: a derived class's override
    // of either creator is not used here.
    FConteneurHaut = CreerConteneurHaut();
    FConteneurMilieu = CreerConteneurMilieu();
}

TCustomConteneursOpenDialog::~TCustomConteneursOpenDialog() = default;

Possede<QWidget> TCustomConteneursOpenDialog::CreerConteneurHaut()
{
    return PanneauConteneur(QStringLiteral("MonConteneurHaut"));
}

Possede<QWidget> TCustomConteneursOpenDialog::CreerConteneurMilieu()
{
    return PanneauConteneur(QStringLiteral("MonConteneurMilieu"));
}

void TCustomConteneursOpenDialog::DoAlign()
{
    if (OnAlign)
        OnAlign(*this);
}

void TCustomConteneursOpenDialog::DoResize()
{
    if (OnResize)
        OnResize(*this);
}

void TCustomConteneursOpenDialog::DoShow()
{
    using namespace dialoguesfichiers;
    QFileDialog& dialogue = *Dialogue();
    QGridLayout* grille = GrilleDe(dialogue);
    if (grille && FConteneurMilVisible && FConteneurMilieu) {
        // Under the file list: the name and type rows, OK and Cancel move down.
        const int liste = LigneDe(*grille, ControleNomme(dialogue, "splitter"));
        FConteneurMilieu->setFixedHeight(FHauteurConteneurMilieu);
        // With the list on row 2 the panel goes to row 3; if no row is found for the list, it goes
        // after the last one.
        InsererLigne(*grille, liste >= 0 ? liste + 1 : grille->rowCount(), FConteneurMilieu.get());
        FConteneurMilieu->show();
    }
    if (grille && FConteneurHautVisible && FConteneurHaut) {
        FConteneurHaut->setFixedHeight(FHauteurConteneurHaut);
        InsererLigne(*grille, 0, FConteneurHaut.get());
        FConteneurHaut->show();
    }
    // A new filter for each run, installed once the panels are in place; the inherited show step
    // comes last and finds the window complete.
    FSuiviTaille = FairePossede<TSuiviTaille>(*this);
    dialogue.installEventFilter(FSuiviTaille.get());
    TOpenDialog::DoShow();
}

void TCustomConteneursOpenDialog::Reprendre(QWidget& AConteneur)
{
    // A panel that was not shown in this run has another parent or none, and is left as it is.
    if (Dialogue() && AConteneur.parentWidget() == Dialogue()) {
        if (QGridLayout* grille = dialoguesfichiers::GrilleDe(*Dialogue()))
            grille->removeWidget(&AConteneur);
        AConteneur.hide();
        // A Qt parent deletes its children. Without this the window would free a panel that this
        // object still owns, and it would be freed a second time later.
        AConteneur.setParent(nullptr);
    }
}

void TCustomConteneursOpenDialog::DoClose()
{
    SetOptions(Options() & ~ofEnableSizing);
    if (Dialogue() && FSuiviTaille)
        Dialogue()->removeEventFilter(FSuiviTaille.get());
    // Released only after it has been taken off the window.
    FSuiviTaille.reset();
    // The containers are this object's: they leave the window before it is freed.
    if (FConteneurHaut)
        Reprendre(*FConteneurHaut);
    if (FConteneurMilieu)
        Reprendre(*FConteneurMilieu);
    TOpenDialog::DoClose();
}

} // namespace orv
