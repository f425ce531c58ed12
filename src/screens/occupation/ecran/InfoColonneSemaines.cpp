#include "screens/occupation/ecran/InfoColonneSemaines.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// Red for the holiday mark and the values over capacity.
constexpr int32_t KRouge = 0x000000FF;

} // namespace

TInfoColonneSemaines::TInfoColonneSemaines(TTexte ATexte, const QString& ANom, const QString& ATitre, int32_t ALargeur,
                                           bool ATotaux, uint32_t AFormat)
    : TInfoColonneOVClientGraphique(ANom, ALargeur), FTexte(std::move(ATexte)), FTitre(ATitre), FTotaux(ATotaux),
      FFormat(AFormat)
{
}

void TInfoColonneSemaines::DessinerCelluleTitre(int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (canevas && ARow == 1)
        AfficherTitre(*canevas, ARect, FTitre);
}

void TInfoColonneSemaines::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    bool rouge = false;
    const uint32_t rang = uint32_t(std::max(0, ARow - OzmStringList->FixedRows() + 1));
    const QString texte = FTexte ? FTexte(Nom, FTotaux ? 0 : rang, rouge) : QString();
    if (FTotaux) {
        canevas->CouleurPolice = 0x00FFFFFF;
        AfficherChaineSurFondDeCouleur(*canevas, cellule, false, TSXSkinListe::GetJeuxCouleurs(OzmStringList).CouleurSombre,
                                       true, texte, texte == QStringLiteral("F") ? (DT_CENTER | DT_VCENTER | DT_SINGLELINE) : FFormat);
    } else {
        const uint32_t format = texte == QStringLiteral("F") ? (DT_CENTER | DT_VCENTER | DT_SINGLELINE) : FFormat;
        DessinerTexteCelluleEnCouleur(*canevas, cellule, false, format, texte, rouge, KRouge);
    }
    RestituerParametresCellule(ARect, cellule);
}

} // namespace orv
