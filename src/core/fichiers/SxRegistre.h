#pragma once
// General access to the settings store by key path, in the machine or the user root, for
// strings, integers and string lists. Nothing raises: every operation clears, then records,
// its failure (WasError, ErrorMessage) and the caller looks at the flag.
//
//   SxRegistre::TRegistre r;
//   r.EcrireUserClef("Software\\Sarvex\\Services", "Nom", "Orvanel");
//   QString nom = r.LireUserClef("Software\\Sarvex\\Services", "Nom");

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>

namespace orv {

enum class TypeRegistreAlternatif : uint8_t { RA_Defaut, RA_Registre32, RA_Registre64 };
enum class TypeOrdreLectureClefs : uint8_t { OLC_MachineUser, OLC_UserMachine };

namespace SxRegistre {

// The views of a 64-bit system's registry do not exist in the store: every view reads and
// writes the same keys.
class TRegistre
{
public:
    using Alt = TypeRegistreAlternatif;

    QString FPath;   // key path of the operations that take no path

    bool WasError() const { return FWasError; }
    const QString& ErrorMessage() const { return FErrorMessage; }

    QString LireMachineClef(const QString& Path, const QString& NomCle, Alt aAlternate = Alt::RA_Defaut);
    QString LireUserClef(const QString& Path, const QString& NomCle, Alt aAlternate = Alt::RA_Defaut);
    QString LireMachineClefStr(const QString& NomCle, const QString& Valeur, Alt aAlternate = Alt::RA_Defaut);
    QString LireUserClefStr(const QString& NomCle, const QString& Valeur, Alt aAlternate = Alt::RA_Defaut);
    int32_t LireMachineClefInt(const QString& NomCle, int32_t Valeur, Alt aAlternate = Alt::RA_Defaut);
    int32_t LireUserClefInt(const QString& NomCle, int32_t Valeur, Alt aAlternate = Alt::RA_Defaut);
    QStringList& LireMachineClefMultiStr(const QString& NomCle, QStringList& Valeur, Alt aAlternate = Alt::RA_Defaut);
    QStringList& LireUserClefMultiStr(const QString& NomCle, QStringList& Valeur, Alt aAlternate = Alt::RA_Defaut);

    void EcrireMachineClef(const QString& Path, const QString& NomCle, const QString& Valeur, Alt aAlternate = Alt::RA_Defaut);
    void EcrireUserClef(const QString& Path, const QString& NomCle, const QString& Valeur, Alt aAlternate = Alt::RA_Defaut);
    void EcrireMachineClefStr(const QString& NomCle, const QString& Valeur, Alt aAlternate = Alt::RA_Defaut);
    void EcrireUserClefStr(const QString& NomCle, const QString& Valeur, Alt aAlternate = Alt::RA_Defaut);
    void EcrireMachineClefInt(const QString& NomCle, int32_t Valeur, Alt aAlternate = Alt::RA_Defaut);
    void EcrireUserClefInt(const QString& NomCle, int32_t Valeur, Alt aAlternate = Alt::RA_Defaut);
    void EcrireMachineClefMultiStr(const QString& NomCle, const QStringList& Valeur, Alt aAlternate = Alt::RA_Defaut);
    void EcrireUserClefMultiStr(const QString& NomCle, const QStringList& Valeur, Alt aAlternate = Alt::RA_Defaut);

    // Delete the sub-key NomCle of FPath (or of Path).
    void DetruireMachineClef(const QString& NomCle, Alt aAlternate = Alt::RA_Defaut);
    void DetruireUserClef(const QString& NomCle, Alt aAlternate = Alt::RA_Defaut);
    void DetruireMachineClef(const QString& Path, const QString& NomCle, Alt aAlternate = Alt::RA_Defaut);
    void DetruireUserClef(const QString& Path, const QString& NomCle, Alt aAlternate = Alt::RA_Defaut);

    // Both roots in the given order; the second one read wins when it holds a value.
    QString LireClefsStr(const QString& NomCle, const QString& Valeur, TypeOrdreLectureClefs Ordre);
    int32_t LireClefsInt(const QString& NomCle, int32_t Valeur, TypeOrdreLectureClefs Ordre);
    QStringList& LireClefsMultiStr(const QString& NomCle, QStringList& Valeur, TypeOrdreLectureClefs Ordre);
    // The user root, then the machine root.
    void EcrireClefsStr(const QString& NomCle, const QString& Valeur);
    void EcrireClefsInt(const QString& NomCle, int32_t Valeur);
    void EcrireClefsMultiStr(const QString& NomCle, const QStringList& Valeur);
    void DetruireClefs(const QString& NomCle);

private:
    bool FWasError = false;
    QString FErrorMessage;

    void PositionnerErreur(const QString& AMessage = QString());
    bool Ouvrir(bool AMachine, const QString& APath);
    void Ecrire(bool AMachine, const QString& APath, const QString& ANom, const QVariant& AValeur);
    void Detruire(bool AMachine, const QString& APath, const QString& ANom);
    QString LireStr(bool AMachine, const QString& APath, const QString& ANom, const QString& ADefaut);
    int32_t LireInt(bool AMachine, const QString& APath, const QString& ANom, int32_t ADefaut);
    QStringList& LireMulti(bool AMachine, const QString& APath, const QString& ANom, QStringList& AValeur);
};

} // namespace SxRegistre
} // namespace orv
