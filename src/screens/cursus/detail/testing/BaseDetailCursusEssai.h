#pragma once
// For tests: a small curriculum over the empty test base (cursus, modules in cursus, subjects
// with code and colour, choice labels, subject entries, course types and their hours) and the
// user's labels set to names alone, so that the texts the tests compare do not depend on the
// default labels.

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"

#include <initializer_list>

namespace orv::test {

class TBaseDetailCursusEssai
{
public:
    TBaseDetailCursusEssai()
    {
        for (const TypeCategorieRessource c :
             {TypeCategorieRessource::CR_Cursus, TypeCategorieRessource::CR_Modules, TypeCategorieRessource::CR_Matieres})
            P.Libelles.FPreferences[size_t(c)][size_t(TypeGenreAffichage::GA_Liste)] =
                ParametresAffichageEnCardinal(TypeParametresAffichage{TypeParametreAffichage::PAI_Nom});
    }

    uint32_t Cursus(const QString& ALibelle, const QString& ACode) { return F.Cursus(ALibelle, ACode); }
    uint32_t Module(const QString& ALibelle, const QString& ACode, std::initializer_list<uint32_t> ACursus)
    {
        const uint32_t n = F.Module(ALibelle, ACode);
        for (const uint32_t c : ACursus)
            (void)F.LierCursusModule(c, n);
        return n;
    }
    uint32_t Matiere(const QString& ALibelle, const QString& ACode = QString(), TColor ACouleur = 0)
    {
        const uint32_t n = F.Matiere(ALibelle);
        TypeMatiere m = F.Base->XiMatiere()->Get(n);
        m.CodeMatiere = ACode;
        m.CouleurMatiere = ACouleur;
        F.Base->XiMatiere()->ModifierCS(n, m);
        return n;
    }
    uint32_t Libelle(const QString& ATexte, double AECTS = 0) { return F.LibelleAuChoix(ATexte, AECTS); }
    uint32_t Entree(uint32_t AMatiere, TypeGenreApport AGenre, uint32_t AElement, uint32_t ALibelle = 0, double AECTS = 0)
    {
        return F.EntreeMatiere(AMatiere, AGenre, AElement, ALibelle, AECTS);
    }
    uint32_t Typologie(const QString& ANom)
    {
        TypeTypologieCours t;
        F.Base->XiTypologieCours()->InitialiserArticle(t);
        t.Nom = ANom;
        return F.Base->XiTypologieCours()->CreerCS(t);
    }
    void Apport(uint32_t AEntree, uint32_t ATypologie, int32_t ACentiHeures)
    {
        (void)F.HeuresEntree(AEntree, ATypologie, ACentiHeures);
    }

    TBaseEssaiVide F;
    TParametresUtilisateurEssai P;
};

} // namespace orv::test
