/*
 * Builds the settings dialog and wires its two pairs of radio buttons to the screen's world
 * object. The dialog keeps no copy of either setting: MontrerValeurs reads both back from FMonde,
 * and a click passes through ChoisirPromotion or ChoisirAutresClasses, which write through FMonde
 * and then show the stored values again. The constructor makes every control before it first calls
 * MontrerValeurs, which uses all four radio buttons without a null check.
 */
#include "screens/parties/appartenances/FicheParamLiens.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/images/GraphiqueRessource.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "rules/noms/NomsRessources.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parties/appartenances/MondeLiens.h"
#include "timetable/base/BaseXiOV.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

constexpr QSize KTailleBoutonsParamLiens{75, 26};

// The left of a choice's picture in its button: after the button's box.
constexpr int PositionImageParamLiens = 18;

} // namespace

TFicheParamLiens::TFicheParamLiens(IMondeLiens& AMonde, uint32_t APromotion, QWidget* AParent)
    : TSXSkinFormArrondie(AParent, Txt_(u"EcrParamLiensParametresDesLiens")), FMonde(AMonde), FPromotion(APromotion)
{
    SetFermer(true);
    // The title's cross and BtnFermer both just hide the dialog. There is nothing to confirm or
    // cancel, since each choice is applied at the click.
    OnBoutonFermerTitreClick = [this] { hide(); };
    // release() gives up the smart pointer because the Qt parent passed to the constructor owns
    // the object and deletes it. The members that point to controls are therefore plain observers.
    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    // The blanks keep the caption's text clear of the picture laid over the button, so their
    // number and PositionImageParamLiens have to be changed together.
    const QString blancs(8, QLatin1Char(' '));
    // Each choice's picture (the students, or the hand of links set by hand) sits in the blanks
    // that begin its caption; a click on it is a click on its button.
    const auto bouton = [&](const QString& ANom, int AGroupe, const QString& ACaption, const QString& AImage,
                            QLabel*& AEtiquette) {
        auto* b = FairePossede<TSXSkinRadioButton>(Client()).release();
        b->setObjectName(ANom);
        // All four buttons have the same parent, so the group index is what separates the pairs: 1
        // for the promotion's choice, 2 for the other promotions' choice.
        b->SetGroupeIndex(AGroupe);
        b->SetCaption(blancs + ACaption);
        // The access is read once, while the button is built. The Choisir methods test it again at
        // each call, as they are public and can be reached without a click.
        b->setEnabled(FMonde.Acces() != TypeAcces::Consultation);
        // AEtiquette is a reference to one of the members Image1 to Image4, so this assignment
        // fills the member named by the caller. The label is a child of the button and moves with
        // it.
        AEtiquette = FairePossede<QLabel>(b).release();
        AEtiquette->setPixmap(QPixmap::fromImage(ChargerGraphiqueRessource(TypeClasseGraphique::Png, AImage)));
        AEtiquette->setAttribute(Qt::WA_TransparentForMouseEvents);
        AEtiquette->adjustSize();
        AEtiquette->move(PositionImageParamLiens, 0);
        colonne->addWidget(b);
        return b;
    };
    // The promotion's name is put into the text here once; a later change of name does not reach
    // an open dialog.
    LabelLiensSelonEleves = FairePossede<QLabel>(
        Txt_(u"EcrAffLiensGererLiensDiplome") + QLatin1Char(' ')
            + TNomsRessources(FMonde.Base(), FMonde.ParametresClient())
                  .NomClasse(FPromotion, true, TypeGenreAffichage::GA_Liste),
        Client()).release();
    colonne->addWidget(LabelLiensSelonEleves);
    const QString etudiant = QStringLiteral("Etudiant"), main = QStringLiteral("PetiteMain");
    RBPrendreEnCompteEleves =
        bouton(QStringLiteral("RBPrendreEnCompteEleves"), 1, Txt_(u"EcrAffLiensEnPrenantEnCompte"), etudiant, Image1);
    // Both "without" buttons share one caption text, while the two "with" buttons have a text
    // each.
    RBNePasPrendreEnCompteEleves =
        bouton(QStringLiteral("RBNePasPrendreEnCompteEleves"), 1, Txt_(u"EcrAffLiensSansPrendreEnCompte"), main, Image2);
    LabelLiensSelonAutresClasses =
        FairePossede<QLabel>(Txt_(u"EcrAffLiensGererLiensAutresClasses"), Client()).release();
    colonne->addWidget(LabelLiensSelonAutresClasses);
    RBPrendreEnCompteEleves2 =
        bouton(QStringLiteral("RBPrendreEnCompteEleves2"), 2, Txt_(u"EcrAffLiensEnPrenantEnCompte2"), etudiant, Image3);
    RBNePasPrendreEnCompteEleves2 =
        bouton(QStringLiteral("RBNePasPrendreEnCompteEleves2"), 2, Txt_(u"EcrAffLiensSansPrendreEnCompte"), main, Image4);
    colonne->addWidget(FairePossede<QLabel>(Txt_(u"EcrParamLiensSuppressionManuelle"), Client()).release());
    colonne->addWidget(FairePossede<QLabel>(Txt_(u"EcrParamLiensPasAffectationAutoAvecOptions"), Client()).release());
    // The value comes from the lambda, not from the button passed in, so each button stands for
    // one fixed value of one setting.
    RBPrendreEnCompteEleves->OnClick = [this](TSXCustomCBRB&) { ChoisirPromotion(true); };
    RBNePasPrendreEnCompteEleves->OnClick = [this](TSXCustomCBRB&) { ChoisirPromotion(false); };
    RBPrendreEnCompteEleves2->OnClick = [this](TSXCustomCBRB&) { ChoisirAutresClasses(true); };
    RBNePasPrendreEnCompteEleves2->OnClick = [this](TSXCustomCBRB&) { ChoisirAutresClasses(false); };

    auto* boutons = FairePossede<QHBoxLayout>().release();
    // The row of buttons is created without a parent; addLayout makes the column its owner.
    colonne->addLayout(boutons);
    boutons->addStretch(1);
    BtnFermer = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    BtnFermer->SetCaption(Txt_(u"SupConstFermer"));
    BtnFermer->OnClick = [this] { hide(); };
    // Beside the stretch a skinned button gets only the size it is given: without one the
    // layout leaves it no room, out of sight and out of a user's reach.
    BtnFermer->setFixedSize(KTailleBoutonsParamLiens);
    boutons->addWidget(BtnFermer);
    // Has to stay after the creation of the four radio buttons, which it dereferences.
    MontrerValeurs();
}

TFicheParamLiens::~TFicheParamLiens() = default;

void TFicheParamLiens::Executer()
{
    // The size is computed at each opening, from the captions and the promotion's name as they
    // were built.
    adjustSize();
    Afficher();
}

void TFicheParamLiens::MontrerValeurs()
{
    // Each pair gets opposite states from one boolean. If the promotion follows its students,
    // RBPrendreEnCompteEleves is checked and RBNePasPrendreEnCompteEleves is not.
    const bool promotion = FMonde.LiensSelonEleves(FPromotion);
    const bool autres = FMonde.LienSelonAutresClasses();
    RBPrendreEnCompteEleves->InitialiserChecked(promotion);
    RBNePasPrendreEnCompteEleves->InitialiserChecked(!promotion);
    RBPrendreEnCompteEleves2->InitialiserChecked(autres);
    RBNePasPrendreEnCompteEleves2->InitialiserChecked(!autres);
}

void TFicheParamLiens::ChoisirPromotion(bool AValeur)
{
    // Asking for the value already stored ends here, with no write and no refresh of the list:
    // true asked while true is stored does nothing.
    if (FMonde.Acces() == TypeAcces::Consultation || AValeur == FMonde.LiensSelonEleves(FPromotion))
        return;
    // An alert needs both a failure and a message. A failure with an empty message stays silent,
    // and the user sees just the buttons going back.
    if (const TStatut s = FMonde.ModifierLiensSelonEleves(FPromotion, AValeur); !s && !s.Message().isEmpty())
        FMonde.Alerte(Txt_(u"EcrParamLiensParametresDesLiens"), s.Message());
    // Runs after a success and after a refusal alike. The click has already moved the check mark,
    // so after a refusal this reading of the stored value puts it back.
    MontrerValeurs();
    FMonde.ActualiserListePromotions();
}

void TFicheParamLiens::ChoisirAutresClasses(bool AValeur)
{
    // Same path as ChoisirPromotion, but no promotion number is passed: this setting is held for
    // the whole base, so it concerns more than the promotion named in the dialog.
    if (FMonde.Acces() == TypeAcces::Consultation || AValeur == FMonde.LienSelonAutresClasses())
        return;
    if (const TStatut s = FMonde.ModifierLiensAutresClasses(AValeur); !s && !s.Message().isEmpty())
        FMonde.Alerte(Txt_(u"EcrParamLiensParametresDesLiens"), s.Message());
    MontrerValeurs();
    FMonde.ActualiserListePromotions();
}

} // namespace orv
