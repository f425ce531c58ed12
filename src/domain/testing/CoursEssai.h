#pragma once
// Test helper: the courses table standing alone with every table it refers to (those of the
// resources helper, subjects, memos, weightings, groupings, course types, group copies), idents
// numbered, the kinds of modifiers and administrators associated with their tables as a base
// does, references declared, and the initial articles a base makes: the blank subject, the
// default weighting and the no-type course type.

#include "data/xi/XiClientServeur.h"
#include "domain/cours/Administre.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/testing/RessourcesEssai.h"
#include "domain/temps/ParametresTemps.h"

#include <initializer_list>
#include <memory>

namespace orv::test {

class TTablesCoursEssai
{
public:
    TTablesCoursEssai()
        : Temps(Creer<TParametresTemps>()),
          Matieres(std::make_unique<TXiMatiere>(R.Connecte.get(), R.Copies.get())),
          Types(std::make_unique<TXiTypologieCours>(Temps.get())),
          Cours(std::make_unique<TXiCours>(Temps.get(), R.Copies.get(), Matieres.get(), &Memos, &Ponderations,
                                           &Regroupements, R.Ressources.get(), &R.Sites, Types.get()))
    {
        Temps->Initialiser();
        InfoParGenre.Declarer(TypeInfoGenreModifiant(), uint32_t(TypeGenreModifiant::dmUtilisateur), R.Copies.get());
        InfoParGenre.Declarer(TypeInfoGenreModifiant(), uint32_t(TypeGenreModifiant::dmRessource), R.Ressources.get());
        InfoParGenre.Declarer(TypeInfoGenreAdministre(), uint32_t(TypeGenreAdministre::Grp), &CopiesGroupes);
        InfoParGenre.Declarer(TypeInfoGenreAdministre(), uint32_t(TypeGenreAdministre::User), R.Copies.get());
        Preparer({Matieres.get(), &Memos, &Ponderations, &Regroupements, Types.get(), &CopiesGroupes, Cours.get()});

        TypeMatiere vide;
        Matieres->InitialiserArticle(vide);
        Matieres->FNumeroArticleVide = Matieres->CreerCS(vide);
        TypePonderation unite;
        Ponderations.InitialiserArticle(unite);
        Ponderations.FNumeroArticleDefaut = Ponderations.CreerCS(unite);
        TypeTypologieCours aucun;
        Types->InitialiserArticle(aucun);
        aucun.Nom = QStringLiteral("Aucun");
        Types->FNumeroTypologieAucun = Types->CreerCS(aucun);
    }

    // Idents numbered, the kinds' association given, references declared.
    void Preparer(std::initializer_list<TXiClientServeur_*> ATables)
    {
        for (TXiClientServeur_* t : ATables) {
            NumeroterIdents(*t);
            t->DefinirInfoParGenre(&InfoParGenre);
            t->InitialiserReferencement();
        }
    }

    // A new course with its defaults, changed by the caller, created through the checked
    // operation.
    template <class F>
    uint32_t UnCours(F AChangement)
    {
        TypeCours c;
        Cours->InitialiserArticle(c);
        AChangement(c);
        return Cours->CreerCS(c);
    }
    uint32_t UnCours()
    {
        return UnCours([](TypeCours&) {});
    }

    TTablesRessourcesEssai R;
    TAssocParGenreValeurEtTable InfoParGenre;
    std::unique_ptr<TParametresTemps> Temps;
    std::unique_ptr<TXiMatiere> Matieres;
    TXiMemoCours Memos;
    TXiPonderation Ponderations;
    TXiRegroupementCours Regroupements;
    std::unique_ptr<TXiTypologieCours> Types;
    TXiCopieGroupeUtilisateur CopiesGroupes;
    std::unique_ptr<TXiCours> Cours;
};

} // namespace orv::test
