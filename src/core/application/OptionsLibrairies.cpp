/*
 * Keeps the library options and the described list of their names, and sends failed assertions to
 * a replaceable handler. EchecAssertion calls the current handler, which is at first
 * AssertionStandard and throws. InstallerGestionnaireAssertions puts
 * GestionnaireAssertionsLibrairie in its place and remembers the one before, which
 * RetirerGestionnaireAssertions brings back. The library handler reads assertions.asm_int_3 at
 * each failure to choose between the earlier handler, a debugger stop and a dialogue.
 */
#include "core/application/OptionsLibrairies.h"

#include "core/application/BoiteDebogage.h"
#include "core/application/Messages.h"
#include "platform/rtl/Exception.h"

#include <QFileInfo>
#include <QSet>
#include <QtDebug>

namespace orv {

namespace {

// Never null: DefinirGestionnaireAssertions and RetirerGestionnaireAssertions replace null with
// AssertionStandard, so EchecAssertion can call it without a test.
TProcAssertion GCourant = &AssertionStandard;
// Also serves as the mark of an installation: a non-null value makes
// InstallerGestionnaireAssertions do nothing.
TProcAssertion GPrecedent = nullptr;
// The addresses are only compared, never read through.
QSet<const void*> GIgnorees;

QString Q(const char* ATexte)
{
    return QString::fromUtf8(ATexte);
}

} // namespace

TypeOptionsLibrairies& OptionsLibrairies()
{
    // Built on the first call and returned by reference, so a change made by one caller is seen by
    // the others and by the assertion handler.
    static TypeOptionsLibrairies options;
    return options;
}

const QList<TypeDescriptionOption>& DescriptionsOptionsLibrairies()
{
    static const QList<TypeDescriptionOption> descriptions = {
        {Q("debug"), DeclOption(Q("active le mode de debug (accès aux menus + infos détaillées)"))},
        {Q("trace.actif"), DeclOption(Q("activation des traces"))},
        {Q("xi.debugxi"), DeclOption(Q("debug des xi"))},
        {Q("xi.decalagenumeros"),
         DeclOption(Q("décalage numéros articles des xi (désactivez pour cacher les bugs)"))},
        {Q("xi.verifximodifie"), DeclOption(Q("vérification de non validation"))},
        {Q("xi.verifindexes"), DeclOption(Q("vérification des indexes"))},
        {Q("xi.IgnoreCheckCurrent"), DeclOption(Q("ignore interdiction usage article \"courant\""))},
        {Q("assertions.asm_int_3"), DeclOption(Q("point d'arrêt automatique sur assertion fausse"))},
        {Q("netbase.affichageTrace"), DeclOption(Q("Affichage du compte rendu de la lecture et écriture"))},
        {Q("resultatbase.tracer"),
         DeclOption(Q("trace dans le journal d'évènements de debug la levée d'un résultat de base"))},
        {Q("resultatbase.tracerpileappel"), DeclOption(Q("trace aussi la pile d'appels"))},
        {Q("resultatbase.profondeurpileappels"),
         DeclOption(Q("Profondeur pile d'appels (-1 pour tracer la pile complète)"))},
        {Q("serveurhttp.desactiverfiltrefichiers"), DeclOption(Q("Désactiver le filtrage des fichiers Http"))},
        {Q("reseau.TaillePaquetsFlux"),
         DeclOption(Q("Taille des \"paquets\" lors de l'envoi de flux (en Ko)"))},
        {Q("reseau.TraceChargementBase"), DeclOption(Q("Trace des temps de transfert de flux"))},
    };
    return descriptions;
}

TProcAssertion GestionnaireAssertionsCourant()
{
    return GCourant;
}

void DefinirGestionnaireAssertions(TProcAssertion AProc)
{
    GCourant = AProc ? AProc : &AssertionStandard;
}

void AssertionStandard(const QString& AMessage, const char* AFichier, int32_t ALigne, const void*)
{
    const QString message = AMessage.trimmed().isEmpty() ? Q(KMsgEchecAssertion) : AMessage;
    throw EAssertionFailed(QStringLiteral("%1 (%2, ligne %3)").arg(message, QString::fromUtf8(AFichier)).arg(ALigne));
}

void InstallerGestionnaireAssertions()
{
    // Without this test a second call would save the library handler as its own predecessor, and
    // the cAssertStd case would then call itself without end.
    if (GPrecedent)
        return;
    GPrecedent = GCourant;
    GCourant = &GestionnaireAssertionsLibrairie;
}

void RetirerGestionnaireAssertions()
{
    // A handler set by someone else since the installation stays in place.
    if (GCourant != &GestionnaireAssertionsLibrairie)
        return;
    GCourant = GPrecedent ? GPrecedent : &AssertionStandard;
    GPrecedent = nullptr;
}

bool AssertionIgnoree(const void* AAdresse)
{
    return GIgnorees.contains(AAdresse);
}

void OublierAssertionsIgnorees()
{
    GIgnorees.clear();
}

void GestionnaireAssertionsLibrairie(const QString& AMessage, const char* AFichier, int32_t ALigne,
                                     const void* AAdresse)
{
    switch (OptionsLibrairies().assertions.asm_int_3) {
    case TypeOptionAssert::cAssertStd: {
        // The fallback serves a call to this handler made without a prior installation.
        TProcAssertion precedent = GPrecedent ? GPrecedent : &AssertionStandard;
        precedent(AMessage, AFichier, ALigne, AAdresse);
        return;
    }
    case TypeOptionAssert::cAssertAsmInt3:
        PointArretDebogueur();
        return;
    case TypeOptionAssert::cAssertDialogue:
        break;
    }

    // Tested after the switch, so the ignored addresses count only in dialogue mode; the other two
    // modes react at each failure.
    if (GIgnorees.contains(AAdresse))
        return;
    const QString fichier = QString::fromUtf8(AFichier);
    if (DebogueurPresent())
        qDebug().noquote() << QStringLiteral("Assertion non valide %1(%2) :%3").arg(fichier).arg(ALigne).arg(AMessage);

    const QString emplacement = QFileInfo(fichier).fileName() + QStringLiteral(" (ligne ") + QString::number(ALigne)
                                + QLatin1Char(')');
    QString titre;
    QString message = AMessage;
    // A blank message puts the location in the title and a stock sentence in the body; the generic
    // failure text becomes the title as it is; a specific message is prefixed in the title and
    // repeated in the body.
    if (AMessage.trimmed().isEmpty()) {
        titre = Q(KMsgAssertionNonValide) + emplacement;
        message = Q(KMsgAucunMessage);
    } else if (AMessage == Q(KMsgEchecAssertion)) {
        titre = AMessage;
    } else {
        titre = Q(KMsgAssertionNonValide) + AMessage;
    }
    const QString texte = emplacement + QStringLiteral("\n\n") + message;
    const QString confirmation = Q(KMsgConfirmerIgnorerAssertion) + QStringLiteral("\n\n") + fichier
                                 + QStringLiteral("\nLigne : ") + QString::number(ALigne);
    switch (DemanderActionDebogage(titre, texte, confirmation)) {
    case ADB_Arreter:
        PointArretDebogueur();
        break;
    case ADB_ToujoursIgnorer:
        // From now on a failure at this address returns before the dialogue, until
        // AssertionsIgnorees are cleared by OublierAssertionsIgnorees.
        GIgnorees.insert(AAdresse);
        break;
    default:
        break;
    }
}

// Returns to the caller when the handler does not throw, as after an ignored assertion, so code
// after a failed assertion may still run.
void EchecAssertion(const QString& AMessage, const char* AFichier, int32_t ALigne, const void* AAdresse)
{
    GCourant(AMessage, AFichier, ALigne, AAdresse);
}

} // namespace orv
