#pragma once
// TViewImportSimulationLDAP: the preview of a directory import and the directory settings it
// saves with an import format. In "GENERAL": "URL", "RACINE", "LOGIN" (texts), "ANONYME"
// (Boolean, true when absent), "MEMORISERMDP" (Boolean, false when absent) and "PWD", the
// remembered password as a scrambled 28-byte block, written only when remembered and not empty.
// At the top of the format, in "REQUETES": "OBJET_<kind>_<n>" (the n-th chosen class of the kind,
// from 0) and "FILTRE_<kind>" (its filter).
//
// A block of 28 bytes holds a password of 12 characters at most: a longer one is not written
// (it would come back cut) and is asked again at the next connection (MotDePasseMemorisable).

#include "exchange/simulation/ViewImportSimulation.h"

#include <QString>

namespace orv {

class TViewSourceImportLDAP;

class TViewImportSimulationLDAP : public TViewImportSimulation
{
public:
    TViewImportSimulationLDAP();
    ~TViewImportSimulationLDAP() override;

    TViewSourceImportLDAP& ViewSourceLDAP() const;

    // Whether the password fits the remembered block.
    static bool MotDePasseMemorisable(const QString& AMotDePasse);

    void LireOptions(const TProprietes& AProprietes) override;
    void EcrireOptions(TProprietes& AProprietes) const override;
    void LireOptionsTable(const TProprietes& AProprietes, const QString& ANomRefTable) override;
    void EcrireOptionsTable(TProprietes& AProprietes, const QString& ANomRefTable) const override;
};

} // namespace orv
