/*
 * Reads and writes string values in the settings store, turning each failure into a recorded
 * message instead of an exception. The four public methods only pick the root and pass on to Lire
 * or Ecrire. Both clear the error state first, so WasError and ErrorMessage describe the latest
 * operation alone and must be consulted before the next one.
 */
#include "core/fichiers/ObjRegistre.h"

#include "core/fichiers/Messages.h"
#include "platform/system/MagasinReglages.h"

#include <QVariant>

namespace orv::ObjRegistre {

// An empty message means success, so calling it without an argument clears the state.
void TRegistre::PositionnerErreur(const QString& AMessage)
{
    fWasError = !AMessage.isEmpty();
    fErrorMessage = AMessage;
}

QString TRegistre::Lire(bool AMachine, const QString& APath, const QString& AKey)
{
    PositionnerErreur();
    const TypeRacineReglages racine = AMachine ? TypeRacineReglages::Machine : TypeRacineReglages::Utilisateur;
    // The key is tested apart from the value so that a missing path and a missing value give
    // different messages.
    if (!TMagasinReglages::CleExiste(racine, APath)) {
        PositionnerErreur(QString::asprintf(MessagesRegistre::EchecOpenKey, qUtf8Printable(APath)));
        return QString();
    }
    QVariant v;
    if (!TMagasinReglages::Lire(racine, APath, AKey, v)) {
        PositionnerErreur(QString::asprintf(MessagesRegistre::CleNonTrouvee, qUtf8Printable(AKey), qUtf8Printable(APath)));
        return QString();
    }
    // A value stored as "" also returns "", but with WasError false; only the flag tells it from a
    // failure.
    return v.toString();
}

void TRegistre::Ecrire(bool AMachine, const QString& APath, const QString& AKey, const QString& AValue)
{
    PositionnerErreur();
    const TypeRacineReglages racine = AMachine ? TypeRacineReglages::Machine : TypeRacineReglages::Utilisateur;
    if (!TMagasinReglages::PeutEcrire(racine)) {
        PositionnerErreur(QString::asprintf(MessagesRegistre::EchecCreateKey, qUtf8Printable(APath)));
        return;
    }
    if (!TMagasinReglages::Ecrire(racine, APath, AKey, AValue))
        PositionnerErreur(QString::asprintf(MessagesRegistre::EchecEcriture, qUtf8Printable(APath), qUtf8Printable(AKey)));
}

QString TRegistre::LireClef(const QString& Path, const QString& Key)
{
    return Lire(true, Path, Key);
}

QString TRegistre::LireUserClef(const QString& Path, const QString& Key)
{
    return Lire(false, Path, Key);
}

void TRegistre::EcrireClef(const QString& Path, const QString& Key, const QString& Value)
{
    Ecrire(true, Path, Key, Value);
}

void TRegistre::EcrireUserClef(const QString& Path, const QString& Key, const QString& Value)
{
    Ecrire(false, Path, Key, Value);
}

} // namespace orv::ObjRegistre
