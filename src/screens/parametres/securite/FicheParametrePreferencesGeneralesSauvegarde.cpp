/*
 * Builds the page's widgets, fills them from the backup settings read through FMonde, and turns
 * each user gesture into a write. The page keeps no copy of the settings: a handler reads the
 * stored ones, writes inside EcrireSecurite, then calls Rafraichir, which reads them again, so the
 * widgets show what is stored whether the write was accepted or refused. An accepted change of
 * activation or frequency then has the world reprogram its backup timer. The frequency travels as
 * the index of the combo box, and periods are counted in days to match the date arithmetic.
 */
#include "screens/parametres/securite/FicheParametrePreferencesGeneralesSauvegarde.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "runtime/application/SauvegardeAutomatique.h"
#include "screens/parametres/pages/DispositionPageParametres.h"
#include "screens/parametres/securite/MondeParametresSecurite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

// Must equal the number of entries added to FComboFrequence. It caps a stored frequency at the
// last entry: a stored 9 gives min(9, 5) = 5, which shows the 24-hour line instead of an index
// that the combo box does not have.
constexpr int NombreFrequences = 6;

} // namespace

TFicheParametrePreferencesGeneralesSauvegarde::TFicheParametrePreferencesGeneralesSauvegarde(
    QWidget* AProprietaire, IMondeParametresSecurite& AMonde)
    : TImplFrameAffichageParametre(AProprietaire), FMonde(AMonde)
{
    // Raised while the widgets are being filled, so that FrequenceChoisie would ignore a choice
    // reported before the page is ready.
    FEnConstruction = true;
    QVBoxLayout* disposition = DisposerPageParametres(*this, NomClasse, {780, 200},
                                                      TraduireSecurite(FMonde, u"SupConstPreferenceSauvegarde",
                                                                       QStringLiteral("Sauvegarde automatique")));
    FCheckBoxActiver = new QCheckBox(TraduireSecurite(FMonde, u"EcrParametrePreferencesGeneralesJournalCheckBoxActiverSauvegarde",
                                                      QStringLiteral("Activer la sauvegarde automatique")),
                                     this);
    FCheckBoxActiver->setObjectName(QStringLiteral("CheckBoxActiverSauvegarde"));
    // Depends on the user's rights alone, read once here. Rafraichir leaves this state untouched,
    // so the box stays usable while the backup is off and can turn it on again.
    FCheckBoxActiver->setEnabled(FMonde.EditionAutorisee());
    disposition->addWidget(FCheckBoxActiver);

    auto* grille = new QGridLayout();
    grille->addWidget(new QLabel(TraduireSecurite(FMonde, u"EcrParametrePreferencesGeneralesSauvegardeRepertoire",
                                                  QStringLiteral("Dossier de sauvegarde :")),
                                 this),
                      0, 0);
    FEditRepertoire = new QLineEdit(this);
    FEditRepertoire->setObjectName(QStringLiteral("EditRepertoire"));
    // Typing is ruled out: the folder changes through the chooser opened by the button, and this
    // field just displays the result.
    FEditRepertoire->setReadOnly(true);
    grille->addWidget(FEditRepertoire, 0, 1);
    FBoutonRepertoire = new QToolButton(this);
    FBoutonRepertoire->setObjectName(QStringLiteral("Btn3Points"));
    FBoutonRepertoire->setText(QStringLiteral("..."));
    grille->addWidget(FBoutonRepertoire, 0, 2);
    grille->addWidget(new QLabel(TraduireSecurite(FMonde, u"EcrParametrePreferencesGeneralesSauvegardeFrequence",
                                                  QStringLiteral("Fréquence :")),
                                 this),
                      1, 0);
    FComboFrequence = new QComboBox(this);
    FComboFrequence->setObjectName(QStringLiteral("ComboFrequence"));
    // The position of an entry is the value stored: 0 for every hour, 1 for every 2 hours, up to 5
    // for every 24 hours. FrequenceChoisie writes the index unchanged and DureePeriode passes it
    // to FrequenceEnHeures, so reordering these lines would change the meaning of settings already
    // stored.
    FComboFrequence->addItems({TraduireSecurite(FMonde, u"EcrParametreServeurToutesLesHeures", QStringLiteral("Toutes les heures")),
                               TraduireSecurite(FMonde, u"EcrParametreServeurToutesLes2Heures", QStringLiteral("Toutes les 2 heures")),
                               TraduireSecurite(FMonde, u"EcrParametreServeurToutesLes4Heures", QStringLiteral("Toutes les 4 heures")),
                               TraduireSecurite(FMonde, u"EcrParametreServeurToutesLes6Heures", QStringLiteral("Toutes les 6 heures")),
                               TraduireSecurite(FMonde, u"EcrParametreServeurToutesLes12Heures", QStringLiteral("Toutes les 12 heures")),
                               TraduireSecurite(FMonde, u"EcrParametreServeurToutesLes24Heures", QStringLiteral("Toutes les 24 heures"))});
    grille->addWidget(FComboFrequence, 1, 1);
    disposition->addLayout(grille);
    disposition->addStretch(1);

    const TypeSauvegardeAutomatique sauvegarde = FMonde.SauvegardeAutomatique();
    FComboFrequence->setCurrentIndex(std::min<int>(int(sauvegarde.Frequence), NombreFrequences - 1));
    FCheckBoxActiver->setChecked(sauvegarde.Active);
    // Comes after the creation of the four controls, since it uses each of them without a null
    // test.
    Rafraichir();
    FEnConstruction = false;

    // The signals clicked and activated answer the user and are not emitted by setChecked or
    // setCurrentIndex. Rafraichir can therefore reset the widgets from within a handler without
    // starting another write.
    QObject::connect(FCheckBoxActiver, &QCheckBox::clicked, this, [this] { ActivationCliquee(); });
    QObject::connect(FBoutonRepertoire, &QToolButton::clicked, this, [this] { ChoisirRepertoire(); });
    QObject::connect(FComboFrequence, &QComboBox::activated, this, [this](int AIndex) { FrequenceChoisie(AIndex); });
}

void TFicheParametrePreferencesGeneralesSauvegarde::Enregistrer(TRegistreClassesCadres& ARegistre,
                                                                 IMondeParametresSecurite& AMonde)
{
    // The factory keeps a reference to AMonde and uses it each time a page is made, so the world
    // has to live as long as the registration.
    ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [&AMonde](QWidget* AProprietaire) -> QWidget* {
        return TImplFrameAffichage::Construire<TFicheParametrePreferencesGeneralesSauvegarde>(AProprietaire, AMonde);
    });
}

// For a base at /bases/lycee/cours.orv this gives /bases/lycee, written with the platform's
// separators. Without a base file it answers an empty string rather than asking QFileInfo to
// resolve an empty path.
QString TFicheParametrePreferencesGeneralesSauvegarde::RepertoireBase() const
{
    const QString fichier = FMonde.FichierBase();
    return fichier.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(fichier).absolutePath());
}

double TFicheParametrePreferencesGeneralesSauvegarde::DureePeriode(uint32_t AFrequence) const
{
    // A day is the unit of TDateTime values, so the result can be added to a date directly. A
    // count of 2 gives 2 / 24 = 0.083 day in hours, or 2 / 1440 = 0.0014 day when the developer
    // option counts in minutes.
    const double nombre = TSauvegardeAutomatique::FrequenceEnHeures(AFrequence);
    return FMonde.SauvegardeEnMinutes() ? nombre / (24.0 * 60.0) : nombre / 24.0;
}

void TFicheParametrePreferencesGeneralesSauvegarde::Rafraichir()
{
    const TypeSauvegardeAutomatique sauvegarde = FMonde.SauvegardeAutomatique();
    // A folder never chosen is the base's own, where the backup goes.
    FEditRepertoire->setText(sauvegarde.Repertoire.isEmpty() ? RepertoireBase() : sauvegarde.Repertoire);
    FComboFrequence->setCurrentIndex(std::min<int>(int(sauvegarde.Frequence), NombreFrequences - 1));
    FCheckBoxActiver->setChecked(sauvegarde.Active);
    // The folder and the frequency can be changed only while the backup is on and the user may
    // edit. The rights are asked again at each refresh.
    const bool actif = sauvegarde.Active && FMonde.EditionAutorisee();
    FEditRepertoire->setEnabled(actif);
    FBoutonRepertoire->setEnabled(actif);
    FComboFrequence->setEnabled(actif);
}

void TFicheParametrePreferencesGeneralesSauvegarde::ActivationCliquee()
{
    // The click has already toggled the box, so its state is the one wanted, and it is compared
    // with the stored one to avoid a needless write.
    const bool active = FCheckBoxActiver->isChecked();
    if (active == FMonde.SauvegardeAutomatique().Active)
        return;
    const TStatut statut = EcrireSecurite(FMonde, [&] { FMonde.ModifierSauvegardeActive(active); });
    // Runs on refusal too: if the stored state is off and switching on is refused, the box that
    // the click ticked is cleared again.
    Rafraichir();
    // The timer is armed from the stored settings, so it is reprogrammed only once the write has
    // succeeded.
    if (statut)
        FMonde.ProgrammerSauvegardeAutomatique();
}

void TFicheParametrePreferencesGeneralesSauvegarde::ChoisirRepertoire()
{
    QString depart = FMonde.SauvegardeAutomatique().Repertoire;
    if (depart.isEmpty())
        depart = RepertoireBase();
    // The stored folder comes with the base: it is made only where the backup may write.
    const bool utilisable = QDir(depart).exists()
                            || (TSauvegardeAutomatique::RepertoireAdmis(depart, FMonde.FichierBase()) && QDir().mkpath(depart));
    if (!utilisable) {
        // A backup folder beside the base, named after it; the chooser opens there even when it
        // cannot be made either.
        const QString nom = QFileInfo(FMonde.FichierBase()).completeBaseName();
        // With the French text and the base /bases/lycee/cours.orv, the chooser starts on
        // "/bases/lycee/Dossier des sauvegardes cours". Only the last extension is dropped from
        // the name, so cours.2026.orv would give "cours.2026".
        depart = QDir(RepertoireBase())
                     .filePath(TraduireSecurite(FMonde, u"EcrArchivageEtSauvegardeRepSauvegarde",
                                                QStringLiteral("Dossier des sauvegardes"))
                               + QLatin1Char(' ') + nom);
        (void)QDir().mkpath(depart);
    }
    // Trimming makes an answer of blanks count as a cancelled choice, which leaves the stored
    // folder unchanged.
    const QString choisi =
        FMonde.ChoisirRepertoire(TraduireSecurite(FMonde, u"SupArchivageEtSauvegardeTitreSelectionRepertoireSauv",
                                                  QStringLiteral("Sélectionnez le dossier des sauvegardes")),
                                 TraduireSecurite(FMonde, u"SupConstValider", QStringLiteral("Valider")), depart)
            .trimmed();
    if (choisi.isEmpty())
        return;
    // A refusal has been told with its reason; the page shows the stored folder again.
    (void)EcrireSecurite(FMonde, [&] { FMonde.ModifierSauvegardeRepertoire(choisi); });
    Rafraichir();
}

void TFicheParametrePreferencesGeneralesSauvegarde::FrequenceChoisie(int AIndex)
{
    // A combo box reports -1 for no entry; converted to uint32_t it would become a huge frequency.
    if (FEnConstruction || AIndex < 0)
        return;
    // Taken before the write, so DateProchaine below is the date planned under the old frequency.
    const TypeSauvegardeAutomatique sauvegarde = FMonde.SauvegardeAutomatique();
    const uint32_t frequence = uint32_t(AIndex);
    // The activated signal also comes when the user picks the current entry again. Leaving here
    // keeps the planned date and the timer as they are.
    if (frequence == sauvegarde.Frequence)
        return;
    // Both writes share one guarded call: if the frequency is refused by an exception, the date is
    // not touched and a single message is shown.
    const TStatut statut = EcrireSecurite(FMonde, [&] {
        FMonde.ModifierSauvegardeFrequence(frequence);
        // A next backup further away than the new period comes one period from now.
        const double maintenant = FMonde.Maintenant().Valeur();
        const double periode = DureePeriode(frequence);
        // With a next backup 24 hours away and a new period of 2 hours, 1.0 > 0.083, so it moves
        // to two hours from now. One due in an hour stays, as does a date already past, whose
        // difference is negative.
        if (sauvegarde.DateProchaine.Valeur() - maintenant > periode)
            FMonde.ModifierSauvegardeDateProchaine(TDateTime(maintenant + periode));
    });
    Rafraichir();
    if (statut)
        FMonde.ProgrammerSauvegardeAutomatique();
}

} // namespace orv
