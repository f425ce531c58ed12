/*
 * Decides whether the developer entries are shown, and runs the base verifier on request with a
 * report of the outcome. Visibility comes from a program option and then a machine setting.
 * Verification and correction share one pattern: build the options, call Verifier, treat a
 * non-null result as something to report, and switch the verifier's own checking on only when the
 * result is null.
 */
#include "display/parametres/MenuSarvex.h"

#include "data/verification/ServiceVerifiables.h"
#include "data/verification/Verifiable.h"
#include "display/parametres/OptionsCommunProduits.h"
#include "platform/system/MagasinReglages.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/ServicesApplication.h"

#include <QAction>
#include <QElapsedTimer>
#include <QVariant>

namespace orv {

namespace {

// A supplied callback takes the report exclusively. Otherwise it goes to the registered
// application, and with neither it is dropped silently.
void Afficher(const TMenuSarvex::TAfficheur& AAfficheur, const QString& ATitre, const QString& ADetail)
{
    if (AAfficheur) {
        AAfficheur(ATitre, ADetail);
        return;
    }
    if (TApplicationSarvex* application = ApplicationSarvexEnregistree())
        application->AfficherMessage(ATitre, ADetail);
}

} // namespace

const QString& TMenuSarvex::CleUsageInterne()
{
    static const QString cle = QStringLiteral("Software\\Sarvex\\UsageInterne");
    return cle;
}

const QString& TMenuSarvex::NomValeurMenuSarvex()
{
    static const QString nom = QStringLiteral("MenuSarvex");
    return nom;
}

const QString& TMenuSarvex::ValeurActivation()
{
    static const QString valeur = QStringLiteral("O");
    return valeur;
}

bool TMenuSarvex::EstVisible()
{
    // With the option off, the entries are visible whatever the settings store holds, and the
    // store is not read.
    if (!OptionsCommunProduits().VerifRegistreMenuSarvex)
        return true;
    QVariant valeur;
    if (!TMagasinReglages::Lire(TypeRacineReglages::Machine, CleUsageInterne(), NomValeurMenuSarvex(), valeur))
        return false;
    // The comparison is exact and case-sensitive: "O" shows the entries, while "N" and "o" hide
    // them, as does a missing value above.
    return valeur.toString() == ValeurActivation();
}

void TMenuSarvex::ActiverDesactiverVerificateurBase(QAction& AElement, IVerifiable& AVerificateur)
{
    // The item must be checkable for the inversion to work. The service then copies the new mark,
    // so the mark is changed first.
    AElement.setChecked(!AElement.isChecked());
    if (IServiceSarvex* service = TSingletonVerifiables::DonnerService(true))
        service->SetServiceActif(AElement.isChecked());
    // Done in both directions: unchecking the item stops the service but still leaves this
    // verifier's checking active.
    AVerificateur.SetVerificationActive(true);
}

void TMenuSarvex::VerifierBaseManuellement(IVerifiable& AVerificateur, const TAfficheur& AAfficheur)
{
    QElapsedTimer chrono;
    chrono.start();
    const IPtr<IOptionsVerification> options =
        CreerOptionsVerification({TypeOptionVerification::OV_AvecMessage, TypeOptionVerification::OV_InvocationManuelle});
    const IPtr<IErreur> resultat = AVerificateur.Verifier(options.get());
    // Read before reporting, so the time a message stays on screen is not counted in the figure
    // shown.
    const qint64 ms = chrono.elapsed();
    if (resultat) {
        Afficher(AAfficheur, QStringLiteral("Erreur base de données (%1 ms)").arg(ms), TexteCompletResultat(resultat.get()));
        // Leaves early so that a base found in error does not get its verifier's checking switched
        // on here.
        return;
    }
    Afficher(AAfficheur, QStringLiteral("Aucune erreur base de données détectée ! (%1 ms)").arg(ms), QString());
    AVerificateur.SetVerificationActive(true);
}

void TMenuSarvex::CorrigerBase(IVerifiable& AVerificateur, const TAfficheur& AAfficheur)
{
    // Differs from the manual verification by OV_AvecCorrection, which asks the verifier to repair
    // as well as report.
    const IPtr<IOptionsVerification> options =
        CreerOptionsVerification({TypeOptionVerification::OV_AvecCorrection, TypeOptionVerification::OV_AvecMessage,
                                  TypeOptionVerification::OV_InvocationManuelle});
    const IPtr<IErreur> resultat = AVerificateur.Verifier(options.get());
    // Here a non-null result carries the text of the correction; the verifier's active state is
    // then left untouched.
    if (resultat) {
        Afficher(AAfficheur, QStringLiteral("Correction base de données"), TexteCompletResultat(resultat.get()));
        return;
    }
    Afficher(AAfficheur, QStringLiteral("Aucune correction nécessaire de la base de données !"), QString());
    AVerificateur.SetVerificationActive(true);
}

} // namespace orv
