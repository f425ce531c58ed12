/*
 * Draws the printed course list cell by cell from the row table handed to Init. DefinirColonnes
 * registers a callback for each printable column, tagged with the column's enum value; Lire then
 * only notes the row position in FRang, and the callbacks read that row back from the table.
 * AfficherCelluleCours sorts each call by band mark and row marker into a title, a merged cumul
 * heading or a course line. Init has to come before the print is launched: without a table Lire
 * answers false and content cells draw nothing.
 */
#include "screens/impression/listecours/ImprimableCoursListe.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Skin.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QImage>
#include <QPolygon>

#include <algorithm>

namespace orv {

namespace {

using C = TypeColonneCours;
using M = TypeMarqueurLigneCours;

constexpr TColor KFondTitreCours = 0x00C0C0C0;
constexpr TColor KBlancCours = 0x00FFFFFF;
constexpr TColor KRougeCours = 0x000000FF;
constexpr uint8_t KCadreCours = 15;
constexpr double KCarreImageCours = 0.875;
// A child course's texts start this far right, in millimetres.
constexpr double KRetraitFilsMM = 5.0;
// The zone at the left of a cell for a colour square or the protected-access mark, and the
// colour square's side, in millimetres.
constexpr double KZoneMarqueMM = 5.0;
constexpr double KCarreCouleurMM = 1.5;

// Goes through inches and truncates: at 300 dots per inch, 5 mm gives 59 pixels and 1.5 mm gives
// 17.
int32_t Pixels(const TCanevasImp& ACanvas, double AMillimetres)
{
    return int32_t(ACanvas.PixelsParPouce() * AMillimetres / 25.4);
}

// A picture of the skin drawn in a square of side ACote standing at the left of the cell,
// centred on its height.
void ImageCarreeAGauche(TCanevasImp& ACanvas, const TRect& ACellule, int32_t ACote, const QString& AImage, TColor AFond)
{
    // The side never exceeds the cell's height, so a low line shrinks the picture. A side of 59 in
    // a cell 80 high starts 10 pixels below its top; in a cell 40 high the side becomes 40.
    const int32_t cote = std::min(ACote, ACellule.Bottom - ACellule.Top);
    const int32_t haut = ACellule.Top + (ACellule.Bottom - ACellule.Top - cote) / 2;
    const TRect carre{ACellule.Left, haut, ACellule.Left + cote, haut + cote};
    const QImage& image = DonnerImageDepuisCache(AImage);
    TDessinImp::DessinerImageSurCanvas(ACanvas, TDessinImp::ReductionCarre(carre, KCarreImageCours), &image, false, AFond);
}

} // namespace

TImprimableCoursListe::TImprimableCoursListe(TRapport& ARapport, const TCatalogueColonnes& ACatalogue,
                                             const TSXSkinListeParametrable& AListe)
    : TImprimableOldListe(ARapport), FCatalogue(ACatalogue), FListe(AListe)
{
}

void TImprimableCoursListe::Init(const TTableImpressionCours& ATable, const TOptionsImpCoursListe& AOptions,
                                 const QString& ANomFamille, const TTextesColonnesCours& ATextes)
{
    // Only the table's address is kept, so its rows are read when cells are drawn.
    FTable = &ATable;
    FOptions = AOptions;
    FNomFamille = ANomFamille;
    FTextes = ATextes;
}

void TImprimableCoursListe::DefinirColonnes()
{
    const int32_t n = FListe.NbColVisibleImpression();
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        FListe.NomColonneAffichee(p, nom);
        const C colonne = TBaseColonneCoursHelper::ChercherTypeColonne(nom);
        // A skipped name leaves no gap, so a print column's number can be lower than p. That is
        // why the callback receives the enum value and not the position.
        if (colonne == C::ColCoursBidon)
            continue;
        DefinirColonneIndice(
            FListe.LargeurImpressionColonne(p), 0, 255,
            [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { AfficherCelluleCours(ALigne, AMarque, ACanvas, ARect, AIndice); },
            uint32_t(colonne));
    }
}

bool TImprimableCoursListe::Lire(int32_t APosition)
{
    // Noted even when the position is refused, so FRang can be out of range; the cell drawing
    // tests it again before reading a row. With 40 rows, positions 1 to 40 are accepted and 41 is
    // refused.
    FRang = APosition;
    return FTable && APosition >= 1 && APosition <= FTable->Nombre();
}

void TImprimableCoursListe::AfficherCelluleCours(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                                 uint32_t AIndice)
{
    // Tested before the row checks, since a title needs no row.
    if (AMarque.Titre && ALigne == 0) {
        ImprimerTitreColonneCours(ACanvas, ARect, AIndice);
        return;
    }
    if (!AMarque.ContenuDansXi || !FTable || FRang < 1 || FRang > FTable->Nombre())
        return;
    const TypeImpressionCours& ligne = FTable->Ligne(FRang);
    switch (ligne.Marqueur) {
    case M::LIGNE_CUMUL: {
        TRect rect = ARect;
        // AIndice is not looked at here: whichever column's call arrives, its rectangle is widened
        // from column 1 to the last, and the heading is centred on the whole band.
        FusionColonnes(rect, 1, int32_t(RecupereNombreColonnes()));
        (void)ImprimerCellule(ACanvas, rect, ligne.Intitule, DT_CENTER | DT_VCENTER, KCadreCours, TColor(CouleurClaireSkinCourant()), fsBold,
                              clBlack, true);
        return;
    }
    case M::LIGNE_COURS:
    case M::LIGNE_COURS_SUB: ImprimerLigneCours(ALigne, ACanvas, ARect, ligne, AIndice); return;
    // A padding line gets neither background nor frame.
    case M::VIDE: return;
    }
}

void TImprimableCoursListe::ImprimerTitreColonneCours(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const
{
    const C colonne = C(AIndice);
    TypeInfosColonne infos;
    QString libelle;
    // Set before any TextWidth below, so that the long label is measured in the bold it is printed
    // in.
    AffecterFont(ACanvas, clBlack, fsBold);
    // The colour column is titled by the palette picture, left out in black and white.
    if (colonne == C::ColCoursCouleur) {
        AffecterFond(ACanvas, ARect, KFondTitreCours, true);
        if (!EstNoirEtBlanc()) {
            const QImage& image = DonnerImageDepuisCache(QStringLiteral("PaletteDesCouleurs"));
            TDessinImp::DessinerImageSurCanvas(ACanvas, TDessinImp::ReductionCarre(ARect, KCarreImageCours), &image, false,
                                               KFondTitreCours);
        }
        AffecterCadre(ACanvas, ARect, KCadreCours, clBlack);
        return;
    }
    // The family name given to Init wins over the catalogue's label and is not measured, having no
    // short form to fall back on.
    if (colonne == C::ColCoursFamille && !FNomFamille.isEmpty()) {
        libelle = FNomFamille;
    } else if (TInfosColonneImp::GetByNom(FCatalogue, TypeEnumereListe::ListeImpressionCours,
                                          QString::fromLatin1(TColonnesCours::Noms[size_t(colonne)]), infos)) {
        libelle = infos.LibelleLong;
        // Leaves the width of an "i" free on each side: in a column of 200 pixels with an "i" of
        // 6, a long label over 188 gives way to the short one. If the catalogue does not know the
        // column, the title cell is printed empty.
        if (ACanvas.TextWidth(libelle) > ARect.Largeur() - 2 * ACanvas.TextWidth(QStringLiteral("i")))
            libelle = infos.LibelleCourt;
    }
    (void)ImprimerCellule(ACanvas, ARect, libelle, DT_CENTER | DT_VCENTER, KCadreCours, KFondTitreCours, fsBold, clBlack,
                          true);
}

// Paints in a fixed order: background, then picture or text with its marks, then the frame. The
// background covers the whole rectangle, so anything drawn earlier would be lost.
void TImprimableCoursListe::ImprimerLigneCours(int32_t ALigne, TCanevasImp& ACanvas, const TRect& ARect,
                                               const TypeImpressionCours& ARow, uint32_t AIndice) const
{
    const C colonne = C(AIndice);
    const size_t i = AIndice < uint32_t(NombreColonnesCoursImprimees) ? size_t(AIndice) : 0;
    const bool noirEtBlanc = EstNoirEtBlanc();
    const bool parLigne = EstColonneParLigneCours(colonne) || FOptions.AvecRedondance;
    // On a further line of a block these cells lie under the rectangle merged from the block's
    // first line; painting them would cover the course's values.
    if (ARow.Marqueur == M::LIGNE_COURS_SUB && !parLigne)
        return;
    TRect rect = ARect;
    if (ARow.Marqueur == M::LIGNE_COURS && !parLigne && ARow.NbMaxRessources > 1) {
        const TOptionsImprimableOldListe& o = OptionsOldListe();
        const int32_t derniere = o.NombreLignesParPage + o.NombreLignesFixes - 1;
        FusionLignes(rect, ALigne, std::min(ALigne + ARow.NbMaxRessources - 1, derniere));
    }
    const TypeCelluleCours cellule = CelluleColonneCours(ARow, colonne, noirEtBlanc, FTextes);
    // When false, the cell still gets its background and frame, but no content.
    const bool dessinee = ValeurDessinee(ARow, colonne, FOptions.AvecRedondance);
    // The site column stays white: its marker says the site's colour.
    const TColor fond = colonne == C::ColCoursSite ? KBlancCours : TColor(ARow.TabColFondCouleur[i]);
    AffecterFond(ACanvas, rect, fond, true);
    const bool fils = ARow.Cours == TypeFamilleLigneCours::Fils || ARow.Cours == TypeFamilleLigneCours::DernierFils;
    if (dessinee && !cellule.Image.isEmpty()) {
        // In black and white a picture cell keeps only its background and frame; the text branch
        // is not tried.
        if (!noirEtBlanc) {
            const QImage& image = DonnerImageDepuisCache(cellule.Image);
            TDessinImp::DessinerImageSurCanvas(ACanvas, TDessinImp::ReductionCarre(rect, KCarreImageCours), &image, false,
                                               TColor(ARow.TabColFondCouleur[i]));
        }
    } else if (dessinee) {
        // The room left for the text. Indent, colour square, access mark and capacity sign each
        // push its left edge on in turn, so their order here is their order on paper: at 300 dots
        // per inch an indent and a square put the text 59 + 59 = 118 pixels in.
        TRect texte = rect;
        QString chaine = cellule.Texte;
        if (cellule.Retrait)
            texte.Left += Pixels(ACanvas, KRetraitFilsMM);
        // One line's height, even when rect spans several, which keeps the colour square level
        // with the block's first line.
        const int32_t hauteur = ARect.Bottom - ARect.Top;
        const int32_t zone = Pixels(ACanvas, KZoneMarqueMM);
        // The colour squares of the course type and of the subject, before their names: a small
        // square centred in a zone at the left of the cell.
        const uint32_t carre = colonne == C::ColCoursTypologie ? ARow.CouleurCarreTypo
                               : colonne == C::ColCoursMatiere  ? ARow.CouleurCarreMatiere
                                                                : CouleurBlancheCours;
        // White stands for "no square", which also rules out the other columns.
        if (!noirEtBlanc && carre != CouleurBlancheCours && !cellule.Texte.isEmpty()) {
            const int32_t cote = std::max(1, Pixels(ACanvas, KCarreCouleurMM));
            // With a zone of 59 pixels and a square of 17, the square starts 21 pixels in.
            const int32_t gauche = texte.Left + (zone - cote) / 2;
            const int32_t haut = texte.Top + (hauteur - cote) / 2;
            const TRect boite{gauche, haut, gauche + cote, haut + cote};
            AffecterFond(ACanvas, boite, TColor(carre), false);
            AffecterCadre(ACanvas, boite, KCadreCours, clBlack);
            texte.Left += zone;
        }
        // The protected-access mark at the left of the owner, the owner after it: the red or
        // green point in colour, "(R)" or "(V)" in black and white.
        if (colonne == C::ColCoursProprietaire && ARow.BAccesProtege && !fils) {
            const TRect marque{texte.Left, rect.Top, texte.Left + zone, rect.Bottom};
            if (noirEtBlanc) {
                AffecterFont(ACanvas, clBlack, 0);
                AffecterChaine(ACanvas, marque, MarqueAccesProtegeNoirEtBlanc(ARow), DT_LEFT | DT_VCENTER, false, {});
            } else {
                ImageCarreeAGauche(ACanvas, marque, zone,
                                   ARow.BImpSigneAccesProtege ? QStringLiteral("PointRougeEnRelief")
                                                              : QStringLiteral("PointVertEnRelief"),
                                   fond);
            }
            texte.Left += zone;
            // Asked for again with the black-and-white flag off, so the owner's text after the
            // mark is the same on both kinds of printer.
            chaine = CelluleColonneCours(ARow, colonne, false, FTextes).Texte;
        }
        // The site's colour: a small triangle at the right of the cell.
        if (colonne == C::ColCoursSite && !noirEtBlanc && ARow.BCouleurSite && !ARow.StrNomSite.isEmpty()) {
            const TRect triangle{rect.Right - hauteur * 4 / 5, rect.Top + hauteur / 5, rect.Right - hauteur / 5,
                                 rect.Bottom - hauteur / 5};
            if (triangle.Right > triangle.Left && triangle.Bottom > triangle.Top) {
                TSauvegardeOutilCanevas<TStylo> stylo(ACanvas.Stylo);
                TPinceauSauvegarde pinceau(ACanvas.Pinceau);
                ACanvas.Stylo.Couleur = clBlack;
                ACanvas.Pinceau.Couleur = TColor(ARow.CouleurSite);
                ACanvas.Pinceau.Style = TBrushStyle::bsSolid;
                ACanvas.Polygon(QPolygon({QPoint(triangle.Left, triangle.Bottom), QPoint(triangle.Right, triangle.Bottom),
                                          QPoint((triangle.Left + triangle.Right) / 2, triangle.Top)}));
                // The site's name has to end where the triangle begins.
                texte.Right = triangle.Left;
            }
        }
        // The capacity sign before a room too small.
        if (colonne == C::ColCoursSalle && ARow.Marqueur == M::LIGNE_COURS &&
            AvecSigneCapaciteSalle(ARow, FOptions.AvecSigneCapacite)) {
            AffecterFont(ACanvas, noirEtBlanc ? clBlack : KRougeCours, fsBold);
            const QString signe = QStringLiteral("<");
            AffecterChaine(ACanvas, texte, signe, DT_LEFT | DT_VCENTER, false, {});
            // Measured while the sign's bold font is still in place; the cell's own font is set
            // only afterwards.
            texte.Left += ACanvas.TextWidth(signe) + ACanvas.TextWidth(QStringLiteral("i"));
        }
        // The site of an incoherent course in red.
        // The site of an incoherent course in red, the uniform site of a parent in italics.
        const TColor couleur = colonne == C::ColCoursSite && !ARow.BSiteCoherent ? KRougeCours
                                                                                 : TColor(ARow.TabColFontCouleur[i]);
        auto style = TFontStyles(ARow.TabColFontStyle[i]);
        // Italics are added to the row's style, so a bold site stays bold.
        if (colonne == C::ColCoursSite && ARow.BSitePereUniforme)
            style = TFontStyles(style | fsItalic);
        AffecterFont(ACanvas, couleur, style);
        AffecterChaine(ACanvas, texte, chaine, FormatCelluleCours(cellule.Alignement), true, QStringLiteral("."));
    }
    // Drawn last and on the merged rectangle, so that no background covers it and a block's cell
    // has a single frame.
    AffecterCadre(ACanvas, rect, KCadreCours, clBlack);
}

} // namespace orv
