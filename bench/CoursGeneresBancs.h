#pragma once
// The courses the benches of the stored base and of the SQL script run over: 300 classes, 300
// teachers and 300 rooms (named from the three formats, "%1" the rank), 50 subjects, and ANombre
// placed courses of 36 weeks with five relations each (a class, two teachers, two rooms), a call
// made on every other one. The base is the caller's, already made new.

#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "storage/testing/BaseOVNetEssai.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace orv::bench {

inline void RemplirCoursGeneres(test::TBaseOVNetEssai& ABase, int64_t ANombre, const QString& AClasse,
                                const QString& AProfesseur, const QString& ASalle)
{
    TBaseXiOV& x = *ABase.BaseXi;
    constexpr uint32_t parGenre = 300;
    std::vector<uint32_t> classes, profs, salles, matieres;
    const auto ressource = [&](TypeGenreRessource AGenre, const QString& ANom) {
        TypeRessource r;
        x.XiRessource()->InitialiserRessource(r, AGenre);
        r.Nom = ANom;
        return x.XiRessource()->CreerCS(r);
    };
    for (uint32_t i = 0; i < parGenre; ++i) {
        classes.push_back(ressource(TypeGenreRessource::Classe, AClasse.arg(i)));
        profs.push_back(ressource(TypeGenreRessource::Professeur, AProfesseur.arg(i)));
        salles.push_back(ressource(TypeGenreRessource::Salle, ASalle.arg(i)));
    }
    for (uint32_t i = 0; i < 50; ++i)
        matieres.push_back(ABase.Services->Creer(QStringLiteral("Matière %1").arg(i), QStringLiteral("M%1").arg(i)));
    for (int64_t i = 0; i < ANombre; ++i) {
        const uint32_t k = uint32_t(i);
        TypeCours c;
        x.XiCours()->InitialiserArticle(c);
        c.ParenteCours = TypeParenteCours::CoursSimple;
        c.Etat = TypeEtatCours::Pose;
        c.Place = k % 40;
        c.Duree = 1 + k % 3;
        c.NombreSemaines = 36;
        c.NumeroMatiere = matieres[k % 50];
        const uint32_t cours = x.XiCours()->CreerCS(c);
        const std::pair<TypeGenreRessource, uint32_t> liens[] = {
            {TypeGenreRessource::Classe, classes[k % parGenre]},
            {TypeGenreRessource::Professeur, profs[k % parGenre]},
            {TypeGenreRessource::Professeur, profs[(k + parGenre / 2) % parGenre]},
            {TypeGenreRessource::Salle, salles[k % parGenre]},
            {TypeGenreRessource::Salle, salles[(k + parGenre / 2) % parGenre]}};
        for (const auto& [genre, numero] : liens) {
            TypeRelationCours r;
            x.XiRelationCours()->InitialiserArticle(r);
            r.NumeroCours = cours;
            r.NumeroRessource = numero;
            r.Genre = genre;
            r.DomaineRelation = DomainePlein;
            x.XiRelationCours()->CreerCS(r);
        }
        if (k % 2 == 0) {
            TypeAppel appel{0, cours, 1 + k % 36};
            x.XiAppel()->CreerCS(appel);
        }
    }
}

} // namespace orv::bench
