/*
 * Lays out a list of names in a cell, then paints the result as a separate step.
 * DispositionNomsEtCouleurs turns the font metrics and the cell into TypeElementBande records
 * without needing a painter, and DessinerElementBande paints one record from its rectangles alone.
 * DessinerNomsEtCouleurs joins the two steps, and the functions for one resource, one item or a
 * list cell end up in it. The painter's font and brush must be set beforehand: the font gives the
 * widths, the brush the cell's background.
 */
#include "presentation/affichage/DessinNomsEtCouleurs.h"

#include "presentation/affichage/CouleursAffichage.h"
#include "controls/socle/Canevas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace orv {

namespace {

int BordDroit(const QRect& ARect)
{
    // QRect::right() would be one less (x + width - 1); the layout works with excluded edges, so
    // that width = right - left.
    return ARect.x() + ARect.width();
}

int BordBas(const QRect& ARect)
{
    return ARect.y() + ARect.height();
}

} // namespace

QRect RectBords(int AGauche, int AHaut, int ADroite, int ABas)
{
    // Crossed edges give a width or height of 0, never a negative one: left 10 and right 4 make an
    // empty rectangle, which the painting code skips.
    return QRect(AGauche, AHaut, std::max(0, ADroite - AGauche), std::max(0, ABas - AHaut));
}

void DessinerElementBande(QPainter& APeintre, const TypeElementBande& AElement)
{
    if (AElement.AvecSeparateur)
        APeintre.drawText(AElement.Separateur, Qt::AlignLeft | Qt::AlignTop, QStringLiteral(", "));
    if (AElement.AvecMarque)
        DessinerMarqueCouleur(APeintre, AElement.Marque, AElement.Couleur);
    // Empty when an item had room for its separator but none for its text.
    if (!AElement.RectTexte.isEmpty())
        APeintre.drawText(AElement.RectTexte, AElement.Drapeaux, AElement.Texte);
}

void DessinerMarqueCouleur(QPainter& APeintre, const QRect& AMarque, TColor ACouleur)
{
    if (AMarque.isEmpty())
        return;
    APeintre.fillRect(AMarque, EnQColor(ContrasteDeCouleur(ACouleur)));
    // The pixel left around the inside is the outline; a mark 2 pixels wide or less has no inside
    // and stays in the contrasting colour.
    const QRect dedans = AMarque.adjusted(1, 1, -1, -1);
    if (!dedans.isEmpty())
        APeintre.fillRect(dedans, EnQColor(ACouleur));
}

std::vector<TypeElementBande> DispositionNomsEtCouleurs(const QFontMetrics& AMetriques, const QRect& ACellule,
                                                        const TypeParametresAffichage& AOptions, int ADrapeaux,
                                                        TypeGenreAffichage AGenreAffichage,
                                                        const TListeNomEtCouleur& ANomsEtCouleurs, bool AItalique)
{
    std::vector<TypeElementBande> elements;
    const bool marques = AOptions.Contient(TypeParametreAffichage::PAI_Couleur);
    const int gauche = ACellule.x(), haut = ACellule.y(), droite = BordDroit(ACellule), bas = BordBas(ACellule);
    // Texts and marks stop two pixels before the cell's right edge.
    const int limite = droite - 2;
    const bool plusieurs = ANomsEtCouleurs.Nombre() > 1;
    const QString separateur = QStringLiteral(", ");
    int x = gauche;
    int fin = gauche;
    for (int i = 0; i < ANomsEtCouleurs.Nombre(); ++i) {
        const TypeNomEtCouleur& item = ANomsEtCouleurs.GetElement(i);
        TypeElementBande e;
        if (i > 0) {
            const int debutSep = fin + 1, largeurSep = AMetriques.horizontalAdvance(separateur);
            // Stops when the previous text already reached the limit, or when the separator would
            // end less than two pixels from the edge; the remaining items are dropped.
            if (fin >= droite - 2 || debutSep + largeurSep >= droite - 1)
                break;
            e.AvecSeparateur = true;
            e.Separateur = RectBords(debutSep, haut, debutSep + largeurSep, bas);
            x = debutSep + largeurSep;
        }
        // A mark takes 13 pixels before the text. The course sheet then indents each item, the
        // other kinds just the first: in a list cell starting at 100 with marks, the first text
        // starts at 100 + 13 + 3 = 116.
        int texte = x + (marques ? 13 : 0);
        if (AGenreAffichage == TypeGenreAffichage::GA_FicheCours)
            texte += marques ? 2 : 5;
        else if (i == 0)
            texte += 3;
        const int largeurTexte = AMetriques.horizontalAdvance(item.Nom) + (AItalique ? 5 : 0);
        // A single item gets the whole width up to the limit, which leaves its alignment flags
        // room to act; several items are each as wide as their text, so that the next one can
        // follow.
        const int finItem = plusieurs ? std::min(texte + largeurTexte, limite) : limite;
        e.Texte = item.Nom;
        e.Couleur = item.Couleur;
        // Flags 0 mean left and top for Qt: a text too wide for its room shows its beginning,
        // where right or centred alignment would cut it.
        e.Drapeaux = largeurTexte > finItem - texte ? 0 : ADrapeaux;
        const int hautTexte = AGenreAffichage == TypeGenreAffichage::GA_Grille ? haut : haut + 2;
        e.RectTexte = RectBords(texte, hautTexte, finItem, bas);
        if (marques) {
            e.AvecMarque = true;
            switch (AGenreAffichage) {
            case TypeGenreAffichage::GA_Grille: {
                // Centred on the visible part of the text, since a cut text is wider than its
                // room: text at 116, 40 wide, gives centre 136 and a bar from 133 to 140, right
                // edge excluded.
                const int centre = texte + std::min(largeurTexte, std::max(0, finItem - texte)) / 2;
                e.Marque = RectBords(centre - 3, haut + 1, std::min(centre + 4, limite), bas - 1);
                break;
            }
            case TypeGenreAffichage::GA_FicheCours:
                e.Marque = RectBords(texte - 10, haut + 2, std::min(texte - 3, limite), bas - 1);
                break;
            case TypeGenreAffichage::GA_Liste:
                // In a cell 20 high the bottom is min(17, 16) = 16, hence 13 pixels; in one 16
                // high it is min(13, 16) = 13, hence 10.
                e.Marque = RectBords(texte - 11, haut + 3, std::min(texte - 3, limite),
                                     std::min(bas - 3, haut + 3 + 13));
                break;
            }
        }
        elements.push_back(e);
        // The next separator starts from here; a cut item leaves the limit in it, which ends the
        // loop on the next turn.
        fin = finItem;
    }
    return elements;
}

void DessinerNomsEtCouleurs(QPainter& APeintre, const QRect& ACellule, const TypeParametresAffichage& AOptions,
                            int ADrapeaux, TypeGenreAffichage AGenreAffichage, const TListeNomEtCouleur& ANomsEtCouleurs)
{
    const QBrush pinceau = APeintre.brush();
    APeintre.fillRect(ACellule, pinceau);
    // Measured with the painter's own font, so that the widths match the text drawn below.
    const std::vector<TypeElementBande> elements =
        DispositionNomsEtCouleurs(APeintre.fontMetrics(), ACellule, AOptions, ADrapeaux, AGenreAffichage,
                                  ANomsEtCouleurs, APeintre.font().italic());
    for (const TypeElementBande& e : elements)
        DessinerElementBande(APeintre, e);
    APeintre.setBrush(pinceau);
}

void DessinerNomsEtCouleursRessource(TBaseXiOV& ABase, QPainter& APeintre, const QRect& ACellule,
                                     const TypeParametresAffichage& AOptions, int ADrapeaux,
                                     TypeGenreAffichage AGenreAffichage, uint32_t ANumero,
                                     TypeCategorieRessource ACategorie)
{
    TListeNomEtCouleur liste;
    // With a single number no sort takes place, so default sort fields do. If the number is 0 or
    // an empty article the list stays empty and just the background is painted.
    NomsEtCouleursRessources(ABase, AOptions, ACategorie, {ANumero}, liste, AGenreAffichage, TypeParamsChampTri{});
    DessinerNomsEtCouleurs(APeintre, ACellule, AOptions, ADrapeaux, AGenreAffichage, liste);
}

void DessinerUnNomEtCouleurDansCellule(QPainter& APeintre, const QRect& ACellule, const TypeParametresAffichage& AOptions,
                                       int ADrapeaux, TypeGenreAffichage AGenreAffichage,
                                       const TypeNomEtCouleur& ANomEtCouleur)
{
    TListeNomEtCouleur liste;
    liste.Ajouter(ANomEtCouleur);
    DessinerNomsEtCouleurs(APeintre, ACellule, AOptions, ADrapeaux, AGenreAffichage, liste);
}

void DessinerNomEtCouleurCelluleListe(TCanevas& ACanevas, const QRect& ACellule, const TypeParametresAffichage& AOptions,
                                      const TypeNomEtCouleur& ANomEtCouleur)
{
    QPainter& peintre = ACanevas.Peintre();
    peintre.save();
    peintre.setFont(ACanevas.Police);
    // The background fill is inset too: the two pixels on each side keep what the list painted
    // there.
    DessinerUnNomEtCouleurDansCellule(peintre, ACellule.adjusted(2, 0, -2, 0), AOptions, 0, TypeGenreAffichage::GA_Liste,
                                      ANomEtCouleur);
    peintre.restore();
}

} // namespace orv
