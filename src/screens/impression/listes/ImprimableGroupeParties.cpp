/*
 * Draws the cells of the groupings' parts in two columns, choosing the look from the marker of the
 * row just read. The base class keeps the table, the widths and the current row, and calls
 * AfficherCellule with index 0 for the name or 1 for the head count. Init passes the rows and
 * widths to the base, and keeps here only whether headings carry their extra information.
 */
#include "screens/impression/listes/ImprimableGroupeParties.h"

#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <algorithm>

namespace orv {

namespace {

using MarqueurGPI = TypeMarqueurGroupeParties;

constexpr TColor KFondTitreParties = 0x00C0C0C0;
constexpr TColor KBlancParties = 0x00FFFFFF;
constexpr uint8_t KCadreCompletParties = 15;
constexpr uint8_t KSansCadreParties = 0;
constexpr uint32_t KGaucheParties = DT_LEFT | DT_VCENTER;
constexpr uint32_t KCentreParties = DT_CENTER | DT_VCENTER;
constexpr uint32_t KDroiteParties = DT_RIGHT | DT_VCENTER;

} // namespace

TImprimableGroupeParties::TImprimableGroupeParties(TRapport& ARapport, const TCatalogueColonnes&, const TSXSkinListeParametrable&)
    : TImprimableLignesMesurees(ARapport)
{
}

void TImprimableGroupeParties::Init(const TTableImpressionGroupeParties& ATable, int32_t ALignesParPage, long double ALargeurNom,
                                    long double ALargeurEffectif, bool AAvecInfos)
{
    // The order of the widths fixes the column indexes: the name is column 0 and the head count
    // column 1, as AfficherCellule expects.
    InitLignes(ATable, ALignesParPage, {ALargeurNom, ALargeurEffectif});
    FAvecInfos = AAvecInfos;
}

void TImprimableGroupeParties::AfficherCellule(int32_t, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                               uint32_t AIndice)
{
    // The page's title line stays empty: the titles are rows of the table.
    if (!AMarque.ContenuDansXi || !LigneLue())
        return;
    // Ligne() reads through the table pointer without checking it, so LigneLue() has to be tested
    // first.
    const TypeImpressionGroupeParties& ligne = Ligne();
    switch (ligne.Marqueur) {
    case MarqueurGPI::LigneRegroupInfos:
        // The heading is drawn once, from column 0, over a rectangle widened to both columns.
        // Column 1 draws nothing, or it would paint over the heading's right end.
        if (AIndice == 0) {
            TRect rect = ARect;
            FusionColonnes(rect, 1, 2);
            QString texte = ligne.StrNom;
            // Blank information adds no dash: "Anglais" with "24" gives "Anglais - 24", but with
            // spaces alone it stays "Anglais". Trimming serves the test only, and the text is
            // added as stored.
            if (FAvecInfos && !ligne.StrInfos.trimmed().isEmpty())
                texte += QStringLiteral(" - ") + ligne.StrInfos;
            (void)ImprimerCellule(ACanvas, rect, texte, KGaucheParties, KSansCadreParties, KBlancParties, fsBold, clBlack, false);
        }
        break;
    // Both columns draw here, each with its own title.
    case MarqueurGPI::LigneComposantTitre:
        (void)ImprimerCellule(ACanvas, ARect,
                              AIndice == 0 ? TxtOuDefaut(u"SupConstComposante1", QStringLiteral("Composante"))
                                           : TxtOuDefaut(u"SupConstEffectif1", QStringLiteral("Effectif")),
                              KCentreParties, KCadreCompletParties, KFondTitreParties, fsBold, clBlack, AIndice == 0);
        break;
    case MarqueurGPI::LigneComposant:
        if (AIndice == 0)
            (void)ImprimerCellule(ACanvas, ARect, ligne.StrNom, KGaucheParties, KCadreCompletParties, KBlancParties, 0, clBlack,
                                  true);
        else
            (void)ImprimerCellule(ACanvas, ARect, ligne.StrEff, KDroiteParties, KCadreCompletParties, KBlancParties, 0, clBlack,
                                  false);
        break;
    case MarqueurGPI::LigneComposantAucune:
        // This message stays within the name column's width, as the rectangle is not merged with
        // the next column.
        if (AIndice == 0)
            (void)ImprimerCellule(ACanvas, ARect,
                                  TxtOuDefaut(u"EcrImpGroupePartiesAucuneComposante", QStringLiteral("Aucune composante")),
                                  KGaucheParties, KSansCadreParties, KBlancParties, 0, clBlack, true);
        break;
    // A blank row still takes its place in the table, but nothing is painted for it.
    case MarqueurGPI::Vide: break;
    }
}

} // namespace orv
