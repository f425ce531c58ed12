// The tables of a base, one part of their order: establishments, publishing, programmes, documents and booking
// requests.
// Each part is compiled on its own: instantiating every table of a base in one file made the
// longest compilation of the tree.
#include "timetable/base/BaseXiOV.h"

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/Programme.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "domain/ressources/Ressource.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "timetable/tables/RelationDemandeReservationSousFamille.h"
#include "timetable/tables/RelationDocumentJoint.h"
#include "timetable/tables/RelationProgrammeRessource.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/SousFamille.h"

#include <memory>

namespace orv {

void TBaseXiOV::InstancierTablesReservations()
{
    FGenreEtablissement = AjouterTable(std::make_unique<TXiGenreEtablissement>());
    FEtablissement = AjouterTable(std::make_unique<TXiEtablissement>(FGenreEtablissement));
    FPublicationSurInternet = AjouterTable(std::make_unique<TXiPublicationSurInternet>());
    FRelationRessourceMatiere = AjouterTable(std::make_unique<TXiRelationRessourceMatiere>(FMatiere, FRessource));
    FRelationCursusModule = AjouterTable(std::make_unique<TXiRelationCursusModule>(FCursus, FModule));
    FProgramme = AjouterTable(std::make_unique<TXiProgramme>(FRessource));
    FProgrammeContenu = AjouterTable(std::make_unique<TXiProgrammeContenu>(FProgramme));
    FRelationProgrammeRessource = AjouterTable(
        std::make_unique<TXiRelationProgrammeRessource>(FMatiere, FProgramme, FRessource));
    FDocumentJoint = AjouterTable(std::make_unique<TXiDocumentJoint>(FFichierExterne, FRessource));
    FRelationDocumentJoint = AjouterTable(std::make_unique<TXiRelationDocumentJoint>(FDocumentJoint, FProgrammeContenu));
    FDemandeReservationHistoriqueCours = AjouterTable(
        std::make_unique<TXiDemandeReservationHistoriqueCours>(FMatiere, FTypologieCours));
    FDemandeReservation = AjouterTable(std::make_unique<TXiDemandeReservation>(
        FCalendrier, FCopieUtilisateur, FCours, FDemandeReservationHistoriqueCours, FRessource, FSite));
    FRelationDemandeReservationSalleInitiale = AjouterTable(
        std::make_unique<TXiRelationDemandeReservationSalleInitiale>(FDemandeReservation, FRessource));
    FRelationDemandeReservationDestinataire = AjouterTable(std::make_unique<TXiRelationDemandeReservationDestinataire>(
        FCopieGroupeUtilisateur, FCopieUtilisateur, FDemandeReservation));
    FRelationDemandeReservationRelationCours = AjouterTable(
        std::make_unique<TXiRelationDemandeReservationRelationCours>(FDemandeReservation, FRelationCours));
    FRelationDemandeReservationSousFamille = AjouterTable(
        std::make_unique<TXiRelationDemandeReservationSousFamille>(FDemandeReservation, FSousFamille));
    FRelationDemandeReservationHistoriqueCoursRessource = AjouterTable(
        std::make_unique<TXiRelationDemandeReservationHistoriqueCoursRessource>(FDemandeReservationHistoriqueCours,
                                                                                 FRessource));
}

} // namespace orv
