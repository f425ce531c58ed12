/*
 * Wires the skinned bar to the inner list and manages the added buttons for both panels. Each bar
 * action ends in Defiler or GlisserPouce, which the derived panels define, unless an input is
 * running. FDragging is up from the press of the thumb to its release, and the derived panels
 * leave the bar alone meanwhile. Adding, removing or resizing leads to DisposerBoutons.
 */
#include "controls/listeskinnee/AscenseurListe.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "platform/rtl/Possede.h"

#include <algorithm>
#include <memory>

namespace orv {

TSXAscenseurListe::TSXAscenseurListe(TSXSkinListe* AListe, Qt::Orientation AOrientation)
    : QWidget(AListe),
      FListeMere(AListe),
      FScrollBar(FairePossede<TSXbsSkinScrollBar>(AOrientation, this).release())
{
    setAutoFillBackground(true);
    FScrollBar->setFocusPolicy(Qt::NoFocus);
    FScrollBar->setMinimum(1);
    connect(FScrollBar, &QAbstractSlider::sliderPressed, this, [this] { FDragging = true; });
    connect(FScrollBar, &QAbstractSlider::sliderReleased, this, [this] {
        // Lowered first, as SynchroniserAscenseur returns at once while it is up; the thumb then
        // settles on the start of a cell.
        FDragging = false;
        SynchroniserAscenseur();
    });
    connect(FScrollBar, &QAbstractSlider::actionTriggered, this, [this](int AAction) {
        // No move while an in-place input runs: the bar goes back where it was.
        const TOzMStringList* liste = FListeMere->Liste();
        if (!liste || liste->EnEdition || SaisieDynamiqueEnCours()) {
            // Qt emits actionTriggered with the slider position already moved but the value not
            // yet changed, so restoring the position here cancels the action.
            FScrollBar->setSliderPosition(FScrollBar->value());
            return;
        }
        switch (AAction) {
        case QAbstractSlider::SliderSingleStepSub: FDragging = false; Defiler(0); break;
        case QAbstractSlider::SliderSingleStepAdd: FDragging = false; Defiler(1); break;
        case QAbstractSlider::SliderPageStepSub: FDragging = false; Defiler(2); break;
        case QAbstractSlider::SliderPageStepAdd: FDragging = false; Defiler(3); break;
        case QAbstractSlider::SliderMove:
            if (FDragging)
                GlisserPouce(FScrollBar->sliderPosition());
            break;
        default: break;
        }
    });
}

TSXAscenseurListe::~TSXAscenseurListe() = default;

TSXFlatBoutonImage* TSXAscenseurListe::AjouterUnBouton(int APosition)
{
    auto* bouton = FairePossede<TSXFlatBoutonImage>(this).release();
    // With three buttons, place 1 inserts before the second, while 3, 7 and -1 all append.
    const auto place = APosition < 0 || size_t(APosition) > FBoutonsSup.size() ? FBoutonsSup.end()
                                                                               : FBoutonsSup.begin() + APosition;
    FBoutonsSup.insert(place, bouton);
    // A child created under a visible panel starts hidden, and the vertical panel's layout skips
    // hidden buttons, so this comes before DisposerBoutons.
    bouton->show();
    DisposerBoutons();
    return bouton;
}

void TSXAscenseurListe::EnleverUnBouton(TSXFlatBoutonImage* ABouton)
{
    const auto it = std::find(FBoutonsSup.begin(), FBoutonsSup.end(), ABouton);
    if (it == FBoutonsSup.end())
        return;
    // Out of the vector before the layout runs, so DisposerBoutons no longer places it.
    FBoutonsSup.erase(it);
    // The panel owned the button as its child: freeing it takes it out of the panel too.
    Possede<TSXFlatBoutonImage> libere(ABouton);
    DisposerBoutons();
}

void TSXAscenseurListe::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    DisposerBoutons();
}

} // namespace orv
