#pragma once
// The rows of the teachers list print: one a teacher or a family heading, gathered from a
// teacher display table before the print, and the builders that append them. A selection
// prints the rows the display table selects, in its order, without headings (under family
// totals by the teachers selected under each sub-family); the extraction and
// all print every row of the table, headings unfolded. The hours and occupation cells are
// filled only with the right to consult the teachers' occupation, the period cells moreover in
// apprenticeship-centre mode; printed from the presence display a row holds its identity cells
// only.
//
//   TTableImpressionProfesseur table;
//   RemplirTableImpressionProfesseur(table, contexte, reglages, options, selection, TypeChoixDonneesImp::impTout, visibles);
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "screens/impression/listes/MondeImpressionProfesseurs.h"
#include "screens/impression/listes/SelectionListeImpression.h"
#include "screens/impression/listes/TableLignesImpression.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TContexteListesRessources;
struct TypeAffichageListeProfesseur;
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
    QString StrRubrique, StrCiv, StrCode, StrNom, StrPrenom, StrFamille, StrEmail, StrMHJ, StrMHH, StrApportAnnuel,
        StrOccAnnuel, StrOccPonderee, StrOccPeriode, StrEcartAnnuel;
    uint32_t ColorFontEcart = KCouleurEcartAutre;
    QString StrJourDePresence, StrMotDePasse, StrT1Periode, StrT2ThPeriode, StrT2Real, StrT3RealPeriode, StrVisible,
        StrPonderation, StrProprietaire, StrMatiere, StrIdentifiant, StrIdentifiantConnexion, StrJourParAnMax,
        StrJourParSemaine, StrDemiJourParSem, StrDiplomes;
    bool BVisible = false;
    bool BEstPublie = false;
    bool BAvecSMS = false;
    QString StrIdentifiantCAS, StrProfil;
};

using TTableImpressionProfesseur = TTableLignesImpression<TypeImpressionProfesseur>;

// What decides which cells of a teacher row are filled.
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

// Every field emptied, the marker Vide, the colours white and black; the line number stays.
void ViderLigneImpressionProfesseur(TypeImpressionProfesseur& ALigne);
// A heading row of that text in the skin's light colour.
void AjouterLigneRubriqueProfesseur(TTableImpressionProfesseur& ATable, const QString& ATexte);
// A teacher row from the display table's element (completed for drawing).
void AjouterLigneRessourceProfesseur(TTableImpressionProfesseur& ATable, const TypeAffichageListeProfesseur& AElement,
                                     const TOptionsLignesProfesseur& AOptions);
// The rows of the data choice from a teacher display table over AContexte, sorted and grouped
// as AReglages tells, computing the visible columns; ASelection is what the teacher list selects.
void RemplirTableImpressionProfesseur(TTableImpressionProfesseur& ATable, const TContexteListesRessources& AContexte,
                                      const TReglagesListeProfesseurs& AReglages, const TOptionsLignesProfesseur& AOptions,
                                      const TSelectionListeImpression& ASelection, TypeChoixDonneesImp AChoix,
                                      const TEnsembleColonnesLignes& AVisibles);

} // namespace orv
