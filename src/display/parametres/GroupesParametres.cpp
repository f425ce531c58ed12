/*
 * Builds a tree of work groups and tabs from a single table in which each tab names the page class
 * it shows. Both constructors end in Init, which describes the groups, passes them in table order
 * to CreerGroupeArbreParametres and then activates the first object. Some tab conditions read the
 * world given at construction through a pointer, so that world has to live as long as the tree.
 */
#include "display/parametres/GroupesParametres.h"

#include "display/parametres/ConstructionArbreParametres.h"
#include "display/parametres/MondeArbresParametres.h"
#include "display/parametres/Messages.h"

namespace orv {

TGroupesParametres::TGroupesParametres(const IMondeArbresParametres& AContexte) : FContexte(AContexte)
{
    Init();
}

// Dereferences AContexte to delegate, so it must not be null. The parameter still owns the world
// while Init runs.
TGroupesParametres::TGroupesParametres(std::shared_ptr<const IMondeArbresParametres> AContexte) : TGroupesParametres(*AContexte)
{
    // The move passes on ownership without changing the world's address, so FContexte and the
    // pointer taken in Init stay valid.
    FContextePartage = std::move(AContexte);
}

void TGroupesParametres::Init()
{
    // Conditions copy this pointer instead of capturing a local by reference, so they can still be
    // called after Init has returned.
    const IMondeArbresParametres* contexte = &FContexte;
    // A tab gives its identifier, label, page class, a flag and optionally a condition. A label is
    // a key with its French text, as for PERIODES, or two null pointers and the address of a
    // resource string, as for TRADUCTION. DISPO passes {} in the condition's place only to reach
    // the short label after it. GENSAU asks the world, while STATUT and GENJOU answer a constant
    // true and false.
    const std::vector<TGroupeArbreParametres> groupes = {
        {"ETA",
         {"EcrMenusParamEtab", "Établissement"},
         {{"IDENTITE", {"EcrParametreEtablissementIdentite", "Identité"}, "TFrameParametreEtablissementIdentite", true},
          {"ENTETE", {"EcrParametreEtablissementEntete", "En-tête"}, "TFrameParametreEtablissementEntete"}}},
        {"GEN",
         {"EcrMenusParamAdmin", "Paramètres généraux"},
         {{"HORAIRES", {"EcrParametreEtablissementHoraires", "Horaires"}, "TFicheParametreEtablissementHoraires", true},
          {"FERIES", {"EcrParametreEtablissementFeries", "Jours fériés"}, "TFicheParametreEtablissementFeries"},
          {"MIJOURNEE", {"SupConstPause_déjeuner3", "Pause déjeuner"}, "TFicheParametreEtablissementPauseDejeuner"},
          {"INTERC", {"EcrParametrePreferencePlacementEspacementMin", "Espacement minimal"}, "TFicheParametresListeIntercours"},
          {"SITE", {"SupConstSites", "Sites"}, "TFicheParametreEtablissementSites"},
          {"PERIODES", {"SupConstClôturer_une_période5", "Clôture des périodes"}, "TFicheParametreEtablissementVerrouPeriode"},
          {"SECURITE", {"EcrMenusParamsSecurite", "Sécurité"}, "TFicheParametresGenerauxSecurite"},
          {"TRADUCTION", {nullptr, nullptr, &GroupesDeTravailParametre_RS_CTraduction},
           "TFicheParametreModificationTraduction"}}},
        {"OPT",
         {"EcrParametreNouveauModulesOptionnels", "Modules optionnels"},
         {{"ETUDIANT", {"EcrParametreNouveauEtudiantsCursus", "Étudiants et cursus"}, "TFicheParametreEtablissementEtudiants"},
          {"STATUT", {"SupConstCFA", "CFA"}, "TFicheParametreCCCAStatutsEnseignants", true, [] { return true; }},
          {"COURRIER", {"SupConstSMS", "SMS"}, "TFicheParametreCourriers"}}},
        {"AUT",
         {"EcrMenusParamAutres", "Autres paramètres"},
         {{"POND", {"SupConstPondérations2", "Pondérations"}, "TFicheParametresListePonderations"},
          {"TYPE", {"EcrEditionTypes", "Types de cours"}, "TFicheParametresListeTypes"},
          {"CALENDRIER", {"SupConstCalendriers1", "Calendriers"}, "TFicheCalendrier"},
          {"FAMILLE", {"EcrFamilFamilles", "Familles"}, "TFicheFamille"},
          {"DISPO", {"SupConstDisponibiliteParDefaut", "Disponibilité par défaut"}, "TFicheStandard", false, {},
           {"SupConstDisponibiliteParDefautCourt", "Disponibilité"}},
          {"GENSAU", {"EcrPreferencesGeneralesSauvegarde", "Sauvegarde"}, "TFicheParametrePreferencesGeneralesSauvegarde",
           false, [contexte] { return contexte->AdministrateurDuProfilCourant(); }},
          {"GENJOU", {"EcrPreferencesGeneralesJournal", "Journal"}, "TFicheParametrePreferencesGeneralesJournal", false,
           [] { return false; }},
          {"MODELEIMP", {nullptr, nullptr, &GroupesDeTravailParametre_RS_OngletModeleImpression},
           "TFicheParametresModeleImpression"},
          {"MODELECOURS", {nullptr, nullptr, &GroupesDeTravailParametre_RS_OngletModeleCours},
           "TFicheParametresModeleCours", true}}},
    };
    // ETA comes first in the table, so placing another group above it would change the page the
    // window opens on.
    for (const TGroupeArbreParametres& g : groupes)
        CreerGroupeArbreParametres(*this, g);
    // The first work group is the window's first page.
    if (TObjetAffichage* premier = Objet(0))
        premier->Activer(false, false);
}

} // namespace orv
