#include "screens/impression/listes/ImprimableGroupeParties.h"

#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/PaginationLignesVides.h"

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
    : TImprimableOldListe(ARapport)
{
}

void TImprimableGroupeParties::Init(const TTableImpressionGroupeParties& ATable, int32_t ALignesParPage, long double ALargeurNom,
                                    long double ALargeurEffectif, bool AAvecInfos)
{
    FTable = &ATable;
    FLignesParPage = std::max(1, ALignesParPage);
    FLargeurs = {ALargeurNom, ALargeurEffectif};
    FAvecInfos = AAvecInfos;
}

bool TImprimableGroupeParties::NouveauDocument(int32_t ANumeroPage, QString& ANomDocument)
{
    ANomDocument.clear();
    return FTable
           && TPaginationLignesVides::OuvrirDocument(
               ANumeroPage, [this](int32_t APage) { return RessourceDeLaPage(*FTable, APage, FLignesParPage); }, NommerDocument,
               ANomDocument);
}

void TImprimableGroupeParties::DefinirColonnes()
{
    // Both shrunk by the same factor when together they pass the band (tenths of a millimetre).
    const long double bande = LargeurBande() * 10;
    const long double total = FLargeurs[0] + FLargeurs[1];
    const long double facteur = total > bande && total > 0 ? bande / total : 1;
    for (uint32_t c = 0; c < 2; ++c) {
        FLargeursDefinies[c] = FLargeurs[c] * facteur;
        DefinirColonneIndice(
            FLargeursDefinies[c], 0, 255,
            [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { AfficherCellule(ALigne, AMarque, ACanvas, ARect, AIndice); },
            c);
    }
}

bool TImprimableGroupeParties::Lire(int32_t APosition)
{
    FRang = APosition;
    return FTable && APosition >= 1 && APosition <= FTable->Nombre();
}

void TImprimableGroupeParties::AfficherCellule(int32_t, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                               uint32_t AIndice)
{
    // The page's title line stays empty: the titles are rows of the table.
    if (!AMarque.ContenuDansXi || !FTable || FRang < 1 || FRang > FTable->Nombre())
        return;
    const TypeImpressionGroupeParties& ligne = FTable->Ligne(FRang);
    switch (ligne.Marqueur) {
    case MarqueurGPI::LigneRegroupInfos:
        if (AIndice == 0) {
            TRect rect = ARect;
            FusionColonnes(rect, 1, 2);
            QString texte = ligne.StrNom;
            if (FAvecInfos && !ligne.StrInfos.trimmed().isEmpty())
                texte += QStringLiteral(" - ") + ligne.StrInfos;
            (void)ImprimerCellule(ACanvas, rect, texte, KGaucheParties, KSansCadreParties, KBlancParties, fsBold, clBlack, false);
        }
        break;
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
        if (AIndice == 0)
            (void)ImprimerCellule(ACanvas, ARect,
                                  TxtOuDefaut(u"EcrImpGroupePartiesAucuneComposante", QStringLiteral("Aucune composante")),
                                  KGaucheParties, KSansCadreParties, KBlancParties, 0, clBlack, true);
        break;
    case MarqueurGPI::Vide: break;
    }
}

} // namespace orv
