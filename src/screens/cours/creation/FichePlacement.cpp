/*
 * Lets the user choose between a fixed and a variable place for lessons, together with their
 * mobility. ChoisirProprietesPlacement copies the current values into the dialog's properties,
 * runs it and copies them back on validation. FormShow turns the properties into checks and
 * BtnValiderClick does the reverse, so the two must agree on what a combination of checks means.
 * In between, the click handlers keep the boxes of the unused place type cleared and carry the
 * mobility over when the place type changes.
 */
#include "screens/cours/creation/internal/FichePlacement.h"

#include "screens/cours/creation/internal/CreationFicheDialogue.h"
#include "screens/cours/creation/internal/DispositionBoutonsDialogues.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/formes/MonsieurFiche.h"
#include "controls/socle/CacheImages.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/creation/ChoixProprietesPlacement.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

// The tooltip and the click handler of the help button share this key, so the title shown and the
// help opened concern the same entry.
const QString CleAideProprietesPlacement = QStringLiteral("MFicheProprietePlacement");

QLabel* IconePlacement(const QString& ANom, QWidget* AParent)
{
    auto* icone = FairePossede<QLabel>(AParent).release();
    icone->setPixmap(QPixmap::fromImage(DonnerImageDepuisCache(ANom)));
    return icone;
}

} // namespace

TFichePlacement::TFichePlacement(QWidget* AParent) : TFicheValidee(AParent, Txt_(u"SupConstPropriétés_de_placement5"))
{
    SetAide(false);

    auto* grille = FairePossede<QGridLayout>(Client()).release();
    BtnPlaceFixe = FairePossede<TSXSkinRadioButton>(Client()).release();
    BtnPlaceFixe->SetCaption(Txt_(u"SupConstPlace_fixe2"));
    CheckBoxMobilesFixe = FairePossede<TSXSkinCheckBox>(Client()).release();
    CheckBoxMobilesFixe->SetCaption(Txt_(u"SupConstSéances_mobiles3"));
    BtnPlaceVariable = FairePossede<TSXSkinRadioButton>(Client()).release();
    BtnPlaceVariable->SetCaption(Txt_(u"SupConstPlace_variable2"));
    CheckBoxMobilesVariable = FairePossede<TSXSkinCheckBox>(Client()).release();
    CheckBoxMobilesVariable->SetCaption(Txt_(u"SupConstSéances_mobiles3"));
    CheckBoxCumulables = FairePossede<TSXSkinCheckBox>(Client()).release();
    CheckBoxCumulables->SetCaption(Txt_(u"SupConstSéances_cumulables3"));
    IconeFixe = IconePlacement(QStringLiteral("CoursFixe"), Client());
    IconeVariable = IconePlacement(QStringLiteral("CoursVariable"), Client());

    grille->addWidget(IconeFixe, 0, 0);
    grille->addWidget(BtnPlaceFixe, 0, 1);
    grille->addWidget(CheckBoxMobilesFixe, 1, 1);
    grille->addWidget(IconeVariable, 2, 0);
    grille->addWidget(BtnPlaceVariable, 2, 1);
    grille->addWidget(CheckBoxMobilesVariable, 3, 1);
    grille->addWidget(CheckBoxCumulables, 4, 1);

    auto* boutons = FairePossede<QHBoxLayout>().release();
    BtnAideProprietesPlacement = FairePossede<TSXFlatBoutonImage>(Client()).release();
    BtnAideProprietesPlacement->SetGraphic(DonnerImageDepuisCache(QStringLiteral("MonsieurFiche")));
    // The help service may be missing: the button then has no tooltip and a click does nothing.
    // The click handler asks for the service again instead of keeping this pointer, so it works
    // with whatever exists at that moment.
    if (const IPtr<IMonsieurFiche> aide = DonnerMonsieurFiche())
        BtnAideProprietesPlacement->setToolTip(aide->TitreAide(CleAideProprietesPlacement));
    BtnAideProprietesPlacement->OnClick = [] {
        if (const IPtr<IMonsieurFiche> aide = DonnerMonsieurFiche())
            (void)aide->AfficherAide(CleAideProprietesPlacement);
    };
    BtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnValider->SetCaption(Txt_(u"SupConstValider"));
    BtnValider->SetDefault(true);
    BtnValider->OnClick = [this] { BtnValiderClick(); };
    BtnAnnule = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnule->SetCaption(Txt_(u"SupConstAnnuler"));
    BtnAnnule->SetCancel(true);
    BtnAnnule->OnClick = [this] { Fermer(false); };
    boutons->addWidget(BtnAideProprietesPlacement);
    boutons->addStretch();
    for (TSXbsSkinButton* b : {BtnAnnule, BtnValider})
        b->setFixedSize(KDispositionBoutonsDialogues.LargeurBouton, KDispositionBoutonsDialogues.HauteurBouton);
    boutons->addWidget(BtnAnnule);
    boutons->addWidget(BtnValider);
    grille->addLayout(boutons, 5, 0, 1, 2);

    BtnPlaceFixe->OnClick = [this](TSXCustomCBRB&) { BtnPlaceFixeClick(); };
    BtnPlaceVariable->OnClick = [this](TSXCustomCBRB&) { BtnPlaceVariableClick(); };
    CheckBoxMobilesVariable->OnClick = [this](TSXCustomCBRB&) { CheckBoxMobilesVariableClick(); };
    CheckBoxCumulables->OnClick = [this](TSXCustomCBRB&) { CheckBoxCumulablesClick(); };
    // The fixed place's mobile box is only read when the dialog is validated.
    CheckBoxMobilesFixe->OnClick = [](TSXCustomCBRB&) {};
}

// Fractionnable selects the radio button, then Mobilite selects a box under it. With a variable
// place, Cumulable and Mobile have a box each, and Determine is shown by leaving both unchecked.
void TFichePlacement::FormShow()
{
    if (Fractionnable) {
        BtnPlaceVariable->SetChecked(true);
        if (Mobilite == TypeMobiliteCours::Cumulable)
            CheckBoxCumulables->SetChecked(true);
        else if (Mobilite == TypeMobiliteCours::Mobile)
            CheckBoxMobilesVariable->SetChecked(true);
    } else {
        BtnPlaceFixe->SetChecked(true);
        if (Mobilite == TypeMobiliteCours::Mobile)
            CheckBoxMobilesFixe->SetChecked(true);
    }
    // When the place type may not be changed, both radio buttons are locked on the one checked
    // above. The mobility boxes follow their own rules and may still be changed.
    BtnPlaceFixe->setEnabled(ModifFractionnement);
    BtnPlaceVariable->setEnabled(ModifFractionnement);
    // Comes after the checks are set, because what each box may do next depends on whether it is
    // checked now.
    MettreAJourBoutonsPlaceVariable();
}

// The widgets are filled from the properties here, so Fractionnable, Mobilite, ModifFractionnement
// and MobilitesPossibles must be set before the dialog is run.
void TFichePlacement::AvantAffichage()
{
    FormShow();
}

// Call it again after any change to the two variable-place boxes. If only Determine is possible,
// an unchecked box is disabled, while a checked one stays enabled so that it can be cleared.
void TFichePlacement::MettreAJourBoutonsPlaceVariable()
{
    if (BtnPlaceVariable->Checked()) {
        // A checked box can go back to a determined place, an unchecked one makes the lessons
        // mobile: each is offered only when its outcome is possible.
        for (TSXSkinCheckBox* b : {CheckBoxMobilesVariable, CheckBoxCumulables})
            b->setEnabled(MobilitesPossibles.Contient(b->Checked() ? TypeMobiliteCours::Determine
                                                                    : TypeMobiliteCours::Mobile));
    } else if (BtnPlaceFixe->Checked()) {
        CheckBoxMobilesVariable->setEnabled(false);
        CheckBoxCumulables->setEnabled(false);
    }
}

// The two variable-place checks are saved before being cleared, as the fixed box is derived from
// them. Starting from a checked CheckBoxCumulables, AncienneSuperpositionCours becomes true and
// CheckBoxMobilesFixe gets checked. Going back to a variable place then checks CheckBoxCumulables
// again, not CheckBoxMobilesVariable.
void TFichePlacement::BtnPlaceFixeClick()
{
    AncienneSuperpositionCours = CheckBoxCumulables->Checked();
    AncienneMobiliteCours = CheckBoxMobilesVariable->Checked();
    CheckBoxMobilesVariable->SetChecked(false);
    CheckBoxCumulables->SetChecked(false);
    CheckBoxMobilesVariable->setEnabled(false);
    CheckBoxCumulables->setEnabled(false);
    // The box is a real choice only if both of its outcomes are possible: checked means Mobile,
    // unchecked means Determine.
    CheckBoxMobilesFixe->setEnabled(MobilitesPossibles.Contient(TypeMobiliteCours::Determine)
                                    && MobilitesPossibles.Contient(TypeMobiliteCours::Mobile));
    CheckBoxMobilesFixe->SetChecked(AncienneSuperpositionCours || AncienneMobiliteCours);
}

// AncienneMobiliteCours is taken afresh from the fixed box, while AncienneSuperpositionCours still
// holds what BtnPlaceFixeClick saved. That flag decides which of the two boxes receives the
// mobility. If the fixed box was unchecked, neither is checked and the place stays determined.
void TFichePlacement::BtnPlaceVariableClick()
{
    AncienneMobiliteCours = CheckBoxMobilesFixe->Checked();
    CheckBoxMobilesFixe->SetChecked(false);
    CheckBoxMobilesFixe->setEnabled(false);
    CheckBoxMobilesVariable->SetChecked(AncienneMobiliteCours && !AncienneSuperpositionCours);
    CheckBoxCumulables->SetChecked(AncienneMobiliteCours && AncienneSuperpositionCours);
    MettreAJourBoutonsPlaceVariable();
}

// This box and CheckBoxCumulables exclude each other, so checking one clears the other. Unchecking
// does not touch the other box, which leaves both clear and means Determine.
void TFichePlacement::CheckBoxMobilesVariableClick()
{
    if (CheckBoxMobilesVariable->Checked())
        CheckBoxCumulables->SetChecked(false);
    MettreAJourBoutonsPlaceVariable();
}

void TFichePlacement::CheckBoxCumulablesClick()
{
    if (CheckBoxCumulables->Checked())
        CheckBoxMobilesVariable->SetChecked(false);
    // The other box may just have been cleared, which changes its possible outcome, so both
    // enabled states are worked out again.
    MettreAJourBoutonsPlaceVariable();
}

// Overwrites the properties that FormShow started from. This has to happen before Fermer, because
// ChoisirProprietesPlacement reads them as soon as Executer returns.
void TFichePlacement::BtnValiderClick()
{
    Fractionnable = BtnPlaceVariable->Checked();
    if (!Fractionnable)
        Mobilite = CheckBoxMobilesFixe->Checked() ? TypeMobiliteCours::Mobile : TypeMobiliteCours::Determine;
    else if (CheckBoxCumulables->Checked())
        Mobilite = TypeMobiliteCours::Cumulable;
    else if (CheckBoxMobilesVariable->Checked())
        Mobilite = TypeMobiliteCours::Mobile;
    else
        Mobilite = TypeMobiliteCours::Determine;
    Fermer(true);
}

// AFractionnable and AMobilite are both the starting values and the result. They are left alone
// when the function returns false.
bool ChoisirProprietesPlacement(bool AModificationFractionnement, const TypeSetMobiliteCours& AAutresMobilites,
                                bool& AFractionnable, TypeMobiliteCours& AMobilite)
{
    const Possede<TFichePlacement> placement = CreerFicheDialogue<TFichePlacement>();
    if (!placement)
        return false;
    placement->Fractionnable = AFractionnable;
    placement->Mobilite = AMobilite;
    placement->ModifFractionnement = AModificationFractionnement;
    placement->MobilitesPossibles = AAutresMobilites;
    // The current mobility must count as possible even if the caller lists only the others. With
    // AAutresMobilites holding Determine and AMobilite at Mobile, the dialog works with both, so
    // an unchecked box can be checked again.
    placement->MobilitesPossibles.Inclure(AMobilite);
    if (!placement->Executer())
        return false;
    AFractionnable = placement->Fractionnable;
    AMobilite = placement->Mobilite;
    return true;
}

} // namespace orv
