#include "screens/preferences/FrameChoixChampsAffichageEtudiants.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"

namespace orv {

using P = TypeParametreAffichage;
using T = TypeParamChampTri;

namespace {
// The first-name forms and the upper-case box sit under their box.
constexpr int KRetraitSousChoix = 10;
} // namespace

TFrameChoixChampsAffichageEtudiants::TFrameChoixChampsAffichageEtudiants(QWidget* AOwner,
                                                                         IParametresAffichagePlanning& AParametres,
                                                                         TypeGenreAffichage AGenre,
                                                                         TypeCategorieRessource ACategorie)
    : TFrameChoixChamps(AOwner, AParametres, AGenre, ACategorie)
{
    FCbChCivilite = AjouterCase("cbChCivilite", u"SupConstCivilité2", QStringLiteral("Civilité"), P::PAI_Civilite, false, 4);
    FCbChPrenom = AjouterCase("cbChPrenom", u"SupConstPrénom2", QStringLiteral("Prénom"), P::PAI_Prenom, false, 23);
    FRbInitialePrenom = AjouterRadio("rbInitialePrenom", u"EcrParametresListeEtudiantsInitialeDuPrenom",
                                     QStringLiteral("Initiale du prénom"), KRetraitSousChoix, 42);
    FRbPrenomComplet = AjouterRadio("rbPrenomComplet", u"EcrChoixChampsAffichagePrenomComplet",
                                    QStringLiteral("Prénom complet"), KRetraitSousChoix, 61);
    // The name is the one field that counts for "at least one": it can never be unchecked.
    FCbChNom = AjouterCase("cbChNom", u"SupConstNomProf", QStringLiteral("Nom"), P::PAI_Nom, true, 80);
    FCbChEnMajuscule = AjouterCase("cbChEnMajuscule", u"EcrParametresListeEtudiantsEnMajuscule",
                                   QStringLiteral("En majuscule"), P::PAI_EnMajuscule, false, 99, KRetraitSousChoix);
    BrancherRadio(FRbInitialePrenom);
    BrancherRadio(FRbPrenomComplet);
    AjouterBoutonTri(FCbChNom, "BtnTriNom", T::CT_Nom);
    FBtnTriNom = FCases[2].BoutonTri;
    Initialiser();
}

std::vector<TSXFlatBoutonImage*> TFrameChoixChampsAffichageEtudiants::OrdreTestsTri() const
{
    return {FBtnTriNom};
}

void TFrameChoixChampsAffichageEtudiants::ChargerSpecifique(const TypeParametresAffichage& AChamps)
{
    // The name is always shown, whatever the stored set says.
    FCbChNom->InitialiserChecked(true);
    const bool initiale = AChamps.Contient(P::PAI_InitialeDuPrenom);
    FRbInitialePrenom->InitialiserChecked(initiale);
    FRbPrenomComplet->InitialiserChecked(!initiale);
}

void TFrameChoixChampsAffichageEtudiants::MettreAJourDependances()
{
    FRbInitialePrenom->setEnabled(FCbChPrenom->Checked());
    FRbPrenomComplet->setEnabled(FCbChPrenom->Checked());
}

void TFrameChoixChampsAffichageEtudiants::AjouterChampsSpecifiques(TypeParametresAffichage& AChamps) const
{
    AChamps.Inclure(P::PAI_Nom);
    AChamps.Inclure(FRbInitialePrenom->Checked() ? P::PAI_InitialeDuPrenom : P::PAI_PrenomComplet);
}

} // namespace orv
