/*
 * Builds a settings page whose controls mirror stored values: a check box for keeping journals and
 * a list of day counts in which the index is the number of days minus one. User actions go through
 * ServiceOuErreur inside EcrireSecurite, then MontrerStocke reloads both controls from the
 * configuration, so the page keeps no copy of its own. Opening the page can itself write, when the
 * stored day count is zero, and destroying it asks the service for a clean-up. Both of these need
 * the right to modify and a configuration.
 */
#include "screens/parametres/securite/FicheParametrePreferencesGeneralesJournal.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "screens/parametres/pages/DispositionPageParametres.h"
#include "screens/parametres/securite/MondeParametresSecurite.h"
#include "services/referentiel/InterfacesParametres.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

constexpr int JoursMax = 30;
// Written in place of a stored zero, and displayed when there is no configuration.
constexpr uint32_t JoursParDefaut = 5;

// Throws instead of returning null, so the write lambdas can dereference the result directly. They
// call it inside EcrireSecurite, which puts a missing service on the same path as a refused write.
IPtr<IServiceParametresConfiguration> ServiceOuErreur(IMondeParametresSecurite& AMonde)
{
    IPtr<IServiceParametresConfiguration> service = AMonde.ServiceConfiguration();
    if (!service)
        throw Exception(QStringLiteral("Aucune base n'est ouverte."));
    return service;
}

} // namespace

TFicheParametrePreferencesGeneralesJournal::TFicheParametrePreferencesGeneralesJournal(QWidget* AProprietaire,
                                                                                       IMondeParametresSecurite& AMonde)
    : TImplFrameAffichageParametre(AProprietaire), FMonde(AMonde)
{
    QVBoxLayout* disposition = DisposerPageParametres(*this, NomClasse, {780, 200},
                                                      TraduireSecurite(FMonde, u"SupConstPreferenceJournal",
                                                                       QStringLiteral("Journal")));

    // Only the last suffix is dropped: a base file "ecole.v2.db" gives "ecole.v2", and the folder
    // shown is "ecole.v2\Journaux".
    const QString nom = QFileInfo(FMonde.FichierBase()).completeBaseName();
    const QString dossier = nom + QLatin1Char('\\') + QStringLiteral("Journaux");
    const QString francais = QStringLiteral("Les journaux sont écrits dans le dossier %s, à côté de la base %s.");
    const QString texte = TraduireSecurite(FMonde, u"EcrParametrePreferencesGeneralesJournalRepertoire", francais);
    QString libelle;
    // The pattern comes from a translation, whose placeholders may not fit the two arguments. If
    // Format throws, the French text is used so that the page still opens.
    try {
        libelle = Format(texte, {dossier, nom});
    } catch (const Exception&) {
        libelle = Format(francais, {dossier, nom});
    }
    FLabelRepertoire = new QLabel(libelle, this);
    FLabelRepertoire->setObjectName(QStringLiteral("LabelRepertoire"));
    FLabelRepertoire->setWordWrap(true);
    disposition->addWidget(FLabelRepertoire);

    FCheckBoxConserverTrace = new QCheckBox(TraduireSecurite(FMonde, u"EcrParametrePreferencesGeneralesJournalCheckBoxConserverTrace",
                                                             QStringLiteral("Conserver les journaux")),
                                            this);
    FCheckBoxConserverTrace->setObjectName(QStringLiteral("CheckBoxConserverTrace"));
    disposition->addWidget(FCheckBoxConserverTrace);
    auto* ligne = new QHBoxLayout();
    ligne->addWidget(new QLabel(TraduireSecurite(FMonde, u"EcrParametrePreferencesGeneralesJournalPendant", QStringLiteral("pendant")),
                                this));
    FComboBoxNbJours = new QComboBox(this);
    FComboBoxNbJours->setObjectName(QStringLiteral("ComboBoxNbJours"));
    FComboBoxNbJours->addItem(QStringLiteral("1 ")
                              + TraduireSecurite(FMonde, u"EcrParametrePreferencesGeneralesJournalJour", QStringLiteral("jour")));
    const QString jours = TraduireSecurite(FMonde, u"EcrParametrePreferencesGeneralesJournalJours", QStringLiteral("jours"));
    // Entries must stay in day order without gaps, since index i - 1 stands for i days both when
    // reading and when writing.
    for (int i = 2; i <= JoursMax; ++i)
        FComboBoxNbJours->addItem(QString::number(i) + QLatin1Char(' ') + jours);
    ligne->addWidget(FComboBoxNbJours);
    ligne->addStretch(1);
    disposition->addLayout(ligne);
    disposition->addStretch(1);

    const bool modification = FMonde.ModificationAutorisee();
    FCheckBoxConserverTrace->setEnabled(modification);
    FComboBoxNbJours->setEnabled(modification);
    // A stored zero matches no entry, so it is replaced by 5 before the first display. Without the
    // right to modify it stays stored, and the list shows "1 jour" through the clamp in
    // MontrerStocke.
    const TParametresConfiguration* config = FMonde.Configuration();
    // Each write below tells its refusal with the reason; the page then shows the stored values.
    if (modification && config && config->FJoursConservationJournaux == 0)
        (void)EcrireSecurite(FMonde, [&] { ServiceOuErreur(FMonde)->ModifierJoursConservationJournaux(JoursParDefaut); });
    MontrerStocke();

    // The clicked signal comes from the user and not from setChecked, so MontrerStocke can put the
    // box back after a refusal without causing another write.
    QObject::connect(FCheckBoxConserverTrace, &QCheckBox::clicked, this, [this](bool AConserver) {
        (void)EcrireSecurite(FMonde, [&] { ServiceOuErreur(FMonde)->ModifierConserverTrace(AConserver); });
        MontrerStocke();
    });
    // Like clicked above, activated is not emitted by setCurrentIndex, so the refresh does not
    // write again. Choosing index 6 stores 7 days.
    QObject::connect(FComboBoxNbJours, &QComboBox::activated, this, [this](int AIndex) {
        (void)EcrireSecurite(FMonde, [&] { ServiceOuErreur(FMonde)->ModifierJoursConservationJournaux(uint32_t(AIndex) + 1); });
        MontrerStocke();
    });
}

// The right and the configuration are asked for again here, as either may differ from what the
// constructor saw.
TFicheParametrePreferencesGeneralesJournal::~TFicheParametrePreferencesGeneralesJournal()
{
    // A refusal has been told with its reason; nothing is left to show on a page that goes.
    if (FMonde.ModificationAutorisee() && FMonde.Configuration())
        (void)EcrireSecurite(FMonde, [&] { ServiceOuErreur(FMonde)->SupprimerLesJournauxInutiles(); });
}

void TFicheParametrePreferencesGeneralesJournal::Enregistrer(TRegistreClassesCadres& ARegistre,
                                                              IMondeParametresSecurite& AMonde)
{
    // The lambda captures the world by reference, so the world must live as long as the registry
    // can build this page.
    ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [&AMonde](QWidget* AProprietaire) -> QWidget* {
        return TImplFrameAffichage::Construire<TFicheParametrePreferencesGeneralesJournal>(AProprietaire, AMonde);
    });
}

void TFicheParametrePreferencesGeneralesJournal::MontrerStocke()
{
    const TParametresConfiguration* config = FMonde.Configuration();
    const uint32_t jours = config ? config->FJoursConservationJournaux : JoursParDefaut;
    // The clamp affects the display only: a stored 45 selects index 29, "30 jours", and remains 45
    // until the user picks an entry.
    FComboBoxNbJours->setCurrentIndex(std::clamp<int>(int(jours), 1, JoursMax) - 1);
    FCheckBoxConserverTrace->setChecked(config && config->FConserverTrace);
}

} // namespace orv
