/*
 * Collects what is linked to a teacher by joining the direct link tables with the relations of the
 * teacher's courses. The methods build on one another: groups are found from audiences, and
 * audiences from three calls to the per-genre resource list. Each method gathers numbers with
 * their repeats and leaves the sorting and the removal of duplicates to a last step.
 */
#include "timetable/requetes/RequetesProfesseurs.h"

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/internal/LectureArticles.h"
#include "timetable/requetes/internal/Tri.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/RelationRessourceMatiere.h"

namespace orv {

using detail::LireArticle;
using detail::TrierSansDoublon;

TRequetesProfesseurs::TRequetesProfesseurs(TXiCours* AXiCours, TXiMatiere* AXiMatiere,
                                           TXiRelationCours* AXiRelationCours,
                                           TXiRelationProfesseurDiplome* AXiRelationProfesseurDiplome,
                                           TXiRelationRessourceMatiere* AXiRelationRessourceMatiere,
                                           TRequetesRessources* ARequeteRessources)
    : FXiCours(AXiCours),
      FXiMatiere(AXiMatiere),
      FXiRelationCours(AXiRelationCours),
      FXiRelationProfesseurDiplome(AXiRelationProfesseurDiplome),
      FXiRelationRessourceMatiere(AXiRelationRessourceMatiere),
      FRequeteRessources(ARequeteRessources)
{
}

std::vector<uint32_t> TRequetesProfesseurs::ListeMatieres(uint32_t ANumeroProfesseur) const
{
    // Subjects linked directly are taken as the table gives them; the check that the subject
    // exists applies to those reached through courses.
    std::vector<uint32_t> matieres = FXiRelationRessourceMatiere->NumerosMatieresDeRessourceNumero(ANumeroProfesseur);
    for (uint32_t c : FXiRelationCours->ListeCoursDeRessource(ANumeroProfesseur)) {
        const TypeCours* cours = LireArticle(FXiCours, c);
        if (cours && LireArticle(FXiMatiere, cours->NumeroMatiere))
            matieres.push_back(cours->NumeroMatiere);
    }
    return TrierSansDoublon(std::move(matieres));
}

// Merges diploma links with course relations. If courses 5 and 8 both hold class 12, the number 12
// is gathered twice and returned once. The teacher is not filtered out, so asking for the genre
// Professeur can return ANumeroProfesseur among the others.
std::vector<uint32_t> TRequetesProfesseurs::ListeRessources(uint32_t ANumeroProfesseur,
                                                            TypeGenreRessource AGenreRessource) const
{
    std::vector<uint32_t> ressources =
        FXiRelationProfesseurDiplome->NumerosRessourcesDeProfesseurNumero(ANumeroProfesseur, AGenreRessource);
    // Repeated course numbers are removed before the loop so that the relations of a course are
    // walked only once.
    for (uint32_t c : TrierSansDoublon(FXiRelationCours->ListeCoursDeRessource(ANumeroProfesseur))) {
        if (!LireArticle(FXiCours, c))
            continue;
        for (uint32_t n : FXiRelationCours->NumerosArticlesDeCoursEtGenre(c, AGenreRessource))
            if (const TypeRelationCours* relation = LireArticle(FXiRelationCours, n))
                ressources.push_back(relation->NumeroRessource);
    }
    return TrierSansDoublon(std::move(ressources));
}

std::vector<uint32_t> TRequetesProfesseurs::ListePublics(uint32_t ANumeroProfesseur) const
{
    std::vector<uint32_t> publics;
    // Parts have two genres, TD and Option, hence three passes, each going through the teacher's
    // courses again.
    for (TypeGenreRessource g : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option}) {
        const std::vector<uint32_t> r = ListeRessources(ANumeroProfesseur, g);
        publics.insert(publics.end(), r.begin(), r.end());
    }
    return TrierSansDoublon(std::move(publics));
}

std::vector<uint32_t> TRequetesProfesseurs::ListeRegroupements(uint32_t ANumeroProfesseur) const
{
    std::vector<uint32_t> groupes;
    // Classes 3 and 4 that are both in group 20 add it twice, and the last step keeps one.
    for (uint32_t p : ListePublics(ANumeroProfesseur)) {
        const std::vector<uint32_t> g = FRequeteRessources->ListeGroupesDeComposante(p);
        groupes.insert(groupes.end(), g.begin(), g.end());
    }
    return TrierSansDoublon(std::move(groupes));
}

} // namespace orv
