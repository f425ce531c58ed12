/*
 * Holds the library options and decides what a failed assertion does. EchecAssertion passes each
 * failure to the handler in GCourant: by default AssertionStandard, which throws, or
 * GestionnaireAssertionsLibrairie once installed, which breaks, asks or delegates according to the
 * asm_int_3 option. Installing saves the replaced handler in GPrecedent, and removing puts it
 * back.
 */
#include "runtime/application/OptionsLibrairies.h"

#include "runtime/application/BoiteDebogage.h"
#include "runtime/application/Messages.h"
#include "platform/rtl/Exception.h"

#include <QFileInfo>
#include <QSet>
#include <QtDebug>

namespace orv {

namespace {

// Never null: a null handler is replaced by AssertionStandard wherever this is set, so
// EchecAssertion can call it without a check.
TProcAssertion GCourant = &AssertionStandard;
TProcAssertion GPrecedent = nullptr;
// Addresses of the assertions the user chose to silence. They are held in memory only, so a new
// run asks again.
QSet<const void*> GIgnorees;

} // namespace

TypeOptionsLibrairies& OptionsLibrairies()
{
    // Built on the first call and returned by reference, so a caller's change takes effect at once
    // for everyone.
    static TypeOptionsLibrairies options;
    return options;
}

const QList<TypeDescriptionOption>& DescriptionsOptionsLibrairies()
{
    static const QList<TypeDescriptionOption> descriptions = {
        {QString::fromUtf8("debug"), DeclOption(QString::fromUtf8("active le mode de debug (accès aux menus + infos détaillées)"))},
        {QString::fromUtf8("trace.actif"), DeclOption(QString::fromUtf8("activation des traces"))},
        {QString::fromUtf8("xi.debugxi"), DeclOption(QString::fromUtf8("debug des xi"))},
        {QString::fromUtf8("xi.decalagenumeros"),
         DeclOption(QString::fromUtf8("décalage numéros articles des xi (désactivez pour cacher les bugs)"))},
        {QString::fromUtf8("xi.verifximodifie"), DeclOption(QString::fromUtf8("vérification de non validation"))},
        {QString::fromUtf8("xi.verifindexes"), DeclOption(QString::fromUtf8("vérification des indexes"))},
        {QString::fromUtf8("xi.IgnoreCheckCurrent"), DeclOption(QString::fromUtf8("ignore interdiction usage article \"courant\""))},
        {QString::fromUtf8("assertions.asm_int_3"), DeclOption(QString::fromUtf8("point d'arrêt automatique sur assertion fausse"))},
        {QString::fromUtf8("netbase.affichageTrace"), DeclOption(QString::fromUtf8("Affichage du compte rendu de la lecture et écriture"))},
        {QString::fromUtf8("resultatbase.tracer"),
         DeclOption(QString::fromUtf8("trace dans le journal d'évènements de debug la levée d'un résultat de base"))},
        {QString::fromUtf8("resultatbase.tracerpileappel"), DeclOption(QString::fromUtf8("trace aussi la pile d'appels"))},
        {QString::fromUtf8("resultatbase.profondeurpileappels"),
         DeclOption(QString::fromUtf8("Profondeur pile d'appels (-1 pour tracer la pile complète)"))},
        {QString::fromUtf8("serveurhttp.desactiverfiltrefichiers"), DeclOption(QString::fromUtf8("Désactiver le filtrage des fichiers Http"))},
        {QString::fromUtf8("reseau.TaillePaquetsFlux"),
         DeclOption(QString::fromUtf8("Taille des \"paquets\" lors de l'envoi de flux (en Ko)"))},
        {QString::fromUtf8("reseau.TraceChargementBase"), DeclOption(QString::fromUtf8("Trace des temps de transfert de flux"))},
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
    const QString message = AMessage.trimmed().isEmpty() ? QString::fromUtf8(KMsgEchecAssertion) : AMessage;
    throw EAssertionFailed(QStringLiteral("%1 (%2, ligne %3)").arg(message, QString::fromUtf8(AFichier)).arg(ALigne));
}

void InstallerGestionnaireAssertions()
{
    // Without this test a second call would save the library's handler as its own predecessor, and
    // its cAssertStd case would then call itself without end.
    if (GPrecedent)
        return;
    GPrecedent = GCourant;
    GCourant = &GestionnaireAssertionsLibrairie;
}

void RetirerGestionnaireAssertions()
{
    // A handler set by someone else in the meantime is left in place.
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

void ReinitialiserOptionsLibrairies()
{
    // Assigns into the existing object, so references already held see the default values.
    OptionsLibrairies() = TypeOptionsLibrairies();
    GCourant = &AssertionStandard;
    GPrecedent = nullptr;
    GIgnorees.clear();
}

// Unlike AssertionStandard, this handler can return, and the program then carries on past the
// failed assertion.
void GestionnaireAssertionsLibrairie(const QString& AMessage, const char* AFichier, int32_t ALigne,
                                     const void* AAdresse)
{
    switch (OptionsLibrairies().assertions.asm_int_3) {
    case TypeOptionAssert::cAssertStd: {
        // The fallback covers a direct call made while the handler is not installed.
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

    // Tested after the switch, so silencing an address matters only in dialogue mode; the other
    // modes still react to it.
    if (GIgnorees.contains(AAdresse))
        return;
    const QString fichier = QString::fromUtf8(AFichier);
    if (DebogueurPresent())
        qDebug().noquote() << QStringLiteral("Assertion non valide %1(%2) :%3").arg(fichier).arg(ALigne).arg(AMessage);

    const QString emplacement = QFileInfo(fichier).fileName() + QStringLiteral(" (ligne ") + QString::number(ALigne)
                                + QLatin1Char(')');
    QString titre;
    QString message = AMessage;
    // The title depends on the message. A blank one puts the location in the title and a stock
    // text in the body, the default text becomes the title by itself, and "x" gives "Assertion non
    // valide : x". The body starts with the bare file name and line in all three cases.
    if (AMessage.trimmed().isEmpty()) {
        titre = QString::fromUtf8(KMsgAssertionNonValide) + emplacement;
        message = QString::fromUtf8(KMsgAucunMessage);
    } else if (AMessage == QString::fromUtf8(KMsgEchecAssertion)) {
        titre = AMessage;
    } else {
        titre = QString::fromUtf8(KMsgAssertionNonValide) + AMessage;
    }
    const QString texte = emplacement + QStringLiteral("\n\n") + message;
    // Shows the full path, where the box itself shows only the file name.
    const QString confirmation = QString::fromUtf8(KMsgConfirmerIgnorerAssertion) + QStringLiteral("\n\n") + fichier
                                 + QStringLiteral("\nLigne : ") + QString::number(ALigne);
    switch (DemanderActionDebogage(titre, texte, confirmation)) {
    case ADB_Arreter:
        PointArretDebogueur();
        break;
    case ADB_ToujoursIgnorer:
        // Later failures at this address return before the box, until OublierAssertionsIgnorees or
        // ReinitialiserOptionsLibrairies empties the set.
        GIgnorees.insert(AAdresse);
        break;
    default:
        break;
    }
}

void EchecAssertion(const QString& AMessage, const char* AFichier, int32_t ALigne, const void* AAdresse)
{
    GCourant(AMessage, AFichier, ALigne, AAdresse);
}

} // namespace orv
