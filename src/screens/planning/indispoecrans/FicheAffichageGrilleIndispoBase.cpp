/*
 * Holds the widget chain of a display, form then panel then set of frames, and governs the life of
 * the set. Derived classes install a set with RemplacerEnsemble, add their frame to it, and run
 * their refreshes through ActualiserAvecAttente. The set may be absent, so the methods here that
 * use it test for null.
 */
#include "screens/planning/indispoecrans/FicheAffichageGrilleIndispoBase.h"

#include "screens/planning/indispoecrans/MondeAffichageIndispo.h"

#include "screens/planning/cadres/AttenteActualisation.h"
#include "screens/planning/cadres/FrameEnsembleGrille.h"

#include "controls/grillevue/MultiGrille.h"
#include "grid/cours/InfoCommuneGrilleCours.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <utility>

namespace orv {

TFicheAffichageGrilleIndispoBase::TFicheAffichageGrilleIndispoBase(QWidget* AProprietaire, IMondeAffichageIndispo& AMonde,
                                                                   const TReglagesAffichageIndispo& AReglages)
    : TCadreLargeurParClasse(AProprietaire, AReglages.LargeursNecessaires, false), FMonde(AMonde)
{
    FPanelGrille = FairePossede<QWidget>(this).release(); // owned by the form
    FPanelGrille->setObjectName(QStringLiteral("PanelGrille"));
    FPanelGrille->setGeometry(rect());
}

TFicheAffichageGrilleIndispoBase::~TFicheAffichageGrilleIndispoBase()
{
    // Frees the set while the form's own members still exist, instead of leaving it to Qt's
    // deletion of child widgets in the base destructor.
    LibererEnsemble();
}

TFrameGrille* TFicheAffichageGrilleIndispoBase::Frame() const
{
    return FEnsembleFrameGrille != nullptr ? FEnsembleFrameGrille->PremiereFrame() : nullptr;
}

void TFicheAffichageGrilleIndispoBase::LibererEnsemble()
{
    // The field is cleared before the deletion starts, so code reached from the set's destructor
    // finds null through EnsembleFrameGrille(). Without a set this does nothing.
    Possede<TFrameEnsembleGrille>(std::exchange(FEnsembleFrameGrille, nullptr)).reset();
}

void TFicheAffichageGrilleIndispoBase::RemplacerEnsemble(Possede<TInfoCommuneGrilleCours> AInfoCommune)
{
    LibererEnsemble();
    FEnsembleFrameGrille = FairePossede<TFrameEnsembleGrille>(FPanelGrille, std::move(AInfoCommune), &FMonde.Base(),
                                                              &FMonde.Parametres(), FMonde.Cadres())
                               .release(); // owned by the panel
    FEnsembleFrameGrille->setGeometry(FPanelGrille->rect());
    // Qt keeps a child hidden when it is created under an already visible parent, hence the
    // explicit call.
    FEnsembleFrameGrille->show();
}

void TFicheAffichageGrilleIndispoBase::ActualiserAvecAttente(const std::function<void()>& AActualisation)
{
    if (FEnsembleFrameGrille == nullptr)
        return;
    // A local object on purpose: its destructor ends the wait on return and on an exception alike.
    TAttenteActualisation attente(FMonde, FEnsembleFrameGrille->MultiGrille());
    AActualisation();
}

void TFicheAffichageGrilleIndispoBase::Disposer()
{
    // The panel is sized first because the set takes its size from the panel's rectangle.
    FPanelGrille->setGeometry(rect());
    if (FEnsembleFrameGrille != nullptr)
        FEnsembleFrameGrille->setGeometry(FPanelGrille->rect());
}

} // namespace orv
