#pragma once
// The two planning pages of the preferences window, each a host for a frame of the planning
// configuration: TFicheParametresGrilleDisposition for the days a planning grid shows
// (TFicheParametresGrilleJours), TFicheParametresPlanningsContenuCours for the content and order
// of the course blocks' texts (TFicheChoixAffichageCoursOrdre). An in-place input still open when
// a page is made ends cancelled. The hosted frames store every change at once.
//
// Threads: the user-interface thread only.

#include "screens/planning/preferences/ImplFrameAffichagePreference.h"
#include "screens/preferences/ContextePreferencesGenerales.h"

class QLabel;

namespace orv {

class TFicheChoixAffichageCoursOrdre;
class TFicheParametresGrilleJours;

// What both hosts share: the title and the cancelled input.
class TPagePreferencesPlanning : public TImplFrameAffichagePreference
{
public:
    QLabel* PanelTitre = nullptr;
    QWidget* PanelConfiguration = nullptr;

protected:
    TPagePreferencesPlanning(QWidget* AProprietaire, const TContextePreferencesGenerales& AContexte,
                             const char* ANomPanneau);

    TContextePreferencesGenerales F;
};

class TFicheParametresGrilleDisposition : public TPagePreferencesPlanning
{
public:
    static constexpr const char* NomClasse = "TFicheParametresGrilleDisposition";

    TFicheParametresGrilleDisposition(QWidget* AProprietaire, const TContextePreferencesGenerales& AContexte);

    TFicheParametresGrilleJours* ChoixAffichageGrilleJours = nullptr;
};

class TFicheParametresPlanningsContenuCours : public TPagePreferencesPlanning
{
public:
    static constexpr const char* NomClasse = "TFicheParametresPlanningsContenuCours";

    TFicheParametresPlanningsContenuCours(QWidget* AProprietaire, const TContextePreferencesGenerales& AContexte);

    TFicheChoixAffichageCoursOrdre* ChoixAffichagePlannings = nullptr;
};

} // namespace orv
