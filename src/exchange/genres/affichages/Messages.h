#pragma once
// The texts of the exports of what the displays show: the column headers written to files and the
// titles the dialogs show, resource strings so that the current language replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// Calls not made: the column headers.
ORV_RESOURCESTRING(GenresAffichages_RS_ColNOM_ENS, 67000, "NOM_ENS")
ORV_RESOURCESTRING(GenresAffichages_RS_ColPRENOM_ENS, 67001, "PRENOM_ENS")
ORV_RESOURCESTRING(GenresAffichages_RS_ColENSEIGNANT, 67002, "ENSEIGNANT")
ORV_RESOURCESTRING(GenresAffichages_RS_ColDDEBUT, 67003, "DDEBUT")
ORV_RESOURCESTRING(GenresAffichages_RS_ColHDEBUT, 67004, "HDEBUT")
ORV_RESOURCESTRING(GenresAffichages_RS_ColHFIN, 67005, "HFIN")
ORV_RESOURCESTRING(GenresAffichages_RS_ColDATEHEURE, 67006, "DATEHEURE")
ORV_RESOURCESTRING(GenresAffichages_RS_ColPROMOTION, 67007, "PROMOTION")
ORV_RESOURCESTRING(GenresAffichages_RS_ColMATIERE, 67008, "MATIERE")
ORV_RESOURCESTRING(GenresAffichages_RS_ColTYPE, 67009, "TYPE")
ORV_RESOURCESTRING(GenresAffichages_RS_ColSALLE, 67010, "SALLE")

// Calls not made: the titles the dialogs list.
ORV_RESOURCESTRING(GenresAffichages_RS_AffProfNom, 67030, "Enseignant - Nom")
ORV_RESOURCESTRING(GenresAffichages_RS_AffProfPrenom, 67031, "Enseignant - Prénom")
ORV_RESOURCESTRING(GenresAffichages_RS_AffProfPerso, 67032, "Enseignant - Nom et prénom")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDateHeure, 67033, "Date et heure")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDateDebut, 67034, "Date début")
ORV_RESOURCESTRING(GenresAffichages_RS_AffHeureDebut, 67035, "Heure début")
ORV_RESOURCESTRING(GenresAffichages_RS_AffHeureFin, 67036, "Heure fin")
ORV_RESOURCESTRING(GenresAffichages_RS_AffPromo, 67037, "Promotions - Nom")
ORV_RESOURCESTRING(GenresAffichages_RS_AffMatiere, 67038, "Matière")
ORV_RESOURCESTRING(GenresAffichages_RS_AffType, 67039, "Type")
ORV_RESOURCESTRING(GenresAffichages_RS_AffSalle, 67040, "Salles")

// Hour counts: the column headers (the teacher, promotion, subject, type and room headers are
// those above).
ORV_RESOURCESTRING(GenresAffichages_RS_ColNUMERO, 67050, "NUMERO")
ORV_RESOURCESTRING(GenresAffichages_RS_ColFAMILLE, 67051, "FAMILLE")
ORV_RESOURCESTRING(GenresAffichages_RS_ColNONPLACES, 67052, "NONPLACES")
ORV_RESOURCESTRING(GenresAffichages_RS_ColTOTAL, 67053, "TOTAL")
ORV_RESOURCESTRING(GenresAffichages_RS_ColPLOUVRES, 67054, "PLOUVRES")
ORV_RESOURCESTRING(GenresAffichages_RS_ColPLFERIES, 67055, "PLFERIES")
ORV_RESOURCESTRING(GenresAffichages_RS_ColPLACES, 67056, "PLACES")
ORV_RESOURCESTRING(GenresAffichages_RS_ColPOND, 67057, "POND")
ORV_RESOURCESTRING(GenresAffichages_RS_ColECARTPOND, 67058, "ECARTPOND")
ORV_RESOURCESTRING(GenresAffichages_RS_ColAPPORT, 67059, "APPORT")
ORV_RESOURCESTRING(GenresAffichages_RS_ColECART, 67060, "ECART")
ORV_RESOURCESTRING(GenresAffichages_RS_ColECARTPER, 67061, "ECARTPER")

// Hour counts: the titles the dialogs list.
ORV_RESOURCESTRING(GenresAffichages_RS_AffDHNumero, 67070, "N° d'enregistrement")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDHFamille, 67071, "Famille")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDHProf, 67072, "Enseignant")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDHDiplome, 67073, "Promotion")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDHSalle, 67074, "Salle")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDHType, 67075, "Type")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDHPlaces, 67076, "Placés")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDHOuvres, 67077, "Placés ouvrés")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDHSurFerie, 67078, "Placés fériés")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDHNonPlaces, 67079, "Non placés")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDHPond, 67080, "Pondération")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDHEcartPond, 67081, "Ecart Pondéré")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDHTotal, 67082, "Total")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDHApport, 67083, "Apport")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDHEcart, 67084, "Ecart")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDHEcartPeriode, 67085, "Ecart Période")

// Course summaries: the column headers and titles besides those above.
ORV_RESOURCESTRING(GenresAffichages_RS_ColETAT, 67062, "ETAT")
ORV_RESOURCESTRING(GenresAffichages_RS_ColDUREE, 67063, "DUREE")
ORV_RESOURCESTRING(GenresAffichages_RS_ColETUDIANT, 67064, "ETUDIANT")
ORV_RESOURCESTRING(GenresAffichages_RS_ColCURSUS, 67065, "CURSUS")
ORV_RESOURCESTRING(GenresAffichages_RS_AffRCEtudiant, 67086, "Etudiant")
ORV_RESOURCESTRING(GenresAffichages_RS_AffRCEtat, 67087, "Etat cours/séance")
ORV_RESOURCESTRING(GenresAffichages_RS_AffRCPlace, 67088, "Place cours/séance")
ORV_RESOURCESTRING(GenresAffichages_RS_AffRCDuree, 67089, "Durée cours/séance")
ORV_RESOURCESTRING(GenresAffichages_RS_AffRCPond, 67090, "Pondéré cours/séance")
ORV_RESOURCESTRING(GenresAffichages_RS_AffRCTotal, 67091, "Total cours/séance")
ORV_RESOURCESTRING(GenresAffichages_RS_AffRCApport, 67092, "Durée apport")
ORV_RESOURCESTRING(GenresAffichages_RS_AffRCCursus, 67093, "Durée cursus")
ORV_RESOURCESTRING(GenresAffichages_RS_AffRCEcart, 67094, "Ecart apport")
ORV_RESOURCESTRING(GenresAffichages_RS_AffRCEcartC, 67095, "Ecart cursus")

// Missed courses: the column headers and titles besides those above.
ORV_RESOURCESTRING(GenresAffichages_RS_ColNOM_ETU, 67110, "NOM_ETU")
ORV_RESOURCESTRING(GenresAffichages_RS_ColPRENOM_ETU, 67111, "PRENOM_ETU")
ORV_RESOURCESTRING(GenresAffichages_RS_ColNNI_ETU, 67112, "NNI_ETU")
ORV_RESOURCESTRING(GenresAffichages_RS_ColTOUS, 67113, "TOUS")
ORV_RESOURCESTRING(GenresAffichages_RS_ColOBLIG, 67114, "OBLIG")
ORV_RESOURCESTRING(GenresAffichages_RS_AffEtuNom, 67100, "Etudiant - Nom")
ORV_RESOURCESTRING(GenresAffichages_RS_AffEtuPrenom, 67101, "Etudiant - Prénom")
ORV_RESOURCESTRING(GenresAffichages_RS_AffEtuPerso, 67102, "Etudiants - Nom et Prénom")
ORV_RESOURCESTRING(GenresAffichages_RS_AffEtuNNI, 67103, "Etudiant - Numéro national")
ORV_RESOURCESTRING(GenresAffichages_RS_AffCumulTous, 67104, "Cumul - Tous")
ORV_RESOURCESTRING(GenresAffichages_RS_AffCumulOblig, 67105, "Cumul - Obligatoire")

// Student absences: the column headers and titles besides those above.
ORV_RESOURCESTRING(GenresAffichages_RS_ColDFIN, 67115, "DFIN")
ORV_RESOURCESTRING(GenresAffichages_RS_ColCOURRIER, 67116, "COURRIER")
ORV_RESOURCESTRING(GenresAffichages_RS_ColSMS, 67117, "SMS")
ORV_RESOURCESTRING(GenresAffichages_RS_ColJUSTIFIEE, 67118, "JUSTIFIEE")
ORV_RESOURCESTRING(GenresAffichages_RS_AffEtuPersoAbs, 67106, "Etudiant - Nom et prénom")
ORV_RESOURCESTRING(GenresAffichages_RS_AffDateFin, 67107, "Date fin")
ORV_RESOURCESTRING(GenresAffichages_RS_AffCourrier, 67108, "Courrier")
ORV_RESOURCESTRING(GenresAffichages_RS_AffSMS, 67109, "SMS")
ORV_RESOURCESTRING(GenresAffichages_RS_AffJustifie, 67119, "Absence justifiée")

} // namespace orv
