/*
 * Shows the stored locked weeks and the automatic closing switch, and writes a change to either as
 * soon as it is made. The constructor fills both controls from the world's time parameters and
 * connects the handlers last. ModificationDomaine and ClotureCliquee both write through
 * EcrireTemps, then read the parameters again and show what is stored, not what was entered.
 * AppliquerMasque decides which weeks can be edited, from the profile right, the stored switch and
 * SemaineCourante, so it has to run again after the switch changes.
 */
#include "screens/parametres/temps/FicheParametreEtablissementVerrouPeriode.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/socle/Skin.h"
#include "data/acces/ServicesOV.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "presentation/panneaux/ParametrageDomaines.h"
#include "screens/parametres/pages/DispositionPageParametres.h"
#include "screens/parametres/temps/MondeParametresTemps.h"
#include "values/temps/Domaine.h"
#include "values/temps/MethodesCalendrier.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// Turns a missing service into an exception. Both handlers call it inside the function they hand
// to EcrireTemps, so the throw happens during that call and not before it.
IPtr<IServiceParametresTemps> ServiceOuErreur(IMondeParametresTemps& AMonde)
{
    IPtr<IServiceParametresTemps> service = AMonde.ServiceParametresTemps();
    if (!service)
        throw Exception(QStringLiteral("Aucune base n'est ouverte."));
    return service;
}

} // namespace

TFicheParametreEtablissementVerrouPeriode::TFicheParametreEtablissementVerrouPeriode(QWidget* AProprietaire,
                                                                                     IMondeParametresTemps& AMonde)
    : TImplFrameAffichageParametre(AProprietaire), FMonde(AMonde)
{
    QVBoxLayout* disposition = DisposerPageParametres(*this, NomClasse, {780, 200},
                                                      TraduireTemps(FMonde, u"SupConstClôturer_une_période5",
                                                                    QStringLiteral("Clôture des périodes")));

    // The smart pointer gives up ownership at once: the page is the control's Qt parent and
    // deletes it, so the member is a plain pointer.
    FCtrlDomaineVerrouillage = FairePossede<TSXSkinCustomDomaine>(this).release();
    FCtrlDomaineVerrouillage->setObjectName(QStringLiteral("CtrlDomaineVerrouillage"));
    FCtrlDomaineVerrouillage->setMinimumHeight(40);
    // The program's week-set look, in the skin's light colour.
    AppliquerCouleursDomaine(*FCtrlDomaineVerrouillage, CouleurClaireSkinCourant(), nullptr, QString());
    FCtrlDomaineVerrouillage->SetLibelle(TraduireTemps(FMonde, u"SupConstPériode2", QStringLiteral("Période")));
    FCtrlDomaineVerrouillage->SetInfosSemaines(true);
    FCtrlDomaineVerrouillage->SetSemainesCalendaires(FMonde.SemainesCalendaires());
    FCtrlDomaineVerrouillage->SetCellHint(true);
    // Week numbers below 1 give an empty hint. Without the test, the cast to unsigned would turn
    // -1 into 4294967295.
    FCtrlDomaineVerrouillage->SurAccederInfoFantome = [this](TSXSkinCustomDomaine&, int32_t ASemaine) {
        return ASemaine >= 1 ? FMonde.TexteSemaineAvecDates(uint32_t(ASemaine)) : QString();
    };
    if (const TParametresTemps* temps = FMonde.ParametresTemps())
        FCtrlDomaineVerrouillage->SetPremierJour(temps->PremiereDate());
    disposition->addWidget(FCtrlDomaineVerrouillage);

    FCheckBoxCloture = new QCheckBox(TraduireTemps(FMonde, u"EcrParametreEtablissementVerrouPeriodeCBCloture",
                                                   QStringLiteral("Clôturer automatiquement les semaines écoulées")),
                                     this);
    FCheckBoxCloture->setObjectName(QStringLiteral("CheckBoxCloture"));
    disposition->addWidget(FCheckBoxCloture);
    disposition->addStretch(1);

    const TParametresTemps* temps = FMonde.ParametresTemps();
    FCheckBoxCloture->setChecked(temps && temps->ClotureAutomatique());
    // Switching automatic closing takes both rights. The editor is disabled only when modification
    // is not allowed; a user who may modify but does not administer the profile is held back by
    // the empty mask instead.
    FCheckBoxCloture->setEnabled(FMonde.AdministrateurProfil() && FMonde.ModificationAutorisee());
    FCtrlDomaineVerrouillage->setEnabled(FMonde.ModificationAutorisee());
    MontrerVerrouillage();
    AppliquerMasque();

    // Connected after the controls are filled, so showing the stored state cannot start a write.
    FCtrlDomaineVerrouillage->SurPostModificationDomaine = [this](TSXSkinCustomDomaine&) { ModificationDomaine(); };
    // clicked, unlike toggled, is not emitted by setChecked, so ClotureCliquee can correct the box
    // without calling itself again.
    QObject::connect(FCheckBoxCloture, &QCheckBox::clicked, this, [this] { ClotureCliquee(); });
}

TFicheParametreEtablissementVerrouPeriode::~TFicheParametreEtablissementVerrouPeriode() = default;

void TFicheParametreEtablissementVerrouPeriode::Enregistrer(TRegistreClassesCadres& ARegistre,
                                                             std::function<IMondeParametresTemps*()> AMonde)
{
    EnregistrerEcranMonde<TFicheParametreEtablissementVerrouPeriode>(ARegistre, NomClasse, std::move(AMonde));
}

uint32_t TFicheParametreEtablissementVerrouPeriode::SemaineCourante() const
{
    const TParametresTemps* temps = FMonde.ParametresTemps();
    if (!temps)
        return 1;
    const int32_t semaine = TMethodesCalendrier::NumeroSemaine(FMonde.Aujourdhui(), temps->PremiereDate(), false);
    // The maximum is taken while the number is still signed; a day before the first week would
    // otherwise become a huge unsigned number. Without parameters the answer is 1 as well.
    return uint32_t(std::max(semaine, 1));
}

void TFicheParametreEtablissementVerrouPeriode::AppliquerMasque()
{
    const TParametresTemps* temps = FMonde.ParametresTemps();
    // Starts empty, which leaves no week editable; the branch for a user who does not administer
    // the profile keeps it so.
    TypeDomaine masque;
    if (!FMonde.AdministrateurProfil()) {
        // Nothing editable; the locked weeks are still shown.
        MontrerVerrouillage();
    } else if (temps && temps->ClotureAutomatique()) {
        // The current week stays editable: in week 16 the mask is 16 to the last week of the year,
        // and weeks 1 to 15 are frozen. In week 1 nothing is frozen.
        masque.AjouterIntervalle(SemaineCourante(), TypeDomaine::NombreSemainesAnnee);
    } else {
        masque = DomainePlein;
    }
    FCtrlDomaineVerrouillage->SetMaskDomaine(masque);
}

void TFicheParametreEtablissementVerrouPeriode::MontrerVerrouillage()
{
    const TParametresTemps* temps = FMonde.ParametresTemps();
    const TypeDomaine verrou = temps ? temps->DomaineVerrouillage() : DomaineVide;
    // The edited set and the locked set get the same value, so the next edit starts from the
    // stored locks. Without parameters both are empty.
    FCtrlDomaineVerrouillage->SetDomaine(verrou);
    FCtrlDomaineVerrouillage->SetDomaineVerrouille(verrou);
}

void TFicheParametreEtablissementVerrouPeriode::ModificationDomaine()
{
    // Read before the write, because MontrerVerrouillage replaces the editor's content with the
    // stored weeks.
    const TypeDomaine saisi = FCtrlDomaineVerrouillage->Domaine();
    // A refusal has been told with its reason; the lock shown next is the stored one.
    (void)EcrireTemps(FMonde, [&] { ServiceOuErreur(FMonde)->ModifierDomaineVerrouillage(saisi); });
    MontrerVerrouillage();
    FMonde.ActualiserPanneauSemaines(false);
}

void TFicheParametreEtablissementVerrouPeriode::ClotureCliquee()
{
    // The box has already flipped when clicked arrives, so this is the state the user asks for.
    const bool cloture = FCheckBoxCloture->isChecked();
    const TStatut statut = EcrireTemps(FMonde, [&] { ServiceOuErreur(FMonde)->ModifierClotureAutomatique(cloture); });
    // The box shows the stored switch, which a refusal left as it was; the timer is left alone.
    const TParametresTemps* temps = FMonde.ParametresTemps();
    // The parameters are fetched again after the write; this stored value, not the requested one,
    // chooses the branch below.
    const bool stockee = temps && temps->ClotureAutomatique();
    FCheckBoxCloture->setChecked(stockee);
    if (!statut) {
        MontrerVerrouillage();
    } else if (stockee) {
        // A refusal has been told with its reason; the lock shown next is the stored one.
        (void)EcrireTemps(FMonde, [&] { FMonde.CloturerSemainesEcouleesEtReprogrammer(); });
        // Closing the elapsed weeks can have added locks: with week 30 locked and week 16 current,
        // the editor goes from 30 to 1 to 15 and 30.
        MontrerVerrouillage();
        FMonde.ActualiserPanneauSemaines(false);
    } else {
        // Switching off only stops the timer. The locks already set stay, and the mask below makes
        // their weeks editable again.
        FMonde.ArreterClotureAutomatique();
    }
    // Runs last and on each path, since the mask depends on the switch as now stored.
    AppliquerMasque();
}

} // namespace orv
