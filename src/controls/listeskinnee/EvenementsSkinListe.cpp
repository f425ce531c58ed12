// The skinned list passes on its inner list's keyboard, mouse, cell and editing events with
// itself as sender; its own handling (hints, layout, scroll ranges) stays in SXSkinListe.cpp.

#include "controls/listeskinnee/SXSkinListe.h"

#include "controls/listes/OzMStringList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace orv {

// Each lambda tests the skinned list's handler when the event fires, not here, so a screen may
// set, replace or clear handlers after this has run. The lambdas hold this, so the inner list must
// not call them once the skinned list is gone.
void TSXSkinListe::RelierEvenements()
{
    TOzMStringList* L = FListe;
    L->OnMouseEnter = [this](TOzMCustomAbstractList*) {
        if (OnMouseEnter)
            OnMouseEnter(this);
        // Runs after the screen's handler, and also when there is none.
        AnnulerHint();
    };
    L->OnMouseLeave = [this](TOzMCustomAbstractList*) {
        if (OnMouseLeave)
            OnMouseLeave(this);
    };
    L->SurDeplacement = [this](TOzMCustomAbstractList*, Qt::MouseButton ABouton, Qt::KeyboardModifiers AShift, int32_t AX,
                               int32_t AY) {
        if (SurDeplacement)
            SurDeplacement(this, ABouton, AShift, AX, AY);
    };
    L->OnRowMoved = [this](TOzMDrawAbstractList*, int32_t ADe, int32_t AVers) {
        if (OnRowMoved)
            OnRowMoved(this, ADe, AVers);
    };
    L->OnPreTopLeftChanged = [this](TOzMDrawAbstractList*, const TListCoord& AAncien, const TListCoord& ANouveau) {
        if (OnPreTopLeftChanged)
            OnPreTopLeftChanged(this, AAncien, ANouveau);
    };
    L->OnDrawCell = [this](TOzMDrawAbstractList*, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) {
        if (OnDrawCell)
            OnDrawCell(this, ACol, ARow, ARect, AEtat);
    };
    // APeut is the inner list's own variable: without a handler it keeps the value it came with.
    L->OnSelectCell = [this](TOzMDrawAbstractList*, int32_t ACol, int32_t ARow, bool& APeut) {
        if (OnSelectCell)
            OnSelectCell(this, ACol, ARow, APeut);
    };
    L->OnOzMHint = [this](TOzMCustomAbstractList*, int32_t ACol, int32_t ARow) {
        return OnOzMHint ? OnOzMHint(this, ACol, ARow) : QString();
    };
    L->SurAccederInfoFantome = [this](TOzMCustomAbstractList*, int32_t ACol, int32_t ARow) {
        return SurAccederInfoFantome ? SurAccederInfoFantome(this, ACol, ARow) : QString();
    };
    // Without a handler of the screen the inner list's default ghost colours apply.
    L->SurAccederCouleursFantome = [this](TOzMCustomAbstractList* AListe, int32_t& AFond, int32_t& AForme) {
        if (SurAccederCouleursFantome)
            SurAccederCouleursFantome(this, AFond, AForme);
        else
            AListe->AccederCouleursFantomeParDefaut(AFond, AForme);
    };
    // The editing hooks hand the screen the inner list, not the skinned one. As this hook is
    // always set, the inner list's own continuation has to be called from here when the screen has
    // no handler.
    L->SurContinuerEdition = [this](TOzMStringList* AListe, const TListCoord& ACellule, TypeToucheDeValidation ATouche,
                                    TListCoord& AOffset) {
        if (SurContinuerEdition)
            SurContinuerEdition(AListe, ACellule, ATouche, AOffset);
        else
            AListe->ContinuerEditionParDefaut(ACellule, ATouche, AOffset);
    };
    L->SurTerminerEdition = [this](TOzMCustomAbstractList* AListe) {
        // The cast holds because this hook is set on FListe alone, which is a TOzMStringList.
        if (SurTerminerEdition)
            SurTerminerEdition(static_cast<TOzMStringList*>(AListe));
    };
    // Without a handler the answer is true; otherwise the screen's answer is returned as it
    // stands.
    L->SurTerminerCreation = [this](TOzMStringList* AListe) { return !SurTerminerCreation || SurTerminerCreation(AListe); };
}

// Keyboard and mouse of the inner list (the keys reach the list, the mouse its viewport). A key
// set to 0 by OnKeyDown goes no further.
bool TSXSkinListe::FiltrerListe(QEvent* AEvenement)
{
    switch (AEvenement->type()) {
    case QEvent::KeyPress: {
        auto* touche = static_cast<QKeyEvent*>(AEvenement);
        if (!OnKeyDown)
            return false;
        // The handler works on a copy, and only 0 has an effect: if it turns Key_Down into Key_Up,
        // false is returned and the list still receives Key_Down.
        int key = touche->key();
        OnKeyDown(this, key, touche->modifiers());
        return key == 0;
    }
    case QEvent::MouseButtonPress: {
        auto* souris = static_cast<QMouseEvent*>(AEvenement);
        const QPoint p = souris->position().toPoint();
        FDepartGlissement = p;
        // Cleared before OnMouseDown, because that handler may call CommencerGlisser(false), which
        // sets it again; clearing it afterwards would lose the request.
        FGlissementEnAttente = false;
        if (OnMouseDown)
            OnMouseDown(this, souris->button(), souris->modifiers(), p.x(), p.y());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* souris = static_cast<QMouseEvent*>(AEvenement);
        // A release before the threshold drops the pending drag, so a later move cannot start it.
        FGlissementEnAttente = false;
        if (OnMouseUp) {
            const QPoint p = souris->position().toPoint();
            OnMouseUp(this, souris->button(), souris->modifiers(), p.x(), p.y());
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* souris = static_cast<QMouseEvent*>(AEvenement);
        const QPoint p = souris->position().toPoint();
        if (OnMouseMove)
            OnMouseMove(this, souris->modifiers(), p.x(), p.y());
        GererHint(p.x(), p.y());
        // The distance is the sum of both axes: with a threshold of 10, a move of (6, 4) from the
        // press starts the drag and one of (6, 3) does not.
        if (FGlissementEnAttente && (souris->buttons() & Qt::LeftButton) &&
            (p - FDepartGlissement).manhattanLength() >= QApplication::startDragDistance()) {
            LancerGlisser();
            // LancerGlisser returns once the drag has ended, so this move is consumed and the
            // inner list does not treat it as its own.
            return true;
        }
        return false;
    }
    default: return false;
    }
}

} // namespace orv
