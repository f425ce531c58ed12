#pragma once
// Name-and-colour bands: the names of a list of resources drawn one after the other in a cell,
// separated by ", ", each after a small mark in its colour when the label fields ask for colour
// (PAI_Couleur, bit 0 of the options). The layout is computed first from the font metrics
// (DispositionNomsEtCouleurs), then painted; the painter's brush colour is put back.
//
//   DessinerNomsEtCouleursRessource(peintre, cellule, champs, Qt::AlignLeft, TypeGenreAffichage::GA_Liste,
//                                   matiere, TypeCategorieRessource::CR_Matieres);
//
// Marks: on the grid a bar 7 pixels wide centred above the text; on the course sheet a square
// from 10 to 3 pixels left of the text; in lists a square from 11 to 3 pixels left of it, at
// most 13 high. Each is outlined in the contrasting colour (CouleurTexteSurFond).

#include "presentation/affichage/ElementBande.h"
#include "presentation/affichage/NomsEtCouleursRessources.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

class QFontMetrics;
class QPainter;

namespace orv {

class TCanevas;

// The items that fit in the cell, in order. AItalique: the font slants (5 more pixels per item).
std::vector<TypeElementBande> DispositionNomsEtCouleurs(const QFontMetrics& AMetriques, const QRect& ACellule,
                                                        const TypeParametresAffichage& AOptions, int ADrapeaux,
                                                        TypeGenreAffichage AGenreAffichage,
                                                        const TListeNomEtCouleur& ANomsEtCouleurs, bool AItalique);
void DessinerNomsEtCouleurs(QPainter& APeintre, const QRect& ACellule, const TypeParametresAffichage& AOptions,
                            int ADrapeaux, TypeGenreAffichage AGenreAffichage, const TListeNomEtCouleur& ANomsEtCouleurs);
// The names and colours of one resource of ABase (NomsEtCouleursRessources with the options as label
// fields), drawn in the cell.
void DessinerNomsEtCouleursRessource(TBaseXiOV& ABase, QPainter& APeintre, const QRect& ACellule,
                                     const TypeParametresAffichage& AOptions, int ADrapeaux,
                                     TypeGenreAffichage AGenreAffichage, uint32_t ANumero,
                                     TypeCategorieRessource ACategorie);
void DessinerUnNomEtCouleurDansCellule(QPainter& APeintre, const QRect& ACellule, const TypeParametresAffichage& AOptions,
                                       int ADrapeaux, TypeGenreAffichage AGenreAffichage,
                                       const TypeNomEtCouleur& ANomEtCouleur);
// One name and colour in a list cell (a subject column): two pixels in from each side, in the
// canvas's font, the canvas's painter left as it was.
void DessinerNomEtCouleurCelluleListe(TCanevas& ACanevas, const QRect& ACellule, const TypeParametresAffichage& AOptions,
                                      const TypeNomEtCouleur& ANomEtCouleur);

// A mark: its rectangle filled with the contrasting colour of ACouleur, then its inside, one
// pixel in, with ACouleur.
void DessinerMarqueCouleur(QPainter& APeintre, const QRect& AMarque, TColor ACouleur);

} // namespace orv
