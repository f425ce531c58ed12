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
