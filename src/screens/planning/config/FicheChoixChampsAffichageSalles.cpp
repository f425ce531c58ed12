/*
 * Builds the field choice for rooms on the shared TFrameChoixChamps and adapts it to one setting,
 * SitesActifs. The constructor creates the boxes and sort buttons, keeps pointers to the controls
 * the site rule needs, and hides the site pair when sites are off. Two overrides carry the same
 * rule further: ApresChargement moves the sort away from the hidden button, and CaseCompte leaves
 * the hidden box out.
 */
#include "screens/planning/config/FicheChoixChampsAffichageSalles.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "screens/planning/config/ParametresAffichagePlanning.h"

namespace orv {

using P = TypeParametreAffichage;
using T = TypeParamChampTri;

TFicheChoixChampsAffichageSalles::TFicheChoixChampsAffichageSalles(QWidget* AOwner,
                                                                   IParametresAffichagePlanning& AParametres,
                                                                   TypeGenreAffichage AGenre,
                                                                   TypeCategorieRessource ACategorie)
    : TFrameChoixChamps(AOwner, AParametres, AGenre, ACategorie)
{
    auto* code = AjouterCase("cbChampsAffichageCode", u"SupConstCode", QStringLiteral("Code"), P::PAI_Code, true, 4);
    auto* nom = AjouterCase("cbChampsAffichageNom", u"SupConstNom", QStringLiteral("Nom"), P::PAI_Nom, true, 23);
    auto* libLong = AjouterCase("cbChampsAffichageLibelleLong", u"SupConstLibellé_long3",
                                QStringLiteral("Libellé long"), P::PAI_LibelleLong, true, 42);
    FCbSite = AjouterCase("cbChampsAffichageSite", u"SupConstSite1", QStringLiteral("Site"), P::PAI_Site, false, 61);
    AjouterBoutonTri(code, "BtnTriCode", T::CT_Code);
    AjouterBoutonTri(nom, "BtnTriNom", T::CT_Nom);
    AjouterBoutonTri(libLong, "BtnTriLibLong", T::CT_LibelleLong);
    AjouterBoutonTri(FCbSite, "BtnTriSite", T::CT_Site);
    // ApresChargement uses both pointers directly, so they are filled before Initialiser, and
    // after the buttons they look up have been added.
    FBtnTriNom = BoutonTri(T::CT_Nom);
    FBtnTriSite = BoutonTri(T::CT_Site);
    FOrdreTestsTri = {T::CT_Nom, T::CT_Code, T::CT_LibelleLong, T::CT_Site};
    if (!FParametres.SitesActifs()) {
        FCbSite->hide();
        FBtnTriSite->hide();
    }
    Initialiser();
}

void TFicheChoixChampsAffichageSalles::ApresChargement()
{
    // Without sites a room cannot be sorted on its site: the name takes its place, stored at once.
    if (!FParametres.SitesActifs() && FBtnTriSite->Down()) {
        FBtnTriNom->SetDown(true);
        // A fresh set replaces the stored sort: whatever was there before, the setting now holds
        // CT_Nom alone.
        TypeParamsChampTri tri;
        tri.Inclure(T::CT_Nom);
        FParametres.EcrireChampsTri(FCategorieRessource, FGenreAffichage, tri);
    }
}

bool TFicheChoixChampsAffichageSalles::CaseCompte(const TypeCaseChamp& ACase) const
{
    // Hiding a widget does not untick it, so the site box may still be checked while sites are
    // off. It then counts as false whatever its state.
    if (ACase.Case == FCbSite)
        return FParametres.SitesActifs() && FCbSite->Checked();
    return ACase.Case->Checked();
}

} // namespace orv
