// The registration table of the stored timetable base: every stored table in registration
// order (a referenced table always before the tables that refer to it), with the extension of
// its own file before 7.0 ("" for the tables of the base file), its in-memory table, the
// version in which it appeared, and its registration when its stored classes exist.

#include "storage/baseov/NetBaseOV.h"

#include "storage/cours/NetPonderation.h"
#include "storage/cours/NetTypologieCours.h"
#include "storage/ressources/NetDisponibiliteRessource.h"
#include "storage/ressources/NetProtectionRessource.h"
#include "storage/ressources/NetQuotitesProfesseur.h"
#include "storage/ressources/NetRelationsRessource.h"
#include "storage/ressources/NetRessource.h"
#include "storage/utilisateurs/NetCopiesUtilisateurs.h"

namespace orv {

const std::vector<TypeLigneNetTableOV>& RegistreNetTablesOV()
{
    static const std::vector<TypeLigneNetTableOV> lignes = {
        {"FICHIEREXTERNE", ".SFX", false, "TXiFichierExterne", {7, 0, 0, 0}, nullptr},
        {"CIVILITE", ".CIV", false, "TXiCivilite", {0, 0, 0, 0}, nullptr},
        {"CopieGroupeUtilisateur", ".GRP", false, "TXiCopieGroupeUtilisateur", {8, 0, 0, 0},
         &EnregistrementCopieGroupeUtilisateur},
        {"COPIEUTILISATEUR", ".UTL", false, "TXiCopieUtilisateur", {8, 0, 0, 0}, &EnregistrementCopieUtilisateur},
        {"PONDERATION", ".PON", false, "TXiPonderation", {0, 0, 0, 0}, &EnregistrementPonderation},
        {"CALENDRIER", ".CAL", false, "TXiCalendrier", {0, 0, 0, 0}, nullptr},
        {"JOURFERIE", ".JRF", false, "TXiJourFerie", {0, 0, 0, 0}, nullptr},
        {"MODALITEADMISSION", ".MAD", false, "TXiModaliteAdmission", {4, 0, 6, 0}, nullptr},
        {"PAYS", ".PAY", false, "TXiPays", {0, 0, 0, 0}, nullptr},
        {"PROVINCE", ".PRV", false, "TXiProvince", {8, 0, 5, 0}, nullptr},
        {"LIEU", ".LIE", false, "TXiLieu", {0, 0, 0, 0}, nullptr},
        {"ELEVE", ".ELE", false, "TXiEleve", {0, 0, 0, 0}, nullptr},
        {"FAMILLE", ".FMR", false, "TXiFamille", {0, 0, 0, 0}, nullptr},
        {"SOUSFAMILLE", ".SFM", false, "TXiSousFamille", {0, 0, 0, 0}, nullptr},
        {"TYPOLOGIECOURS", ".TYP", false, "TXiTypologieCours", {0, 0, 0, 0}, &EnregistrementTypologieCours},
        {"MATIERE", ".MAT", false, "TXiMatiere", {0, 0, 0, 0}, nullptr},
        {"RELATIONMATIERE", ".RLM", false, "TXiRelationMatieres", {0, 0, 0, 0}, nullptr},
        {"CURSUS", ".CUR", false, "TXiCursus", {0, 0, 0, 0}, nullptr},
        {"MODULE", ".MDL", false, "TXiModule", {5, 0, 0, 0}, nullptr},
        {"STATUTPROFESSEUR", ".STP", false, "TXiStatutProfesseur", {0, 0, 0, 0}, nullptr},
        {"SITE", ".SIT", false, "TXiSite", {5, 0, 0, 0}, nullptr},
        {"TRAJETSITE", ".TSI", false, "TXiTrajetSite", {5, 0, 0, 0}, nullptr},
        {"RESSOURCE", ".RES", false, "TXiRessource", {0, 0, 0, 0}, &EnregistrementRessource},
        {"PARTITION", ".PRT", false, "TXiPartition", {0, 0, 0, 0}, nullptr},
        {"RELATIONRESSOURCEPARTITION", ".RRP", false, "TXiRelationRessourcePartition", {8, 0, 0, 0},
         &EnregistrementRelationRessourcePartition},
        {"RELATIONRESSOURCES", ".RLR", false, "TXiRelationRessources", {0, 0, 0, 0},
         &EnregistrementRelationRessources},
        {"LIENSPARTIE", ".LPP", false, "TXiLiensPartie", {5, 0, 0, 0}, nullptr},
        {"LIBELLECLASSE", ".LCL", false, "TXiLibelleClasse", {0, 0, 0, 0}, nullptr},
        {"REGROUPEMENTCOURS", ".RGC", false, "TXiRegroupementCours", {0, 0, 0, 0}, nullptr},
        {"MEMOCOURS", ".MCR", false, "TXiMemoCours", {0, 0, 0, 0}, nullptr},
        {"COURS", ".CRS", false, "TXiCours", {0, 0, 0, 0}, nullptr},
        {"RELATIONFAMILLE", ".RFM", false, "TXiRelationFamille", {0, 0, 0, 0}, nullptr},
        {"RELATIONCOURS", ".RLC", false, "TXiRelationCours", {0, 0, 0, 0}, nullptr},
        {"RELATIONPARENTECOURS", ".RPC", false, "TXiRelationParenteCours", {0, 0, 0, 0}, nullptr},
        {"DISPONIBILITERESSOURCE", ".IRS", false, "TXiDisponibiliteRessource", {0, 0, 0, 0},
         &EnregistrementDisponibiliteRessource},
        {"DISPONIBILITECOURS", ".ICR", false, "TXiDisponibiliteCours", {0, 0, 0, 0}, nullptr},
        {"MODELECOURS", ".MDC", false, "TXiModeleCours", {8, 0, 5, 0}, nullptr},
        {"APPORTMATIERE", ".PAM", false, "TXiApportMatiere", {0, 0, 0, 0}, nullptr},
        {"LIBELLEMATIERECURSUS", ".LMC", false, "TXiLibelleMatiereCursus", {8, 0, 0, 0}, nullptr},
        {"MATIERECURSUS", ".MCU", false, "TXiMatiereCursus", {8, 0, 0, 0}, nullptr},
        {"APPORTCURSUS", ".APC", false, "TXiApportCursus", {8, 0, 0, 0}, nullptr},
        {"RESSOURCECURSUS", ".RCU", false, "TXiRessourceCursus", {8, 0, 0, 0}, nullptr},
        {"PERSONNALISATIONCURSUS", ".PCU", false, "TXiPersonnalisationCursus", {8, 0, 0, 0}, nullptr},
        {"RELATIONCOURSCURSUS", "", true, "TXiRelationCoursCursus", {8, 0, 4, 0}, nullptr},
        {"PROTECTIONRESSOURCE", ".RRU", false, "TXiProtectionRessource", {0, 0, 0, 0},
         &EnregistrementProtectionRessource},
        {"PROTECTIONMODELECOURS", "", true, "TXiProtectionModeleCours", {0, 0, 0, 0}, nullptr},
        {"PROTECTIONCOURS", ".PRC", false, "TXiProtectionCours", {0, 0, 0, 0}, nullptr},
        {"QUOTITEPROF", ".APP", false, "TXiQuotitesProfesseur", {0, 0, 0, 0},
         &EnregistrementQuotitesProfesseur},
        {"RelationRessourceEleve", ".RRE", false, "TXiRelationRessourceEleve", {0, 0, 0, 0},
         &EnregistrementRelationRessourceEleve},
        {"LIBELLESALLE", ".LSL", false, "TXiLibelleSalle", {0, 0, 0, 0}, nullptr},
        {"GENREETABLISSEMENT", "GENREETABLISSEMENT", false, "TXiGenreEtablissement", {7, 0, 0, 0}, nullptr},
        {"ETABLISSEMENT", "ETABLISSEMENT", false, "TXiEtablissement", {7, 0, 0, 0}, nullptr},
        {"PUBLICATIONSURINTERNET", ".PSI", false, "TXiPublicationSurInternet", {0, 0, 0, 0}, nullptr},
        {"RELATIONRESSOURCEMATIERE", ".RRM", false, "TXiRelationRessourceMatiere", {5, 0, 0, 0},
         &EnregistrementRelationRessourceMatiere},
        {"RELATIONCURSUSMODULE", ".RCM", false, "TXiRelationCursusModule", {5, 0, 0, 0}, nullptr},
        {"RELATIONAPPORTPERIODE", ".RAP", false, "TXiRelationApportPeriode", {5, 0, 0, 0}, nullptr},
        {"PRO", ".PRO", false, "TXiProgramme", {7, 0, 0, 0}, nullptr},
        {"CTN", ".CTN", false, "TXiProgrammeContenu", {7, 0, 0, 0}, nullptr},
        {"RELATIONPROGRAMMERESSOURCE", ".RPR", false, "TXiRelationProgrammeRessource", {7, 0, 0, 0}, nullptr},
        {"DOJ", ".DOJ", false, "TXiDocumentJoint", {7, 0, 0, 0}, nullptr},
        {"RDJ", ".RDJ", false, "TXiRelationDocumentJoint", {7, 0, 0, 0}, nullptr},
        {"DEMRESHISTORIQUECOURS", ".RSA", false, "TXiDemandeReservationHistoriqueCours", {8, 0, 99, 0}, nullptr},
        {"DEMRESERVATION", ".RSA", false, "TXiDemandeReservation", {7, 0, 0, 0}, nullptr},
        {"DEMRESERVATIONRESSOURCE", ".RSR", false, "TXiRelationDemandeReservationSalleInitiale", {7, 0, 0, 0}, nullptr},
        {"DEMRESERVATIONDESTINATAIRE", ".RSD", false, "TXiRelationDemandeReservationDestinataire", {7, 0, 0, 0},
         nullptr},
        {"RELATIONDEMANDERESERVATIONRELATIONCOURS", "", true, "TXiRelationDemandeReservationRelationCours",
         {9, 0, 0, 0}, nullptr},
        {"DEMRESERVATIONFAMILLE", ".RSF", false, "TXiRelationDemandeReservationSousFamille", {7, 0, 0, 0}, nullptr},
        {"RELATIONDEMANDERESERVATIONHISTORIQUECOURSRESSOURCE", "", true,
         "TXiRelationDemandeReservationHistoriqueCoursRessource", {8, 0, 99, 0}, nullptr},
        {"SIT", "", true, "TXiSituation", {8, 0, 0, 0}, nullptr},
        {"PON", "", true, "TXiProfession", {8, 0, 0, 0}, nullptr},
        {"LPA", ".LPA", false, "TXiLienParente", {8, 0, 0, 0}, nullptr},
        {"RSP", ".RSP", false, "TXiResponsable", {8, 0, 0, 0}, nullptr},
        {"REB", ".REB", false, "TXiRelationEleveResponsable", {8, 0, 0, 0}, nullptr},
        {"LETTRETYPE", "", true, "TXiLettreTypeOV", {7, 0, 0, 0}, nullptr},
        {"LETTREENVOYEE", "", true, "TXiLettreEnvoyeeOV", {7, 0, 0, 0}, nullptr},
        {"SMSTYPE", "", true, "TXiSMSTypeOV", {7, 0, 0, 0}, nullptr},
        {"SMSENVOYE", "", true, "TXiSMSEnvoyeOV", {7, 0, 0, 0}, nullptr},
        {"RELPROFDIPLOME", ".RPD", false, "TXiRelationProfesseurDiplome", {7, 0, 0, 0}, nullptr},
        {".ABE", "", true, "TXiAbsenceEleve", {8, 0, 0, 0}, nullptr},
        {"APPEL", "", true, "TXiAppel", {0, 0, 0, 0}, nullptr},
        {"FIM", ".FIM", false, "TXiFormatImpression", {8, 0, 0, 0}, nullptr},
        {"MAILTYPE", "", true, "TXiMailTypeOV", {9, 0, 0, 0}, nullptr},
    };
    return lignes;
}

} // namespace orv
