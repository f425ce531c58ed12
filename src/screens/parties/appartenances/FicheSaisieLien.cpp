/*
 * Lays out four exclusive choices, put or take away crossed with selection or all, and turns the
 * checked one into two booleans for the caller's function. The dialog changes no link itself.
 * Confirming calls FAppliquer and then hides the dialog, while cancelling or closing by the title
 * hides it without calling anything.
 */
#include "screens/parties/appartenances/FicheSaisieLien.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

constexpr QSize KTailleBoutonsSaisieLien{75, 26};

} // namespace

// AAppliquer is moved into the dialog and kept as long as it lives, so whatever the function
// captures by reference has to remain valid until then.
TFicheSaisieLien::TFicheSaisieLien(int32_t ATag, bool AAvecSelection, TAppliquer AAppliquer, QWidget* AParent)
    : TSXSkinFormArrondie(AParent, Txt_(u"EcrSaisieLienTitre")), FTag(ATag), FAppliquer(std::move(AAppliquer))
{
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { hide(); };
    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    const auto bouton = [&](const QString& ANom) {
        auto* b = FairePossede<TSXSkinRadioButton>(Client()).release();
        b->setObjectName(ANom);
        // One group for all four buttons, although two labels split them on screen: choosing to
        // take away unchecks a choice to put.
        b->SetGroupeIndex(1);
        colonne->addWidget(b);
        return b;
    };
    LabelMettreLien = FairePossede<QLabel>(Txt_(u"EcrSaisieLienMettreLien"), Client()).release();
    colonne->addWidget(LabelMettreLien);
    RBMettreSelection = bouton(QStringLiteral("RBMettreSelection"));
    RBMettreTous = bouton(QStringLiteral("RBMettreTous"));
    LabelEnleverLien = FairePossede<QLabel>(Txt_(u"EcrSaisieLienEnleverLien"), Client()).release();
    colonne->addWidget(LabelEnleverLien);
    RBEnleverSelection = bouton(QStringLiteral("RBEnleverSelection"));
    RBEnleverTous = bouton(QStringLiteral("RBEnleverTous"));
    // The tag changes the captions and nothing else here; the caller reads it back through Tag()
    // to know which list is concerned.
    const bool autres = FTag == 1;
    for (TSXSkinRadioButton* b : {RBMettreSelection, RBEnleverSelection}) {
        b->SetCaption(Txt_(autres ? u"EcrSaisieLienEntreSelectionDiplome" : u"EcrSaisieLienEntreSelection"));
        b->setEnabled(AAvecSelection);
    }
    for (TSXSkinRadioButton* b : {RBMettreTous, RBEnleverTous})
        b->SetCaption(Txt_(autres ? u"EcrSaisieLienEntreTousDiplome" : u"EcrSaisieLienEntreTous"));
    // The starting choice is one over all rows because those buttons are never disabled here,
    // whereas a choice over the selection could be checked and yet disabled.
    RBMettreTous->SetChecked(true);

    auto* boutons = FairePossede<QHBoxLayout>().release();
    // The row has no parent until addLayout gives it to the column, which then owns it.
    colonne->addLayout(boutons);
    boutons->addStretch(1);
    BtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->SetCaption(Txt_(u"SupConstValider"));
    BtnValider->OnClick = [this] { BtnValiderClick(); };
    BtnFermer = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    BtnFermer->SetCaption(Txt_(u"SupConstAnnuler"));
    BtnFermer->OnClick = [this] { hide(); };
    // Beside the stretch a skinned button gets only the size it is given: without one the
    // layout leaves it no room, out of sight and out of a user's reach.
    for (TSXbsSkinButton* b : {BtnValider, BtnFermer})
        b->setFixedSize(KTailleBoutonsSaisieLien);
    boutons->addWidget(BtnValider);
    boutons->addWidget(BtnFermer);
}

TFicheSaisieLien::~TFicheSaisieLien() = default;

void TFicheSaisieLien::Executer()
{
    adjustSize();
    Afficher();
}

void TFicheSaisieLien::BtnValiderClick()
{
    // The four buttons are read along two axes. With RBEnleverTous checked, mettre is false and
    // tous is true; with RBMettreSelection, mettre is true and tous is false.
    const bool mettre = RBMettreSelection->Checked() || RBMettreTous->Checked();
    const bool tous = RBMettreTous->Checked() || RBEnleverTous->Checked();
    // Calling an empty std::function throws, so a dialog made without a function simply closes.
    if (FAppliquer)
        FAppliquer(mettre, tous);
    // Comes after the call, so the dialog is still displayed while the function works.
    hide();
}

} // namespace orv
