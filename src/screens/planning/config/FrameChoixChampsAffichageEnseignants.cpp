#include "screens/planning/config/FrameChoixChampsAffichageEnseignants.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"

namespace orv {

using P = TypeParametreAffichage;
using T = TypeParamChampTri;

namespace {
// The name forms and the upper-case box sit under their box.
constexpr int KRetraitSousChoix = 10;
} // namespace

TFrameChoixChampsAffichageEnseignants::TFrameChoixChampsAffichageEnseignants(QWidget* AOwner,
                                                                             IParametresAffichagePlanning& AParametres,
                                                                             TypeGenreAffichage AGenre,
                                                                             TypeCategorieRessource ACategorie)
    : TFrameChoixChamps(AOwner, AParametres, AGenre, ACategorie)
{
    auto* code = AjouterCase("cbChCode", u"SupConstCode", QStringLiteral("Code"), P::PAI_Code, true, 4);
    AjouterCase("cbChCivilite", u"SupConstCivilité2", QStringLiteral("Civilité"), P::PAI_Civilite, false, 23);
    FCbChPrenom = AjouterCase("cbChPrenom", u"SupConstPrénom2", QStringLiteral("Prénom"), P::PAI_Prenom, false, 42);
    FRbInitialePrenom = AjouterRadio("rbInitialePrenom", u"EcrParametresListeEtudiantsInitialeDuPrenom",
                                     QStringLiteral("Initiale du prénom"), KRetraitSousChoix, 61);
    FRbPrenomComplet = AjouterRadio("rbPrenomComplet", u"EcrChoixChampsAffichagePrenomComplet",
                                    QStringLiteral("Prénom complet"), KRetraitSousChoix, 80);
    FCbChNom = AjouterCase("cbChNom", u"SupConstNomProf", QStringLiteral("Nom"), P::PAI_Nom, true, 99);
    FCbChEnMajuscule = AjouterCase("cbChEnMajuscule", u"EcrParametresListeEtudiantsEnMajuscule",
                                   QStringLiteral("En majuscule"), P::PAI_EnMajuscule, false, 136, KRetraitSousChoix);
    BrancherRadio(FRbInitialePrenom);
    BrancherRadio(FRbPrenomComplet);
    AjouterBoutonTri(code, "BtnTriCode", T::CT_Code);
    AjouterBoutonTri(FCbChNom, "BtnTriNom", T::CT_Nom);
    FBtnTriCode = FCases[0].BoutonTri;
    FBtnTriNom = FCases[3].BoutonTri;
    Initialiser();
}

std::vector<TSXFlatBoutonImage*> TFrameChoixChampsAffichageEnseignants::OrdreTestsTri() const
{
    return {FBtnTriNom, FBtnTriCode};
}

void TFrameChoixChampsAffichageEnseignants::ChargerSpecifique(const TypeParametresAffichage& AChamps)
{
    const bool initiale = AChamps.Contient(P::PAI_InitialeDuPrenom);
    FRbInitialePrenom->InitialiserChecked(initiale);
    FRbPrenomComplet->InitialiserChecked(!initiale);
}

void TFrameChoixChampsAffichageEnseignants::MettreAJourDependances()
{
    FCbChEnMajuscule->setEnabled(FCbChNom->Checked());
    FRbInitialePrenom->setEnabled(FCbChPrenom->Checked());
    FRbPrenomComplet->setEnabled(FCbChPrenom->Checked());
}

void TFrameChoixChampsAffichageEnseignants::AjouterChampsSpecifiques(TypeParametresAffichage& AChamps) const
{
    AChamps.Inclure(FRbInitialePrenom->Checked() ? P::PAI_InitialeDuPrenom : P::PAI_PrenomComplet);
}

} // namespace orv
