#pragma once
// The server profiles of the users base: one planning served under a name (unique) and a
// listening port (unique). The single-workstation edition makes one profile, whose number the
// table keeps (NumeroMonoProfil); the counters of the server edition are carried, never read.

#include "data/xi/XiClientServeurType.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TypeProfilServeur
{
    uint32_t Ident = 0;
    QString Nom;
    QString PortTcpEcoute;
    QString BaseAssociee;
    QString PosteHote;
    std::vector<uint8_t> AdresseHote; // IPv4 socket address: 16 bytes when set
    bool Charge = false;
    bool EnService = false;
    bool Reserve1 = false;
    bool Reserve2 = false;
    bool Iconifier = false;
    bool DemarrerEnService = false;
    std::vector<int32_t> CompteursReserves; // six blocks of ten, one of seven, when set
    TDateTime DateReservee;
    bool Synchronise = true;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeProfilServeur, TXiClientServeur_>;
extern template class TXiClientServeur<TypeProfilServeur>;
class TXiProfilServeur_Base : public TXiClientServeur<TypeProfilServeur>
{
public:
    ORV_TABLE_XI(TXiProfilServeur_Base, TXiClientServeur<TypeProfilServeur>)

    TIndexComparaison<TypeProfilServeur>* FIndexParNom = CreerIndex(true, {QStringLiteral("Nom")});
    TIndexComparaison<TypeProfilServeur>* FIndexParPort = CreerIndex(true, {QStringLiteral("PortTcpEcoute")});
    TIndexComparaison<TypeProfilServeur>* FIndexParEtat =
        CreerIndex(false, {QStringLiteral("EnService"), QStringLiteral("Charge")});
};

class TXiProfilServeur : public TXiProfilServeur_Base
{
public:
    ORV_TABLE_XI(TXiProfilServeur, TXiProfilServeur_Base)

    uint32_t NumeroMonoProfil() const { return FNumeroMonoProfil; }
    // The profile's ident (not its number), 0 when no profile has that name.
    uint32_t NumeroDeNom(const QString& ANom);
    void Vider() override;

    bool FMonoProfil = false;
    uint32_t FNumeroMonoProfil = 0;
};

} // namespace orv
