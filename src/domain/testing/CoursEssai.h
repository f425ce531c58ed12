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
#include "platform/rtl/Possede.h"

#include <initializer_list>
#include <memory>

namespace orv::test {

class TTablesCoursEssai
{
public:
    // Built and destroyed in the library's source: the tables' construction and their indexes
    // are compiled once there rather than in every test that holds these tables.
    TTablesCoursEssai();
    ~TTablesCoursEssai();
    TTablesCoursEssai(const TTablesCoursEssai&) = delete;
    TTablesCoursEssai& operator=(const TTablesCoursEssai&) = delete;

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
    Possede<TParametresTemps> Temps;
    Possede<TXiMatiere> Matieres;
    TXiMemoCours Memos;
    TXiPonderation Ponderations;
    TXiRegroupementCours Regroupements;
    Possede<TXiTypologieCours> Types;
    TXiCopieGroupeUtilisateur CopiesGroupes;
    Possede<TXiCours> Cours;
};

} // namespace orv::test
