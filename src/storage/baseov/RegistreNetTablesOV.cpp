// The registration table of the stored timetable base: every stored table in registration
// order (a referenced table always before the tables that refer to it), with the extension of
// its own file before 7.0 ("" for the tables of the base file), its in-memory table, the
// version in which it appeared, and its registration when its stored classes exist.

#include "storage/baseov/NetBaseOV.h"

#include "storage/cours/NetAbsenceEleve.h"
#include "storage/cours/NetCours.h"
#include "storage/cours/NetDisponibiliteCours.h"
#include "storage/cours/NetMemoCours.h"
#include "storage/cours/NetModeleCours.h"
#include "storage/cours/NetPonderation.h"
#include "storage/cours/NetProtectionCours.h"
#include "storage/cours/NetRegroupementCours.h"
#include "storage/cours/NetRelationCours.h"
#include "storage/cours/NetTypologieCours.h"
#include "storage/cursus/NetCursus.h"
#include "storage/cursus/NetMatiere.h"
#include "storage/cursus/NetMatiereCursus.h"
#include "storage/cursus/NetProgramme.h"
#include "storage/messages/NetLettres.h"
#include "storage/messages/NetMailType.h"
#include "storage/messages/NetSMS.h"
#include "storage/personnes/NetCivilite.h"
#include "storage/personnes/NetEleve.h"
#include "storage/personnes/NetLibellesPersonnes.h"
#include "storage/personnes/NetLieu.h"
#include "storage/personnes/NetModaliteAdmission.h"
#include "storage/personnes/NetPays.h"
#include "storage/personnes/NetResponsable.h"
#include "storage/publication/NetDocumentJoint.h"
#include "storage/publication/NetFichierExterne.h"
#include "storage/publication/NetFormatImpression.h"
#include "storage/publication/NetPublicationSurInternet.h"
#include "storage/referentiel/ApportMatiere.h"
#include "storage/referentiel/NetCalendrier.h"
#include "storage/referentiel/NetEtablissement.h"
#include "storage/referentiel/NetFamille.h"
#include "storage/referentiel/NetLibellesRessources.h"
#include "storage/referentiel/NetPartition.h"
#include "storage/referentiel/NetRelationProfesseurDiplome.h"
#include "storage/referentiel/NetSite.h"
#include "storage/referentiel/NetStatutProfesseur.h"
#include "storage/reservations/NetDemandeReservation.h"
#include "storage/reservations/NetRelationsDemandeReservation.h"
#include "storage/ressources/NetDisponibiliteRessource.h"
#include "storage/ressources/NetProtectionRessource.h"
#include "storage/ressources/NetQuotitesProfesseur.h"
#include "storage/ressources/NetRelationsRessource.h"
#include "storage/ressources/NetRessource.h"
#include "storage/utilisateurs/NetCopiesUtilisateurs.h"

namespace orv {

// Builds the table on the first call and hands the same read-only object to every caller, so
// nothing is rebuilt and no caller can add, drop or reorder rows. Each row gives, in this order:
// table name, file extension, a flag, in-memory table name, four-part version, and the address of
// the registration function. These are filled by position, so a swapped pair of strings would
// still compile. Taking the address ties each row to a function declared in one of the included
// storage headers: a new row needs its header here, or the file does not compile.
const std::vector<TypeLigneNetTableOV>& RegistreNetTablesOV()
{
    // Row order is the registration order, not age or alphabet: FICHIEREXTERNE {7, 0, 0, 0} comes
    // before CIVILITE {0, 0, 0, 0}, and DEMRESHISTORIQUECOURS {8, 0, 99, 0} before DEMRESERVATION
    // {7, 0, 0, 0}. Sorting the list, or appending a new table at the end without checking what
    // refers to it, can break the referenced-first rule. The flag is true exactly in the rows with
    // no extension of their own. An extension is not a unique key, since .RSA serves two rows.
    // Names keep their exact spelling, mixed case and the leading dot of .ABE included.
    static const std::vector<TypeLigneNetTableOV> lignes = {
        {"FICHIEREXTERNE", ".SFX", false, "TXiFichierExterne", {7, 0, 0, 0}, &EnregistrementFichierExterne},
        {"CIVILITE", ".CIV", false, "TXiCivilite", {0, 0, 0, 0}, &EnregistrementCivilite},
        {"CopieGroupeUtilisateur", ".GRP", false, "TXiCopieGroupeUtilisateur", {8, 0, 0, 0},
         &EnregistrementCopieGroupeUtilisateur},
        {"COPIEUTILISATEUR", ".UTL", false, "TXiCopieUtilisateur", {8, 0, 0, 0}, &EnregistrementCopieUtilisateur},
        {"PONDERATION", ".PON", false, "TXiPonderation", {0, 0, 0, 0}, &EnregistrementPonderation},
        {"CALENDRIER", ".CAL", false, "TXiCalendrier", {0, 0, 0, 0}, &EnregistrementCalendrier},
        {"JOURFERIE", ".JRF", false, "TXiJourFerie", {0, 0, 0, 0}, &EnregistrementJourFerie},
        {"MODALITEADMISSION", ".MAD", false, "TXiModaliteAdmission", {4, 0, 6, 0}, &EnregistrementModaliteAdmission},
        {"PAYS", ".PAY", false, "TXiPays", {0, 0, 0, 0}, &EnregistrementPays},
        {"PROVINCE", ".PRV", false, "TXiProvince", {8, 0, 5, 0}, &EnregistrementProvince},
        {"LIEU", ".LIE", false, "TXiLieu", {0, 0, 0, 0}, &EnregistrementLieu},
        {"ELEVE", ".ELE", false, "TXiEleve", {0, 0, 0, 0}, &EnregistrementEleve},
        {"FAMILLE", ".FMR", false, "TXiFamille", {0, 0, 0, 0}, &EnregistrementFamille},
        {"SOUSFAMILLE", ".SFM", false, "TXiSousFamille", {0, 0, 0, 0}, &EnregistrementSousFamille},
        {"TYPOLOGIECOURS", ".TYP", false, "TXiTypologieCours", {0, 0, 0, 0}, &EnregistrementTypologieCours},
        {"MATIERE", ".MAT", false, "TXiMatiere", {0, 0, 0, 0}, &EnregistrementMatiere},
        {"RELATIONMATIERE", ".RLM", false, "TXiRelationMatieres", {0, 0, 0, 0}, &EnregistrementRelationMatieres},
        {"CURSUS", ".CUR", false, "TXiCursus", {0, 0, 0, 0}, &EnregistrementCursus},
        {"MODULE", ".MDL", false, "TXiModule", {5, 0, 0, 0}, &EnregistrementModule},
        {"STATUTPROFESSEUR", ".STP", false, "TXiStatutProfesseur", {0, 0, 0, 0}, &EnregistrementStatutProfesseur},
        {"SITE", ".SIT", false, "TXiSite", {5, 0, 0, 0}, &EnregistrementSite},
        {"TRAJETSITE", ".TSI", false, "TXiTrajetSite", {5, 0, 0, 0}, &EnregistrementTrajetSite},
        {"RESSOURCE", ".RES", false, "TXiRessource", {0, 0, 0, 0}, &EnregistrementRessource},
        {"PARTITION", ".PRT", false, "TXiPartition", {0, 0, 0, 0}, &EnregistrementPartition},
        {"RELATIONRESSOURCEPARTITION", ".RRP", false, "TXiRelationRessourcePartition", {8, 0, 0, 0}, &EnregistrementRelationRessourcePartition},
        {"RELATIONRESSOURCES", ".RLR", false, "TXiRelationRessources", {0, 0, 0, 0}, &EnregistrementRelationRessources},
        {"LIENSPARTIE", ".LPP", false, "TXiLiensPartie", {5, 0, 0, 0}, &EnregistrementLiensPartie},
        {"LIBELLECLASSE", ".LCL", false, "TXiLibelleClasse", {0, 0, 0, 0}, &EnregistrementLibelleClasse},
        {"REGROUPEMENTCOURS", ".RGC", false, "TXiRegroupementCours", {0, 0, 0, 0}, &EnregistrementRegroupementCours},
        {"MEMOCOURS", ".MCR", false, "TXiMemoCours", {0, 0, 0, 0}, &EnregistrementMemoCours},
        {"COURS", ".CRS", false, "TXiCours", {0, 0, 0, 0}, &EnregistrementCours},
        {"RELATIONFAMILLE", ".RFM", false, "TXiRelationFamille", {0, 0, 0, 0}, &EnregistrementRelationFamille},
        {"RELATIONCOURS", ".RLC", false, "TXiRelationCours", {0, 0, 0, 0}, &EnregistrementRelationCours},
        {"RELATIONPARENTECOURS", ".RPC", false, "TXiRelationParenteCours", {0, 0, 0, 0},
         &EnregistrementRelationParenteCours},
        {"DISPONIBILITERESSOURCE", ".IRS", false, "TXiDisponibiliteRessource", {0, 0, 0, 0}, &EnregistrementDisponibiliteRessource},
        {"DISPONIBILITECOURS", ".ICR", false, "TXiDisponibiliteCours", {0, 0, 0, 0}, &EnregistrementDisponibiliteCours},
        {"MODELECOURS", ".MDC", false, "TXiModeleCours", {8, 0, 5, 0}, &EnregistrementModeleCours},
        {"APPORTMATIERE", ".PAM", false, "TXiApportMatiere", {0, 0, 0, 0}, &EnregistrementApportMatiere},
        {"LIBELLEMATIERECURSUS", ".LMC", false, "TXiLibelleMatiereCursus", {8, 0, 0, 0},
         &EnregistrementLibelleMatiereCursus},
        {"MATIERECURSUS", ".MCU", false, "TXiMatiereCursus", {8, 0, 0, 0}, &EnregistrementMatiereCursus},
        {"APPORTCURSUS", ".APC", false, "TXiApportCursus", {8, 0, 0, 0}, &EnregistrementApportCursus},
        {"RESSOURCECURSUS", ".RCU", false, "TXiRessourceCursus", {8, 0, 0, 0}, &EnregistrementRessourceCursus},
        {"PERSONNALISATIONCURSUS", ".PCU", false, "TXiPersonnalisationCursus", {8, 0, 0, 0},
         &EnregistrementPersonnalisationCursus},
        {"RELATIONCOURSCURSUS", "", true, "TXiRelationCoursCursus", {8, 0, 4, 0}, &EnregistrementRelationCoursCursus},
        {"PROTECTIONRESSOURCE", ".RRU", false, "TXiProtectionRessource", {0, 0, 0, 0}, &EnregistrementProtectionRessource},
        {"PROTECTIONMODELECOURS", "", true, "TXiProtectionModeleCours", {0, 0, 0, 0},
         &EnregistrementProtectionModeleCours},
        {"PROTECTIONCOURS", ".PRC", false, "TXiProtectionCours", {0, 0, 0, 0}, &EnregistrementProtectionCours},
        {"QUOTITEPROF", ".APP", false, "TXiQuotitesProfesseur", {0, 0, 0, 0}, &EnregistrementQuotitesProfesseur},
        {"RelationRessourceEleve", ".RRE", false, "TXiRelationRessourceEleve", {0, 0, 0, 0}, &EnregistrementRelationRessourceEleve},
        {"LIBELLESALLE", ".LSL", false, "TXiLibelleSalle", {0, 0, 0, 0}, &EnregistrementLibelleSalle},
        {"GENREETABLISSEMENT", "GENREETABLISSEMENT", false, "TXiGenreEtablissement", {7, 0, 0, 0},
         &EnregistrementGenreEtablissement},
        {"ETABLISSEMENT", "ETABLISSEMENT", false, "TXiEtablissement", {7, 0, 0, 0}, &EnregistrementEtablissement},
        {"PUBLICATIONSURINTERNET", ".PSI", false, "TXiPublicationSurInternet", {0, 0, 0, 0},
         &EnregistrementPublicationSurInternet},
        {"RELATIONRESSOURCEMATIERE", ".RRM", false, "TXiRelationRessourceMatiere", {5, 0, 0, 0}, &EnregistrementRelationRessourceMatiere},
        {"RELATIONCURSUSMODULE", ".RCM", false, "TXiRelationCursusModule", {5, 0, 0, 0},
         &EnregistrementRelationCursusModule},
        {"RELATIONAPPORTPERIODE", ".RAP", false, "TXiRelationApportPeriode", {5, 0, 0, 0},
         &EnregistrementRelationApportPeriode},
        {"PRO", ".PRO", false, "TXiProgramme", {7, 0, 0, 0}, &EnregistrementProgramme},
        {"CTN", ".CTN", false, "TXiProgrammeContenu", {7, 0, 0, 0}, &EnregistrementProgrammeContenu},
        {"RELATIONPROGRAMMERESSOURCE", ".RPR", false, "TXiRelationProgrammeRessource", {7, 0, 0, 0},
         &EnregistrementRelationProgrammeRessource},
        {"DOJ", ".DOJ", false, "TXiDocumentJoint", {7, 0, 0, 0}, &EnregistrementDocumentJoint},
        {"RDJ", ".RDJ", false, "TXiRelationDocumentJoint", {7, 0, 0, 0}, &EnregistrementRelationDocumentJoint},
        {"DEMRESHISTORIQUECOURS", ".RSA", false, "TXiDemandeReservationHistoriqueCours", {8, 0, 99, 0},
         &EnregistrementDemandeReservationHistoriqueCours},
        {"DEMRESERVATION", ".RSA", false, "TXiDemandeReservation", {7, 0, 0, 0}, &EnregistrementDemandeReservation},
        {"DEMRESERVATIONRESSOURCE", ".RSR", false, "TXiRelationDemandeReservationSalleInitiale", {7, 0, 0, 0},
         &EnregistrementRelationDemandeReservationSalleInitiale},
        {"DEMRESERVATIONDESTINATAIRE", ".RSD", false, "TXiRelationDemandeReservationDestinataire", {7, 0, 0, 0},
         &EnregistrementRelationDemandeReservationDestinataire},
        {"RELATIONDEMANDERESERVATIONRELATIONCOURS", "", true, "TXiRelationDemandeReservationRelationCours",
         {9, 0, 0, 0}, &EnregistrementRelationDemandeReservationRelationCours},
        {"DEMRESERVATIONFAMILLE", ".RSF", false, "TXiRelationDemandeReservationSousFamille", {7, 0, 0, 0},
         &EnregistrementRelationDemandeReservationSousFamille},
        {"RELATIONDEMANDERESERVATIONHISTORIQUECOURSRESSOURCE", "", true,
         "TXiRelationDemandeReservationHistoriqueCoursRessource", {8, 0, 99, 0},
         &EnregistrementRelationDemandeReservationHistoriqueCoursRessource},
        {"SIT", "", true, "TXiSituation", {8, 0, 0, 0}, &EnregistrementSituation},
        {"PON", "", true, "TXiProfession", {8, 0, 0, 0}, &EnregistrementProfession},
        {"LPA", ".LPA", false, "TXiLienParente", {8, 0, 0, 0}, &EnregistrementLienParente},
        {"RSP", ".RSP", false, "TXiResponsable", {8, 0, 0, 0}, &EnregistrementResponsable},
        {"REB", ".REB", false, "TXiRelationEleveResponsable", {8, 0, 0, 0}, &EnregistrementRelationEleveResponsable},
        {"LETTRETYPE", "", true, "TXiLettreTypeOV", {7, 0, 0, 0}, &EnregistrementLettreType},
        {"LETTREENVOYEE", "", true, "TXiLettreEnvoyeeOV", {7, 0, 0, 0}, &EnregistrementLettreEnvoyee},
        {"SMSTYPE", "", true, "TXiSMSTypeOV", {7, 0, 0, 0}, &EnregistrementSMSType},
        {"SMSENVOYE", "", true, "TXiSMSEnvoyeOV", {7, 0, 0, 0}, &EnregistrementSMSEnvoye},
        {"RELPROFDIPLOME", ".RPD", false, "TXiRelationProfesseurDiplome", {7, 0, 0, 0},
         &EnregistrementRelationProfesseurDiplome},
        {".ABE", "", true, "TXiAbsenceEleve", {8, 0, 0, 0}, &EnregistrementAbsenceEleve},
        {"APPEL", "", true, "TXiAppel", {0, 0, 0, 0}, &EnregistrementAppel},
        {"FIM", ".FIM", false, "TXiFormatImpression", {8, 0, 0, 0}, &EnregistrementFormatImpression},
        {"MAILTYPE", "", true, "TXiMailTypeOV", {9, 0, 0, 0}, &EnregistrementMailType},
    };
    // The reference stays valid after the return because the vector has static storage, and since
    // the vector is const and never resized, pointers to its rows stay valid as well. They must
    // not be used once static objects are being destroyed at program exit. Initialisation of a
    // local static is thread-safe in C++11 and later, so simultaneous first calls still build the
    // list once.
    return lignes;
}

} // namespace orv
