#include "screens/preferences/FrameChoixChampsAffichageGroupes.h"

#include "controls/cases/SXSkinRadioButton.h"

namespace orv {

using P = TypeParametreAffichage;
using T = TypeParamChampTri;

TFrameChoixChampsAffichageGroupes::TFrameChoixChampsAffichageGroupes(QWidget* AOwner,
                                                                     IParametresAffichagePlanning& AParametres,
                                                                     TypeGenreAffichage AGenre)
    : TFrameChoixChamps(AOwner, AParametres, AGenre, TypeCategorieRessource::CR_Regroupements)
{
    auto* code = AjouterCase("cbChAffCode", u"SupConstCode", QStringLiteral("Code"), P::PAI_Code, true, 4);
    auto* nom = AjouterCase("cbChAffNom", u"SupConstNom", QStringLiteral("Nom"), P::PAI_Nom, true, 23);
    FRbSansChevrons = AjouterRadio("rbSansChevrons", u"SupConstRegroupement1", QStringLiteral("Regroupement"), 0, 47);
    FRbAvecChevrons = AjouterRadio("rbAvecChevrons", u"EcrChoixChampsAffichageGroupesRegroupementAvecChevrons",
                                   QStringLiteral("<Regroupement>"), 0, 66);
    BrancherRadio(FRbSansChevrons);
    BrancherRadio(FRbAvecChevrons);
    AjouterBoutonTri(code, "BtnTriCode", T::CT_Code);
    AjouterBoutonTri(nom, "BtnTriNom", T::CT_Nom);
    if (AGenre == TypeGenreAffichage::GA_FicheCours) {
        FRbSansChevrons->hide();
        FRbAvecChevrons->hide();
    }
    Initialiser();
}

std::vector<TSXFlatBoutonImage*> TFrameChoixChampsAffichageGroupes::OrdreTestsTri() const
{
    return {FCases[1].BoutonTri, FCases[0].BoutonTri};
}

void TFrameChoixChampsAffichageGroupes::ChargerSpecifique(const TypeParametresAffichage& AChamps)
{
    const bool sans = AChamps.Contient(P::PAI_SansChevrons);
    FRbSansChevrons->InitialiserChecked(sans);
    FRbAvecChevrons->InitialiserChecked(!sans);
}

void TFrameChoixChampsAffichageGroupes::AjouterChampsSpecifiques(TypeParametresAffichage& AChamps) const
{
    if (FRbSansChevrons->Checked())
        AChamps.Inclure(P::PAI_SansChevrons);
}

} // namespace orv
