/*
 * Builds the boxes that choose how a student is named and plugs three hooks into the base chooser:
 * loading, enabling and storing. The name is forced on both when loading and when storing, so it
 * does not depend on what was saved. The first-name choice goes through the base class's shared
 * helpers in all three hooks.
 */
#include "screens/preferences/FrameChoixChampsAffichageEtudiants.h"

#include "controls/cases/SXSkinCheckBox.h"

namespace orv {

using P = TypeParametreAffichage;
using T = TypeParamChampTri;

TFrameChoixChampsAffichageEtudiants::TFrameChoixChampsAffichageEtudiants(QWidget* AOwner,
                                                                         IParametresAffichagePlanning& AParametres,
                                                                         TypeGenreAffichage AGenre,
                                                                         TypeCategorieRessource ACategorie)
    : TFrameChoixChamps(AOwner, AParametres, AGenre, ACategorie)
{
    FCbChCivilite = AjouterCase("cbChCivilite", u"SupConstCivilité2", QStringLiteral("Civilité"), P::PAI_Civilite, false, 4);
    FPrenom = AjouterChoixPrenom(23);
    // The name is the one field that counts for "at least one": it can never be unchecked.
    FCbChNom = AjouterCase("cbChNom", u"SupConstNomProf", QStringLiteral("Nom"), P::PAI_Nom, true, 80);
    FCbChEnMajuscule = AjouterCase("cbChEnMajuscule", u"EcrParametresListeEtudiantsEnMajuscule",
                                   QStringLiteral("En majuscule"), P::PAI_EnMajuscule, false, 99, KRetraitSousChoix);
    // The name is the one field given a sort button, which matches the single entry of the sort
    // order below.
    AjouterBoutonTri(FCbChNom, "BtnTriNom", T::CT_Nom);
    FOrdreTestsTri = {T::CT_Nom};
    // Called here and not in the base constructor, where the overrides of this class are not yet
    // reachable. The boxes they use must exist by now.
    Initialiser();
}

void TFrameChoixChampsAffichageEtudiants::ChargerSpecifique(const TypeParametresAffichage& AChamps)
{
    // The name is always shown, whatever the stored set says.
    FCbChNom->InitialiserChecked(true);
    ChargerChoixPrenom(FPrenom, AChamps);
}

void TFrameChoixChampsAffichageEtudiants::MettreAJourDependances()
{
    ActiverChoixPrenom(FPrenom);
}

void TFrameChoixChampsAffichageEtudiants::AjouterChampsSpecifiques(TypeParametresAffichage& AChamps) const
{
    // Added without reading the box, so the stored set holds the name in every case.
    AChamps.Inclure(P::PAI_Nom);
    AjouterFormePrenom(FPrenom, AChamps);
}

} // namespace orv
