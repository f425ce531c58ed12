/*
 * Builds the two planning pages on one base class that lays out a title and an empty panel, which
 * the derived constructor then fills with its configuration frame. The base copies the context
 * into F before any of this, and the hosted frames are made over the settings that copy refers to.
 * Those settings must therefore outlive the page.
 */
#include "screens/preferences/FichesPreferencesPlannings.h"

#include "controls/listes/SaisieDynamique.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/planning/config/FicheChoixAffichageCoursOrdre.h"
#include "screens/planning/config/FicheParametresGrilleJours.h"
#include "screens/preferences/TitrePagePreference.h"

#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace orv {

// Runs before the body of either derived constructor, so the title, the panel and F are ready when
// they start. ANomPanneau is the object name that tells the two pages' panels apart. The context's
// own cancelling callback is preferred; the global end of input is the fallback when none is set.
TPagePreferencesPlanning::TPagePreferencesPlanning(QWidget* AProprietaire, const TContextePreferencesGenerales& AContexte,
                                                   const char* ANomPanneau)
    : TImplFrameAffichagePreference(AProprietaire), F(AContexte)
{
    // An input left open elsewhere would write into settings this page shows otherwise.
    if (F.AnnulerSaisieEnCours)
        F.AnnulerSaisieEnCours();
    else
        (void)TerminerSaisieDynamique(true);
    resize(760, 540);
    // Giving the layout its parent installs it on the page, and release() then leaves its deletion
    // to Qt.
    auto* disposition = FairePossede<QVBoxLayout>(this).release();
    PanelTitre = AjouterTitrePagePreference(
        *this, *disposition, TxtOuDefaut(u"EcrParametresGrillePreferenceGrille", QStringLiteral("Préférences des grilles")));
    PanelConfiguration = FairePossede<QWidget>(this).release();
    PanelConfiguration->setObjectName(QLatin1String(ANomPanneau));
    disposition->addWidget(PanelConfiguration, 1);
}

TFicheParametresGrilleDisposition::TFicheParametresGrilleDisposition(QWidget* AProprietaire,
                                                                     const TContextePreferencesGenerales& AContexte)
    : TPagePreferencesPlanning(AProprietaire, AContexte, "PanelConfigurationPlanningGrille")
{
    setObjectName(QString::fromLatin1(NomClasse));
    auto* disposition = FairePossede<QVBoxLayout>(PanelConfiguration).release();
    disposition->setContentsMargins(0, 0, 0, 0);
    // F.Affichage is dereferenced without a test: whoever makes the page must have checked that
    // the context has it.
    ChoixAffichageGrilleJours = FairePossede<TFicheParametresGrilleJours>(PanelConfiguration, *F.Affichage).release();
    // The frame's initial height becomes its minimum, so the layout cannot squeeze it; the stretch
    // added after it takes the surplus height.
    ChoixAffichageGrilleJours->setMinimumHeight(ChoixAffichageGrilleJours->height());
    disposition->addWidget(ChoixAffichageGrilleJours);
    disposition->addStretch(1);
}

TFicheParametresPlanningsContenuCours::TFicheParametresPlanningsContenuCours(
    QWidget* AProprietaire, const TContextePreferencesGenerales& AContexte)
    : TPagePreferencesPlanning(AProprietaire, AContexte, "PanelConfigurationPlanning")
{
    setObjectName(QString::fromLatin1(NomClasse));
    auto* disposition = FairePossede<QVBoxLayout>(PanelConfiguration).release();
    disposition->setContentsMargins(0, 0, 0, 0);
    // This frame also needs the displayed-information settings, so both pointers of the context
    // must be set here.
    ChoixAffichagePlannings =
        FairePossede<TFicheChoixAffichageCoursOrdre>(PanelConfiguration, *F.Affichage, *F.InfosAffichees).release();
    ChoixAffichagePlannings->setMinimumHeight(ChoixAffichagePlannings->height());
    disposition->addWidget(ChoixAffichagePlannings);
    disposition->addStretch(1);
}

} // namespace orv
