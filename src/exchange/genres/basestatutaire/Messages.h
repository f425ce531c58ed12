/*
 * Pairs each text with a number and a default wording. The Col and Aff names run in parallel over
 * the same fifteen fields, in the same order. Module.cpp attaches the Aff texts to the dialog rows
 * by address and hands the addresses of all the texts, the refusal text included, to
 * TModulesProcessus at start-up, so a text added here has to be added to that list as well.
 */
#pragma once
// The texts of the statutory-base kind: the column headers written to files, the titles the
// dialogs show and the reasons of a refused line, resource strings so that the current language
// replaces them.

#include "runtime/traduction/ResourceString.h"

namespace orv {

// An Aff number is the Col number of the same field plus 20: APPORT has 61304 and 61324, T1CYCLE
// 61314 and 61334. A Col wording is not always the field's name: APPORTMOI is headed APPMENSUEL,
// T1HEBDO MAXHEBDO and T1CYCLE MAXCYCLE. The %1 of the last text holds the place of an argument,
// so a translation has to keep it.
ORV_RESOURCESTRING(GenresBaseStat_RS_ColNUMERO, 61300, "NUMERO")
ORV_RESOURCESTRING(GenresBaseStat_RS_ColCIVILITE, 61301, "CIVILITE")
ORV_RESOURCESTRING(GenresBaseStat_RS_ColNOM, 61302, "NOM")
ORV_RESOURCESTRING(GenresBaseStat_RS_ColPRENOM, 61303, "PRENOM")
ORV_RESOURCESTRING(GenresBaseStat_RS_ColAPPORT, 61304, "APPORT")
ORV_RESOURCESTRING(GenresBaseStat_RS_ColNBMOIS, 61305, "NBMOIS")
ORV_RESOURCESTRING(GenresBaseStat_RS_ColAPPORTMOI, 61306, "APPMENSUEL")
ORV_RESOURCESTRING(GenresBaseStat_RS_ColMODE, 61307, "MODE")
ORV_RESOURCESTRING(GenresBaseStat_RS_ColT1, 61308, "T1")
ORV_RESOURCESTRING(GenresBaseStat_RS_ColSTATUT, 61309, "STATUT")
ORV_RESOURCESTRING(GenresBaseStat_RS_ColCOEFF, 61310, "COEFF")
ORV_RESOURCESTRING(GenresBaseStat_RS_ColT2, 61311, "T2")
ORV_RESOURCESTRING(GenresBaseStat_RS_ColT3, 61312, "T3")
ORV_RESOURCESTRING(GenresBaseStat_RS_ColT1HEBDO, 61313, "MAXHEBDO")
ORV_RESOURCESTRING(GenresBaseStat_RS_ColT1CYCLE, 61314, "MAXCYCLE")
ORV_RESOURCESTRING(GenresBaseStat_RS_AffNUMERO, 61320, "N° d'enseignant")
ORV_RESOURCESTRING(GenresBaseStat_RS_AffCIVILITE, 61321, "Civilité")
ORV_RESOURCESTRING(GenresBaseStat_RS_AffNOM, 61322, "Nom")
ORV_RESOURCESTRING(GenresBaseStat_RS_AffPRENOM, 61323, "Prénom")
ORV_RESOURCESTRING(GenresBaseStat_RS_AffAPPORT, 61324, "Total")
ORV_RESOURCESTRING(GenresBaseStat_RS_AffNBMOIS, 61325, "Nombre de mois")
ORV_RESOURCESTRING(GenresBaseStat_RS_AffAPPORTMOI, 61326, "Apport mensuel")
ORV_RESOURCESTRING(GenresBaseStat_RS_AffMODE, 61327, "Mode")
ORV_RESOURCESTRING(GenresBaseStat_RS_AffT1, 61328, "T1")
ORV_RESOURCESTRING(GenresBaseStat_RS_AffSTATUT, 61329, "Statut")
ORV_RESOURCESTRING(GenresBaseStat_RS_AffCOEFF, 61330, "Coefficient")
ORV_RESOURCESTRING(GenresBaseStat_RS_AffT2, 61331, "T2")
ORV_RESOURCESTRING(GenresBaseStat_RS_AffT3, 61332, "T3")
ORV_RESOURCESTRING(GenresBaseStat_RS_AffT1HEBDO, 61333, "Maximum hebdomadaire")
ORV_RESOURCESTRING(GenresBaseStat_RS_AffT1CYCLE, 61334, "Maximum cyclique")
ORV_RESOURCESTRING(GenresBaseStat_RS_EnseignantIntrouvable, 61340, "Aucun enseignant ne porte ce nom et ce prénom : %1")

} // namespace orv
