#pragma once
// The rows of the students list print: one a student or a heading (a sub-family of the user's
// grouping family), gathered from a students display table before the print, and the builders
// that append them. A selection prints the selected students in the selection's order without
// headings; the extraction and all print every row of the table, headings unfolded. A student's
// row is the display table's own, whose cells the student list's columns say
// (IColonneImprimeeDe). The students' row with its texts (TypeImpressionEleve, RemplirLigneEleve)
// is the diploma print's, which lays out its own columns.
//
//   TTableImpressionEleve table;
//   RemplirTableImpression(table, etudiants, famille, selection, TypeChoixDonneesImp::impTout, tri1, tri2, visibles);
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/TableLignesImpression.h"
#include "data/lignes/AffichageLignes.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "screens/listes/etudiants/ColonnesEleve.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class IMondeListesEtudiants;
struct TReglagesFamilleEleves;
enum class TypeChoixDonneesImp : uint8_t;

enum class TypeMarqueurImpression : uint8_t { LigneRessource, LigneRubrique, Vide };

// What a row of a students print holds whatever the print: its line number, its kind, and a
// heading's colour and text.
struct TypeLigneImpressionEleves
{
    int32_t NumeroLigne = 0;
    TypeMarqueurImpression Marqueur = TypeMarqueurImpression::Vide;
    // The background of a heading row.
    uint32_t Couleur = 0x00FFFFFF;
    QString StrRubrique;
};

struct TypeImpressionEleve : TypeLigneImpressionEleves
{
    // At most five characters.
    QString StrCivilite;
    QString StrNom, StrPrenom, StrNaissance, StrSexe, StrDiplome, StrMajeur, StrNumeroNational, StrFamille,
        StrGroupe, StrEmail, StrProprietaire, StrIdentifiant;
    // The student belongs to at least one promotion.
    bool BAvecDiplome = false;
    QString StrTD, StrOption, StrVisible, StrNbJoursPresence;
    bool BVisible = false;
    bool BEstPublie = false;
    bool BAvecSMS = false;
    QString StrIdentifiantCAS, StrProfil, StrMotDePasse, StrIdentifiantConnexion;
};

// A row of the students list print.
struct TypeImpressionEleveListe : TypeLigneImpressionEleves
{
    // A student's row of the students display table (completed for drawing), whose cells the
    // list's columns say.
    TypeAffichageListeEtudiant Eleve;
    // What the paper alone marks: the student belongs to at least one promotion (else his name
    // is in red italics); he is visible to the user (his eye and sex sign drawn in colour).
    bool BAvecDiplome = false;
    bool BVisible = false;
};

using TTableImpressionEleve = TTableLignesImpression<TypeImpressionEleveListe>;

// Every field emptied, the marker Vide, the colour white; the line number stays.
void ViderLigneImpression(TypeImpressionEleve& ALigne);
// A heading row of that text in the skin's light colour.
void AjouterLigneRubrique(TTableImpressionEleve& ATable, const QString& ATexte);
// A student row from the display table's element (completed for drawing).
void AjouterLigneEleve(TTableImpressionEleve& ATable, IMondeListesEtudiants& AEtudiants,
                       const TypeAffichageListeEtudiant& AElement);
// The texts of a student row from the display table's element (completed for drawing); the
// marker and the line number are left as they are.
void RemplirLigneEleve(TypeImpressionEleve& ALigne, IMondeListesEtudiants& AEtudiants,
                       const TypeAffichageListeEtudiant& AElement);
// The rows of the data choice, from a students display table sorted by the two levels, grouped
// as AFamille tells and computing the visible columns; ASelection is the students selected in
// the students list, in its selection's order.
void RemplirTableImpression(TTableImpressionEleve& ATable, IMondeListesEtudiants& AEtudiants,
                            const TReglagesFamilleEleves& AFamille, const std::vector<uint32_t>& ASelection,
                            TypeChoixDonneesImp AChoix,
                            TypeColonneEleve ATri1, TypeColonneEleve ATri2,
                            const TEnsembleColonnesLignes& AVisibles);

} // namespace orv
