#include "printing/panneauliste/ImprimableColonnesListe.h"

#include "controls/socle/Canevas.h"
#include "presentation/cellules/ColonnesListeImprimee.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"

namespace orv {

namespace {

constexpr TColor KFondTitreListe = 0x00C0C0C0;
// The four sides of every cell.
constexpr uint8_t KCadreListe = 15;

} // namespace

TImprimableColonnesListe::TImprimableColonnesListe(TRapport& ARapport, const IColonnesListeImprimee& AColonnes,
                                                   const TSXSkinListeParametrable& APanneau)
    : TImprimableOldListe(ARapport), FColonnes(AColonnes), FPanneau(APanneau)
{
}

void TImprimableColonnesListe::DebuterImpression()
{
    InitSourcesListes(int32_t(FColonnes.NombreLignes()));
    TImprimableOldListe::DebuterImpression();
}

void TImprimableColonnesListe::DefinirColonnes()
{
    FNoms.clear();
    const int32_t n = FPanneau.NbColVisibleImpression();
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        FPanneau.NomColonneAffichee(p, nom);
        FNoms.push_back(nom);
        DefinirColonneIndice(
            FPanneau.LargeurImpressionColonne(p), KCadreListe, clBlack,
            [this](TImprimableOldListe&, int32_t, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { DessinerCellule(AMarque, ACanvas, ARect, AIndice); },
            uint32_t(FNoms.size() - 1));
    }
}

bool TImprimableColonnesListe::Lire(int32_t APosition)
{
    FRang = APosition;
    return APosition >= 1 && size_t(APosition) <= FColonnes.NombreLignes();
}

void TImprimableColonnesListe::DessinerCellule(TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                               uint32_t AColonne) const
{
    if (AColonne >= FNoms.size())
        return;
    const QString& nom = FNoms[AColonne];
    if (AMarque.Titre) {
        ImprimerCellule(ACanvas, ARect, FColonnes.TitreColonne(nom), DT_CENTER | DT_VCENTER, KCadreListe,
                        KFondTitreListe, fsBold, clBlack, true);
        return;
    }
    ImprimerCellule(ACanvas, ARect, FColonnes.TexteCellule(nom, FRang), FColonnes.AlignementColonne(nom) | DT_VCENTER,
                    KCadreListe, clWhite, 0, clBlack, true);
}

} // namespace orv
