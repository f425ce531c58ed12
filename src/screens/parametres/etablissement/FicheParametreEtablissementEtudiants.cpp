/*
 * Builds the students and curricula choices and writes each click straight to the configuration
 * service. The constructor fills and enables the controls from the configuration, then connects
 * them. The two check box handlers read the box's new state, write it, and bring the box back in
 * line when the write, or what follows it, is refused. The choice of headcount can be used only
 * while students are managed, so it follows the students box.
 */
#include "screens/parametres/etablissement/FicheParametreEtablissementEtudiants.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "screens/parametres/etablissement/MondeEtablissement.h"
#include "screens/parametres/pages/DispositionPageParametres.h"
#include "services/referentiel/InterfacesParametres.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orv {

TFicheParametreEtablissementEtudiants::TFicheParametreEtablissementEtudiants(QWidget* AProprietaire,
                                                                             IMondeEtablissement& AMonde)
    : TImplFrameAffichageParametre(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    resize(780, 300);
    auto* disposition = new QVBoxLayout(this);
    AjouterTitrePageParametres(*this, *disposition,
                               TraduireEtablissement(FMonde, u"EcrOngletDonneeEleves", QStringLiteral("Étudiants")),
                               QStringLiteral("PanelTitreEleves"))
        ->setWhatsThis(QStringLiteral("MFicheActiverGestionEtudiant"));
    FCheckBoxGererEleve = new QCheckBox(TraduireEtablissement(FMonde, u"EcrParametrePreferenceDonneesApportGestionEleve",
                                                              QStringLiteral("Gérer les étudiants")), this);
    FCheckBoxGererEleve->setObjectName(QStringLiteral("CheckBoxGererEleve"));
    disposition->addWidget(FCheckBoxGererEleve);
    FLabelEffectif = new QLabel(TraduireEtablissement(FMonde, u"EcrParametrePreferencesGeneralesAffichageGestionEffectifs",
                                                      QStringLiteral("Effectif pris en compte :")), this);
    disposition->addWidget(FLabelEffectif);
    FRB1 = new QRadioButton(TraduireEtablissement(FMonde, u"EcrParametrePreferencesGeneralesAffichageGestionEffectifs1",
                                                  QStringLiteral("Effectif saisi")), this);
    FRB1->setObjectName(QStringLiteral("RBGestionEffectifEleve1"));
    FRB2 = new QRadioButton(TraduireEtablissement(FMonde, u"EcrParametrePreferencesGeneralesAffichageGestionEffectifs2",
                                                  QStringLiteral("Nombre d'étudiants")), this);
    FRB2->setObjectName(QStringLiteral("RBGestionEffectifEleve2"));
    disposition->addWidget(FRB1);
    disposition->addWidget(FRB2);
    AjouterTitrePageParametres(*this, *disposition,
                               TraduireEtablissement(FMonde, u"SupConstCursus1", QStringLiteral("Cursus")),
                               QStringLiteral("PanelTitreCursus"))
        ->setWhatsThis(QStringLiteral("MFicheActiverGestionCursus"));
    FCheckBoxGererCursus = new QCheckBox(TraduireEtablissement(FMonde, u"EcrParametreActiverGestionCursus",
                                                               QStringLiteral("Gérer les cursus et les modules")), this);
    FCheckBoxGererCursus->setObjectName(QStringLiteral("CheckBoxGererCursus"));
    disposition->addWidget(FCheckBoxGererCursus);
    disposition->addStretch(1);

    const TParametresConfiguration* config = FMonde.Configuration();
    // True only with a configuration, which is what lets the call below read FGestionParEleves
    // without another test.
    const bool edition = config && FMonde.EditionAutorisee();
    if (config) {
        FCheckBoxGererEleve->setChecked(config->FGestionParEleves);
        // One of the two is checked, and Qt unchecks the other since they share a parent. Without
        // a configuration both stay unchecked.
        FCheckBoxGererCursus->setChecked(config->FModulesEtCursusActives);
        (config->FGestionEffectifSaisi ? FRB1 : FRB2)->setChecked(true);
    }
    FCheckBoxGererEleve->setEnabled(edition);
    FCheckBoxGererCursus->setEnabled(edition);
    ActiverChoixEffectif(edition && config->FGestionParEleves);

    // The clicked signal comes from the user's action and not from setChecked, so a handler can
    // turn its box back without being called again.
    QObject::connect(FCheckBoxGererEleve, &QCheckBox::clicked, this, [this] { GererEleveClique(); });
    QObject::connect(FCheckBoxGererCursus, &QCheckBox::clicked, this, [this] { GererCursusClique(); });
    QObject::connect(FRB1, &QRadioButton::clicked, this, [this] { EffectifClique(); });
    QObject::connect(FRB2, &QRadioButton::clicked, this, [this] { EffectifClique(); });
}

TFicheParametreEtablissementEtudiants::~TFicheParametreEtablissementEtudiants()
{
    FMonde.RafraichirAffichageCourant(true);
}

void TFicheParametreEtablissementEtudiants::Enregistrer(TRegistreClassesCadres& ARegistre, IMondeEtablissement& AMonde)
{
    ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [&AMonde](QWidget* AProprietaire) -> QWidget* {
        return TImplFrameAffichage::Construire<TFicheParametreEtablissementEtudiants>(AProprietaire, AMonde);
    });
}

void TFicheParametreEtablissementEtudiants::ActiverChoixEffectif(bool AActif)
{
    FLabelEffectif->setEnabled(AActif);
    FRB1->setEnabled(AActif);
    FRB2->setEnabled(AActif);
}

// The flag is written first and the students module asked second, so a refusal by the module needs
// a second write to undo the first. For example, the box is ticked, true is written and
// ActiverGestionEleves returns false: the box is unticked, false is written, and the headcount
// choice keeps its state.
void TFicheParametreEtablissementEtudiants::GererEleveClique()
{
    IPtr<IServiceParametresConfiguration> service = FMonde.ServiceConfiguration();
    if (!service)
        return;
    const bool actif = FCheckBoxGererEleve->isChecked();
    // Here the write itself was refused, so only the box has to go back.
    if (!EcrireEtablissement(FMonde, [&] { service->ModifierGestionParEleves(actif); })) {
        FCheckBoxGererEleve->setChecked(!actif);
        return;
    }
    bool refuse = false;
    // The user is asked only when the table is present and holds students: with none, switching
    // off goes through without a question.
    if (!actif)
        refuse = FMonde.TableElevesPresente() && FMonde.NombreEleves() > 0 && !FMonde.ConfirmerDesactivationGestionEleves();
    else
        refuse = !FMonde.ActiverGestionEleves();
    if (refuse) {
        FCheckBoxGererEleve->setChecked(!actif);
        (void)EcrireEtablissement(FMonde, [&] { service->ModifierGestionParEleves(!actif); });
        return;
    }
    // Reached only once the switch is accepted; the early returns leave the headcount choice
    // matching the old state.
    ActiverChoixEffectif(actif);
}

// Serves both radio buttons: the value is worked out from their states, not from which one was
// clicked.
void TFicheParametreEtablissementEtudiants::EffectifClique()
{
    const bool saisi = FRB1->isChecked() && !FRB2->isChecked();
    if (IPtr<IServiceParametresConfiguration> service = FMonde.ServiceConfiguration())
        (void)EcrireEtablissement(FMonde, [&] { service->ModifierGestionEffectif(saisi); });
}

// The configuration pointer is taken before the write and read after it, so this method counts on
// the pointer staying valid and showing the value the base then holds. A refusal therefore needs
// no branch of its own.
void TFicheParametreEtablissementEtudiants::GererCursusClique()
{
    const TParametresConfiguration* config = FMonde.Configuration();
    IPtr<IServiceParametresConfiguration> service = FMonde.ServiceConfiguration();
    if (!config || !service)
        return;
    // Refused, the user reads why; either way the box and the column show what the base holds.
    const bool actif = FCheckBoxGererCursus->isChecked();
    (void)EcrireEtablissement(FMonde, [&] { service->ModifierActivationModuleEtCursus(actif); });
    FCheckBoxGererCursus->setChecked(config->FModulesEtCursusActives);
    FMonde.AfficherColonneCursusClasses(config->FModulesEtCursusActives);
}

} // namespace orv
