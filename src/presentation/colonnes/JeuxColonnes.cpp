/*
 * Holds the columns of nineteen lists as constant tables, each row giving a name, two flag masks
 * and eight widths, and answers at which position a named column stands. Jeux ties each table to
 * its list, kind and attributes. A search first picks the set by list, then compares names row by
 * row, and the IndiceColonne functions fix the list for their callers. Position 0 of each table is
 * its dummy column and doubles as the answer for not found, so the order of the rows is part of
 * the contract. Nothing here is modified after initialisation.
 */
#include "presentation/colonnes/JeuxColonnes.h"

#include "users/parametres/ColonnesListesRessources.h"

#include <QLatin1StringView>

#include <array>

namespace orv {

namespace {

using L = TypeEnumereListe;
using A = TypeAttributColonne;
using G = TypeGenreInfosColonne;

// Short names for the two flags, so that a row stays on one line. They are constexpr because Vi |
// Ob yields an int, and a braced initialiser takes an int into a narrower field only when it is a
// constant that fits.
constexpr uint8_t Vi = ColonneJeuVisible;
// In these tables this flag always appears together with Vi, in the first mask, the second or
// both.
constexpr uint8_t Ob = ColonneJeuObligatoire;

// Widths: TailleMini, 640x480, 800x600, 1024x768, 1152x864, 1280x1024, 1600x1200, printed.
const TypeColonneJeu ColonnesMatiere[] = {
    {"ColMatiereBidon", 0, 0, {40, 40, 40, 40, 40, 40, 40, 100}},
    {"ColMatiereCouleur", Vi, Vi, {18, 22, 22, 30, 30, 30, 30, 80}},
    {"ColMatiereCode", Vi, Vi, {52, 52, 85, 80, 80, 80, 80, 150}},
    {"ColMatiereLibelle", Vi | Ob, Vi, {120, 130, 150, 170, 170, 170, 170, 750}},
    {"ColMatiereFamille", Vi, Vi, {75, 75, 85, 105, 105, 105, 105, 500}},
    {"ColMatiereImprimable", 0, 0, {21, 25, 25, 33, 33, 33, 33, 100}},
    {"ColMatiereCoeff", 0, 0, {50, 50, 50, 50, 50, 50, 50, 110}},
    {"ColMatiereMHJ", 0, 0, {32, 36, 42, 50, 50, 50, 50, 100}},
    {"ColMatiereMHH", 0, 0, {32, 36, 42, 50, 50, 50, 50, 100}},
    {"ColMatiereLibelleLong", 0, 0, {270, 230, 300, 490, 490, 490, 490, 500}},
    {"ColMatiereProprietaire", 0, 0, {50, 50, 50, 50, 50, 50, 50, 110}},
    {"ColMatiereProfil", 0, 0, {50, 50, 50, 50, 50, 50, 50, 110}},
    {"ColMatiereVisible", 0, 0, {18, 22, 22, 30, 30, 30, 30, 80}},
    {"ColMatierePubliable", 0, 0, {50, 50, 50, 50, 50, 50, 50, 110}},
    {"ColMatiereIdentifiant", 0, 0, {120, 130, 150, 170, 170, 170, 170, 150}},
};

// Unlike the subject table, each row carries Vi in both masks, the dummy included, which matches
// the full attribute set given to this list in Jeux. ColModuleLibelle alone adds Ob, and in the
// first mask only.
const TypeColonneJeu ColonnesModule[] = {
    {"ColModuleBidon", Vi, Vi, {40, 40, 40, 40, 40, 40, 40, 150}},
    {"ColModuleCode", Vi, Vi, {50, 50, 50, 50, 80, 80, 80, 180}},
    {"ColModuleLibelle", Vi | Ob, Vi, {140, 140, 140, 140, 180, 200, 200, 370}},
    {"ColModuleFamille", Vi, Vi, {120, 130, 140, 140, 150, 170, 170, 370}},
    {"ColModuleDuree", Vi, Vi, {75, 75, 75, 75, 75, 75, 75, 200}},
    {"ColModuleCursus", Vi, Vi, {120, 130, 140, 140, 150, 170, 170, 220}},
    {"ColModuleProprietaire", Vi, Vi, {50, 50, 50, 50, 50, 50, 50, 220}},
    {"ColModuleProfil", Vi, Vi, {50, 50, 50, 50, 50, 50, 50, 250}},
    {"ColModuleVisible", Vi, Vi, {18, 22, 22, 30, 30, 30, 30, 100}},
};

// The dummy is ColParentsBidon here, whereas TColonneParentsHelper stores its own as
// ColCoursBidon. The widths differ from that helper's too: ColParentsTelBureau is 120 wide at
// TailleMini here and 75 there. A change to one description does not reach the other.
const TypeColonneJeu ColonnesParents[] = {
    {"ColParentsBidon", Vi, Vi, {40, 40, 40, 40, 40, 40, 40, 150}},
    {"ColParentsCivilite", Vi, Vi, {50, 50, 50, 50, 80, 80, 80, 70}},
    {"ColParentsNom", Vi | Ob, Vi, {140, 140, 140, 140, 180, 200, 200, 300}},
    {"ColParentsPrenom", Vi | Ob, Vi, {120, 130, 140, 140, 150, 170, 170, 200}},
    {"ColParentsProfession", Vi, Vi, {75, 75, 75, 75, 75, 75, 75, 150}},
    {"ColParentsSituation", Vi, Vi, {120, 130, 140, 140, 150, 170, 170, 100}},
    {"ColParentsAdresse", Vi, Vi, {50, 50, 50, 50, 50, 50, 50, 300}},
    {"ColParentsCodePostal", Vi, Vi, {50, 50, 50, 50, 50, 50, 50, 70}},
    {"ColParentsVille", Vi, Vi, {18, 22, 22, 30, 30, 30, 30, 120}},
    {"ColParentsPays", Vi, Vi, {120, 130, 140, 140, 150, 170, 170, 100}},
    {"ColParentsTelFixe", Vi, Vi, {120, 130, 140, 140, 150, 170, 170, 100}},
    {"ColParentsTelPortIndicatif", Vi, Vi, {120, 130, 140, 140, 150, 170, 170, 100}},
    {"ColParentsTelPort", Vi, Vi, {120, 130, 140, 140, 150, 170, 170, 100}},
    {"ColParentsTelBureau", Vi, Vi, {120, 130, 140, 140, 150, 170, 170, 100}},
    {"ColParentsEmail", Vi, Vi, {120, 130, 140, 140, 150, 170, 170, 100}},
};

// Row for row, the widths are those of ColonnesModule, except the dummy's printed width, 100
// against 150. The arrays are separate, so a width changed in one has to be changed by hand in the
// other if the two lists are to stay alike.
const TypeColonneJeu ColonnesCursus[] = {
    {"ColCursusBidon", Vi, Vi, {40, 40, 40, 40, 40, 40, 40, 100}},
    {"ColCursusCode", Vi, Vi, {50, 50, 50, 50, 80, 80, 80, 180}},
    {"ColCursusLibelle", Vi | Ob, Vi, {140, 140, 140, 140, 180, 200, 200, 370}},
    {"ColCursusFamille", Vi, Vi, {120, 130, 140, 140, 150, 170, 170, 370}},
    {"ColCursusDuree", Vi, Vi, {75, 75, 75, 75, 75, 75, 75, 200}},
    {"ColCursusPromotions", Vi, Vi, {120, 130, 140, 140, 150, 170, 170, 220}},
    {"ColCursusProprietaire", Vi, Vi, {50, 50, 50, 50, 50, 50, 50, 220}},
    {"ColCursusProfil", Vi, Vi, {50, 50, 50, 50, 50, 50, 50, 250}},
    {"ColCursusVisible", Vi, Vi, {18, 22, 22, 30, 30, 30, 30, 100}},
};

// Apart from the dummy, each row has both flags in both masks. The last width is the printed one
// and may be the smallest: ColCourrierLibelle goes from 200 at 1600x1200 down to 70.
const TypeColonneJeu ColonnesCourrier[] = {
    {"ColCourrierBidon", Vi, Vi, {40, 40, 40, 40, 40, 40, 40, 40}},
    {"ColCourrierLibelle", Vi | Ob, Vi | Ob, {140, 140, 140, 140, 180, 200, 200, 70}},
    {"ColCourrierCategorie", Vi | Ob, Vi | Ob, {120, 130, 140, 140, 150, 150, 150, 70}},
    {"ColCourrierDefaut", Vi | Ob, Vi | Ob, {60, 60, 60, 60, 60, 60, 60, 60}},
};

// The date keeps 90 at each resolution and in print, while the recipient and target columns grow
// from 150 to 250.
const TypeColonneJeu ColonnesArchiveCourrier[] = {
    {"ColArcCourrierBidon", Vi, Vi, {40, 40, 40, 40, 40, 40, 40, 40}},
    {"ColArcCourrierClasse", Vi | Ob, Vi | Ob, {120, 130, 140, 140, 150, 150, 150, 70}},
    {"ColArcCourrierDestinataire", Vi | Ob, Vi | Ob, {150, 170, 205, 250, 250, 250, 250, 250}},
    {"ColArcCourrierCible", Vi | Ob, Vi | Ob, {150, 170, 205, 250, 250, 250, 250, 250}},
    {"ColArcCourrierDate", Vi | Ob, Vi | Ob, {90, 90, 90, 90, 90, 90, 90, 90}},
    {"ColArcCourrierModele", Vi | Ob, Vi | Ob, {120, 130, 140, 140, 150, 150, 150, 70}},
    {"ColArcCourrierCategorie", Vi | Ob, Vi | Ob, {120, 130, 140, 140, 150, 150, 150, 70}},
    {"ColArcCourrierCumul", Vi | Ob, Vi | Ob, {60, 60, 60, 60, 60, 60, 60, 60}},
};

// The order differs from the letter archive: the date is at 1 and the class at 2 here, against 4
// and 1 there. A position obtained for one archive must not be used with the other.
const TypeColonneJeu ColonnesArchiveSMS[] = {
    {"ColArcSMSBidon", Vi, Vi, {40, 40, 40, 40, 40, 40, 40, 40}},
    {"ColArcSMSDate", Vi | Ob, Vi | Ob, {150, 150, 150, 150, 150, 150, 150, 150}},
    {"ColArcSMSClasse", Vi | Ob, Vi | Ob, {150, 150, 150, 150, 150, 150, 150, 150}},
    {"ColArcSMSDestinataire", Vi | Ob, Vi | Ob, {150, 170, 205, 250, 250, 250, 250, 250}},
    {"ColArcSMSCible", Vi | Ob, Vi | Ob, {150, 150, 150, 150, 150, 150, 150, 150}},
    {"ColArcSMSModele", Vi | Ob, Vi | Ob, {150, 150, 150, 150, 150, 150, 150, 150}},
    {"ColArcSMSTelephone", Vi | Ob, Vi | Ob, {120, 120, 120, 120, 120, 120, 120, 120}},
    {"ColArcSMSEtat", Vi | Ob, Vi | Ob, {90, 90, 90, 90, 90, 90, 90, 90}},
    {"ColArcSMSNombre", Vi | Ob, Vi | Ob, {40, 40, 40, 40, 40, 40, 40, 40}},
    {"ColArcSMSCout", Vi | Ob, Vi | Ob, {90, 90, 90, 90, 90, 90, 90, 90}},
};

// The rows must follow the enumerators of TypeColonneProf, because IndiceColonneProfesseur casts a
// row position to that type. A column inserted in the middle needs its enumerator at the same
// place; otherwise the columns after it are all taken for their neighbours.
const TypeColonneJeu ColonnesProfesseur[] = {
    {"ColProfBidon", 0, 0, {40, 40, 40, 40, 40, 40, 40, 80}},
    {"ColProfCivilite", Vi, Vi, {27, 35, 35, 38, 38, 38, 38, 100}},
    {"ColProfCode", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfNom", Vi | Ob, Vi, {150, 170, 205, 250, 250, 250, 250, 250}},
    {"ColProfNomComplet", 0, 0, {150, 170, 205, 250, 250, 250, 250, 250}},
    {"ColProfPrenom", Vi, Vi, {150, 170, 205, 250, 250, 250, 250, 250}},
    {"ColProfEmail", 0, 0, {150, 170, 205, 250, 250, 250, 250, 220}},
    {"ColProfApport", 0, 0, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfNbMois", Vi, Vi, {32, 40, 50, 59, 59, 59, 59, 100}},
    {"ColProfQuotiteMensuelle", Vi, Vi, {32, 40, 50, 59, 59, 59, 59, 100}},
    {"ColProfModeCalcul", Vi, Vi, {32, 36, 38, 45, 45, 45, 45, 100}},
    {"ColProfT1", Vi, Vi, {32, 40, 50, 59, 59, 59, 59, 100}},
    {"ColProfStatut", Vi, Vi, {95, 105, 105, 120, 120, 120, 120, 100}},
    {"ColProfCoefficient", Vi, Vi, {32, 36, 38, 45, 45, 45, 45, 100}},
    {"ColProfT2Th", Vi, Vi, {32, 40, 50, 59, 59, 59, 59, 100}},
    {"ColProfT3", Vi, Vi, {32, 40, 50, 59, 59, 59, 59, 100}},
    {"ColProfT1MaxHebdo", Vi, Vi, {32, 40, 50, 59, 59, 59, 59, 100}},
    {"ColProfT1MaxCycle", Vi, Vi, {32, 40, 50, 59, 59, 59, 59, 100}},
    {"ColProfT1Annuel", Vi, Vi, {32, 40, 50, 59, 59, 59, 59, 100}},
    {"ColProfT2ThAnnuel", Vi, Vi, {32, 40, 50, 59, 59, 59, 59, 100}},
    {"ColProfT3Min", Vi, Vi, {32, 40, 50, 59, 59, 59, 59, 100}},
    {"ColProfT3Annuel", Vi, Vi, {32, 40, 50, 59, 59, 59, 59, 100}},
    {"ColProfT3AnnuelPourHS", Vi, Vi, {32, 40, 50, 59, 59, 59, 59, 100}},
    {"ColProfA1", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfTotal1", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfT1Disponible", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfT3Disponible", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfTempDisponible", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfHSS", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfHSA", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfA2", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfHC", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfT1Realise", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfT2ThRealise", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfT3Realise", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfA1Realise", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfTotal1Realise", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfA2Realise", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfEcartT3", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfT1Restant", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfT2ThRestant", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfT3Restant", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfA1Restant", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfTotal1Restant", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfA2Restant", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfFamille", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfMHJ", 0, 0, {33, 37, 37, 45, 45, 45, 45, 100}},
    {"ColProfMHH", 0, 0, {33, 37, 37, 45, 45, 45, 45, 100}},
    {"ColProfApportAnnuel", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfOccAnnuel", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfPond", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfOccPond", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfEcartAnnuel", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfOccPeriode", 0, 0, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfNbJoursPresent", 0, 0, {32, 40, 50, 59, 59, 59, 59, 100}},
    {"ColProfPresents", Vi | Ob, Vi, {475, 475, 475, 475, 475, 475, 475, 1200}},
    {"ColProfMotDePasse", 0, 0, {50, 60, 70, 80, 80, 80, 80, 220}},
    {"ColProfT1Periode", Vi, Vi, {32, 40, 50, 59, 59, 59, 59, 100}},
    {"ColProfT2ThPeriode", Vi, Vi, {32, 40, 50, 59, 59, 59, 59, 100}},
    {"ColProfT2ThRealisePeriode", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfT3RealisePeriode", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 100}},
    {"ColProfProprietaire", 0, 0, {50, 50, 50, 50, 50, 50, 50, 200}},
    {"ColProfProfil", 0, 0, {50, 50, 50, 50, 50, 50, 50, 200}},
    {"ColProfMatiere", Vi, Vi, {150, 170, 205, 250, 250, 250, 250, 200}},
    {"ColProfVisible", 0, 0, {18, 22, 22, 30, 30, 30, 30, 50}},
    {"ColProfPubliable", 0, 0, {18, 22, 22, 30, 30, 30, 30, 100}},
    {"ColProfIdentifiant", 0, 0, {120, 130, 150, 170, 170, 170, 170, 220}},
    {"ColProfIdentifiantCAS", 0, 0, {120, 130, 150, 170, 170, 170, 170, 220}},
    {"ColProfIdentifiantConnexion", 0, 0, {120, 130, 150, 170, 170, 170, 170, 220}},
    {"ColProfJoursParAnMaximum", 0, 0, {18, 22, 22, 30, 30, 30, 30, 100}},
    {"ColProfJoursParSemaineMaximum", 0, 0, {18, 22, 22, 30, 30, 30, 30, 100}},
    {"ColProfDemiJoursParSemaineMaxi", 0, 0, {18, 22, 22, 30, 30, 30, 30, 100}},
    {"ColProfDiplomes", 0, 0, {150, 170, 205, 250, 250, 250, 250, 200}},
    {"ColProfSMS", 0, 0, {18, 22, 22, 30, 30, 30, 30, 100}},
};

// Tied row by row to TypeColonneClasse. Columns with equal screen widths can still print
// differently: ColClasseOccAnnuel and ColClasseOccPeriode both go from 40 to 50 on screen, but
// print at 100 and 250.
const TypeColonneJeu ColonnesClasse[] = {
    {"ColClasseBidon", 0, 0, {40, 40, 40, 40, 40, 40, 40, 100}},
    {"ColClasseCode", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 200}},
    {"ColClasseNom", Vi | Ob, Vi, {150, 170, 205, 250, 250, 250, 250, 750}},
    {"ColClasseNomComplet", 0, 0, {150, 170, 205, 250, 250, 250, 250, 750}},
    {"ColClasseCursus", 0, 0, {45, 75, 85, 105, 105, 105, 105, 100}},
    {"ColClasseFamille", Vi, Vi, {75, 75, 85, 105, 105, 105, 105, 250}},
    {"ColClasseEffectif", Vi, Vi, {33, 37, 37, 45, 45, 45, 45, 100}},
    {"ColClasseEffSaisi", Vi, Vi, {33, 37, 37, 45, 45, 45, 45, 100}},
    {"ColClasseEffCalcule", Vi, Vi, {33, 37, 37, 45, 45, 45, 45, 100}},
    {"ColClasseMHJ", 0, 0, {33, 37, 37, 45, 45, 45, 45, 80}},
    {"ColClasseMHH", 0, 0, {33, 37, 37, 45, 45, 45, 45, 80}},
    {"ColClasseOccAnnuel", Vi, Vi, {40, 42, 42, 50, 50, 50, 50, 100}},
    {"ColClasseOccPeriode", Vi, Vi, {40, 42, 42, 50, 50, 50, 50, 250}},
    {"ColClasseCalendrier", Vi, Vi, {62, 72, 72, 80, 80, 80, 80, 250}},
    {"ColClasseHE", 0, 0, {33, 37, 37, 45, 45, 45, 45, 80}},
    {"ColClasseNbJoursPresent", 0, 0, {32, 40, 50, 59, 59, 59, 59, 100}},
    {"ColClassePresents", Vi | Ob, Vi, {475, 475, 475, 475, 475, 475, 475, 500}},
    {"ColClasseLibelleLong", 0, 0, {270, 270, 300, 490, 490, 490, 490, 250}},
    {"ColClasseProprietaire", 0, 0, {50, 50, 50, 50, 50, 50, 50, 100}},
    {"ColClasseProfil", 0, 0, {50, 50, 50, 50, 50, 50, 50, 100}},
    {"ColClasseLiensEleve", 0, 0, {33, 37, 37, 45, 45, 45, 45, 80}},
    {"ColClasseVisible", 0, 0, {18, 22, 22, 30, 30, 30, 30, 100}},
    {"ColClassePubliable", 0, 0, {18, 22, 22, 30, 30, 30, 30, 100}},
    {"ColClasseIdentifiant", 0, 0, {120, 130, 150, 170, 170, 170, 170, 200}},
    {"ColClasseNbProfs", 0, 0, {33, 37, 37, 45, 45, 45, 45, 100}},
};

// Tied row by row to TypeColonneGroupe. From 1024x768 to 1600x1200 the widths no longer grow, so
// ColGroupeNom goes 100, 120, 155 and then stays at 200.
const TypeColonneJeu ColonnesGroupe[] = {
    {"ColGroupeBidon", 0, 0, {40, 40, 40, 40, 40, 40, 40, 100}},
    {"ColGroupeCode", Vi, Vi, {40, 50, 60, 70, 70, 70, 70, 200}},
    {"ColGroupeNom", Vi | Ob, Vi, {100, 120, 155, 200, 200, 200, 200, 750}},
    {"ColGroupeOccAnnuelle", Vi, Vi, {32, 40, 50, 59, 59, 59, 59, 200}},
    {"ColGroupeOccPeriode", Vi, Vi, {32, 40, 50, 59, 59, 59, 59, 200}},
    {"ColGroupeEffSaisi", Vi, Vi, {52, 52, 52, 52, 52, 52, 52, 200}},
    {"ColGroupeEffCalcule", Vi, Vi, {52, 52, 52, 52, 52, 52, 52, 200}},
    {"ColGroupeProprietaire", 0, 0, {50, 50, 50, 50, 50, 50, 50, 100}},
    {"ColGroupeProfil", 0, 0, {50, 50, 50, 50, 50, 50, 50, 100}},
    {"ColGroupeVisible", 0, 0, {18, 22, 22, 30, 30, 30, 30, 100}},
    {"ColGroupeIdentifiant", 0, 0, {120, 130, 150, 170, 170, 170, 170, 200}},
};

// The dummy has no width on screen but keeps 100 in print. No column type mirrors these rows, so
// IndiceColonneEleve gives a plain number, and code relying on such numbers has to be revised when
// a row is inserted or moved.
const TypeColonneJeu ColonnesEleve[] = {
    {"ColEleveBidon", 0, 0, {0, 0, 0, 0, 0, 0, 0, 100}},
    {"ColEleveNom", Vi | Ob, Vi, {150, 150, 150, 150, 150, 150, 150, 500}},
    {"ColElevePrenom", Vi | Ob, Vi, {150, 150, 150, 150, 150, 150, 150, 500}},
    {"ColEleveNaissance", Vi | Ob, Vi, {65, 65, 65, 65, 65, 65, 65, 200}},
    {"ColEleveSexe", Vi | Ob, Vi, {20, 20, 20, 20, 20, 20, 20, 80}},
    {"ColEleveClasse", Vi, Vi, {150, 150, 150, 150, 150, 150, 150, 150}},
    {"ColEleveTD", Vi, Vi, {150, 150, 150, 150, 150, 150, 150, 150}},
    {"ColEleveOption", Vi, Vi, {150, 150, 150, 150, 150, 150, 150, 150}},
    {"ColEleveMajeur", 0, 0, {20, 20, 20, 20, 20, 20, 20, 50}},
    {"ColEleveNoNation", 0, 0, {100, 100, 100, 100, 100, 100, 100, 120}},
    {"ColEleveFamille", Vi, Vi, {75, 75, 85, 105, 105, 105, 105, 150}},
    {"ColEleveGroupes", 0, 0, {150, 150, 150, 150, 150, 150, 150, 120}},
    {"ColEleveProprietaire", 0, 0, {50, 50, 50, 50, 50, 50, 50, 100}},
    {"ColEleveProfil", 0, 0, {50, 50, 50, 50, 50, 50, 50, 100}},
    {"ColEleveNbJoursPresent", 0, 0, {32, 40, 50, 59, 59, 59, 59, 100}},
    {"ColElevePresents", Vi | Ob, Vi, {475, 475, 475, 475, 475, 475, 475, 750}},
    {"ColEleveVisible", 0, 0, {18, 22, 22, 30, 30, 30, 30, 100}},
    {"ColElevePubliable", 0, 0, {18, 22, 22, 30, 30, 30, 30, 100}},
    {"ColEleveEmail", 0, 0, {80, 110, 130, 150, 150, 150, 150, 150}},
    {"ColEleveMotDePasse", 0, 0, {80, 110, 130, 150, 150, 150, 150, 150}},
    {"ColEleveIdentifiant", 0, 0, {120, 130, 150, 170, 170, 170, 170, 150}},
    {"ColEleveIdentifiantCAS", 0, 0, {120, 130, 150, 170, 170, 170, 170, 150}},
    {"ColEleveIdentifiantConnexion", 0, 0, {120, 130, 150, 170, 170, 170, 170, 150}},
    {"ColEleveSMS", 0, 0, {18, 22, 22, 30, 30, 30, 30, 100}},
    {"ColEleveCivilite", 0, 0, {27, 35, 35, 38, 38, 38, 38, 100}},
    {"ColEleveDateEntree", Vi, Vi, {65, 65, 65, 65, 65, 65, 65, 200}},
    {"ColEleveDateSortie", Vi, Vi, {65, 65, 65, 65, 65, 65, 65, 200}},
};

// Tied row by row to TypeColonneSalle. ColSalleNom is the one row with Ob, in its first mask; the
// rows with 0 in both masks carry neither flag.
const TypeColonneJeu ColonnesSalle[] = {
    {"ColSalleBidon", 0, 0, {40, 40, 40, 40, 40, 40, 40, 100}},
    {"ColSalleCode", Vi, Vi, {50, 60, 70, 80, 80, 80, 80, 200}},
    {"ColSalleNom", Vi | Ob, Vi, {165, 175, 175, 190, 190, 190, 190, 750}},
    {"ColSalleNomComplet", 0, 0, {165, 175, 175, 190, 190, 190, 190, 750}},
    {"ColSalleSite", 0, 0, {75, 80, 80, 95, 95, 95, 95, 500}},
    {"ColSalleLibelleLong", 0, 0, {205, 215, 215, 250, 250, 250, 250, 500}},
    {"ColSalleFamille", Vi, Vi, {75, 75, 85, 105, 105, 105, 105, 200}},
    {"ColSalleEff", Vi, Vi, {28, 32, 32, 40, 40, 40, 40, 200}},
    {"ColSalleNb", Vi, Vi, {18, 22, 22, 30, 30, 30, 30, 200}},
    {"ColSalleOccAnnuelle", Vi, Vi, {33, 37, 37, 45, 45, 45, 45, 150}},
    {"ColSalleOccPeriode", Vi, Vi, {33, 37, 37, 45, 45, 45, 45, 150}},
    {"ColSalleAcces", 0, 0, {33, 37, 37, 45, 45, 45, 45, 100}},
    {"ColSalleProfil", 0, 0, {50, 50, 50, 50, 50, 50, 50, 100}},
    {"ColSalleVisible", 0, 0, {18, 22, 22, 30, 30, 30, 30, 80}},
    {"ColSallePubliable", 0, 0, {21, 25, 25, 33, 33, 33, 33, 100}},
    {"ColSalleIdentifiant", 0, 0, {120, 130, 150, 170, 170, 170, 170, 150}},
    {"ColSalleEmailResp", 0, 0, {80, 110, 130, 150, 150, 150, 150, 150}},
    {"ColSalleAccessibleALaReservation", 0, 0, {18, 22, 22, 30, 30, 30, 30, 200}},
    {"ColSalleDocumentJoint", 0, 0, {120, 130, 150, 170, 170, 170, 170, 150}},
};

// The two masks are independent of each other: ColTypeSM has Ob in the first only,
// ColDureeEnseigneeSM in the second only. The dummy has width 0 everywhere, print included.
const TypeColonneJeu ColonnesServiceMatiere[] = {
    {"ColBidonSM", Vi, Vi, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"ColFamilleSM", Vi | Ob, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColMatiereSM", Vi | Ob, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColProfesseurSM", Vi | Ob, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColDiplomeSM", Vi | Ob, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColTypeSM", Vi | Ob, Vi, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColDureeEnseigneeSM", Vi, Vi | Ob, {60, 60, 60, 70, 70, 70, 70, 40}},
    {"ColDureeSurFeriesSM", Vi, Vi | Ob, {60, 60, 60, 70, 70, 70, 70, 40}},
    {"ColDureeNonPlacesSM", Vi, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
    {"ColDureePondereeSM", Vi, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
    {"ColDureeTotaleSM", Vi, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
};

// Teacher and subject trade places compared with the subject service: position 2 is
// ColProfesseurSP here and ColMatiereSM there. The suffix keeps the names of the service lists
// apart, so a name given with the wrong list is not found.
const TypeColonneJeu ColonnesServiceProfesseur[] = {
    {"ColBidonSP", Vi, Vi, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"ColFamilleSP", Vi | Ob, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColProfesseurSP", Vi | Ob, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColMatiereSP", Vi | Ob, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColDiplomeSP", Vi | Ob, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColTypeSP", Vi | Ob, Vi, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColDureeEnseigneeSP", Vi, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
    {"ColDureeSurFeriesSP", Vi, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
    {"ColDureeNonPlacesSP", Vi, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
    {"ColDureePondereeSP", Vi, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
    {"ColDureeTotaleSP", Vi, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
    {"ColApportSP", Vi, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
    {"ColEcartApportSP", Vi, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
};

// ColDiplomeSC comes right after the family, which puts the subject at 4 instead of 2 or 3 as in
// the two preceding service tables. ColComposanteSC has Ob in its second mask only.
const TypeColonneJeu ColonnesServiceClasse[] = {
    {"ColBidonSC", Vi, Vi, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"ColFamilleSC", Vi | Ob, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColDiplomeSC", Vi | Ob, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColComposanteSC", Vi, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColMatiereSC", Vi | Ob, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColProfesseurSC", Vi | Ob, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColTypeSC", Vi | Ob, Vi, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColDureeEnseigneeSC", Vi, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
    {"ColDureeSurFeriesSC", Vi, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
    {"ColDureeNonPlacesSC", Vi, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
    {"ColDureeTotaleSC", Vi, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
};

// Names are compared whole, so irregular ones must be copied as they stand: the unplaced column is
// ColNonPlacesSS, without the Duree found in the other service tables. ColTypeSS is also narrower
// than its counterparts there, 60 to 70 instead of 70 to 110.
const TypeColonneJeu ColonnesServiceSalle[] = {
    {"ColBidonSS", Vi, Vi, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"ColFamilleSS", Vi | Ob, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColSalleSS", Vi | Ob, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColMatiereSS", Vi | Ob, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColProfesseurSS", Vi | Ob, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColDiplomeSS", Vi | Ob, Vi | Ob, {70, 80, 90, 110, 110, 110, 110, 40}},
    {"ColTypeSS", Vi | Ob, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
    {"ColDureeEnseigneeSS", Vi, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
    {"ColNonPlacesSS", Vi, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
    {"ColDureeTotaleSS", Vi, Vi, {60, 60, 60, 70, 70, 70, 70, 40}},
};

// ColSiteDR and ColCalendrierEtPeriodeDR have Vi in the first mask and 0 in the second, a
// combination no other table uses. The last five names do not carry the DR suffix, so a list
// cannot be deduced from the ending of a name.
const TypeColonneJeu ColonnesDemandeReservation[] = {
    {"ColBidonDR", 0, 0, {0, 0, 0, 0, 0, 0, 0, 110}},
    {"ColDateDR", Vi, Vi, {70, 70, 70, 70, 70, 70, 70, 160}},
    {"ColEnseignantDR", Vi | Ob, Vi, {70, 80, 80, 80, 80, 110, 110, 250}},
    {"ColDureeDR", Vi, Vi, {40, 40, 40, 40, 40, 60, 60, 100}},
    {"ColPlaceDR", Vi, Vi, {70, 80, 100, 140, 210, 210, 210, 250}},
    {"ColTypologieDR", Vi, Vi, {70, 80, 80, 80, 80, 100, 100, 100}},
    {"ColDiplomeDR", Vi, Vi, {70, 80, 90, 110, 110, 110, 110, 100}},
    {"ColMatiereDR", Vi, Vi, {70, 80, 90, 110, 110, 110, 110, 100}},
    {"ColCapaciteDR", Vi, Vi, {30, 30, 30, 30, 30, 40, 40, 100}},
    {"ColFamilleDR", Vi, Vi, {70, 80, 90, 110, 110, 110, 110, 150}},
    {"ColSiteDR", Vi, 0, {70, 70, 70, 90, 90, 110, 110, 100}},
    {"ColCalendrierEtPeriodeDR", Vi, 0, {70, 70, 70, 90, 90, 110, 110, 100}},
    {"ColSalleDR", Vi, Vi, {70, 80, 90, 110, 110, 110, 110, 150}},
    {"ColCompareSalleDR", Vi, Vi, {30, 30, 30, 30, 30, 30, 30, 100}},
    {"ColSalleAffecteesDR", Vi, Vi, {70, 70, 70, 70, 70, 70, 70, 100}},
    {"ColDestinataireDR", Vi | Ob, Vi, {50, 50, 50, 50, 80, 110, 110, 240}},
    {"ColEtatDR", Vi | Ob, Vi, {70, 70, 70, 70, 70, 70, 70, 100}},
    {"ColDateTraitement", Vi, Vi, {70, 70, 70, 70, 70, 70, 70, 150}},
    {"ColTraiterPar", Vi, Vi, {70, 70, 70, 70, 70, 70, 70, 150}},
    {"ColCommentaireDemandeur", 0, 0, {70, 80, 90, 110, 110, 110, 110, 150}},
    {"ColMotifTransfert", 0, 0, {70, 80, 90, 110, 110, 110, 110, 150}},
    {"ColTransfererPar", 0, 0, {70, 70, 70, 70, 70, 70, 70, 150}},
};

// The dummy bears the same name as the one in ColonnesDemandeReservation, so a dummy's name does
// not identify its list. Each row repeats a single width for the seven screen sizes and for print.
const TypeColonneJeu ColonnesSuiviDeDemandes[] = {
    {"ColBidonDR", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
    {"ColDateSD", Vi | Ob, Vi, {70, 70, 70, 70, 70, 70, 70, 70}},
    {"ColDureeSD", Vi, Vi, {40, 40, 40, 40, 40, 40, 40, 40}},
    {"ColPeriodeSD", Vi, Vi, {100, 100, 100, 100, 100, 100, 100, 100}},
    {"ColCreneauSD", Vi, Vi, {150, 150, 150, 150, 150, 150, 150, 150}},
    {"ColTypologieSD", Vi, Vi, {70, 70, 70, 70, 70, 70, 70, 70}},
    {"ColDiplomeSD", Vi, Vi, {110, 110, 110, 110, 110, 110, 110, 110}},
    {"ColMatiereSD", Vi, Vi, {110, 110, 110, 110, 110, 110, 110, 110}},
    {"ColCapaciteSD", Vi, Vi, {40, 40, 40, 40, 40, 40, 40, 40}},
    {"ColFamilleSD", Vi, Vi, {110, 110, 110, 110, 110, 110, 110, 110}},
    {"ColSiteSD", Vi, Vi, {110, 110, 110, 110, 110, 110, 110, 110}},
    {"ColSalleSD", Vi | Ob, Vi, {110, 110, 110, 110, 110, 110, 110, 110}},
    {"ColCommentaireSD", Vi, Vi, {150, 150, 150, 150, 150, 150, 150, 150}},
    {"ColValidationSD", Vi, Vi, {200, 200, 200, 200, 200, 200, 200, 200}},
    {"ColDestinataireSD", Vi, Vi, {200, 200, 200, 200, 200, 200, 200, 200}},
};

// A printed list: the seven screen widths are 0 and only the last one counts. Each row has both
// flags in both masks, the dummy included.
const TypeColonneJeu ColonnesDebutCours[] = {
    {"ColBidonDC", Vi | Ob, Vi | Ob, {0, 0, 0, 0, 0, 0, 0, 110}},
    {"ColPromoDC", Vi | Ob, Vi | Ob, {0, 0, 0, 0, 0, 0, 0, 300}},
    {"ColMatiereDC", Vi | Ob, Vi | Ob, {0, 0, 0, 0, 0, 0, 0, 300}},
    {"ColDebutDC", Vi | Ob, Vi | Ob, {0, 0, 0, 0, 0, 0, 0, 300}},
    {"ColPeriodeDC", Vi | Ob, Vi | Ob, {0, 0, 0, 0, 0, 0, 0, 780}},
    {"ColFinDC", Vi | Ob, Vi | Ob, {0, 0, 0, 0, 0, 0, 0, 300}},
    {"ColDureeDC", Vi | Ob, Vi | Ob, {0, 0, 0, 0, 0, 0, 0, 110}},
    {"ColNbSeanceDC", Vi | Ob, Vi | Ob, {0, 0, 0, 0, 0, 0, 0, 110}},
};

// Leaves out ColVisible, giving the bits 1 + 4 + 8 = 13. Each set that uses it has at least one
// row without Vi, so visibility cannot be stated once for the whole list.
constexpr TypeAttributsColonne SansVisible{A::ColAutorise, A::ColEditable, A::ColSupprimable};
// All four attributes, 15 in bits. In the sets that use it, each row has Vi in both masks; giving
// a row 0 there would break that agreement.
constexpr TypeAttributsColonne Toutes{A::ColAutorise, A::ColVisible, A::ColEditable, A::ColSupprimable};
// Used by the printed list alone, whose columns are neither editable nor removable: bits 1 + 2 =
// 3.
constexpr TypeAttributsColonne AutoriseVisible{A::ColAutorise, A::ColVisible};

// The size is written out and must follow the rows. One row too many does not compile, but one too
// few does and leaves a trailing default entry, on which EstNomColonneBidonJeu would still read
// Colonnes[0]. Each list appears once; the order of the sets decides which is tried first.
const std::array<TypeJeuColonnes, 19> Jeux{{
    {L::ListeAffichageMatiere, true, G::Affichage, SansVisible, ColonnesMatiere},
    {L::ListeAffichageModule, true, G::Affichage, Toutes, ColonnesModule},
    {L::ListeAffichageParents, true, G::Affichage, Toutes, ColonnesParents},
    {L::ListeAffichageCursus, true, G::Affichage, Toutes, ColonnesCursus},
    {L::ListeAffichageCourrier, false, G::Affichage, Toutes, ColonnesCourrier},
    {L::ListeAffichageArchiveCourrier, false, G::Affichage, Toutes, ColonnesArchiveCourrier},
    {L::ListeAffichageArchiveSMS, false, G::Affichage, Toutes, ColonnesArchiveSMS},
    {L::ListeAffichageProf, true, G::Affichage, SansVisible, ColonnesProfesseur},
    {L::ListeAffichageClasse, true, G::Affichage, SansVisible, ColonnesClasse},
    {L::ListeAffichageGroupe, true, G::Affichage, SansVisible, ColonnesGroupe},
    {L::ListeAffichageEleve, true, G::Affichage, SansVisible, ColonnesEleve},
    {L::ListeAffichageSalle, true, G::Affichage, SansVisible, ColonnesSalle},
    {L::ListeAffichageServiceMatiere, true, G::Affichage, Toutes, ColonnesServiceMatiere},
    {L::ListeAffichageServiceProf, true, G::Affichage, Toutes, ColonnesServiceProfesseur},
    {L::ListeAffichageServiceClasse, true, G::Affichage, Toutes, ColonnesServiceClasse},
    {L::ListeAffichageServiceSalle, true, G::Affichage, Toutes, ColonnesServiceSalle},
    {L::ListeAffichageDemandeReservation, true, G::Affichage, SansVisible, ColonnesDemandeReservation},
    {L::ListeAffichageSuiviDeDemandes, true, G::Affichage, SansVisible, ColonnesSuiviDeDemandes},
    {L::ListeImpressionDebutCours, false, G::Impression, AutoriseVisible, ColonnesDebutCours},
}};

// These four tables have an enumeration beside them, and a row added on one side only stops the
// build here. The check compares counts, not order: two rows exchanged still compile, and each
// would then be returned as the other's type.
static_assert(std::size(ColonnesProfesseur) == TColonnesListe<TypeColonneProf>::Nombre);
static_assert(std::size(ColonnesClasse) == TColonnesListe<TypeColonneClasse>::Nombre);
// For example, eleven rows give the positions 0 to 10, so the cast in IndiceColonneGroupe stays
// among the values that TColonnesListe counts.
static_assert(std::size(ColonnesGroupe) == TColonnesListe<TypeColonneGroupe>::Nombre);
static_assert(std::size(ColonnesSalle) == TColonnesListe<TypeColonneSalle>::Nombre);

// Common body of the functions that fix a list. The result is 0 in three cases a caller cannot
// tell apart: no set serves the list, the set has no such name, or the name is the dummy's own. In
// the subject list, ColMatiereCode gives 2.
int32_t IndiceDansListe(L AListe, const QString& ANom)
{
    // Points into the constant array above: nothing to release, and the pointer stays valid while
    // the program runs. It must be tested, since a list may have no set.
    const TypeJeuColonnes* jeu = JeuColonnesDeListe(AListe);
    return jeu ? IndiceColonneJeu(*jeu, ANom) : 0;
}

} // namespace

// Gives a view of the array, not a copy. The array has static storage, so the view may be kept,
// and const elements prevent callers from changing the sets.
std::span<const TypeJeuColonnes> JeuxColonnes()
{
    return Jeux;
}

// Returns the first set whose ServiListe accepts the list. The decision belongs to that method and
// not to a comparison made here, so if two sets accepted the same list, the earlier one in Jeux
// would win.
const TypeJeuColonnes* JeuColonnesDeListe(TypeEnumereListe AListe)
{
    for (const TypeJeuColonnes& jeu : Jeux)
        if (jeu.ServiListe(AListe))
            return &jeu;
    // Null tells that no set serves the list. Callers must handle it before reading any column, as
    // IndiceDansListe does by answering 0.
    return nullptr;
}

// Compares the whole name with regard to case, unlike the catalogue's key. Among the modules,
// ColModuleDuree gives 4, while colmoduleduree gives 0 like any unknown name. The caller supplies
// the set by reference, so there is no null case here.
int32_t IndiceColonneJeu(const TypeJeuColonnes& AJeu, const QString& ANom)
{
    // The walk starts at the dummy, so its own name is found at 0, the same value as a miss. The
    // Latin-1 view lets the plain character names be compared without building a QString for each
    // row.
    for (size_t i = 0; i < AJeu.Colonnes.size(); ++i)
        if (ANom == QLatin1StringView(AJeu.Colonnes[i].Nom))
            return int32_t(i);
    // Falls back on the dummy column and not on a negative number, so the result can index
    // Colonnes directly as long as the set has at least one row.
    return 0;
}

// Tells whether a name is the dummy of any set, without saying which. It depends on the dummy
// being the first row of each table: a column placed before it would be taken for the dummy.
// ColModuleBidon gives true; ColCoursBidon, which belongs to the other catalogue, gives false.
bool EstNomColonneBidonJeu(const QString& ANom)
{
    // Reading Colonnes[0] without a test requires each set to have at least one row.
    for (const TypeJeuColonnes& jeu : Jeux)
        if (ANom == QLatin1StringView(jeu.Colonnes[0].Nom))
            return true;
    return false;
}

// From here on, each function fixes the list and leaves the work to IndiceDansListe. A name from
// another list therefore gives 0: ColModuleCode asked here is not found, although the module table
// holds it.
int32_t IndiceColonneMatiere(const QString& ANom) { return IndiceDansListe(L::ListeAffichageMatiere, ANom); }
int32_t IndiceColonneModule(const QString& ANom) { return IndiceDansListe(L::ListeAffichageModule, ANom); }
// Answers from the table above and not from TColonneParentsHelper, whose own search by name
// throws. ColParentsNom gives 2.
int32_t IndiceColonneParents(const QString& ANom) { return IndiceDansListe(L::ListeAffichageParents, ANom); }
int32_t IndiceColonneCursus(const QString& ANom) { return IndiceDansListe(L::ListeAffichageCursus, ANom); }
// ColArcCourrierDate gives 4; the SMS archive's date name is a different one and gives 0 here.
int32_t IndiceColonneArchiveCourrier(const QString& ANom)
{
    return IndiceDansListe(L::ListeAffichageArchiveCourrier, ANom);
}
// Turns the row position into the column type, which holds only while the table and the
// enumeration share one order. ColProfNom is the fourth row and gives the value 3; an unknown name
// gives the value 0.
TypeColonneProf IndiceColonneProfesseur(const QString& ANom)
{
    return TypeColonneProf(IndiceDansListe(L::ListeAffichageProf, ANom));
}
// Same conversion for classes: ColClasseEffectif stands at 6, after the dummy and five other
// columns.
TypeColonneClasse IndiceColonneClasse(const QString& ANom)
{
    return TypeColonneClasse(IndiceDansListe(L::ListeAffichageClasse, ANom));
}
// ColGroupeIdentifiant, the last row, gives 10. A column appended after it needs a new last
// enumerator, or the count check above stops the build.
TypeColonneGroupe IndiceColonneGroupe(const QString& ANom)
{
    return TypeColonneGroupe(IndiceDansListe(L::ListeAffichageGroupe, ANom));
}
// A plain number with no type to check it against: ColEleveMajeur gives 8 only as long as seven
// columns stand between it and the dummy.
int32_t IndiceColonneEleve(const QString& ANom) { return IndiceDansListe(L::ListeAffichageEleve, ANom); }
// ColSalleSite gives the value 4. An unknown name cannot be told from the dummy here either, so a
// caller that needs the difference has to compare the name itself.
TypeColonneSalle IndiceColonneSalle(const QString& ANom)
{
    return TypeColonneSalle(IndiceDansListe(L::ListeAffichageSalle, ANom));
}
// ColDateTraitement gives 17 although it lacks the suffix of its neighbours: the name must match
// the row exactly, with nothing added.
int32_t IndiceColonneDemandeReservation(const QString& ANom)
{
    return IndiceDansListe(L::ListeAffichageDemandeReservation, ANom);
}
// The request and follow-up lists share only their dummy's name. ColDateSD gives 1, while
// ColDateDR belongs to the other list and gives 0.
int32_t IndiceColonneSuiviDeDemandes(const QString& ANom)
{
    return IndiceDansListe(L::ListeAffichageSuiviDeDemandes, ANom);
}
// The one function here that addresses a printed list. ColDebutDC gives 3.
int32_t IndiceColonneDebutCours(const QString& ANom) { return IndiceDansListe(L::ListeImpressionDebutCours, ANom); }
// ColMatiereSM gives 2 and ColProfesseurSM gives 3.
int32_t IndiceColonneServiceMatiere(const QString& ANom)
{
    return IndiceDansListe(L::ListeAffichageServiceMatiere, ANom);
}
// ColProfesseurSP gives 2 and ColMatiereSP gives 3, the reverse of the subject service, so the two
// results are not interchangeable.
int32_t IndiceColonneServiceProfesseur(const QString& ANom)
{
    return IndiceDansListe(L::ListeAffichageServiceProf, ANom);
}
// ColMatiereSC gives 4, as the diploma and component columns come before it.
int32_t IndiceColonneServiceClasse(const QString& ANom)
{
    return IndiceDansListe(L::ListeAffichageServiceClasse, ANom);
}
// ColSalleSS gives 2. ColSalleSD, from the follow-up list, gives 0.
int32_t IndiceColonneServiceSalle(const QString& ANom)
{
    return IndiceDansListe(L::ListeAffichageServiceSalle, ANom);
}

} // namespace orv
