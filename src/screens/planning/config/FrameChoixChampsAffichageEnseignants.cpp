/*
 * Lays out the teacher's fields on the shared base and supplies the parts that differ: the form of
 * the first name and the controls that follow another box. The constructor fills the control
 * pointers before Initialiser, whose loading calls the overrides below. Clicks and writes stay
 * with the base, which calls back here to enable controls and to add the chosen form.
 */
#include "screens/planning/config/FrameChoixChampsAffichageEnseignants.h"

#include "controls/cases/SXSkinCheckBox.h"

namespace orv {

using P = TypeParametreAffichage;
using T = TypeParamChampTri;

TFrameChoixChampsAffichageEnseignants::TFrameChoixChampsAffichageEnseignants(QWidget* AOwner,
                                                                             IParametresAffichagePlanning& AParametres,
                                                                             TypeGenreAffichage AGenre,
                                                                             TypeCategorieRessource ACategorie)
    : TFrameChoixChamps(AOwner, AParametres, AGenre, ACategorie)
{
    auto* code = AjouterCase("cbChCode", u"SupConstCode", QStringLiteral("Code"), P::PAI_Code, true, 4);
    AjouterCase("cbChCivilite", u"SupConstCivilité2", QStringLiteral("Civilité"), P::PAI_Civilite, false, 23);
    FPrenom = AjouterChoixPrenom(42);
    FCbChNom = AjouterCase("cbChNom", u"SupConstNomProf", QStringLiteral("Nom"), P::PAI_Nom, true, 99);
    FCbChEnMajuscule = AjouterCase("cbChEnMajuscule", u"EcrParametresListeEtudiantsEnMajuscule",
                                   QStringLiteral("En majuscule"), P::PAI_EnMajuscule, false, 136, KRetraitSousChoix);
    AjouterBoutonTri(code, "BtnTriCode", T::CT_Code);
    AjouterBoutonTri(FCbChNom, "BtnTriNom", T::CT_Nom);
    // Name is tested first and code is the fallback, so a stored sort with neither presses the
    // code button.
    FOrdreTestsTri = {T::CT_Nom, T::CT_Code};
    Initialiser();
}

void TFrameChoixChampsAffichageEnseignants::ChargerSpecifique(const TypeParametresAffichage& AChamps)
{
    ChargerChoixPrenom(FPrenom, AChamps);
}

void TFrameChoixChampsAffichageEnseignants::MettreAJourDependances()
{
    // The box is only disabled, not unchecked: its bit stays in the stored set and applies again
    // when the name comes back.
    FCbChEnMajuscule->setEnabled(FCbChNom->Checked());
    ActiverChoixPrenom(FPrenom);
}

void TFrameChoixChampsAffichageEnseignants::AjouterChampsSpecifiques(TypeParametresAffichage& AChamps) const
{
    AjouterFormePrenom(FPrenom, AChamps);
}

} // namespace orv
