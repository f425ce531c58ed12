/*
 * Finds which sites a course shows, lays their names and colour marks out in a cell, and paints
 * the result. The layout functions take only font metrics, a rectangle and options and return
 * rectangles, so the geometry can be checked without a painter; the painting functions call them
 * and draw what they return. Site number 0 stands for "no site" throughout and becomes an item
 * with an empty name. The single-site functions wrap their item in a list and share the painting
 * of several sites.
 */
#include "presentation/affichage/AffichageSites.h"

#include "presentation/affichage/CouleursAffichage.h"
#include "presentation/affichage/DessinNomsEtCouleurs.h"
#include "business/parcours/GardeCurseur.h"
#include "business/sites/Sites.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/Site.h"
#include "timetable/base/BaseXiOV.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <set>

namespace orv {

TypeNomEtCouleur NomEtCouleurSite(TBaseXiOV& ABase, uint32_t ANumeroSite)
{
    TypeNomEtCouleur r;
    if (ANumeroSite == 0)
        return r;
    TXiSite* sites = ABase.XiSite();
    r.Nom = sites->GetNom(ANumeroSite);
    r.Couleur = sites->GetColCouleur(ANumeroSite);
    return r;
}

void NomsEtCouleursSitesDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                TListeNomEtCouleur& ANomsEtCouleurs, bool& ASiteIncoherent, bool& AAvecChevrons)
{
    ANomsEtCouleurs.Vider();
    ASiteIncoherent = false;
    AAvecChevrons = false;
    TXiCours* cours = ABase.XiCours();
    // Acceder moves the shared course cursor; the guard puts it back on leaving the function,
    // whichever branch ran.
    TGardeCurseur garde(cours->_Courant());
    TSites sites(ABase);
    std::set<uint32_t> numeros;
    // The site queries below take no course number: they work on the course under the cursor, so
    // this move must succeed first. An unknown course falls to the last branch and gives one empty
    // item.
    if (cours->_Courant()->Acceder(ANumeroCours)) {
        uint32_t site = 0;
        bool sitesDesSalles = false;
        ASiteIncoherent = !sites.GetNumeroSiteDeCourant(TypeGenreSiteDeCourant::SiteDeCoursCourantEtVerifieSitesSallesDeCours,
                                                        site, &sitesDesSalles, ADomaine);
        // Rooms on different sites in the same week give no single answer, so one empty item
        // stands for the conflict and the flag tells it apart from a plain absence of site.
        if (ASiteIncoherent) {
            numeros.insert(0);
        } else if (site == 0 && sitesDesSalles) {
            // The course has no site of its own but its rooms have some: the set collects them
            // without duplicates, and the single number returned through aucun is not used.
            uint32_t aucun = 0;
            (void)sites.GetNumeroSiteDeCoursCourant(aucun, &numeros, ADomaine);
            AAvecChevrons = !numeros.empty();
        }
        // Still empty when the course has its own site or when nothing gives one. Inserting site
        // covers both: 7 gives {7}, and 0 gives the empty item.
        if (numeros.empty())
            numeros.insert(site);
    } else {
        numeros.insert(0);
    }
    // The set iterates in ascending order, so the display order follows the site numbers and not
    // the order of the rooms.
    for (uint32_t n : numeros)
        ANomsEtCouleurs.Ajouter(NomEtCouleurSite(ABase, n));
}

// Walks the items from left to right: x is where the next text zone begins and fin where the last
// one ended. Right and bottom edges are exclusive, so a cell at x = 10 that is 300 wide has droite
// = 310 and its texts stop at limite = 308.
TypeDispositionSites DispositionSitesAvecCarreCouleur(const QFontMetrics& AMetriques, const QRect& ACellule,
                                                      int ADrapeaux, const TypeOptionsAffichageSites& AOptions,
                                                      const TListeNomEtCouleur& ANomsEtCouleurs)
{
    TypeDispositionSites d;
    int gauche = ACellule.x();
    const int haut = ACellule.y(), droite = ACellule.x() + ACellule.width(), bas = ACellule.y() + ACellule.height();
    const int limite = droite - 2;
    const bool grille = AOptions.Genre == TypeGenreAffichage::GA_Grille;

    // One empty name is enough to suppress the chevrons, since they announce real sites taken from
    // the rooms.
    bool aucunVide = true;
    for (const TypeNomEtCouleur& e : ANomsEtCouleurs)
        aucunVide = aucunVide && !e.Nom.isEmpty();
    if (AOptions.AvecChevrons && ANomsEtCouleurs.Nombre() > 0 && aucunVide) {
        const int l = AMetriques.horizontalAdvance(QStringLiteral("<< "));
        d.ChevronsOuvrants = true;
        d.RectChevronsOuvrants = RectBords(gauche, haut, std::min(gauche + l, droite), bas);
        gauche += l;
    }

    int x = gauche, fin = gauche;
    bool tous = true;
    const QString separateur = QStringLiteral(", ");
    for (int i = 0; i < ANomsEtCouleurs.Nombre(); ++i) {
        const TypeNomEtCouleur& item = ANomsEtCouleurs.GetElement(i);
        TypeElementBande e;
        if (i > 0) {
            const int debut = fin + 1, l = AMetriques.horizontalAdvance(separateur);
            // Without room for the separator the remaining items are dropped, and tous = false
            // then withholds the closing chevrons, so a cut list shows only "<<". On the grid the
            // first item already ends at droite - 2, so a second one never fits.
            if (debut + l >= droite - 1) {
                tous = false;
                break;
            }
            e.AvecSeparateur = true;
            e.Separateur = RectBords(debut, haut, debut + l, bas);
            x = debut + l;
        }
        // For an empty name the incoherence text wins over "none"; with neither option the text
        // stays empty and takes no width.
        if (!item.Nom.isEmpty())
            e.Texte = item.Nom;
        else if (AOptions.AvecTxtIncoherence)
            e.Texte = Txt_(u"EcrCoursAffSiteAucunAvecIncohérence");
        else if (AOptions.AvecTexteSiVide)
            e.Texte = Txt_(u"SupConstAucun1");
        const bool marque = AOptions.PeindreCouleurSite && !item.Nom.isEmpty();
        // A mark needs 13 pixels before the text. Without one, the first item keeps a 3 pixel
        // margin and later items directly follow their separator.
        const int texte = x + (marque ? 13 : (i == 0 ? 3 : 0));
        const int largeur = AMetriques.horizontalAdvance(e.Texte) + (AOptions.Italique ? 5 : 0);
        const int finItem = grille ? limite : std::min(texte + largeur, limite);
        // Text wider than its room loses the caller's alignment flags.
        e.Drapeaux = largeur > finItem - texte ? 0 : ADrapeaux;
        // When the font leaves less than about 2 pixels to spare, the text starts at the very top;
        // otherwise it is lowered by 2. In a cell 18 high the switch comes at a font height of 16.
        const bool enHaut = grille || AMetriques.height() >= ACellule.height() - 2;
        e.RectTexte = RectBords(texte, enHaut ? haut : haut + 2, finItem, bas);
        e.Couleur = item.Couleur;
        if (marque) {
            e.AvecMarque = true;
            if (grille) {
                // The bar is 7 pixels wide, from centre - 3 up to but excluding centre + 4. It is
                // centred over the text, or near the text's left edge when the text fills its
                // room.
                const int centre = largeur >= finItem - texte ? texte + 3 : texte + largeur / 2;
                e.Marque = RectBords(centre - 3, haut + 1, std::min(centre + 4, limite), bas - 1);
            } else {
                // The square lies 10 to 2 pixels left of the text and is at most 13 high: a cell
                // from 20 to 38 gives 23 to 35, so 12, and a cell 60 high gives 13.
                e.Marque = RectBords(texte - 10, haut + 3, std::min(texte - 2, limite), std::min(bas - 3, haut + 3 + 13));
            }
        }
        d.Elements.push_back(e);
        fin = finItem;
    }
    if (d.ChevronsOuvrants && tous) {
        const int l = AMetriques.horizontalAdvance(QStringLiteral(">> "));
        // The closing chevrons need their full width; their rectangle then runs on to the cell's
        // edge.
        if (fin < droite && fin + l <= droite) {
            d.ChevronsFermants = true;
            d.RectChevronsFermants = RectBords(fin, haut, droite, bas);
        }
    }
    return d;
}

void AfficherSitesAvecCarreCouleur(QPainter& APeintre, const QRect& ACellule, int ADrapeaux,
                                   TypeGenreAffichage AGenreAffichage, bool AAvecChevrons, bool APeindreCouleurSite,
                                   bool AAvecTxtIncoherence, bool AAvecTexteSiVide,
                                   const TListeNomEtCouleur& ANomsEtCouleurs)
{
    const QBrush pinceau = APeintre.brush();
    const QPen plume = APeintre.pen();
    // The caller's current brush is the cell's background, so it must be set before the call.
    APeintre.fillRect(ACellule, pinceau);
    TypeOptionsAffichageSites o;
    o.Genre = AGenreAffichage;
    o.AvecChevrons = AAvecChevrons;
    o.PeindreCouleurSite = APeindreCouleurSite;
    o.AvecTxtIncoherence = AAvecTxtIncoherence;
    o.AvecTexteSiVide = AAvecTexteSiVide;
    o.Italique = APeintre.font().italic();
    const TypeDispositionSites d =
        DispositionSitesAvecCarreCouleur(APeintre.fontMetrics(), ACellule, ADrapeaux, o, ANomsEtCouleurs);
    const int hautTexte = Qt::AlignLeft | Qt::AlignTop;
    if (d.ChevronsOuvrants)
        APeintre.drawText(d.RectChevronsOuvrants, hautTexte, QStringLiteral("<< "));
    for (const TypeElementBande& e : d.Elements) {
        DessinerElementBande(APeintre, e);
        // Restored after each element so that the next one, and the closing chevrons, start from
        // the caller's brush and pen.
        APeintre.setBrush(pinceau);
        APeintre.setPen(plume);
    }
    if (d.ChevronsFermants)
        APeintre.drawText(d.RectChevronsFermants, hautTexte, QStringLiteral(">> "));
    APeintre.setBrush(pinceau);
    APeintre.setPen(plume);
}

void AfficherSiteAvecCarreCouleur(QPainter& APeintre, const QRect& ACellule, int ADrapeaux,
                                  TypeGenreAffichage AGenreAffichage, bool AAvecChevrons, bool APeindreCouleurSite,
                                  bool AAvecTxtIncoherence, bool AAvecTexteSiVide, const TypeNomEtCouleur& ANomEtCouleur)
{
    TListeNomEtCouleur liste;
    liste.Ajouter(ANomEtCouleur);
    AfficherSitesAvecCarreCouleur(APeintre, ACellule, ADrapeaux, AGenreAffichage, AAvecChevrons, APeindreCouleurSite,
                                  AAvecTxtIncoherence, AAvecTexteSiVide, liste);
}

void AfficherSiteAvecCarreCouleur(TBaseXiOV& ABase, QPainter& APeintre, const QRect& ACellule, int ADrapeaux,
                                  TypeGenreAffichage AGenreAffichage, bool AAvecChevrons, bool APeindreCouleurSite,
                                  bool AAvecTxtIncoherence, bool AAvecTexteSiVide, uint32_t ANumeroSite)
{
    AfficherSiteAvecCarreCouleur(APeintre, ACellule, ADrapeaux, AGenreAffichage, AAvecChevrons, APeindreCouleurSite,
                                 AAvecTxtIncoherence, AAvecTexteSiVide, NomEtCouleurSite(ABase, ANumeroSite));
}

TypeDispositionTriangle DispositionSiteAvecTriangle(const QFontMetrics& AMetriques, const QRect& ACellule,
                                                    bool ACouleurAvantChaine, bool AbPeindreCouleurSite,
                                                    const QString& AChaine)
{
    TypeDispositionTriangle d;
    const int haut = ACellule.y(), h = ACellule.height();
    // The text starts 5 pixels in, plus 10 when a triangle stands before it.
    const int x = ACellule.x() + ((ACouleurAvantChaine && AbPeindreCouleurSite) ? 15 : 5);
    const int largeur = AMetriques.horizontalAdvance(AChaine);
    d.RectTexte = QRect(x, haut + (h - AMetriques.height()) / 2, largeur, AMetriques.height());
    if (!AbPeindreCouleurSite || h < 5)
        return d;
    int m, t;
    // m is the gap above the triangle and t its height. Up to 14 the triangle fills the cell but
    // for one pixel at each end (14 gives 1 and 12). Above that it stays 8 or 9 high and roughly
    // centred: 20 gives 6 and 8, and 15 gives 3 and 8, where the minimum of 7 replaces 2 * m = 6.
    if (h <= 14) {
        m = 1;
        t = h - 2;
    } else {
        m = std::max((h - 8) / 2, 3);
        t = h - std::max(2 * m, 7);
    }
    const int y0 = haut + m, y = y0 + t;
    // The apex is 8 pixels from the text and the base reaches 4 to each side, which leaves 4
    // pixels between text and triangle on either side.
    const int sommet = ACouleurAvantChaine ? x - 8 : x + largeur + 8;
    d.AvecTriangle = true;
    d.Triangle = QPolygon({QPoint(sommet - 4, y), QPoint(sommet, y0), QPoint(sommet + 4, y)});
    d.Contour = QPolygon({QPoint(sommet - 5, y + 1), QPoint(sommet, y0 - 1), QPoint(sommet + 5, y + 1)});
    return d;
}

void AfficherSiteAvecTriangleCouleur(TBaseXiOV& ABase, QPainter& APeintre, const QRect& ACellule,
                                     bool ACouleurAvantChaine, uint32_t ANumeroSitePourCouleur, bool AbPeindreCouleurSite,
                                     const QString& AChaine)
{
    const QBrush pinceau = APeintre.brush();
    const QPen plume = APeintre.pen();
    APeintre.fillRect(ACellule, pinceau);
    const TypeDispositionTriangle d =
        DispositionSiteAvecTriangle(APeintre.fontMetrics(), ACellule, ACouleurAvantChaine, AbPeindreCouleurSite, AChaine);
    APeintre.drawText(d.RectTexte, Qt::AlignLeft | Qt::AlignVCenter, AChaine);
    if (d.AvecTriangle) {
        // The site table is read only when a triangle is really drawn.
        const QColor couleur = EnQColor(NomEtCouleurSite(ABase, ANumeroSitePourCouleur).Couleur);
        APeintre.setPen(QPen(couleur));
        APeintre.setBrush(QBrush(couleur));
        APeintre.drawPolygon(d.Triangle);
        APeintre.setPen(QPen(Qt::white));
        // Without this the outline polygon would be filled too and would cover the coloured
        // triangle just drawn.
        APeintre.setBrush(Qt::NoBrush);
        APeintre.drawPolygon(d.Contour);
    }
    APeintre.setBrush(pinceau);
    APeintre.setPen(plume);
}

} // namespace orv
