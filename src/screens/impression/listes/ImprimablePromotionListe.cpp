/*
 * Draws the promotions list one cell at a time, for titles and for rows. Init must come before the
 * run, since it sets the table, the texts and the modes that the drawing reads. IndiceColonne
 * turns a column's name into its enumeration value, and the title and row methods cast that number
 * back to know which column they draw. A row's marker then picks the drawing: a heading, a
 * partition's title, or a promotion or part. The last goes through ImprimerTexteCellulePromotion,
 * which gets the text first and then chooses between the name layout, a picture and a plain text
 * cell.
 */
#include "screens/impression/listes/ImprimablePromotionListe.h"

#include "controls/socle/Canevas.h"
#include "controls/socle/CacheImages.h"
#include "printing/dessin/DessinImp.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QImage>

namespace orv {

namespace {

using ColCl = TypeColonneClasse;
using MPr = TypeMarqueurPromotion;

} // namespace

// The table is kept by address and the other arguments by value, so only the table has to stay
// alive through the run. Call it again when the table is replaced.
void TImprimablePromotionListe::Init(const TTableImpressionPromotion& ATable, bool AAfficherPartitionDansListe,
                                     const QString& ANomFamille,
                                     const TTextesColonnesListeEcran<TypeAffichageListePromotion>& ATextes, bool AModeCFA)
{
    FTable = &ATable;
    FAfficherPartitionDansListe = AAfficherPartitionDansListe;
    FNomFamille = ANomFamille;
    FTextes = ATextes;
    FModeCFA = AModeCFA;
}

std::optional<uint32_t> TImprimablePromotionListe::IndiceColonne(const QString& ANom) const
{
    const ColCl colonne = ColonnePromotionDeNom(ANom);
    // The columns that print nothing take no place.
    if (colonne == ColCl::ColClasseBidon || colonne == ColCl::ColClasseNomComplet || colonne == ColCl::ColClassePresents)
        return std::nullopt;
    // The number is the enumeration value itself, not a position among the printed columns, so
    // leaving columns out does not shift the others.
    return uint32_t(colonne);
}

void TImprimablePromotionListe::ImprimerLigne(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionPromotion& ALigne, uint32_t AIndice)
{
    switch (ALigne.Marqueur) {
    case MPr::LigneRubrique: ImprimerRubrique(ACanvas, ARect, ALigne.StrRubrique, TColor(ALigne.Couleur)); return;
    case MPr::LignePartition: {
        // The row is called for once per column but its title spans the band, so the name column's
        // cell draws it and the others leave at once. Drawing from each cell would print the title
        // several times over.
        if (ColCl(AIndice) != ColCl::ColClasseNom)
            return;
        TRect ligneEntiere = ARect;
        FusionColonnes(ligneEntiere, 1, int32_t(RecupereNombreColonnes()));
        AffecterCadre(ACanvas, ligneEntiere, KCadre, clBlack);
        AffecterFont(ACanvas, clBlack, 0);
        TRect texte = ligneEntiere;
        // The frame takes the merged rectangle, but the text starts at the name column's own left
        // edge, whatever columns stand before it.
        texte.Left = ARect.Left;
        AffecterChaine(ACanvas, texte, QStringLiteral("  ") + ALigne.Promotion.NomPartition, KGauche, true,
                       QStringLiteral("."));
        return;
    }
    case MPr::LigneRessource: ImprimerTexteCellulePromotion(ACanvas, ARect, ALigne, AIndice); return;
    // An empty row draws nothing, not even a frame.
    case MPr::Vide: return;
    }
}

void TImprimablePromotionListe::ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect,
                                                              uint32_t AIndice) const
{
    const ColCl colonne = ColCl(AIndice);
    // On a black-and-white target this column falls through to the ordinary title in words.
    if (colonne == ColCl::ColClasseVisible && !EstNoirEtBlanc()) {
        AffecterFond(ACanvas, ARect, KFondTitre, true);
        AffecterCadre(ACanvas, ARect, KCadre, clBlack);
        ImprimerImagePromotion(ACanvas, ARect, QStringLiteral("Oeil"), false);
        return;
    }
    // The entered head count's title over the head count of a base managed without students.
    const ColCl titre = colonne == ColCl::ColClasseEffectif ? ColCl::ColClasseEffSaisi : colonne;
    QString libelle;
    // Set before LibelleTitre receives the canvas and the cell, so the font it finds there is
    // already the bold one the title prints in.
    AffecterFont(ACanvas, clBlack, fsBold);
    if (colonne == ColCl::ColClasseFamille)
        libelle = !FNomFamille.isEmpty() ? FNomFamille : TxtOuDefaut(u"SupConstFamille1", QStringLiteral("Famille"));
    else
        libelle = LibelleTitre(ACanvas, ARect, TypeEnumereListe::ListeImpressionClasse, NomColonnePromotion(titre));
    (void)ImprimerCellule(ACanvas, ARect, libelle, KCentre, KCadre, KFondTitre, fsBold, clBlack,
                          true);
}

// The caller decides on grey levels: the links column passes the target's mode, while the other
// calls are reached in colour only and pass false.
void TImprimablePromotionListe::ImprimerImagePromotion(TCanevasImp& ACanvas, const TRect& ARect, const QString& AImage,
                                                       bool ANiveauDeGris) const
{
    const QImage& image = DonnerImageDepuisCache(AImage);
    TDessinImp::DessinerImageSurCanvas(ACanvas, TDessinImp::ReductionCarre(ARect, KCarreImage), &image, ANiveauDeGris,
                                       KBlanc);
}

void TImprimablePromotionListe::ImprimerNomOuCodePromotion(TCanevasImp& ACanvas, const TRect& ARect,
                                                           const TypeImpressionPromotion& ALigne,
                                                           const QString& ATexte) const
{
    // Any kind other than Classe takes the part's layout below.
    if (ALigne.Promotion.Genre == TypeGenreRessource::Classe) {
        (void)ImprimerCellule(ACanvas, ARect, ATexte, KGauche, KCadre, KBlanc, fsBold, clBlack,
                              true);
        return;
    }
    // A part: its text in italics after 5 mm that hold the square of its partition's colour.
    AffecterFond(ACanvas, ARect, KBlanc, true);
    const int32_t retrait = MMEnPixels(ACanvas, 5);
    const int32_t cote = MMEnPixels(ACanvas, 1.5);
    const int32_t hauteur = ARect.Bottom - ARect.Top;
    // Centres the square in the height and uses the same gap at its left. With a row of 40 pixels
    // and a side of 18, the gap is (40 - 18) / 2 = 11, so the square runs from 11 to 29 both ways.
    // A row no taller than the square gives 0, as a negative gap would start it outside the cell.
    const int32_t ecart = cote < hauteur ? (hauteur - cote) / 2 : 0;
    const TRect carre{ARect.Left + ecart, ARect.Top + ecart, ARect.Left + ecart + cote, ARect.Top + ecart + cote};
    if (!FAfficherPartitionDansListe)
        AffecterFond(ACanvas, carre, TColor(ALigne.Promotion.CouleurPartie), true);
    TRect texte = ARect;
    // The indent applies with or without the square, so the parts' texts start at the same place
    // in both modes.
    texte.Left += retrait;
    AffecterFont(ACanvas, clBlack, fsItalic);
    AffecterChaine(ACanvas, texte, ATexte, KGauche, true, QStringLiteral("."));
    // The frame comes last so that neither the white ground nor the square covers it.
    AffecterCadre(ACanvas, ARect, KCadre, clBlack);
}

void TImprimablePromotionListe::ImprimerTexteCellulePromotion(TCanevasImp& ACanvas, const TRect& ARect,
                                                              const TypeImpressionPromotion& ALigne, uint32_t AIndice) const
{
    const bool noirEtBlanc = EstNoirEtBlanc();
    const ColCl colonne = ColCl(AIndice);
    const TypeAffichageListePromotion& P = ALigne.Promotion;
    // Fetched before the switch because it serves twice: as the text to print, and as the test
    // that decides whether a picture is due.
    const QString texte = TexteCellulePromotion(FTextes, FModeCFA, ALigne, colonne);
    // In colour, the list's picture instead of its word or mark.
    QString image;
    switch (colonne) {
    case ColCl::ColClasseCode:
    case ColCl::ColClasseNom: ImprimerNomOuCodePromotion(ACanvas, ARect, ALigne, texte); return;
    case ColCl::ColClasseLiensEleve:
        AffecterFond(ACanvas, ARect, KBlanc, true);
        AffecterCadre(ACanvas, ARect, KCadre, clBlack);
        // A part gets an empty framed cell. For a promotion one of the two pictures is drawn in
        // either mode, so this column leaves here and skips the colour test below.
        if (P.Genre == TypeGenreRessource::Classe)
            ImprimerImagePromotion(ACanvas, ARect,
                                   ALigne.BAvecUnLienEleve ? QStringLiteral("Etudiant") : QStringLiteral("PetiteMain"),
                                   noirEtBlanc);
        return;
    // These cases only name the picture; whether it is drawn is settled after the switch.
    case ColCl::ColClasseHE: image = QStringLiteral("CocheCroixRouge"); break;
    case ColCl::ColClasseVisible: image = QStringLiteral("Oeil"); break;
    case ColCl::ColClassePubliable: image = QStringLiteral("Publiable"); break;
    default: break;
    }
    // An empty text means there is nothing to show, so no picture either: the cell falls through
    // and prints empty and framed. On a black-and-white target the text itself is printed.
    if (!image.isEmpty() && !texte.isEmpty() && !noirEtBlanc) {
        AffecterFond(ACanvas, ARect, KBlanc, true);
        AffecterCadre(ACanvas, ARect, KCadre, clBlack);
        ImprimerImagePromotion(ACanvas, ARect, image, false);
        return;
    }
    (void)ImprimerCellule(ACanvas, ARect, texte, FormatCellulePromotion(FTextes, colonne) | DT_VCENTER, KCadre,
                          KBlanc, 0, clBlack, true);
}

} // namespace orv
