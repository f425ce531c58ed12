#pragma once
// The rows of the teachers list print: one a teacher or a family heading, gathered from a
// teacher display table before the print, and the builders that append them. A selection
// prints the rows the display table selects, in its order, without headings (under family
// totals by the teachers selected under each sub-family); the extraction and
// all print every row of the table, headings unfolded. A teacher's row is the display table's
// own, whose cells the teacher list's columns say (IColonneImprimeeDe); what the paper sets
// itself is told by TexteCelluleProfesseur: the hours and occupation cells printed only with
// the right to consult the teachers' occupation, the period cells moreover in
// apprenticeship-centre mode with the print's own period texts; printed from the presence
// display, a row's identity cells only.
//
//   TTableImpressionProfesseur table;
//   RemplirTableImpressionProfesseur(table, contexte, reglages, options, selection, TypeChoixDonneesImp::impTout, visibles);
//   texte = TexteCelluleProfesseur(textes, options, table.Ligne(1), TypeColonneProf::ColProfNom);
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "screens/impression/listes/MondeImpressionProfesseurs.h"
#include "screens/impression/listes/SelectionListeImpression.h"
#include "screens/impression/ficheliste/TextesColonnesListeEcran.h"
#include "screens/impression/listes/TableLignesImpression.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TContexteListesRessources;
enum class TypeChoixDonneesImp : uint8_t;

// The stored name of a teacher-list column ("ColProfNom"), and the column of a name
// (ColProfBidon for a name that is none).
QString NomColonneProfesseur(TypeColonneProf AColonne);
TypeColonneProf ColonneProfesseurDeNom(const QString& ANom);

// The colour of the annual gap (TColor, blue green red): red when the teacher teaches more than
// his service, green when exactly his service and it is not zero, black otherwise.
inline constexpr uint32_t KCouleurEcartPositif = 0x000000FF;
inline constexpr uint32_t KCouleurEcartNul = 0x00008000;
inline constexpr uint32_t KCouleurEcartAutre = 0x00000000;
uint32_t CouleurEcartAnnuel(double AEcartCentiemes, int32_t AApportAnnuelCentiemes);

enum class TypeMarqueurProfesseur : uint8_t { LigneRessource, LigneRubrique, Vide };

struct TypeImpressionProfesseur
{
    int32_t NumeroLigne = 0;
    TypeMarqueurProfesseur Marqueur = TypeMarqueurProfesseur::Vide;
    // The background of a heading row.
    uint32_t Couleur = 0x00FFFFFF;
    QString StrRubrique;
    // A teacher's row of the teacher display table, whose cells the teacher list's columns say.
    TypeAffichageListeProfesseur Professeur;
    // The period texts the print's world gives (asked in apprenticeship-centre mode with the
    // occupation right only).
    TTextesPeriodeImpressionCFA Periode;
    // The annual gap's colour on paper (CouleurEcartAnnuel), black without the occupation right.
    uint32_t ColorFontEcart = KCouleurEcartAutre;
};

using TTableImpressionProfesseur = TTableLignesImpression<TypeImpressionProfesseur>;

// What decides which cells of a teacher row the paper prints, and the period texts it asks.
struct TOptionsLignesProfesseur
{
    // The right to consult the teachers' occupation: hours, contribution, occupation, gap.
    bool Occupation = false;
    // Apprenticeship-centre mode: the four period cells too (with the right above).
    bool ModeCFA = false;
    // Printed from the presence display: the identity cells only.
    bool Presence = false;
    // The period texts of a teacher (asked in apprenticeship-centre mode only).
    std::function<TTextesPeriodeImpressionCFA(uint32_t)> TextesPeriode;
};

// A heading row of that text in the skin's light colour.
void AjouterLigneRubriqueProfesseur(TTableImpressionProfesseur& ATable, const QString& ATexte);
// A teacher row from the display table's element, with the print's period texts and gap colour.
void AjouterLigneRessourceProfesseur(TTableImpressionProfesseur& ATable, const TypeAffichageListeProfesseur& AElement,
                                     const TOptionsLignesProfesseur& AOptions);
// The rows of the data choice from a teacher display table over AContexte, sorted and grouped
// as AReglages tells, computing the visible columns; ASelection is what the teacher list selects.
void RemplirTableImpressionProfesseur(TTableImpressionProfesseur& ATable, const TContexteListesRessources& AContexte,
                                      const TReglagesListeProfesseurs& AReglages, const TOptionsLignesProfesseur& AOptions,
                                      const TSelectionListeImpression& ASelection, TypeChoixDonneesImp AChoix,
                                      const TEnsembleColonnesLignes& AVisibles);

// The text a teacher row prints in a column: the teacher list's column's (ATextes), but where
// the paper sets it itself (the period texts, the cells its options leave blank).
QString TexteCelluleProfesseur(const TTextesColonnesListeEcran<TypeAffichageListeProfesseur>& ATextes,
                               const TOptionsLignesProfesseur& AOptions, const TypeImpressionProfesseur& ALigne,
                               TypeColonneProf AColonne);
// The text format (DT_ flags) of a column's cells on paper: the list's column's, but where the
// paper aligns them itself.
uint32_t FormatCelluleProfesseur(const TTextesColonnesListeEcran<TypeAffichageListeProfesseur>& ATextes,
                                 TypeColonneProf AColonne);

} // namespace orv
