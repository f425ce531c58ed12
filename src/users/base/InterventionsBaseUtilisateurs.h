#pragma once
// What the users file's reader asks while it reads: adapt a group's rights and a server profile
// read from a file of an older version, and act once the file is read. The plain interventions
// change nothing; the program's (TInterventionsBaseUtilisateursOV) adapt the rights:
//
//   1.x.x.t (t: the table's format)   t = 1: bit 5; t = 5..7 by kind (GA_Admin: 34, 35, 55-59;
//                                     GA_Modif: 55 when 29 is held, 35, 56-59, not 34; others: 55,
//                                     not 56-59); t = 8: 60 for GA_Admin and GA_Modif, else not 60;
//                                     then bit 61 for every t
//   3.x.x.0, GA_Modif                 62 becomes 36, 63 becomes 37, then bit 37 is inverted
//
// and, in a single-workstation users base, rename the profile "Bidon" of a 1.x file to
// "MonoProfil".

#include "core/objet/ObjetInterfacable.h"
#include "core/objet/TypeVersion.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiUtilisateursOV;
struct TypeGroupeUtilisateurs;
struct TypeProfilServeur;

struct IInterventionsBaseUtilisateurs : virtual IInterface
{
    ORV_INTERFACE("{D8CC5F2F-90A9-4484-9118-3859909D610B}")
    virtual void AdapterDroitsGroupeLu(const TypeVersion& AVersionLue, const TypeGroupeUtilisateurs& AGroupe,
                                       std::vector<uint8_t>& ADroits) = 0;
    virtual void AdapterProfilServeurLu(const TypeVersion& AVersionLue, TypeProfilServeur& AProfil) = 0;
    virtual void FaireApresChargementBaseUtilisateurs(const TypeVersion& AVersionLue) = 0;
};

class TInterventionsBaseUtilisateurs : public TObjetInterfacable, public virtual IInterventionsBaseUtilisateurs
{
public:
    explicit TInterventionsBaseUtilisateurs(TBaseXiUtilisateursOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IInterventionsBaseUtilisateurs)

    void AdapterDroitsGroupeLu(const TypeVersion&, const TypeGroupeUtilisateurs&, std::vector<uint8_t>&) override {}
    void AdapterProfilServeurLu(const TypeVersion&, TypeProfilServeur&) override {}
    void FaireApresChargementBaseUtilisateurs(const TypeVersion&) override {}

protected:
    TBaseXiUtilisateursOV* FBase; // not owned
};

class TInterventionsBaseUtilisateursOV : public TInterventionsBaseUtilisateurs
{
public:
    using TInterventionsBaseUtilisateurs::TInterventionsBaseUtilisateurs;

    void AdapterDroitsGroupeLu(const TypeVersion& AVersionLue, const TypeGroupeUtilisateurs& AGroupe,
                               std::vector<uint8_t>& ADroits) override;
    void AdapterProfilServeurLu(const TypeVersion& AVersionLue, TypeProfilServeur& AProfil) override;
};

} // namespace orv
