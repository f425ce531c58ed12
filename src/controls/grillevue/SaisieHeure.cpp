/*
 * Edits a time in place over a parent widget and hands the result to a callback as text.
 * Declencher fills and shows the editor; Enter or loss of focus submits the time through Valider,
 * while Escape skips it. Closing goes through a message the editor posts to itself, on which event
 * hides and deletes it.
 */
#include "controls/grillevue/SaisieHeure.h"

#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/MessageGrille.h"
#include "platform/rtl/Possede.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTime>

#include <memory>

namespace orv {

namespace {
// The message by which the editor closes itself.
constexpr uint32_t MessageFermetureSaisie = 14135;
} // namespace

TSaisieHeure::TSaisieHeure(QWidget* AParent) : TSXbsSkinTimeEdit(AParent)
{
    SetShowSeconds(false);
    setFrame(false);
}

void TSaisieHeure::Declencher(QWidget* AParent, const QString& ACaption, TypeCommitLibelle AOnEdit)
{
    FOnEdit = std::move(AOnEdit);
    // The third character is remembered and put back by Valider: "08h30" is read as 08:30 and
    // 09:15 is returned as "09h15".
    if (ACaption.size() > 2)
        FSeparateur = ACaption.at(2);
    QString texte = ACaption;
    if (texte.size() > 2)
        texte[2] = QLatin1Char(':');
    const QTime heure = QTime::fromString(texte, QStringLiteral("hh:mm"));
    if (heure.isValid())
        SetTime(heure);
    setParent(AParent);
    if (auto* grille = dynamic_cast<TSXGrille*>(AParent))
        grille->LaisserFocusOnEnter(true);
    // Must follow setParent, which hides the widget.
    show();
    setFocus();
}

bool TSaisieHeure::Valider()
{
    // With no callback the time counts as accepted, so the editor can close.
    if (!FOnEdit)
        return true;
    QString texte = Time().toString(QStringLiteral("hh:mm"));
    if (texte.size() > 2)
        texte[2] = FSeparateur;
    FValide = FOnEdit(texte);
    return FValide;
}

void TSaisieHeure::PosterFermeture()
{
    // Posted once at most, and not deleted directly, because the callers are key and focus
    // handlers still running on this object.
    if (FFermeturePostee)
        return;
    FFermeturePostee = true;
    QCoreApplication::postEvent(this, FairePossede<TEvenementMessageGrille>(MessageFermetureSaisie, 0, 0).release());
}

void TSaisieHeure::keyPressEvent(QKeyEvent* AEvenement)
{
    switch (AEvenement->key()) {
    case Qt::Key_Escape:
        FAnnule = true;
        PosterFermeture();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A refused time leaves the editor open for correction.
        if (Valider())
            PosterFermeture();
        return;
    default: TSXbsSkinTimeEdit::keyPressEvent(AEvenement);
    }
}

void TSaisieHeure::focusOutEvent(QFocusEvent* AEvenement)
{
    TSXbsSkinTimeEdit::focusOutEvent(AEvenement);
    // Hiding the editor can take its focus away; this stops the callback from running a second
    // time.
    if (FFermeturePostee)
        return;
    if (FAnnule || Valider())
        PosterFermeture();
}

bool TSaisieHeure::event(QEvent* AEvenement)
{
    if (AEvenement->type() == TEvenementMessageGrille::Type()
        && static_cast<TEvenementMessageGrille*>(AEvenement)->Msg() == MessageFermetureSaisie) {
        // Undoes what Declencher set on the grid, before the editor is hidden.
        if (auto* grille = dynamic_cast<TSXGrille*>(parentWidget()))
            grille->LaisserFocusOnEnter(false);
        hide();
        deleteLater();
        return true;
    }
    return TSXbsSkinTimeEdit::event(AEvenement);
}

} // namespace orv
