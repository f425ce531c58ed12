/*
 * Adds to the unavailability frame what its by-day variants share: a layout pass after the grid
 * and again after the panel, and a checked conversion of the shared information before a model is
 * built on it.
 */
#include "screens/planning/indispoecrans/FrameGrilleIndisposOZM.h"

#include "screens/planning/indispo/InfoGrilleCoursEmploiIndispoJours.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

namespace orv {

TFrameGrilleIndisposOZM::TFrameGrilleIndisposOZM(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille)
    : TFrameGrilleIndisposSur(AOwner, AGenreElementGrille)
{
}

TFrameGrilleIndisposOZM::~TFrameGrilleIndisposOZM() = default;

TInfoCommuneGrilleCoursIndispoJour* TFrameGrilleIndisposOZM::CommuneIndispoJour(TInfoCommuneGrilleCours* AInfoCommune)
{
    // The cast gives null for a null pointer as well as for another type, so a model never starts
    // without its day information.
    auto* commune = dynamic_cast<TInfoCommuneGrilleCoursIndispoJour*>(AInfoCommune);
    if (commune == nullptr)
        throw Exception(QStringLiteral("La grille des indisponibilités demande des informations de grille d'indisponibilités."));
    return commune;
}

void TFrameGrilleIndisposOZM::CreerGrille()
{
    TFrameGrilleIndisposSur::CreerGrille();
    Disposer();
}

void TFrameGrilleIndisposOZM::AjouterPanelBouton(bool AChangementGrilleVisible)
{
    // The settings returned here are dropped; a derived frame that needs them asks its parent
    // frame.
    CreerPanelBouton(AChangementGrilleVisible);
    Disposer();
}

} // namespace orv
