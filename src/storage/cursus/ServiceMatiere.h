#pragma once
// The subjects service: the creation the blank subject of a new base uses (one creation in a
// transaction of its own) and the operations of the subject screens. The reference-data services implement it and register it in the
// base's service list under its GUID.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "core/serialisation/Resultat.h"
#include "data/acces/ServicesOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TListeProxiesServicesInvocables;

struct IServiceMatiere : virtual IInterface
{
    ORV_INTERFACE("{732C38A1-BD26-4647-B21C-B8E4D4F44771}")
    // Creates a subject initialised by its table, with that label and code; answers its number.
    // Raises on failure.
    virtual uint32_t Creer(const QString& ALibelle, const QString& ACodeMatiere) = 0;

    // The operations of the subject screens; each raises on failure. A service that offers only
    // the creation above raises EServiceOperationAbsente.
    using TNumeros = std::vector<uint32_t>;
    using TOption = TypeOptionOperationTableau;
    virtual void ModifierChampsImportation(uint32_t /*ANumeroMatiere*/, const QString& /*ACode*/,
                                           const QString& /*ALibelle*/, const QString& /*ALibelleLong*/,
                                           uint32_t /*AMaxHeuresJour*/, uint32_t /*AMaxHeuresHebdo*/,
                                           const QString& /*AIdentifiant*/)
    {
        Absente("ModifierChampsImportation");
    }
    virtual void ModifierCode(uint32_t /*ANumeroMatiere*/, const QString& /*ACode*/) { Absente("ModifierCode"); }
    virtual void ModifierLibelle(uint32_t /*ANumeroMatiere*/, const QString& /*ALibelle*/) { Absente("ModifierLibelle"); }
    virtual void ModifierNomComplet(uint32_t /*ANumeroMatiere*/, const QString& /*ANomComplet*/) { Absente("ModifierNomComplet"); }
    // An identifier held by another subject is refused; an empty one is stored without check.
    virtual void ModifierIdentifiant(uint32_t /*ANumeroMatiere*/, const QString& /*AIdentifiant*/) { Absente("ModifierIdentifiant"); }
    virtual void ModifierCoeff(uint32_t /*ANumeroMatiere*/, uint32_t /*ACoeff*/) { Absente("ModifierCoeff"); }
    virtual IPtr<IResultat> ModifierMHJDuTableau(const TNumeros& /*ATableauMatieres*/, uint32_t /*AMaxHeuresJour*/, TOption /*AOption*/)
    {
        Absente("ModifierMHJDuTableau");
    }
    virtual IPtr<IResultat> ModifierMHHDuTableau(const TNumeros& /*ATableauMatieres*/, uint32_t /*AMaxHeuresHebdo*/, TOption /*AOption*/)
    {
        Absente("ModifierMHHDuTableau");
    }
    virtual void ModifierMaxHeuresJour(uint32_t /*ANumeroMatiere*/, uint32_t /*AMaxHeuresJour*/) { Absente("ModifierMaxHeuresJour"); }
    virtual void ModifierMaxHeuresHebdo(uint32_t /*ANumeroMatiere*/, uint32_t /*AMaxHeuresHebdo*/) { Absente("ModifierMaxHeuresHebdo"); }
    virtual void ModifierCouleur(uint32_t /*ANumeroMatiere*/, int32_t /*ACouleur*/) { Absente("ModifierCouleur"); }
    virtual IPtr<IResultat> ModifierCouleurTableau(const TNumeros& /*ATableauMatieres*/, int32_t /*ACouleur*/, TOption /*AOption*/)
    {
        Absente("ModifierCouleurTableau");
    }
    virtual void ModifierPublication(uint32_t /*ANumeroMatiere*/, bool /*AEstPublie*/) { Absente("ModifierPublication"); }
    virtual IPtr<IResultat> ModifierPublicationTableau(const TNumeros& /*ATableauMatieres*/, bool /*AEstPublie*/, TOption /*AOption*/)
    {
        Absente("ModifierPublicationTableau");
    }
    virtual void ModifierNonImprimable(uint32_t /*ANumeroMatiere*/, bool /*ANonImprimable*/) { Absente("ModifierNonImprimable"); }
    virtual void ModifierProprio(uint32_t /*ANumeroMatiere*/, uint32_t /*ANumeroCopieUtilisateur*/) { Absente("ModifierProprio"); }
    virtual IPtr<IResultat> ModifierProprioTableau(const TNumeros& /*ATableauMatieres*/, uint32_t /*ANumeroCopieUtilisateur*/,
                                                   TOption /*AOption*/)
    {
        Absente("ModifierProprioTableau");
    }
    virtual IPtr<IResultat> EffacerIdentifiantTableau(const TNumeros& /*ATableauMatieres*/, TOption /*AOption*/)
    {
        Absente("EffacerIdentifiantTableau");
    }
    // Deletes the subject with what hangs on it, in one transaction.
    virtual IPtr<IResultat> Supprimer(uint32_t /*ANumeroMatiere*/) { Absente("Supprimer"); }
    virtual IPtr<IResultat> SupprimerTableau(const TNumeros& /*ATableauMatieres*/, TOption /*AOption*/)
    {
        Absente("SupprimerTableau");
    }

private:
    [[noreturn]] static void Absente(const char* AOperation) { OperationServiceAbsente("IServiceMatiere", AOperation); }
};

IPtr<IServiceMatiere> DonnerServiceMatiere(const TListeProxiesServicesInvocables* AListe);

} // namespace orv
