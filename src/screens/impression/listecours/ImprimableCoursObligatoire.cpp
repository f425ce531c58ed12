/*
 * Prints the compulsory-call list with one table row to a line, its columns cut to what the band
 * can hold. DefinirColonnes filters and fits the columns, Lire notes the row position in FRang,
 * and AfficherCellule draws the title, the merged cumul heading or the course cell from that row.
 * Init supplies the table and the heading colour and must run before the print, as content cells
 * stay undrawn without a table.
 */
#include "screens/impression/listecours/ImprimableCoursObligatoire.h"

#include "controls/socle/CacheImages.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/dessin/DessinImp.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "screens/impression/listecours/CoursObligatoires.h"

#include <QImage>

#include <vector>

namespace orv {

namespace {

using C = TypeColonneCours;
using M = TypeMarqueurLigneCours;

constexpr TColor KFondTitreObligatoire = 0x00C0C0C0;
constexpr TColor KBlancObligatoire = 0x00FFFFFF;
constexpr uint8_t KCadreObligatoire = 15;
constexpr double KCarreImageObligatoire = 0.875;
constexpr double KRetraitFilsObligatoireMM = 5.0;

} // namespace

TImprimableCoursObligatoire::TImprimableCoursObligatoire(TRapport& ARapport, const TCatalogueColonnes& ACatalogue,
                                                         const TSXSkinListeParametrable& AListe)
    : TImprimableOldListe(ARapport), FCatalogue(ACatalogue), FListe(AListe)
{
}

void TImprimableCoursObligatoire::Init(const TTableImpressionCours& ATable, uint32_t ACouleurCumul)
{
    FTable = &ATable;
    FCouleurCumul = ACouleurCumul;
}

void TImprimableCoursObligatoire::DefinirColonnes()
{
    // Widths in tenths of a millimetre against the band's width.
    std::vector<int32_t> largeurs;
    // Filled in step with largeurs: the same index must mean the same column in both, so a refused
    // column is left out of both.
    std::vector<C> colonnes;
    const int32_t n = FListe.NbColVisibleImpression();
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        FListe.NomColonneAffichee(p, nom);
        const C colonne = TBaseColonneCoursHelper::ChercherTypeColonne(nom);
        if (!ColonneAutoriseeCoursObligatoire(colonne))
            continue;
        colonnes.push_back(colonne);
        largeurs.push_back(int32_t(FListe.LargeurImpressionColonne(p)));
    }
    // The band's width is multiplied by 10 to match the tenths: 190 mm gives 1900. Columns of 800,
    // 700 and 600 then come out as 800, 700 and 400.
    const std::vector<int32_t> tiennent = LargeursColonnesQuiTiennent(largeurs, int32_t(LargeurBande() * 10));
    // Runs over the fitted widths, which can be fewer than the columns gathered; the columns past
    // the edge are never defined.
    for (size_t i = 0; i < tiennent.size(); ++i)
        DefinirColonneIndice(
            tiennent[i], 0, 255,
            [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { AfficherCellule(ALigne, AMarque, ACanvas, ARect, AIndice); },
            uint32_t(colonnes[i]));
}

bool TImprimableCoursObligatoire::Lire(int32_t APosition)
{
    // Kept even when the answer is false, hence the second range test in AfficherCellule.
    FRang = APosition;
    return FTable && APosition >= 1 && APosition <= FTable->Nombre();
}

void TImprimableCoursObligatoire::AfficherCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                                  uint32_t AIndice)
{
    const C colonne = C(AIndice);
    if (AMarque.Titre && ALigne == 0) {
        TypeInfosColonne infos;
        QString libelle;
        // A column missing from the catalogue gets an empty title cell; the long label is used
        // whatever its width.
        if (TInfosColonneImp::GetByNom(FCatalogue, TypeEnumereListe::ListeImpressionCours,
                                       QString::fromLatin1(TColonnesCours::Noms[size_t(colonne)]), infos))
            libelle = infos.LibelleLong;
        (void)ImprimerCellule(ACanvas, ARect, libelle, DT_CENTER | DT_VCENTER, KCadreObligatoire, KFondTitreObligatoire, fsBold,
                              clBlack, true);
        return;
    }
    if (!AMarque.ContenuDansXi || !FTable || FRang < 1 || FRang > FTable->Nombre())
        return;
    const TypeImpressionCours& ligne = FTable->Ligne(FRang);
    if (ligne.Marqueur == M::LIGNE_CUMUL) {
        TRect rect = ARect;
        FusionColonnes(rect, 1, int32_t(RecupereNombreColonnes()));
        (void)ImprimerCellule(ACanvas, rect, ligne.Intitule, DT_CENTER | DT_VCENTER, KCadreObligatoire, TColor(FCouleurCumul),
                              fsBold, clBlack, true);
        return;
    }
    // Blank rows and further lines of a block draw nothing at all in this list.
    if (ligne.Marqueur != M::LIGNE_COURS)
        return;
    const bool noirEtBlanc = EstNoirEtBlanc();
    const size_t i = size_t(AIndice) < size_t(NombreColonnesCoursImprimees) ? size_t(AIndice) : 0;
    // White comes first for every course cell; the row's background colour serves only the
    // duration band painted over it.
    AffecterFond(ACanvas, ARect, KBlancObligatoire, true);
    const bool famille = ligne.Cours != TypeFamilleLigneCours::Simple;
    const int32_t hauteur = ARect.Bottom - ARect.Top;
    TRect texte = ARect;
    // The compactability of a family's duration: the whole cell of a parent, a band at the right
    // of a child's, joining the children and ending halfway down the family's last.
    if (colonne == C::ColCoursDuree && famille && !noirEtBlanc) {
        const TColor bande = TColor(ligne.TabColFondCouleur[size_t(C::ColCoursDuree)]);
        if (ligne.Cours == TypeFamilleLigneCours::Pere) {
            AffecterFond(ACanvas, ARect, bande, true);
            const int32_t bord = hauteur / 6;
            texte = TRect{ARect.Left + bord, ARect.Top + bord, ARect.Right - bord, ARect.Bottom - bord};
            AffecterFond(ACanvas, texte, KBlancObligatoire, false);
        } else {
            const int32_t bas = BandeFilsSurMoitieHaute(*FTable, FRang) ? ARect.Top + hauteur / 2 : ARect.Bottom;
            AffecterFond(ACanvas, TRect{ARect.Right - hauteur / 6, ARect.Top, ARect.Right, bas}, bande, false);
        }
    }
    const TypeCelluleCours cellule = CelluleCoursObligatoire(ligne, colonne, noirEtBlanc);
    if (!cellule.Image.isEmpty()) {
        // In black and white a picture cell stays white within its frame.
        if (!noirEtBlanc) {
            const QImage& image = DonnerImageDepuisCache(cellule.Image);
            TDessinImp::DessinerImageSurCanvas(ACanvas, TDessinImp::ReductionCarre(ARect, KCarreImageObligatoire), &image,
                                               false, KBlancObligatoire);
        }
    } else {
        if (cellule.Retrait)
            texte.Left += int32_t(ACanvas.PixelsParPouce() * KRetraitFilsObligatoireMM / 25.4);
        if (colonne == C::ColCoursTypologie && !noirEtBlanc && ligne.CouleurCarreTypo != CouleurBlancheCours &&
            !cellule.Texte.isEmpty()) {
            const int32_t cote = hauteur * 7 / 10;
            const TRect carre{texte.Left + 2, ARect.Top + (hauteur - cote) / 2, texte.Left + 2 + cote,
                              ARect.Top + (hauteur - cote) / 2 + cote};
            AffecterFond(ACanvas, carre, TColor(ligne.CouleurCarreTypo), false);
            texte.Left += cote + 4;
        }
        AffecterFont(ACanvas, TColor(ligne.TabColFontCouleur[i]), TFontStyles(ligne.TabColFontStyle[i]));
        AffecterChaine(ACanvas, texte, cellule.Texte, FormatCelluleCours(cellule.Alignement), true, QStringLiteral("."));
    }
    // Comes after the bands and squares, which would otherwise cover the frame's edges.
    AffecterCadre(ACanvas, ARect, KCadreObligatoire, clBlack);
}

} // namespace orv
