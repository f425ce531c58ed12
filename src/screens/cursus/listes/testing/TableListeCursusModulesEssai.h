#pragma once
// For tests: what the row tables of the curriculum lists (cursus, modules) read, answered by the
// test over the empty test base: the texts of the headings and of the owner's hint, the families
// and sub-families of the records (SousFamilles, NomsSousFamilles), the users still in the users
// base (UtilisateursPresents), the unfolded headings kept in a memo, and the rows' order.
//
//   class AffichageListeCursus : public ::testing::Test,
//                                public test::TTableListeCursusModulesEssai<TContexteAffichageListeCursus>
//   {  void SetUp() override { ASSERT_TRUE(ChargerTextes()); RenseignerContexte(); ... }  };

#include "business/testing/BaseEssaiRelations.h"
#include "data/lignes/AffichageLignes.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "screens/testing/NumerosVisiblesEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace orv::test {

template <class TContexte>
class TTableListeCursusModulesEssai
{
public:
    // The heading of the records of no sub-family and the owner's hint.
    bool ChargerTextes()
    {
        return Traductions.Charger({{"SupConstSans_rubrique2", "Sans rubrique"},
                                    {"SupConstUtilisateurOuProfilPasUtilisateurReseau",
                                     "%s n'est plus un utilisateur ou un profil du réseau"}});
    }
    // The families, users and headings of the context answered from the members.
    void RenseignerContexte()
    {
        Contexte.NumeroFamilleDIdent = [](uint32_t AIdent) { return AIdent; };
        Contexte.SousFamillesDElement = [this](uint32_t AFamille, uint32_t AElement) {
            return AFamille == 0 ? std::vector<uint32_t>{} : SousFamilles[AElement];
        };
        Contexte.NomSousFamille = [this](uint32_t S) { return NomsSousFamilles[S]; };
        Contexte.TexteSousFamilles = [this](uint32_t, uint32_t AElement) {
            QStringList noms;
            for (uint32_t s : SousFamilles[AElement])
                noms << NomsSousFamilles[s];
            return noms.join(QStringLiteral(", "));
        };
        Contexte.CopieUtilisateurExiste = [this](uint32_t C) { return UtilisateursPresents.count(C) != 0; };
        Contexte.CopieGroupeExiste = [](uint32_t) { return true; };
        Contexte.RubriqueDeployee = [this](uint32_t R) { return Memo.EstDeployee(R); };
        Contexte.Rubriques = &Memo;
    }
    uint32_t CopieUtilisateur(const QString& ANom)
    {
        TypeCopieUtilisateur u;
        F.Base->XiCopieUtilisateur()->InitialiserArticle(u);
        u.Nom = ANom;
        return F.Base->XiCopieUtilisateur()->CreerCS(u);
    }
    // The records of the visible rows in their order (0 for a heading).
    template <class TTable>
    static std::vector<uint32_t> Ordre(TTable& ATable)
    {
        return NumerosVisiblesEssai(ATable);
    }

    TBaseEssaiVide F;
    TParametresUtilisateurEssai P;
    TTraductionsEssai Traductions;
    TContexteCursus C{*F.Base, P, {}};
    TContexte Contexte{C};
    // The unfolded headings, headings 0 to 2 unfolded at first.
    TRubriquesDeployeesEnMemoire Memo{{0, 1, 2}};
    std::map<uint32_t, std::vector<uint32_t>> SousFamilles;
    std::map<uint32_t, QString> NomsSousFamilles;
    std::set<uint32_t> UtilisateursPresents;
};

} // namespace orv::test
