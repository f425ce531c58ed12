#pragma once
// The rights of a group, of a user and of the connected user, derived from the users base:
//
//   group   all rights while the open timetable base is in simulation; otherwise its stored set
//           (all rights without a users base), kept within its kind's mask before and after an
//           old set is upgraded, so that no group ever holds a right outside its kind's mask
//   user    a super user: the administration group's; otherwise his group's for the current
//           profile; without either, the complete mask
//   connected  nobody (ident 0): the complete mask; a user that no longer exists: the
//           consultation mask; otherwise that user's
//
// What the derivation reads is handed in as a TypeContexteDroits; ContexteDroits(ABase) reads it
// for a timetable base (the registered users base, the base's connected user and simulation
// state, the current profile), and the DroitUtilisateur... accessors, asked of a base, use it,
// each computing the record afresh.
// Threads: the user-interface thread only.

#include "data/utilisateurs/GenreAutorisation.h"
#include "users/base/DroitsFonctionnels.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;
class TBaseXiUtilisateursOV;
struct TypeUtilisateur;

struct TypeContexteDroits
{
    TBaseXiUtilisateursOV* Base = nullptr; // none: no users base
    bool EnSimulation = false;             // the open timetable base is a simulation
    uint32_t IdentConnecte = 0;            // 0: nobody connected
    uint32_t NumeroProfil = 0;             // the current server profile's number
};

TypeContexteDroits ContexteDroits(const TBaseXiOV& ABase);

// An absent group raises (the table's absent-article error) when there is a users base.
TypeDroitsFonctionnels DonnerDroitsFonctionnelsGroupe(const TypeContexteDroits& AContexte, uint32_t ANumeroGroupe);
TypeDroitsFonctionnels DonnerDroitsFonctionnelsUtilisateur(const TypeContexteDroits& AContexte,
                                                           const TypeUtilisateur& AUtilisateur);
TypeDroitsFonctionnels DonnerDroitsFonctionnelsUtilisateurConnecte(const TypeContexteDroits& AContexte);
// GA_Modif for nobody or a vanished user, GA_Admin for a super user, else his group's kind
// for the current profile (GA_Modif without one).
TypeGenreAutorisation DonnerAutorisationsUtilisateurConnecte(const TypeContexteDroits& AContexte);

TypeDroitsFonctionnels DonnerDroitsFonctionnelsUtilisateurConnecte(const TBaseXiOV& ABase);
TypeGenreAutorisation DonnerAutorisationsUtilisateurConnecte(const TBaseXiOV& ABase);

// The rights of the connected user of ABase, one accessor per field (none for CreationSuppressionDeCours,
// ActivationServiceWeb and NouvelleVersion). The three consultation accessors also answer true
// for the kinds GA_Admin and GA_Modif; creating courses is allowed while the base is a
// simulation.
#define ORV_DROITS_UTILISATEUR(X)                                                                  \
    X(ActivationUsageExclusif) X(ReservationDeSalle) X(RechercheDeSalle) X(AccesSallesDesCoursProteges) \
    X(ServicesMatiereConsult) X(ServicesProfsConsult) X(ServicesClassesConsult) X(ServicesSallesConsult) \
    X(CreationDeMatiere) X(SuppressionDeMatiere) X(ModificationDeMatiere) X(CreationDeProf)         \
    X(SuppressionDeProf) X(ModificationDeProf) X(CreationDeDiplome) X(SuppressionDeDiplome)         \
    X(ModificationDeDiplome) X(CreationDeTD) X(SuppressionDeTD) X(ModificationDeTD) X(CreationDeEleve) \
    X(SuppressionDeEleve) X(ModificationDeEleve) X(CreationDeSalle) X(SuppressionDeSalle)          \
    X(ModificationDeSalle) X(SuppressionDeCours) X(ModificationDeCours) X(LancementPlacementAuto)  \
    X(RepartirSalles) X(VisualisationReservationSalle) X(ActivationEnvoiMails) X(CreationDeCursus) \
    X(SuppressionDeCursus) X(ModificationDeCursus) X(ActivationImpressions) X(ActivationGenerationPDF) \
    X(ActivationExportOzmEnICal) X(ActivationLettresEtSMSTypes) X(ActivationEmissionSMS)            \
    X(ActivationGenerationPagesHTML) X(AutoriserEditionCalendrier) X(AutoriserAccesAbsences)       \
    X(AutoriserCreationDemandeReservationSiSalleOccupe)

#define ORV_DECLARER_DROIT(Champ) bool DroitUtilisateur##Champ(const TBaseXiOV& ABase);
ORV_DROITS_UTILISATEUR(ORV_DECLARER_DROIT)
#undef ORV_DECLARER_DROIT

bool DroitUtilisateurEnseignantsConsult(const TBaseXiOV& ABase);
bool DroitUtilisateurEnseignantsOccConsult(const TBaseXiOV& ABase);
bool DroitUtilisateurCoursConsult(const TBaseXiOV& ABase);
bool DroitUtilisateurCreationDeCours(const TBaseXiOV& ABase);
bool DroitUtilisateurCreationDemandeReservation(const TBaseXiOV& ABase);
bool DroitUtilisateurImpressionsOuPDF(const TBaseXiOV& ABase);
bool DroitUtilisateurImpressionsOuMails(const TBaseXiOV& ABase);
bool DroitUtilisateurImpressionsOuPDFOuMails(const TBaseXiOV& ABase);

} // namespace orv
