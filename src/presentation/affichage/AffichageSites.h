#pragma once
// The site of a course or of a resource in a cell: its name after a small square in the site's
// colour, or a name with a coloured triangle; a course without a site of its own shows the sites
// of its rooms between chevrons ("<< A, B >>").
//
//   TListeNomEtCouleur sites;
//   bool incoherent = false, chevrons = false;
//   NomsEtCouleursSitesDuCours(base, cours, semaines, sites, incoherent, chevrons);
//   AfficherSitesAvecCarreCouleur(peintre, cellule, Qt::AlignLeft, TypeGenreAffichage::GA_Liste, chevrons,
//                                 true, true, false, sites);
//
// The layouts are computed from the font metrics first (Disposition…), then painted; the
// painter's brush and pen are put back. Reads the base handed in (its sites included).
// Threads: the user-interface thread only.

#include "presentation/affichage/ElementBande.h"
#include "timetable/visu/NomEtCouleur.h"
#include "timetable/visu/ParametresAffichage.h"
#include "values/temps/Domaine.h"

#include <QPolygon>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

class QFontMetrics;
class QPainter;

namespace orv {

class TBaseXiOV;

// The names and colours of the sites a course shows on the weeks: its own site; without one,
// the sites of its rooms in ascending numbers (AAvecChevrons set); one empty item when the
// rooms' sites collide in a week (ASiteIncoherent set) or when nothing gives a site. The course
// cursor is put back.
void NomsEtCouleursSitesDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                TListeNomEtCouleur& ANomsEtCouleurs, bool& ASiteIncoherent, bool& AAvecChevrons);
// A site's name and colour from the site table; (empty, 0) for 0.
TypeNomEtCouleur NomEtCouleurSite(TBaseXiOV& ABase, uint32_t ANumeroSite);

// How a list of sites is laid out in a cell.
struct TypeDispositionSites
{
    bool ChevronsOuvrants = false;
    QRect RectChevronsOuvrants;
    std::vector<TypeElementBande> Elements;
    bool ChevronsFermants = false;
    QRect RectChevronsFermants;
};

struct TypeOptionsAffichageSites
{
    TypeGenreAffichage Genre = TypeGenreAffichage::GA_Liste;
    bool AvecChevrons = false;
    bool PeindreCouleurSite = true;
    bool AvecTxtIncoherence = false; // an empty item tells the incoherence
    bool AvecTexteSiVide = false;    // else it reads "none"
    bool Italique = false;
};

TypeDispositionSites DispositionSitesAvecCarreCouleur(const QFontMetrics& AMetriques, const QRect& ACellule,
                                                      int ADrapeaux, const TypeOptionsAffichageSites& AOptions,
                                                      const TListeNomEtCouleur& ANomsEtCouleurs);
void AfficherSitesAvecCarreCouleur(QPainter& APeintre, const QRect& ACellule, int ADrapeaux,
                                   TypeGenreAffichage AGenreAffichage, bool AAvecChevrons, bool APeindreCouleurSite,
                                   bool AAvecTxtIncoherence, bool AAvecTexteSiVide,
                                   const TListeNomEtCouleur& ANomsEtCouleurs);
// One site (an empty item for 0), or one name and colour.
void AfficherSiteAvecCarreCouleur(TBaseXiOV& ABase, QPainter& APeintre, const QRect& ACellule, int ADrapeaux,
                                  TypeGenreAffichage AGenreAffichage, bool AAvecChevrons, bool APeindreCouleurSite,
                                  bool AAvecTxtIncoherence, bool AAvecTexteSiVide, uint32_t ANumeroSite);
void AfficherSiteAvecCarreCouleur(QPainter& APeintre, const QRect& ACellule, int ADrapeaux,
                                  TypeGenreAffichage AGenreAffichage, bool AAvecChevrons, bool APeindreCouleurSite,
                                  bool AAvecTxtIncoherence, bool AAvecTexteSiVide, const TypeNomEtCouleur& ANomEtCouleur);

// A name with a triangle in the site's colour before it (ACouleurAvantChaine) or after it.
struct TypeDispositionTriangle
{
    QRect RectTexte;
    bool AvecTriangle = false;
    QPolygon Triangle; // filled in the site's colour
    QPolygon Contour;  // outlined in white, one pixel outside
};
TypeDispositionTriangle DispositionSiteAvecTriangle(const QFontMetrics& AMetriques, const QRect& ACellule,
                                                    bool ACouleurAvantChaine, bool AbPeindreCouleurSite,
                                                    const QString& AChaine);
void AfficherSiteAvecTriangleCouleur(TBaseXiOV& ABase, QPainter& APeintre, const QRect& ACellule,
                                     bool ACouleurAvantChaine, uint32_t ANumeroSitePourCouleur, bool AbPeindreCouleurSite,
                                     const QString& AChaine);

} // namespace orv
