#pragma once
// TServiceFamille: the families of the base (free classification trees), their names,
// publication, owner and kinds, and the assignment of their sub-families to elements of the kinds
// a family is made for (subjects, teachers, classes, students, rooms, cursus, modules, courses).
//
//   IPtr<IServiceFamille> s = DonnerServiceFamille(base->ListeProxies());
//   s->AffecterSousFamillesElements(GF_Eleves, eleves, {seconde}, {}, OOT_ContinuerSiErreur);
//       // every other assignment of those students in student families goes
//
// It checks no functional right. The assignments and their removals name the user operation
// TO_CoursFamille (an outer operation stays in force); assignments of courses are reported to
// the tracking extension handed in (DefinirSuivi), none by default. Only the duplication and
// the deletion of a family run in a transaction of their own: an assignment operation that fails
// half-way keeps what it did before. The sub-families of a deleted family go through the
// sub-family service of the base's service list.
// Threads: the user-interface thread, one call at a time.

#include "domain/matieres/ServiceFamille.h"
#include "services/base/ServiceOV.h"

namespace orv {

struct ISuiviOperationsCours;

class TServiceFamille : public TServiceOV, public virtual IServiceFamille
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceFamille)

    // The tracking extension told of the course assignments; none to tell nobody.
    void DefinirSuivi(IPtr<ISuiviOperationsCours> ASuivi);

    void Creer(const TypeGenresFamilles& AGenres, const QString& ANom, uint32_t& ANumero) override;
    void AjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille, uint32_t ANumeroArticle,
                                    uint32_t& ANumeroCree) override;
    IPtr<IResultat> AffecterSousFamillesElements(TypeGenreFamilles AGenreElements, const TNumeros& ATableauArticles,
                                                 const TNumeros& ATableauSousFamillesCocheVerte,
                                                 const TNumeros& ATableauSousFamillesCocheGrise, TOption AOption) override;
    void DupliquerPourLElementDuGenre(uint32_t ANumeroElementADupliquer, TypeGenreFamilles AGenre,
                                      uint32_t ANumeroNouvelElement) override;
    void ModifierNom(uint32_t ANumero, const QString& ANom) override;
    void ModifierPublication(uint32_t ANumeroFamille, bool AEstPublie) override;
    void ModifierProprietaire(uint32_t ANumeroFamille, uint32_t ANumeroProprietaire) override;
    IPtr<IResultat> ModifierProprietaireTableau(const TNumeros& ATableauFamilles, uint32_t ANumeroProprietaire,
                                                TOption AOption) override;
    void AjouterGenre(uint32_t ANumero, TypeGenreFamilles AGenre) override;
    IPtr<IResultat> ModifierGenres(uint32_t ANumeroFamille, const TypeGenresFamilles& AGenresAjoutes,
                                   const TypeGenresFamilles& AGenresSoustraits, TOption AOption) override;
    void Supprimer(uint32_t ANumeroFamille) override;
    IPtr<IResultat> SupprimerTableau(const TNumeros& ATableauFamilles, TOption AOption) override;
    IPtr<IResultat> SupprimerTableauRelationsFamille(const TNumeros& ATableauRelationsFamilles, TOption AOption) override;
    void EnleverSousFamilleAElement(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenreFamille,
                                    uint32_t ANumeroArticle) override;
    IPtr<IResultat> EnleverSousFamillesAElementDuGenre(TypeGenreFamilles AGenreFamille, uint32_t ANumeroArticle,
                                                       TOption AOption) override;
    void EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) override;

protected:
    void DefinirProxies() override;

private:
    // Removes one assignment under the user operation (reported when it is a course's).
    void EnleverRelation(uint32_t ANumeroRelation);
    // Creates one assignment after the family and parent-course checks.
    uint32_t AjouterRelation(uint32_t ANumeroSousFamille, TypeGenreFamilles AGenre, uint32_t ANumeroArticle);
    void Signaler(TypeGenreFamilles AGenre, uint32_t ANumeroElement);

    IPtr<ISuiviOperationsCours> FSuivi;
};

} // namespace orv
