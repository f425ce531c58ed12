/*
 * Builds a row of brush controls and keeps the chosen brush in step with the grid. Button clicks,
 * label clicks and the constructor's initial choice all end in ChoisirPinceau, which updates the
 * buttons, the controller's active code, the cursor and the remembered setting together. The combo
 * follows a separate path: ComboChange queues a call on the display and touches nothing in the
 * panel.
 */
#include "screens/planning/indispoecrans/PanelBoutonIndispo.h"

#include "screens/planning/indispoecrans/SXGrilleCoursIndispo.h"

#include "business/voeux/ParametreVoeuxEtIndispo.h"
#include "controls/boutons/PinceauxGrille.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "grid/zones/ActionneurGrilleIndispo.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QLabel>
#include <QMetaObject>
#include <algorithm>

#include <functional>

namespace orv {

namespace {

constexpr int MargeGauche = 4;
constexpr int MargeHaut = 5;
constexpr int LargeurCombo = 150;
constexpr int EcartCombo = 50;
constexpr int EcartLabel = 2;
constexpr int EcartPinceaux = 30;
constexpr int SupplementHauteur = 5;

} // namespace

TPanelBoutonIndispo::TPanelBoutonIndispo(QWidget* AOwner, TParametreVoeuxEtIndispo* AParametre,
                                         bool AChangementGrilleVisible, QObject* AAffichage, TSXGrilleCoursIndispo* AGrille)
    : QWidget(AOwner), FGrille(AGrille), FAffichage(AAffichage), FChangementGrilleVisible(AChangementGrilleVisible),
      FParametreVoeuxEtIndispo(AParametre)
{
    setObjectName(QStringLiteral("PanelBoutonIndispo"));
    setAutoFillBackground(false);
    FComboBoxChoixAffichage = FairePossede<TSXbsSkinComboBox>(this).release(); // owned by the panel
    FComboBoxChoixAffichage->setObjectName(QStringLiteral("ComboBoxChoixAffichage"));
    // The order of these two items matters: index 1 is read and set as the planning choice, index
    // 0 as the grid.
    FComboBoxChoixAffichage->InitAddStrComboBox(Txt_(u"EcrAffDonneeGrilleOzMSurLaGrille"));
    FComboBoxChoixAffichage->InitAddStrComboBox(Txt_(u"EcrAffDonneeGrilleOzMSurLePlanning"));
    FComboBoxChoixAffichage->InitIndex(0);
    FComboBoxChoixAffichage->setGeometry(MargeGauche, MargeHaut, LargeurCombo, FComboBoxChoixAffichage->sizeHint().height());
    FComboBoxChoixAffichage->setVisible(FChangementGrilleVisible);
    FComboBoxChoixAffichage->OnChange = [this] { ComboChange(); };

    FBtnIndispos = CreerBoutonPinceau(this, QStringLiteral("PinceauRouge"), QStringLiteral("BtnIndispos"));
    FBtnVoeux = CreerBoutonPinceau(this, QStringLiteral("PinceauVert"), QStringLiteral("BtnVoeux"));
    FBtnIndispos->OnClick = [this] { ChoisirPinceau(true); };
    FBtnVoeux->OnClick = [this] { ChoisirPinceau(false); };
    // A label clicks its button instead of choosing the brush itself, so both follow the same
    // path.
    FLabelIndispos = CreerLibellePinceau(Txt_(u"SupConstIndisponibilités2"), this, [this] { FBtnIndispos->Click(); });
    FLabelVoeux = CreerLibellePinceau(Txt_(u"SupConstVoeux1"), this, [this] { FBtnVoeux->Click(); });
    FLabelIndispos->setEnabled(AvecActionneur());

    const int hauteurBouton = std::max(FBtnIndispos->height(), 1);
    int x = MargeGauche;
    // The brushes start at 4 + 150 + 50 = 204 when the combo is shown, and at 4 when it is hidden.
    if (FChangementGrilleVisible)
        x += LargeurCombo + EcartCombo;
    // Centres each control in the row: with a button 24 high the row is 29, so the button sits at
    // 2 and a label 15 high at 7.
    FBtnIndispos->move(x, (hauteurBouton + SupplementHauteur - FBtnIndispos->height()) / 2);
    x += FBtnIndispos->width() + EcartLabel;
    FLabelIndispos->move(x, (hauteurBouton + SupplementHauteur - FLabelIndispos->height()) / 2);
    x += FLabelIndispos->width() + EcartPinceaux;
    FBtnVoeux->move(x, FBtnIndispos->y());
    x += FBtnVoeux->width() + EcartLabel;
    FLabelVoeux->move(x, FLabelIndispos->y());
    // A hidden combo must not add to the panel's height.
    const int hauteurCombo = FChangementGrilleVisible ? MargeHaut + FComboBoxChoixAffichage->height() : 0;
    setMinimumWidth(x + FLabelVoeux->width() + MargeGauche);
    setFixedHeight(std::max(hauteurBouton + SupplementHauteur, hauteurCombo));

    // With no settings object, the unavailability brush is the starting one.
    const bool voeu = FParametreVoeuxEtIndispo != nullptr
                      && FParametreVoeuxEtIndispo->GenreAffectationDispo() == TypeGenreDisponibilite::GRVoeu;
    // A click, rather than just setting the button down, also gives the controller its code and
    // the grid its cursor. It must come after the OnClick handlers are assigned.
    if (voeu)
        FBtnVoeux->Click();
    else
        FBtnIndispos->Click();
}

TPanelBoutonIndispo::~TPanelBoutonIndispo() = default;

// Asked afresh at each use, so the answer follows the grid's current controller.
bool TPanelBoutonIndispo::AvecActionneur() const
{
    return FGrille != nullptr && FGrille->InfoGrille().Actionneur() != nullptr;
}

TypeChoixSaisieVoeuxIndispo TPanelBoutonIndispo::ChoixSaisieVoeuxIndispo() const
{
    // Any index other than 1, including a combo with no selection, counts as the grid.
    return FComboBoxChoixAffichage->currentIndex() == 1 ? TypeChoixSaisieVoeuxIndispo::svi_EnPlanning
                                                        : TypeChoixSaisieVoeuxIndispo::svi_EnGrille;
}

void TPanelBoutonIndispo::SetChoixSaisieVoeuxIndispo(TypeChoixSaisieVoeuxIndispo AChoix)
{
    FComboBoxChoixAffichage->InitIndex(AChoix == TypeChoixSaisieVoeuxIndispo::svi_EnPlanning ? 1 : 0);
}

void TPanelBoutonIndispo::BoutonIndisposClick()
{
    FBtnIndispos->Click();
}

void TPanelBoutonIndispo::BoutonVoeuxClick()
{
    FBtnVoeux->Click();
}

void TPanelBoutonIndispo::ChoisirPinceau(bool AIndispo)
{
    // Leaving here also spares the remembered brush: viewing a grid without controller does not
    // change the user's setting.
    if (!AvecActionneur()) {
        // The group's rule put the button down: an inert brush stays up.
        FBtnIndispos->SetDown(false);
        FBtnVoeux->SetDown(false);
        return;
    }
    (AIndispo ? FBtnVoeux : FBtnIndispos)->SetDown(false);
    (AIndispo ? FBtnIndispos : FBtnVoeux)->SetDown(true);
    // A controller of another type receives no code, though the cursor and the setting below still
    // change.
    if (auto* actionneur = dynamic_cast<TActionneurGrilleIndispo*>(FGrille->InfoGrille().Actionneur()))
        actionneur->SetCodeZoneActif(AIndispo ? cCodeZoneIndispo : cCodeZoneVoeu);
    FGrille->Curseur = AIndispo ? cCurseurPinceauIndispo : cCurseurPinceauVoeu;
    // The constructor reads this value back, so the next panel opens on the same brush.
    if (FParametreVoeuxEtIndispo != nullptr)
        FParametreVoeuxEtIndispo->SetGenreAffectationDispo(AIndispo ? TypeGenreDisponibilite::GRDisponibilite
                                                                    : TypeGenreDisponibilite::GRVoeu);
}

void TPanelBoutonIndispo::ComboChange()
{
    // The cast goes from QObject to an unrelated interface, hence dynamic_cast; a null display or
    // one that does not implement it ends the change here.
    auto* cible = dynamic_cast<IChangementSaisieIndispo*>(FAffichage);
    if (cible == nullptr)
        return;
    // Read now and captured by value: the queued call may run when the panel is gone, so the
    // lambda must not capture this. Having FAffichage as context makes Qt drop the call if the
    // display is destroyed first.
    const TypeChoixSaisieVoeuxIndispo choix = ChoixSaisieVoeuxIndispo();
    // Posted: the display frees this panel with its frame when it handles the change.
    QMetaObject::invokeMethod(
        FAffichage, [cible, choix] { cible->ChangerSaisieIndispo(choix); }, Qt::QueuedConnection);
}

// findChildren also descends into nested widgets. update() only schedules the painting, so
// repeated calls merge into one repaint.
void TPanelBoutonIndispo::Repeindre()
{
    update();
    for (QWidget* enfant : findChildren<QWidget*>())
        enfant->update();
}

} // namespace orv
