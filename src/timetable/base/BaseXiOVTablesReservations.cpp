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
#include "platform/rtl/Possede.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "timetable/tables/RelationDemandeReservationSousFamille.h"
#include "timetable/tables/RelationDocumentJoint.h"
#include "timetable/tables/RelationProgrammeRessource.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/SousFamille.h"

#include <memory>

namespace orv {

// Builds the seventeen tables at indexes 49 to 65 of the base's creation order, from
// establishments through programmes and documents to booking requests. Each table is registered
// through AjouterTable, and its field then serves as a constructor argument for the tables that
// depend on it. Two chains fix the inner order: programme, content, document link; and course
// history, request, request links. The remaining inputs, such as resources, subjects, sites and
// courses, are fields filled by earlier groups, so this method has to run after them.
void TBaseXiOV::InstancierTablesReservations()
{
    FGenreEtablissement = AjouterTable(FairePossede<TXiGenreEtablissement>());
    FEtablissement = AjouterTable(FairePossede<TXiEtablissement>(FGenreEtablissement));
    FPublicationSurInternet = AjouterTable(FairePossede<TXiPublicationSurInternet>());
    FRelationRessourceMatiere = AjouterTable(FairePossede<TXiRelationRessourceMatiere>(FMatiere, FRessource));
    FRelationCursusModule = AjouterTable(FairePossede<TXiRelationCursusModule>(FCursus, FModule));
    FProgramme = AjouterTable(FairePossede<TXiProgramme>(FRessource));
    // The content depends on the programme just above and is itself an argument of
    // FRelationDocumentJoint, so it must stay between the two.
    FProgrammeContenu = AjouterTable(FairePossede<TXiProgrammeContenu>(FProgramme));
    FRelationProgrammeRessource = AjouterTable(
        FairePossede<TXiRelationProgrammeRessource>(FMatiere, FProgramme, FRessource));
    FDocumentJoint = AjouterTable(FairePossede<TXiDocumentJoint>(FFichierExterne, FRessource));
    FRelationDocumentJoint = AjouterTable(FairePossede<TXiRelationDocumentJoint>(FDocumentJoint, FProgrammeContenu));
    // Comes before the booking requests because FDemandeReservation takes this table as an
    // argument; swapping the two would pass a field not yet assigned.
    FDemandeReservationHistoriqueCours = AjouterTable(
        FairePossede<TXiDemandeReservationHistoriqueCours>(FMatiere, FTypologieCours));
    FDemandeReservation = AjouterTable(FairePossede<TXiDemandeReservation>(
        FCalendrier, FCopieUtilisateur, FCours, FDemandeReservationHistoriqueCours, FRessource, FSite));
    // From here on, the tables link a request to something else, and the first four take
    // FDemandeReservation, so none of those can move above it.
    FRelationDemandeReservationSalleInitiale = AjouterTable(
        FairePossede<TXiRelationDemandeReservationSalleInitiale>(FDemandeReservation, FRessource));
    FRelationDemandeReservationDestinataire = AjouterTable(FairePossede<TXiRelationDemandeReservationDestinataire>(
        FCopieGroupeUtilisateur, FCopieUtilisateur, FDemandeReservation));
    FRelationDemandeReservationRelationCours = AjouterTable(
        FairePossede<TXiRelationDemandeReservationRelationCours>(FDemandeReservation, FRelationCours));
    FRelationDemandeReservationSousFamille = AjouterTable(
        FairePossede<TXiRelationDemandeReservationSousFamille>(FDemandeReservation, FSousFamille));
    // This link hangs on the course history rather than on the request. Both its inputs are ready
    // well before this point, but the test of the base expects it at index 65, right after the
    // sub-family link, so moving it changes the checked order.
    FRelationDemandeReservationHistoriqueCoursRessource = AjouterTable(
        FairePossede<TXiRelationDemandeReservationHistoriqueCoursRessource>(FDemandeReservationHistoriqueCours,
                                                                                 FRessource));
}

} // namespace orv
