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
//
// The data services of the timetable base:
// **Course types, absences, calls, calendars, holidays** (`services/modeles`, `services/absences`,
// `services/calendrier`). `TServiceTypologieCours` lets the table refuse the name and call rule of
// a type named "Aucun" in any case (`VerifierModifiable`), while its colour and duration stay plain
// values; a type in use, or the base's own "Aucun", is a cancellation (`TRequetesTypologieCours`).
// The absence service's period changes go through `TMergeHandler` (`MergeHandler.h`), which works
// on positions as one number (week × places of a week + place) and cuts the period around the
// locked weeks. **Decisions:** each period change (`AjouterPeriode`, `SupprimerPeriode`,
// `ModifierReglement`) runs in one transaction, because the merge deletes the absences it touches
// before writing their replacement: a refused write (an unknown student or template, a template the
// table refuses) gives them back. The interfaces of the absence and call services are in
// `data/acces/ServicesAbsences.h` under their own GUIDs, so the dated absence grid reaches the real
// service. `SupprimerHorsDates` clips every holiday to the school year (one running past both ends
// is cut at both) and deletes those wholly outside; the holiday service computes its changes with
// the routines of `business/feries`, which read the open base, so it refuses to work on another
// base. `ModifierParDefaut` in a base without default calendar makes the given calendar the
// default, and moves the default in one transaction (never two defaults, never none once there was
// one); a calendar that a resource or a curriculum names, and the default calendar, are not
// deleted.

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
