/*
 * Shows one field for the dialling code and writes it back when the page is destroyed. The
 * constructor fills the field from the configuration. The destructor calls EnregistrerIndicatif,
 * which compares the field with the configuration as it stands at that moment and calls the
 * service only on a difference. Nothing is sent while the user types.
 */
#include "screens/parametres/etablissement/FicheParametreCourriers.h"

#include "controls/listes/SaisieDynamique.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "platform/rtl/Exception.h"
#include "screens/parametres/etablissement/MondeEtablissement.h"
#include "screens/parametres/etablissement/TextesEtablissement.h"
#include "screens/parametres/pages/DispositionPageParametres.h"
#include "services/referentiel/InterfacesParametres.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace orv {

TFicheParametreCourriers::TFicheParametreCourriers(QWidget* AProprietaire, IMondeEtablissement& AMonde)
    : TImplFrameAffichageParametre(AProprietaire), FMonde(AMonde)
{
    QVBoxLayout* disposition = DisposerPageParametres(*this, NomClasse, {780, 200},
                                                      TraduireEtablissement(FMonde, u"SupConstEnvoiDeSMS",
                                                                            QStringLiteral("Envoi de SMS")));
    auto* ligne = new QHBoxLayout();
    ligne->addWidget(new QLabel(TraduireEtablissement(FMonde, u"SupParametresSMSIndicatifDefaut",
                                                      QStringLiteral("Indicatif international par défaut :")),
                                this));
    ligne->addWidget(new QLabel(QStringLiteral("+"), this));
    FEditIndicatifParDefaut = new QLineEdit(this);
    FEditIndicatifParDefaut->setObjectName(QStringLiteral("EditIndicatifParDefaut"));
    // The enabled state also carries the right to write: EnregistrerIndicatif returns at once when
    // the field is disabled.
    FEditIndicatifParDefaut->setEnabled(FMonde.EditionAutorisee());
    // Up to three digits; the mask's blanks are not part of the value.
    FEditIndicatifParDefaut->setInputMask(QStringLiteral("999; "));
    FEditIndicatifParDefaut->setFixedWidth(60);
    ligne->addWidget(FEditIndicatifParDefaut);
    ligne->addStretch(1);
    disposition->addLayout(ligne);
    disposition->addStretch(1);
    (void)TerminerSaisieDynamique(true);
    // Without a configuration the field stays empty, and leaving the page writes nothing.
    if (const TParametresConfiguration* config = FMonde.Configuration())
        FEditIndicatifParDefaut->setText(config->FIndicatifSMSDefaut);
}

TFicheParametreCourriers::~TFicheParametreCourriers()
{
    // A destructor lets nothing out: a refused write is told, not raised.
    try {
        // The field can still be read here: Qt deletes the child widgets after this body has run.
        EnregistrerIndicatif();
    } catch (const Exception& e) {
        FMonde.Alerter(textesetablissement::EcritureRefusee(e.Message()));
    }
}

void TFicheParametreCourriers::Enregistrer(TRegistreClassesCadres& ARegistre, IMondeEtablissement& AMonde)
{
    ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [&AMonde](QWidget* AProprietaire) -> QWidget* {
        return TImplFrameAffichage::Construire<TFicheParametreCourriers>(AProprietaire, AMonde);
    });
}

void TFicheParametreCourriers::EnregistrerIndicatif()
{
    const TParametresConfiguration* config = FMonde.Configuration();
    if (!config || !FEditIndicatifParDefaut->isEnabled())
        return;
    const QString saisi = FEditIndicatifParDefaut->text().trimmed();
    // Blanks around either value are no change: a stored "33 " against a typed "33" sends nothing.
    // A field the user has emptied is a change, and sends an empty text.
    if (saisi == config->FIndicatifSMSDefaut.trimmed())
        return;
    if (IPtr<IServiceParametresConfiguration> service = FMonde.ServiceConfiguration())
        service->ModifierIndicatifSMSDefaut(saisi);
}

} // namespace orv
