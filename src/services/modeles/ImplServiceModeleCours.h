#pragma once
// TServiceModeleCours: the course-template service over the templates and their access rights.
// It names no user operation and checks no functional right; every operation on a template
// first checks that the template exists and may be modified. A template the base refuses to
// delete stays with its rights, and the refusal reaches the caller.
//
//   (void)CreerPartage<TServiceModeleCours>(liste, netBase, base);
//   DonnerServiceModeleCours(liste)->Creer(QStringLiteral("TP"), numero);
//
// Threads: the user-interface thread, one call at a time.

#include "business/services/ServiceModeleCours.h"
#include "services/base/ServiceOV.h"

namespace orv {

class TXiModeleCours;
struct TypeModeleCours;

class TServiceModeleCours : public TServiceOV, public virtual IServiceModeleCours
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceModeleCours)

    void Creer(const QString& ANomModele, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroModeleCours, const QString& ANomModele) override;
    void ModifierProprietaire(uint32_t ANumeroModeleCours, uint32_t ANumeroProprietaire) override;
    IPtr<IResultat> ModifierProprietaireTableau(const TTableauNumeros& ATableauModelesCours,
                                                uint32_t ANumeroProprietaire,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierTypologieCours(uint32_t ANumeroModeleCours, uint32_t ANumeroTypologie) override;
    void ModifierPonderation(uint32_t ANumeroModeleCours, uint32_t ANumeroPonderation) override;
    void ModifierSiteCours(uint32_t ANumeroModeleCours, uint32_t ANumeroSite) override;
    void ModifierEffectif(uint32_t ANumeroModeleCours, uint32_t AEffectif) override;
    void ModifierMemoCours(uint32_t ANumeroModeleCours, const QString& AMemo) override;
    // Protecting also limits the access to the user's profile group.
    void ModifierProtectionCours(uint32_t ANumeroModeleCours, TypeProtectionAcces AProtection) override;
    // In one transaction; a right already there, or any failure, changes nothing and is not
    // reported. A group right replaces the rights of the users of that group.
    void AjouterAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre,
                           uint32_t ANumeroAdministre) override;
    // A right that does not exist raises "Article inexistant".
    void EnleverAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre,
                           uint32_t ANumeroAdministre) override;
    // Limiting deletes every right of the template; unlimiting brings none back.
    void ModifierAccesLimiteUtilProfil(uint32_t ANumeroModeleCours, bool AAccesLimiteUtilProfil) override;
    void ModifierPlacement(uint32_t ANumeroModeleCours, bool ACoursMobile,
                           TypeGenreFractionnement AFractionnement) override;
    // In one transaction: the rights, then the template. A refusal (a template still in use, a
    // missing one) is rolled back and raised again: the template keeps its rights.
    void Supprimer(uint32_t ANumeroModeleCours) override;
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauModelesCours,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    TXiModeleCours* Modeles() const;
    // Checks the template, changes a copy and writes it back when the change says so.
    template <class F>
    void Modifier(uint32_t ANumero, F&& AChanger);
};

} // namespace orv
