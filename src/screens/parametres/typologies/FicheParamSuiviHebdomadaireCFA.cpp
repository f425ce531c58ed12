/*
 * Builds the options dialog from the table BitsSuiviHebdomadaireCFA and writes each click straight
 * to the user's settings. The constructor reads the settings once to set the check boxes and radio
 * buttons, then connects them to CheckBoxMouseUp and RBSemaineClick. The dialog keeps no copy of
 * the options, so closing has nothing to save and merely hides it. Table and CasesACocher share
 * one index, which is how a clicked box finds its bit.
 */
#include "screens/parametres/typologies/FicheParamSuiviHebdomadaireCFA.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "values/numerique/BitSet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include <memory>

namespace orv {

namespace {

constexpr int LargeurClientSuivi = 409;
constexpr int HauteurClientSuivi = 312;
// The constructor stores each radio button's week under this property name and RBSemaineClick
// reads it back, so both must use the same one.
constexpr const char* ProprieteTag = "Tag";
// Eight check boxes and three radio buttons, one row each, inside the group box.
constexpr int PasLigneSuivi = 21;

} // namespace

TFicheParamSuiviHebdomadaireCFA::TFicheParamSuiviHebdomadaireCFA(TParametresUtilisateur& AParametres, QWidget* AParent)
    : TSXSkinFormArrondie(AParent, Txt_(u"EcrParamSuiviHebdomadaireCFAParametresDuRealise")), FParametres(AParametres)
{
    setObjectName(QStringLiteral("FicheParamSuiviHebdomadaireCFA"));
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { hide(); };
    Client()->setFixedSize(LargeurClientSuivi, HauteurClientSuivi);

    GB_Options = FairePossede<QGroupBox>(Txt_(u"SupConstOptions1"), Client()).release();
    GB_Options->setObjectName(QStringLiteral("GB_Options"));
    GB_Options->setGeometry(8, 8, LargeurClientSuivi - 16, HauteurClientSuivi - 49);

    const uint32_t bits = FParametres.SuiviHebdomadaireCFA().Bits;
    // Eleven rows fit: the last starts at 22 + 10 × 21 = 232 and ends at 252, inside a group box
    // 312 - 49 = 263 high.
    int y = 22;
    for (size_t i = 0; i < BitsSuiviHebdomadaireCFA.size(); ++i) {
        const TBitSuiviHebdomadaireCFA& b = BitsSuiviHebdomadaireCFA[i];
        QCheckBox* c = FairePossede<QCheckBox>(Txt_(b.Cle), GB_Options).release();
        c->setObjectName(QString::fromLatin1(b.NomCase));
        // Set before the connection, and clicked is not emitted by setChecked, so showing the
        // current state writes nothing back.
        c->setChecked((bits & b.Valeur) != 0);
        c->setGeometry(12, y, LargeurClientSuivi - 40, 20);
        QObject::connect(c, &QCheckBox::clicked, this, [this, c] { CheckBoxMouseUp(c); });
        CasesACocher[i] = c;
        y += PasLigneSuivi;
        // The three weeks the total of what was done runs to follow its check box.
        if (b.Valeur == 2) {
            struct TDefinitionRadio
            {
                // A reference to the member pointer: filling the table's entry in the loop below
                // fills the dialog's own field.
                QRadioButton*& Bouton;
                const char* Nom;
                const char16_t* Cle;
                TypeAffichageRealiseSemaineConcernee Valeur;
            };
            using S = TypeAffichageRealiseSemaineConcernee;
            const TDefinitionRadio radios[] = {
                {RBSemainePrecedente, "RBSemainePrecedente", u"EcrParamQuotiteCFARBSemainePrecedente", S::SemainePrecedente},
                {RBSemaineCourante, "RBSemaineCourante", u"EcrParamQuotiteCFARBSemaineCourante", S::SemaineCourante},
                {RBSemaineFiltre, "RBSemaineFiltre", u"EcrParamQuotiteCFARBSemaineFiltre", S::SemaineFiltre},
            };
            for (const TDefinitionRadio& r : radios) {
                r.Bouton = FairePossede<QRadioButton>(Txt_(r.Cle), GB_Options).release();
                r.Bouton->setObjectName(QString::fromLatin1(r.Nom));
                r.Bouton->setProperty(ProprieteTag, int(r.Valeur));
                r.Bouton->setGeometry(36, y, LargeurClientSuivi - 64, 20);
                r.Bouton->setChecked(FParametres.AffichageRealiseSemaineConcernee() == r.Valeur);
                // The lambda outlives r and the local table, so it captures a copy of the pointer.
                QRadioButton* bouton = r.Bouton;
                QObject::connect(bouton, &QRadioButton::clicked, this, [this, bouton] { RBSemaineClick(bouton); });
                y += PasLigneSuivi;
            }
        }
    }

    BtnFermer = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    BtnFermer->setGeometry(LargeurClientSuivi - 86, HauteurClientSuivi - 33, 78, 25);
    BtnFermer->SetCaption(Txt_(u"SupConstFermer"));
    BtnFermer->SetCancel(true);
    BtnFermer->OnClick = [this] { hide(); };
}

void TFicheParamSuiviHebdomadaireCFA::CheckBoxMouseUp(QCheckBox* ACase)
{
    for (size_t i = 0; i < CasesACocher.size(); ++i) {
        if (CasesACocher[i] != ACase)
            continue;
        // Read again at each click, so that only this box's bit changes. From 6 (2 + 4), clearing
        // 2 leaves 4 and ticking 8 gives 14; bits outside the table pass through.
        BitSet bits = FParametres.SuiviHebdomadaireCFA();
        const uint32_t valeur = BitsSuiviHebdomadaireCFA[i].Valeur;
        bits.Bits = ACase->isChecked() ? (bits.Bits | valeur) : (bits.Bits & ~valeur);
        FParametres.SetSuiviHebdomadaireCFA(bits);
        return;
    }
}

void TFicheParamSuiviHebdomadaireCFA::RBSemaineClick(QRadioButton* ABouton)
{
    if (!ABouton)
        return;
    FParametres.SetAffichageRealiseSemaineConcernee(
        TypeAffichageRealiseSemaineConcernee(uint8_t(ABouton->property(ProprieteTag).toInt())));
}

} // namespace orv
