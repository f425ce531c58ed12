#pragma once
// TServiceMatiereCursus: the subjects a cursus or a module brings (compulsory or elective, with
// their ECTS credits), the labels that group the electives of one element, and the quotas (hours
// planned per course type) of each entry.
//
//   IPtr<IServiceMatiereCursus> s = DonnerServiceMatiereCursus(base->ListeProxies());
//   s->AjouterMatieresPourElementsDuGenre({maths, physique}, TypeGenreApport::ApportCursus, {licence1},
//                                         TypeNatureApport::NA_AuChoix, "Sciences", 3.0, option);
//
// A cursus never brings one subject twice, directly or through two of its modules, and never
// uses one label text twice: every creation checks the cursus concerned by its element (the
// cursus itself, or every cursus holding the module). The element of an entry is found by its
// genre through the base's association of TypeGenreApport values with the cursus and modules
// tables. The connected user's right to change cursus is checked at every call.
// Threads: the user-interface thread, one call at a time.
//
// The data services of the timetable base:
// **The cursus services** (`services/cursus`): `TServiceMatiereCursus` (the subjects a cursus or a
// module brings, their elective labels and quotas), `TServiceRessourceCursus` (the cursus classes,
// TD and options follow, and their ticks), `TServiceCursus` and `TServiceModule`, created together
// by `CreerServicesCursus`. Their interfaces are complete in `data/acces/ServicesCursus.h`, each
// operation a service does not offer answering `EServiceOperationAbsente`, so the client side's
// stand-ins write only what they serve. The element of a subject entry is found by its genre
// through the base's association of `TypeGenreApport` values with the cursus and modules tables;
// the family service is looked up at each call and its steps are left out while the list holds
// none. **Decisions:**
//
// - **Every operation checks a right**: the changes of entries and labels `ModificationDeCursus`,
//   the copy of an element's entries `CreationDeCursus`, the ticks and removals of a resource's
//   cursus the right of the resource's kind (taking all of a resource's cursus away, a step of its
//   deletion, accepts the kind's deletion right as well).
//
// - **Array operations keep the shape of `services/base`**: under `OOT_AnnulerSiErreur` one
//   enclosing transaction, also for the loops whose element makes several calls or hands its own
//   array result (`BoucleTableau.h`); a step given up without error (a tick asked for a course type
//   without quota) counts among the successes there.
//
// - **A label text is never empty**, at its creation as at its change.
//
// - **The clash checks of a module put into a cursus** look each subject and label text of the
//   module up by its placements (indexes), so they cost the same whatever the cursus holds, and a
//   cursus's duplication grows linearly with its modules (`bench/ServicesCursus_bench.cpp`).
//
// - The ticks copied with a resource's cursus leave alone those the destination already has.

#include "data/acces/ServicesCursus.h"
#include "services/base/ServiceOV.h"

namespace orv {

class TXiClientServeur_;

class TServiceMatiereCursus : public TServiceOV, public virtual IServiceMatiereCursus
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceMatiereCursus)

    void CreerLibelle(const QString& ALibelle, double AECTS, uint32_t& ANumeroCree) override;
    void CreerPourLElementDuGenre(uint32_t ANumeroMatiere, TypeGenreApport AGenre, uint32_t ANumeroElement,
                                  TypeNatureApport ANature, double AECTS, uint32_t ANumeroLibelle,
                                  uint32_t& ANumeroCree) override;
    IPtr<IResultat> AjouterMatieresPourElementsDuGenre(const TTableauNumeros& ATableauMatieres, TypeGenreApport AGenre,
                                                       const TTableauNumeros& ATableauElements, TypeNatureApport ANature,
                                                       const QString& ALibelle, double AECTS, TOption AOption) override;
    IPtr<IResultat> ModifierMatieresDesLibelles(const TTableauNumeros& ATableauMatieresAjoutees,
                                                const TTableauNumeros& ATableauMatieresEnlevees, TypeGenreApport AGenre,
                                                const TTableauNumeros& ATableauLibelles, TOption AOption) override;
    void DupliquerLesMatieresDeLElementDuGenre(uint32_t ANumeroElementADupliquer, TypeGenreApport AGenre,
                                               uint32_t ANouvelElement) override;
    void ModifierNatureEtECTS(uint32_t ANumeroMatiereCursus, TypeNatureApport ANature, double AECTS) override;
    void ModifierQuotite(uint32_t ANumeroMatiereCursus, uint32_t ANumeroType, int32_t ADuree,
                         uint32_t& ANumeroCree) override;
    IPtr<IResultat> ModifierQuotitesPourTableau(const TTableauNumeros& ATableauMatieresCursus, uint32_t ANumeroType,
                                                int32_t ADuree, TOption AOption) override;
    IPtr<IResultat> ModifierTableauLibelles(const TTableauNumeros& ATableauLibelles, const QString& ALibelle,
                                            TypeGenreApport AGenreApport, TOption AOption) override;
    IPtr<IResultat> ModifierNaturePourTableau(const TTableauNumeros& ATableauMatieresCursus, TypeNatureApport ANature,
                                              TOption AOption) override;
    IPtr<IResultat> ModifierECTSPourTableau(const TTableauNumeros& ATableauMatieresCursus, double AECTS,
                                            TOption AOption) override;
    IPtr<IResultat> ModifierECTSPourTableauLibelles(const TTableauNumeros& ATableauLibelles, double AECTS,
                                                    TOption AOption) override;
    void Supprimer(uint32_t ANumeroMatiereCursus) override;
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauMatieresCursus, TOption AOption) override;
    void SupprimerMatieresPourTableau(const TTableauNumeros& ATableauMatieresCursus,
                                      const TTableauNumeros& ATableauLibelles, uint32_t& ANombreEchecs,
                                      TOption AOption) override;
    void SupprimerApportsDeLElementDuGenre(TypeGenreApport AGenre, uint32_t ANumeroElement, TOption AOption) override;
    void SupprimerApportDeLElementDuGenreEtMatiere(uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                   uint32_t ANumeroMatiere) override;
    IPtr<IResultat> SupprimerApportsDeLElementDuGenreEtTableauMatieres(const TTableauNumeros& ATableauMatieres,
                                                                       uint32_t ANumeroElement, TypeGenreApport AGenre,
                                                                       TOption AOption) override;
    void EnleverApportCursus(uint32_t ANumeroApportCursus) override;
    IPtr<IResultat> EnleverTableauApportsCursus(const TTableauNumeros& ATableauApportsCursus, TOption AOption) override;

protected:
    void DefinirProxies() override;

private:
    // The cursus or modules table, as the base associates it with the genre.
    TXiClientServeur_* TableElement(TypeGenreApport AGenre) const;
    // The cursus that an entry of the element belongs to: the cursus itself, or every cursus
    // holding the module.
    TTableauNumeros CursusConcernes(TypeGenreApport AGenre, uint32_t ANumeroElement) const;
    void VerifierDroitModification() const;
    // A label of that text (refused when empty), without the right's check.
    uint32_t NouveauLibelle(const QString& ALibelle, double AECTS);
    // A label and the entries that use it, in one transaction.
    void SupprimerLibelle(uint32_t ANumeroLibelle);
};

} // namespace orv
