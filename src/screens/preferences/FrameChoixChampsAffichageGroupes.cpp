/*
 * Extends the code and name chooser with a pair of radio buttons for the chevrons, stored as a
 * single flag of the field set. Loading turns the flag into the two buttons and storing turns them
 * back into the flag.
 */
#include "screens/preferences/FrameChoixChampsAffichageGroupes.h"

#include "controls/cases/SXSkinRadioButton.h"

namespace orv {

using P = TypeParametreAffichage;

TFrameChoixChampsAffichageGroupes::TFrameChoixChampsAffichageGroupes(QWidget* AOwner,
                                                                     IParametresAffichagePlanning& AParametres,
                                                                     TypeGenreAffichage AGenre)
    : TFrameChoixChamps(AOwner, AParametres, AGenre, TypeCategorieRessource::CR_Regroupements)
{
    AjouterCasesCodeNom();
    FOrdreTestsTri = {TypeParamChampTri::CT_Nom, TypeParamChampTri::CT_Code};
    FRbSansChevrons = AjouterRadio("rbSansChevrons", u"SupConstRegroupement1", QStringLiteral("Regroupement"), 0, 47);
    FRbAvecChevrons = AjouterRadio("rbAvecChevrons", u"EcrChoixChampsAffichageGroupesRegroupementAvecChevrons",
                                   QStringLiteral("<Regroupement>"), 0, 66);
    BrancherRadio(FRbSansChevrons);
    BrancherRadio(FRbAvecChevrons);
    // The buttons are hidden, not left out, because loading and storing use both pointers without
    // a test. The flag thus passes through the hidden buttons and is not lost in the course sheet.
    if (AGenre == TypeGenreAffichage::GA_FicheCours) {
        FRbSansChevrons->hide();
        FRbAvecChevrons->hide();
    }
    Initialiser();
}

void TFrameChoixChampsAffichageGroupes::ChargerSpecifique(const TypeParametresAffichage& AChamps)
{
    // The stored flag is the negative one: a set without it, an empty one included, checks the
    // button with chevrons.
    const bool sans = AChamps.Contient(P::PAI_SansChevrons);
    FRbSansChevrons->InitialiserChecked(sans);
    FRbAvecChevrons->InitialiserChecked(!sans);
}

void TFrameChoixChampsAffichageGroupes::AjouterChampsSpecifiques(TypeParametresAffichage& AChamps) const
{
    // Nothing is added for the other button, as the absence of the flag already means chevrons.
    if (FRbSansChevrons->Checked())
        AChamps.Inclure(P::PAI_SansChevrons);
}

} // namespace orv
