#include "core/fichiers/SxRegistre.h"

#include "core/fichiers/Messages.h"
#include "platform/system/MagasinReglages.h"

#include <cerrno>
#include <cstring>

namespace orv::SxRegistre {

namespace {

TypeRacineReglages Racine(bool AMachine)
{
    return AMachine ? TypeRacineReglages::Machine : TypeRacineReglages::Utilisateur;
}

template <class... A> QString Texte(const char* AFormat, A... AArgs)
{
    return QString::asprintf(AFormat, AArgs...);
}

} // namespace

void TRegistre::PositionnerErreur(const QString& AMessage)
{
    FWasError = !AMessage.isEmpty();
    FErrorMessage = AMessage;
}

bool TRegistre::Ouvrir(bool AMachine, const QString& APath)
{
    if (TMagasinReglages::CleExiste(Racine(AMachine), APath))
        return true;
    PositionnerErreur(Texte(MessagesRegistre::EchecOuverture, qUtf8Printable(APath), ENOENT));
    return false;
}

QString TRegistre::LireStr(bool AMachine, const QString& APath, const QString& ANom, const QString& ADefaut)
{
    PositionnerErreur();
    if (!Ouvrir(AMachine, APath))
        return ADefaut;
    QVariant v;
    if (!TMagasinReglages::Lire(Racine(AMachine), APath, ANom, v)) {
        PositionnerErreur(Texte(MessagesRegistre::EchecLectureChaine, qUtf8Printable(APath), qUtf8Printable(ANom), ENOENT));
        return ADefaut;
    }
    return v.toString();
}

int32_t TRegistre::LireInt(bool AMachine, const QString& APath, const QString& ANom, int32_t ADefaut)
{
    PositionnerErreur();
    if (!Ouvrir(AMachine, APath))
        return ADefaut;
    QVariant v;
    bool ok = TMagasinReglages::Lire(Racine(AMachine), APath, ANom, v);
    const int32_t n = ok ? v.toInt(&ok) : 0;
    if (!ok) {
        PositionnerErreur(Texte(MessagesRegistre::CleNonTrouvee, qUtf8Printable(ANom), qUtf8Printable(APath)));
        return ADefaut;
    }
    return n;
}

QStringList& TRegistre::LireMulti(bool AMachine, const QString& APath, const QString& ANom, QStringList& AValeur)
{
    PositionnerErreur();
    if (!Ouvrir(AMachine, APath))
        return AValeur;
    QVariant v;
    if (!TMagasinReglages::Lire(Racine(AMachine), APath, ANom, v)) {
        PositionnerErreur(Texte(MessagesRegistre::EchecLectureMultiChaine, qUtf8Printable(APath),
                                qUtf8Printable(ANom), ENOENT, std::strerror(ENOENT)));
        return AValeur;
    }
    AValeur.clear();
    for (const QString& s : v.toStringList())
        if (!s.isEmpty())
            AValeur.append(s);
    return AValeur;
}

void TRegistre::Ecrire(bool AMachine, const QString& APath, const QString& ANom, const QVariant& AValeur)
{
    PositionnerErreur();
    if (!TMagasinReglages::PeutEcrire(Racine(AMachine))) {
        PositionnerErreur(Texte(MessagesRegistre::EchecCreation, qUtf8Printable(APath), EACCES));
        return;
    }
    if (!TMagasinReglages::Ecrire(Racine(AMachine), APath, ANom, AValeur))
        PositionnerErreur(Texte(MessagesRegistre::EchecEcriture, qUtf8Printable(APath), qUtf8Printable(ANom)));
}

void TRegistre::Detruire(bool AMachine, const QString& APath, const QString& ANom)
{
    PositionnerErreur();
    if (!Ouvrir(AMachine, APath))
        return;
    // Like the system's deletion, its own outcome is not reported.
    (void)TMagasinReglages::DetruireCle(Racine(AMachine), APath, ANom);
}

QString TRegistre::LireMachineClef(const QString& Path, const QString& NomCle, Alt)
{
    return LireStr(true, Path, NomCle, QString());
}

QString TRegistre::LireUserClef(const QString& Path, const QString& NomCle, Alt)
{
    return LireStr(false, Path, NomCle, QString());
}

QString TRegistre::LireMachineClefStr(const QString& NomCle, const QString& Valeur, Alt)
{
    return LireStr(true, FPath, NomCle, Valeur);
}

QString TRegistre::LireUserClefStr(const QString& NomCle, const QString& Valeur, Alt)
{
    return LireStr(false, FPath, NomCle, Valeur);
}

int32_t TRegistre::LireMachineClefInt(const QString& NomCle, int32_t Valeur, Alt)
{
    return LireInt(true, FPath, NomCle, Valeur);
}

int32_t TRegistre::LireUserClefInt(const QString& NomCle, int32_t Valeur, Alt)
{
    return LireInt(false, FPath, NomCle, Valeur);
}

QStringList& TRegistre::LireMachineClefMultiStr(const QString& NomCle, QStringList& Valeur, Alt)
{
    return LireMulti(true, FPath, NomCle, Valeur);
}

QStringList& TRegistre::LireUserClefMultiStr(const QString& NomCle, QStringList& Valeur, Alt)
{
    return LireMulti(false, FPath, NomCle, Valeur);
}

void TRegistre::EcrireMachineClef(const QString& Path, const QString& NomCle, const QString& Valeur, Alt)
{
    Ecrire(true, Path, NomCle, Valeur);
}

void TRegistre::EcrireUserClef(const QString& Path, const QString& NomCle, const QString& Valeur, Alt)
{
    Ecrire(false, Path, NomCle, Valeur);
}

void TRegistre::EcrireMachineClefStr(const QString& NomCle, const QString& Valeur, Alt)
{
    Ecrire(true, FPath, NomCle, Valeur);
}

void TRegistre::EcrireUserClefStr(const QString& NomCle, const QString& Valeur, Alt)
{
    Ecrire(false, FPath, NomCle, Valeur);
}

void TRegistre::EcrireMachineClefInt(const QString& NomCle, int32_t Valeur, Alt)
{
    Ecrire(true, FPath, NomCle, Valeur);
}

void TRegistre::EcrireUserClefInt(const QString& NomCle, int32_t Valeur, Alt)
{
    Ecrire(false, FPath, NomCle, Valeur);
}

void TRegistre::EcrireMachineClefMultiStr(const QString& NomCle, const QStringList& Valeur, Alt)
{
    Ecrire(true, FPath, NomCle, Valeur);
}

void TRegistre::EcrireUserClefMultiStr(const QString& NomCle, const QStringList& Valeur, Alt)
{
    Ecrire(false, FPath, NomCle, Valeur);
}

void TRegistre::DetruireMachineClef(const QString& NomCle, Alt)
{
    Detruire(true, FPath, NomCle);
}

void TRegistre::DetruireUserClef(const QString& NomCle, Alt)
{
    Detruire(false, FPath, NomCle);
}

void TRegistre::DetruireMachineClef(const QString& Path, const QString& NomCle, Alt)
{
    Detruire(true, Path, NomCle);
}

void TRegistre::DetruireUserClef(const QString& Path, const QString& NomCle, Alt)
{
    Detruire(false, Path, NomCle);
}

QString TRegistre::LireClefsStr(const QString& NomCle, const QString& Valeur, TypeOrdreLectureClefs Ordre)
{
    const bool machineDAbord = Ordre == TypeOrdreLectureClefs::OLC_MachineUser;
    const QString premiere = LireStr(machineDAbord, FPath, NomCle, Valeur);
    return LireStr(!machineDAbord, FPath, NomCle, premiere);
}

int32_t TRegistre::LireClefsInt(const QString& NomCle, int32_t Valeur, TypeOrdreLectureClefs Ordre)
{
    const bool machineDAbord = Ordre == TypeOrdreLectureClefs::OLC_MachineUser;
    const int32_t premiere = LireInt(machineDAbord, FPath, NomCle, Valeur);
    return LireInt(!machineDAbord, FPath, NomCle, premiere);
}

QStringList& TRegistre::LireClefsMultiStr(const QString& NomCle, QStringList& Valeur, TypeOrdreLectureClefs Ordre)
{
    const bool machineDAbord = Ordre == TypeOrdreLectureClefs::OLC_MachineUser;
    LireMulti(machineDAbord, FPath, NomCle, Valeur);
    return LireMulti(!machineDAbord, FPath, NomCle, Valeur);
}

void TRegistre::EcrireClefsStr(const QString& NomCle, const QString& Valeur)
{
    Ecrire(false, FPath, NomCle, Valeur);
    Ecrire(true, FPath, NomCle, Valeur);
}

void TRegistre::EcrireClefsInt(const QString& NomCle, int32_t Valeur)
{
    Ecrire(false, FPath, NomCle, Valeur);
    Ecrire(true, FPath, NomCle, Valeur);
}

void TRegistre::EcrireClefsMultiStr(const QString& NomCle, const QStringList& Valeur)
{
    Ecrire(false, FPath, NomCle, Valeur);
    Ecrire(true, FPath, NomCle, Valeur);
}

void TRegistre::DetruireClefs(const QString& NomCle)
{
    Detruire(false, FPath, NomCle);
    Detruire(true, FPath, NomCle);
}

} // namespace orv::SxRegistre
