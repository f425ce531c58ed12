#pragma once
// The rows of the course list print: one block of lines a course (its first line carries the
// course's display row, whose values span the block, the further lines its other teachers,
// classes and rooms), heading lines of a family cumul and blank lines padding a page, gathered
// in line number order before the print. A course line holds its course's display row, whose
// cells' texts the course list's columns say, and what the paper alone prints: one teacher,
// class, room and period a line, the site, the pictures and black-and-white words, the colours.
//
//   TTableImpressionCours table;
//   ViderLigneImpressionCours(table.Fenetre(), false);
//   table.Fenetre().NumeroLigne += 1;
//   table.Creer();
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "screens/cours/lignes/TypeAffichageListeCours.h"
#include "screens/impression/listes/TableLignesImpression.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace orv {

enum class TypeMarqueurLigneCours : uint8_t { LIGNE_COURS, LIGNE_COURS_SUB, VIDE, LIGNE_CUMUL };

// The family position of a course; DernierFils is the last child of its parent.
enum class TypeFamilleLigneCours : uint8_t { Simple, Pere, Fils, DernierFils };

// Font styles of a printed cell, as a set.
enum TypeStylePoliceCours : uint8_t { StyleGras = 1, StyleItalique = 2, StyleSouligne = 4 };

inline constexpr int32_t NombreColonnesCoursImprimees = 37;
using TypeTabColStyle = std::array<uint8_t, NombreColonnesCoursImprimees>;
using TypeTabColCouleur = std::array<uint32_t, NombreColonnesCoursImprimees>;

// The sides of a block's frame: 8 top, 4 right, 2 bottom, 1 left.
inline constexpr uint8_t CadreFerme = 15, CadreOuvertEnBas = 13, CadreOuvertEnHaut = 7, CadreOuvert = 5;

inline constexpr uint32_t CouleurNoireCours = 0x000000, CouleurBlancheCours = 0xFFFFFF;

// What a line prints in the columns that list one resource or period a line (the list's cell
// gathers them all): this line's own.
struct TypeParLigneCours
{
    QString Prof, Classe, Salle, Periode;
};

struct TypeImpressionCours
{
    uint32_t NumeroLigne = 0;
    TypeMarqueurLigneCours Marqueur = TypeMarqueurLigneCours::VIDE;
    // The course's display row, on a line that prints the course's values (a block starting the
    // course or a page, every line with redundancy), shared by those lines; null on the others.
    std::shared_ptr<const TypeAffichageListeCours> Ligne;
    // A cumul heading's text.
    QString Intitule;
    TypeParLigneCours ParLigne;
    // The paper's own: the site's name, the export status picture, the black-and-white words of
    // the fractioning and the state.
    QString StrNomSite, StrImgExportLumerel, StrFractionnement, StrEtat;
    uint32_t CouleurSite = CouleurBlancheCours;
    bool BCouleurSite = false;
    bool BSiteCoherent = true;
    bool BSitePereUniforme = false;
    bool BImpSignePbCapacite = false;
    bool BFractionnementFixe = false;
    bool BAccesProtege = false;
    bool BImpSigneAccesProtege = false;
    bool BMotifFractionnement = false;
    bool BMotifEtat = false;
    TypeEtatCours EtatCours = TypeEtatCours::EnEchec;
    TypeTabColStyle TabColFontStyle{};
    TypeTabColCouleur TabColFontCouleur{};
    TypeTabColCouleur TabColFondCouleur{};
    uint32_t CouleurCarreTypo = CouleurBlancheCours;
    uint32_t CouleurCarreMatiere = CouleurBlancheCours;
    TypeFamilleLigneCours Cours = TypeFamilleLigneCours::Simple;
    int32_t NbMaxRessources = 1;
    uint8_t TraitCours = CadreFerme;
    bool BEstDerniereLigneSub = false;
};

using TTableImpressionCours = TTableLignesImpression<TypeImpressionCours>;

// The row's teacher, class and room emptied and its columns reset (no style, black texts,
// white backgrounds); with AGarderDetails the other texts and flags stay (a line that repeats
// the line before), else they are emptied too. The line number stays.
void ViderLigneImpressionCours(TypeImpressionCours& ALigne, bool AGarderDetails);
// A blank row padding the page, or a cumul heading row of that text.
void AjouterLigneVideCours(TTableImpressionCours& ATable);
void AjouterLigneCumulCours(TTableImpressionCours& ATable, const QString& AIntitule);

} // namespace orv
