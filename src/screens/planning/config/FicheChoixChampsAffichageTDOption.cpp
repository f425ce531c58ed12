/*
 * Builds the naming choice for the parts of a promotion: four radios for the form of the name and
 * three boxes for the fields used in it. The radios are not tied to one flag each; they stand for
 * combinations of PAI_Diplome, PAI_Partition and PAI_SansChevrons. ChargerSpecifique decodes a set
 * of flags into one radio and AjouterChampsSpecifiques encodes the radio back into flags, so the
 * two must change together.
 */
#include "screens/planning/config/FicheChoixChampsAffichageTDOption.h"

#include "controls/cases/SXSkinRadioButton.h"

namespace orv {

using P = TypeParametreAffichage;
using T = TypeParamChampTri;

TFicheChoixChampsAffichageTDOption::TFicheChoixChampsAffichageTDOption(QWidget* AOwner,
                                                                       IParametresAffichagePlanning& AParametres,
                                                                       TypeGenreAffichage AGenre,
                                                                       TypeCategorieRessource ACategorie)
    : TFrameChoixChamps(AOwner, AParametres, AGenre, ACategorie)
{
    FRbDiplomeTdOpt = AjouterRadio("rbDiplomeTdOpt", u"EcrParametresListeClassesDiplomeTDOpt",
                                   QStringLiteral("Promotion et TD/option"), 0, 4);
    FRbTDOpt = AjouterRadio("rbTDOpt", u"EcrParametresListeClassesTDOpt", QStringLiteral("TD/option"), 0, 23);
    FRbDipPartTdOpt = AjouterRadio("rbDipPartTdOpt", u"EcrParametresListeClassesDiplomePartitionTDOpt",
                                   QStringLiteral("Promotion, partition et TD/option"), 0, 42);
    // Shares its default text with FRbTDOpt; what separates the two choices is the
    // PAI_SansChevrons flag.
    FRbTDOptSsChevrons = AjouterRadio("rbTDOptSsChevrons", u"SupConstTd/option4", QStringLiteral("TD/option"), 0, 61);
    for (TSXSkinRadioButton* r : {FRbDiplomeTdOpt, FRbTDOpt, FRbDipPartTdOpt, FRbTDOptSsChevrons})
        BrancherRadio(r);
    // The course sheet always names a part without its promotion's marks.
    if (AGenre == TypeGenreAffichage::GA_FicheCours)
        FRbTDOpt->hide();
    auto* code = AjouterCase("cbChCodeTD", u"SupConstCode", QStringLiteral("Code"), P::PAI_CodeTDOpt, true, 82);
    auto* nom = AjouterCase("cbChNomTD", u"SupConstNom", QStringLiteral("Nom"), P::PAI_NomTDOpt, true, 101);
    auto* libLong = AjouterCase("cbChLibelleLongTd", u"SupConstLibellé_long3", QStringLiteral("Libellé long"),
                                P::PAI_LibelleLongTDOpt, true, 120);
    AjouterBoutonTri(code, "BtnTriCode", T::CT_CodeTDOpt);
    AjouterBoutonTri(nom, "BtnTriNom", T::CT_NomTDOpt);
    AjouterBoutonTri(libLong, "BtnTriLibLong", T::CT_LibelleLongTDOpt);
    FOrdreTestsTri = {T::CT_NomTDOpt, T::CT_CodeTDOpt, T::CT_LibelleLongTDOpt};
    // Lists the six flags this panel deals with: three from the boxes and three from the radios. A
    // flag added to either group belongs here too.
    FMasqueChampsConserves = TypeParametresAffichage{P::PAI_Partition,   P::PAI_Diplome,         P::PAI_CodeTDOpt,
                                                     P::PAI_NomTDOpt,    P::PAI_LibelleLongTDOpt, P::PAI_SansChevrons};
    FMasqueTriConserve = TypeParamsChampTri{T::CT_CodeTDOpt, T::CT_NomTDOpt, T::CT_LibelleLongTDOpt};
    Initialiser();
}

void TFicheChoixChampsAffichageTDOption::ChargerSpecifique(const TypeParametresAffichage& AChamps)
{
    // TD/option is the fallback when no test below matches. PAI_Diplome with PAI_Partition gives
    // FRbDipPartTdOpt, PAI_Diplome alone gives FRbDiplomeTdOpt, and PAI_SansChevrons counts only
    // without PAI_Diplome. On the course sheet the fallback radio is hidden, so the last branch
    // takes its place and the selection stays on a visible radio.
    TSXSkinRadioButton* choisi = FRbTDOpt;
    if (AChamps.Contient(P::PAI_Diplome) && AChamps.Contient(P::PAI_Partition))
        choisi = FRbDipPartTdOpt;
    else if (AChamps.Contient(P::PAI_Diplome))
        choisi = FRbDiplomeTdOpt;
    else if (AChamps.Contient(P::PAI_SansChevrons) || FGenreAffichage == TypeGenreAffichage::GA_FicheCours)
        choisi = FRbTDOptSsChevrons;
    for (TSXSkinRadioButton* r : {FRbDiplomeTdOpt, FRbTDOpt, FRbDipPartTdOpt, FRbTDOptSsChevrons})
        r->InitialiserChecked(r == choisi);
}

void TFicheChoixChampsAffichageTDOption::AjouterChampsSpecifiques(TypeParametresAffichage& AChamps) const
{
    // FRbTDOpt has no branch: it adds nothing, and the absence of these flags is what
    // ChargerSpecifique reads back as that choice.
    if (FRbDipPartTdOpt->Checked()) {
        AChamps.Inclure(P::PAI_Diplome);
        AChamps.Inclure(P::PAI_Partition);
    } else if (FRbDiplomeTdOpt->Checked()) {
        AChamps.Inclure(P::PAI_Diplome);
    } else if (FRbTDOptSsChevrons->Checked()) {
        AChamps.Inclure(P::PAI_SansChevrons);
    }
}

} // namespace orv
