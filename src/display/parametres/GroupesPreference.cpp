/*
 * Fills the preferences tree from a table of groups and tabs, and decides whether a requested
 * activation may go ahead. The constructors store the world and call Init, which creates the
 * groups and activates the first one. The same world later serves two purposes: it answers the
 * conditions of optional tabs, and it tells OnQueryActivation whether the selection dialog is in
 * the way.
 */
#include "display/parametres/GroupesPreference.h"

#include "controls/listes/SaisieDynamique.h"
#include "display/parametres/ConstructionArbreParametres.h"
#include "display/parametres/MondeArbresParametres.h"
#include "display/parametres/Messages.h"

namespace orv {

TGroupesPreference::TGroupesPreference(const IMondeArbresParametres& AContexte) : FContexte(AContexte)
{
    Init();
}

// The delegated constructor has already run Init when this body starts; AContexte keeps the world
// alive until then and must not be null.
TGroupesPreference::TGroupesPreference(std::shared_ptr<const IMondeArbresParametres> AContexte) : TGroupesPreference(*AContexte)
{
    // From here the tree is a co-owner, which keeps the FContexte reference good even if the
    // caller drops its own pointer.
    FContextePartage = std::move(AContexte);
}

void TGroupesPreference::OnQueryActivation(TObjetAffichage&, bool AFromUserInterface, bool& AActivate)
{
    // Program activations leave before the two checks, so they neither get blocked nor end an
    // input the user has open.
    if (!AFromUserInterface) {
        AActivate = true;
        return;
    }
    // Tested before the in-place input on purpose of order: when the dialog is visible the refusal
    // is immediate and an open input is left as it is.
    if (FContexte.FicheSelectionVisible()) {
        AActivate = false;
        return;
    }
    // The call both ends an open input and reports that there was one, hence the negation: true
    // refuses this activation, false lets it through.
    AActivate = !TerminerSaisieDynamique(false);
}

void TGroupesPreference::Init()
{
    const IMondeArbresParametres* contexte = &FContexte;
    // Two tabs depend on the base's switches: PRFDONMOD on ModulesEtCursusActives and PRFDONETU on
    // GestionParEleves. The others carry no condition. PRFAFF and PRFIMP reuse their own label for
    // a tab, but the identifiers differ.
    const std::vector<TGroupeArbreParametres> groupes = {
        {"PRFAFF",
         {"EcrPreferencesGeneralesAffichage", "Affichage"},
         {{"PRFAFFAFFICHAGE", {"EcrPreferencesGeneralesAffichage", "Affichage"},
           "TFicheParametrePreferencesGeneralesAffichage", true},
          {"PRFAFFCOULEUR", {"EcrExtMtCouleurs", "Couleurs"}, "TFramePreferenceCouleur"},
          {"PRFAFFLANGUE", {nullptr, nullptr, &GroupesDeTravailPreference_RS_Langue}, "TFramePreferenceLangue"}}},
        {"PRFIMP",
         {"EcrPreferencesGeneralesImpression", "Impression"},
         {{"PRFIMPIMP", {"EcrPreferencesGeneralesImpression", "Impression"},
           "TFicheParametrePreferencesGeneralesImpression"}}},
        {"PRFPLA",
         {"SupConstPlacement", "Placement"},
         {{"PRFPLAPLA", {"EcrCalcuPlacementCours", "Placement des cours"}, "TFichePreferencePlacement", true}}},
        {"PRFDON",
         {"SupConstDonnees", "Données"},
         {{"PRFDONMAT", {"SupConstMatières2", "Matières"}, "TFicheParametresListeMatieres", true},
          {"PRFDONMOD", {"SupConstModulesEtCursus", "Modules et cursus"}, "TFicheParametresListeCursus", true,
           [contexte] { return contexte->ModulesEtCursusActives(); }},
          {"PRFDONENS", {"SupConstEnseignants1", "Enseignants"}, "TFicheParametresListeProfesseurs", true},
          {"PRFDONDIP", {"SupConstDiplomes2", "Diplômes"}, "TFicheParametresListeClasses", true},
          {"PRFDONETU", {"SupConstMajEtudiants", "Étudiants"}, "TFicheParametresListeEtudiants", true,
           [contexte] { return contexte->GestionParEleves(); }},
          {"PRFDONGRO", {"SupConstRegroupements1", "Regroupements"}, "TFicheParametresListeGroupes", true},
          {"PRFDONSAL", {"SupConstSalles1", "Salles"}, "TFicheParametresListeSalles", true},
          {"PRFDONCOU", {"SupConstCours1", "Cours"}, "TFicheParametresListeCours", true}}},
        {"PRFPLN",
         {"SupConstPlannings1", "Plannings"},
         {{"PRFPLNDIS", {"EcrConfigurationPlanning", "Grille"}, "TFicheParametresGrilleDisposition", true},
          {"PRFPLNCOC", {"EcrConfigurationContenuCours", "Cours"}, "TFicheParametresPlanningsContenuCours",
           true}}},
    };
    for (const TGroupeArbreParametres& g : groupes)
        CreerGroupeArbreParametres(*this, g);
    // PRFAFF is the first group of the table; the null check covers a tree in which no object was
    // created.
    if (TObjetAffichage* premier = Objet(0))
        premier->Activer(false, false);
}

} // namespace orv
