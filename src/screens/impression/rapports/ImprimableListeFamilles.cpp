/*
 * Prints a list whose rows a derived class reads and draws one at a time, under a half-row gap and
 * a row of column titles. DebuterImpression builds the list from the row count alone, so a row is
 * known here only by its rank, the list's vertical index. DefinirColonnesListe gives the list its
 * columns, from which titles and cells take their rectangles. ImprimerLignes moves the index and
 * calls ImprimerLigne, which can draw with ImprimerFamille or ImprimerRangees; both leave the
 * block's reference line below what they drew.
 */
#include "screens/impression/rapports/ImprimableListeFamilles.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Skin.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/listesimprimables/ListeImprimable.h"
#include "printing/plateforme/CanevasImp.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

const QString KCoupureListe = QStringLiteral(".");
constexpr TColor KFondTitreListe = 0x00C0C0C0;

} // namespace

TImprimableListeFamilles::TImprimableListeFamilles(TRapport& ARapport, Possede<TOptionsImprimableListe> AOptions)
    : TImprimableListe(ARapport, std::move(AOptions))
{
}

TImprimableListeFamilles::~TImprimableListeFamilles() = default;

void TImprimableListeFamilles::DebuterImpression()
{
    // Emptied first, so that printing again does not add a second list beside the earlier one; the
    // new list is in place before the base class begins.
    Sources().Vider();
    Sources().AjouterListe(FairePossede<TListe>(ChargerLignes()), false);
    TImprimableListe::DebuterImpression();
}

void TImprimableListeFamilles::DefinirColonnesListe(TBlocImpression& ABloc)
{
    AffecterPoliceParDefaut(ABloc);
    TListe* liste = GetListeCourante();
    if (!liste)
        return;
    TColonnesImprimableListe& colonnes = liste->Colonnes();
    // Rebuilt from nothing, so a second call for the same list does not double its columns.
    colonnes.SupprimerColonnes();
    for (const auto& [colonne, largeur] : ColonnesImprimees())
        colonnes.AjouterColonne(colonne, largeur, 0);
}

int32_t TImprimableListeFamilles::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    // What the heading prints: half a row of space and the row of titles (a line taller than a
    // row is not part of it).
    const int32_t standard = TImprimableListe::HauteurLigne(ABloc);
    // Has to agree with the advances of ImprimerTitresColonnes, 0.5 then 1 row. A row of 25 gives
    // 13 + 25 = 38, the half being rounded away from zero.
    return int32_t(std::lround(standard / 2.0)) + standard;
}

void TImprimableListeFamilles::DessinerOeil(TCanevasImp& ACanvas, const TRect& ACellule, TColor AFond)
{
    // The shorter side rules, so the picture stays square in a wide cell: 100 by 40 gives a side
    // of 35, placed 32 from the left and 2 from the top.
    const int32_t cote =
        int32_t(std::lround(std::min(ACellule.Right - ACellule.Left, ACellule.Bottom - ACellule.Top) * 0.875));
    const int32_t x = (ACellule.Left + ACellule.Right - cote) / 2;
    const int32_t y = (ACellule.Top + ACellule.Bottom - cote) / 2;
    DessinerImageSurCanvas(ACanvas, TRect{x, y, x + cote, y + cote}, &DonnerImageDepuisCache(QStringLiteral("Oeil")),
                           AFond);
}

void TImprimableListeFamilles::EcrireTexte(TCanevasImp& ACanvas, const TRect& ACellule, const QString& ATexte,
                                           TAlignment AAlignement)
{
    EcrireTexteAvecMarges(ACanvas, ACellule, ATexte, AAlignement, taCenter, true, KCoupureListe);
}

void TImprimableListeFamilles::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListe* liste = GetListeCourante();
    if (!liste)
        return;
    TCanevasImp& canvas = PoliceEnTetes(ABloc);
    // The gap is taken before NumLigneRef is read; read earlier, the line number would place the
    // titles in the gap.
    ABloc.AvancerLigneRef(0.5);
    const TColonnesImprimableListe& colonnes = liste->Colonnes();
    const int32_t ligneBloc = ABloc.NumLigneRef();
    for (const int32_t i : liste->GetIndicesColonnes()) {
        const int32_t colonne = colonnes.GetColonneParNum(i).Identifiant;
        const TRect cellule = liste->GetColonneDeLigne(ABloc, i, ligneBloc, 1);
        // The eye's column shows the picture for a title, so TitreColonne is not asked for it and
        // the cell is filled and framed here.
        if (colonne == ColonneVisible()) {
            ABloc.PeindreRect(cellule, KFondTitreListe);
            DessinerOeil(canvas, cellule, KFondTitreListe);
            ABloc.EncadrerRect(cellule, impTraitCadre);
            continue;
        }
        EcrireCelluleTitre(canvas, cellule, TitreColonne(colonne), KFondTitreListe, true);
    }
    ABloc.AvancerLigneRef(1, true);
}

bool TImprimableListeFamilles::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListe* liste = GetListeCourante();
    if (!liste || liste->EstEpuise())
        return false;
    // The fit is tested before a row is drawn and the index moves after it, so a full block stops
    // on the first unprinted row and the next call resumes there.
    while (!liste->EstEpuise() && LigneTient(ABloc)) {
        ImprimerLigne(ABloc, size_t(liste->IndiceParcoursVertical));
        liste->Avancer();
    }
    // True even when this call printed the last row; the call after it finds the list used up and
    // gives false.
    return true;
}

void TImprimableListeFamilles::ImprimerFamille(TBlocImpression& ABloc, const QString& ARubriques)
{
    TCanevasImp& canvas = *ABloc.Canvas();
    const TRect rect = ABloc.GetLignes(ABloc.NumLigneRef(), 1);
    ABloc.PeindreRect(rect, TColor(CouleurClaireSkinCourant()));
    canvas.Police.Couleur = clBlack;
    canvas.Police.Style = fsBold;
    EcrireTexte(canvas, rect, ARubriques, taLeftJustify);
    ABloc.EncadrerRect(rect, impTraitCadre);
    ABloc.AvancerLigneRef(1, true);
}

void TImprimableListeFamilles::ImprimerRangees(TBlocImpression& ABloc, int32_t ARangees, bool AVisible, int32_t ADroite,
                                               const std::function<QString(int32_t AColonne, int32_t ARangee)>& ATexte)
{
    TCanevasImp& canvas = *ABloc.Canvas();
    // Needs a current list, which ImprimerLignes has checked before it calls ImprimerLigne.
    const TListe& liste = *GetListeCourante();
    const int32_t ligneBloc = ABloc.NumLigneRef();
    // Set again for each line, since a family heading leaves the canvas in bold.
    canvas.Police.Couleur = clBlack;
    canvas.Police.Style = 0;
    const TColonnesImprimableListe& colonnes = liste.Colonnes();
    // The reference line stays put during the loop and row r is found at ligneBloc + r. Over three
    // rows a column gets left, right and top, then left and right, then left, right and bottom,
    // which reads as one tall cell.
    for (int32_t r = 0; r < ARangees; ++r) {
        for (const int32_t i : liste.GetIndicesColonnes()) {
            const int32_t colonne = colonnes.GetColonneParNum(i).Identifiant;
            const TRect cellule = liste.GetColonneDeLigne(ABloc, i, ligneBloc + r, 1);
            if (r == 0 && colonne == ColonneVisible() && AVisible)
                DessinerOeil(canvas, cellule, clWhite);
            const QString texte = ATexte(colonne, r);
            if (!texte.isEmpty())
                EcrireTexte(canvas, cellule, texte, colonne == ADroite ? taRightJustify : taLeftJustify);
            // One frame around all the rows of the line.
            TypeTraitsCellule traits = impTraitGauche | impTraitDroite;
            if (r == 0)
                traits |= impTraitHaut;
            if (r == ARangees - 1)
                traits |= impTraitBas;
            ABloc.EncadrerRect(cellule, ARangees == 1 ? TypeTraitsCellule(impTraitCadre) : traits);
        }
    }
    ABloc.AvancerLigneRef(ARangees, true);
}

} // namespace orv
