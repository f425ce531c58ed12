#pragma once
// TServiceEtablissement keeps the establishments of the base (the school itself and the schools
// persons come from) field by field; TServiceFormatImpression the saved print formats, each a
// named record whose contents is a file kept by the external-file service of the base's service
// list (genre 4 for a template, 5 for a user's own format).
//
//   DonnerServiceEtablissement(liste)->ModifierGenreEtablissement(n, 0);   // no kind any more
//   bool synchrone = false;
//   formats->VerifierStreamFichier(42, synchrone);                        // false, no raise
//
// Neither checks a right or names a user operation. The establishment's changes open no
// transaction; every format change but the reading runs in one transaction of its own, which a
// failure of the external-file service undoes, the format's record included.
// Threads: the user-interface thread, one call at a time.

#include "platform/rtl/Possede.h"
#include "services/base/ServiceOV.h"
#include "services/referentiel/InterfacesReferentiel.h"
#include "storage/referentiel/ServicesReferentiel.h"

namespace orv {

class TServiceEtablissement : public TServiceOV, public virtual IServiceEtablissement
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceEtablissement)

    // The initial articles' creation: the record given, the table's ident.
    void Creer(const TypeEtablissement& AEtablissement, uint32_t& ANumero) override;
    void CreerAvecRangEtRNE(uint32_t ARangEtablissement, const QString& ANumeroRNE, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumero, const QString& ANom) override;
    void ModifierRang(uint32_t ANumero, uint32_t ARang) override;
    void ModifierAdresse(uint32_t ANumero, const QString& AAdresse) override;
    void ModifierGenreEtablissement(uint32_t ANumero, uint32_t ANumeroGenre) override;
    void ModifierNumeroRNE(uint32_t ANumero, const QString& ANumeroRNE) override;
    void ModifierCP(uint32_t ANumero, const QString& ACodePostal) override;
    void ModifierVille(uint32_t ANumero, const QString& AVille) override;
    void ModifierTelSecretariat(uint32_t ANumero, const QString& ATel) override;
    void ModifierFax(uint32_t ANumero, const QString& AFax) override;
    void ModifierOrigineConstruction(uint32_t ANumero, TypeOrigineConstruction AOrigine) override;
    void ModifierCheminExportLumerel(uint32_t ANumero, const QString& AChemin) override;
    void ModifierNumeroHebergement(uint32_t ANumero, const QString& ANumeroHebergement) override;

protected:
    void DefinirProxies() override;
};

class TServiceFormatImpression : public TServiceOV, public virtual IServiceFormatImpression
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceFormatImpression)

    void Creer(const QString& ANomDuFormat, TypeGenreFormatImpression AGenreFormat, TFluxSerialisable* AStreamFichier) override;
    void ModifierNom(uint32_t ANumeroFormatImpression, const QString& ANomDuFormat) override;
    void RecupererStreamFichier(uint32_t ANumeroFormatImpression, Possede<TFluxSerialisable>& AStreamFichier) override;
    void ModifierStreamFichier(uint32_t ANumeroFormatImpression, TFluxSerialisable* AStreamFichier) override;
    void Supprimer(uint32_t ANumeroFormatImpression) override;
    void VerifierStreamFichier(uint32_t ANumeroFormatImpression, bool& AFichierSynchrone) override;

    // The genre of the external files of a format of that kind.
    static uint32_t GenreFichier(TypeGenreFormatImpression AGenreFormat);

protected:
    void DefinirProxies() override;
};

} // namespace orv
