#pragma once
// For tests: the curriculum list screen's world of one kind (IMonde, with the kind's traits
// TGenre and its families AFamilles) over the empty test base, and the screen's fixture over it.
// The world answers rights, sort column, families, sub-families ("Rubrique n"), headings folded
// (Ployees), visibility switched (Visibles) and deletion from its members, and records in its
// journal the family pop-up, the families and owner dialogs and the deletions; the kind's world
// adds its own visibility and columns. The fixture makes the world, registers the kind's service
// of the test, loads the texts the screen shows and frees the screen after the test, the shared
// selections emptied before and after.
//
//   class TMondeListeCursusEssai
//       : public test::TMondeListeCursusModulesEssai<IMondeListeCursus, TGenreListeCursus, TypeGenreFamilles::GF_Cursus>
//   {  ...  };
//   class ListeCursusEcran : public ::testing::Test,
//                            public test::TListeCursusModulesEcranEssai<TGenreListeCursus, TFicheListeCursus,
//                                                                       TMondeListeCursusEssai, IServiceCursus,
//                                                                       TServiceCursusEcranEssai>
//   {  ...  };

#include "business/testing/BaseEssaiRelations.h"
#include "platform/rtl/Possede.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "rules/testing/ServicesReglesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/listes/MondeListeCursusModules.h"
#include "screens/cursus/listes/testing/EcranListeCursusModulesEssai.h"
#include "screens/testing/HoteEcranEssai.h"
#include "users/parametres/InfosListes.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace orv::test {

template <class IMonde, class TGenre, TypeGenreFamilles AFamilles>
class TMondeListeCursusModulesEssai : public THoteEcranEssai<IMonde>
{
public:
    using TCol = typename TGenre::TCol;
    using TContexteTable = typename TGenre::TContexte;

    const TContexteCursus& Cursus() override { return C; }
    // The families, sub-families, users and headings; the kind adds its visibility.
    void RenseignerContexteTable(TContexteTable& AContexte) override
    {
        AContexte.NumeroFamilleDIdent = [](uint32_t AIdent) { return AIdent; };
        AContexte.SousFamillesDElement = [this](uint32_t AFamille, uint32_t AElement) {
            return AFamille == 0 ? std::vector<uint32_t>{} : SousFamilles[AElement];
        };
        AContexte.NomSousFamille = [](uint32_t S) { return QStringLiteral("Rubrique %1").arg(S); };
        AContexte.TexteSousFamilles = [](uint32_t, uint32_t) { return QString(); };
        AContexte.CopieUtilisateurExiste = [](uint32_t) { return true; };
        AContexte.CopieGroupeExiste = [](uint32_t) { return true; };
        AContexte.RubriqueDeployee = [this](uint32_t R) { return Ployees.count(R) == 0; };
    }
    bool DroitCreationCursus() override { return Creation; }
    bool DroitModificationCursus() override { return Modification; }
    bool DroitSuppressionCursus() override { return Suppression; }
    TCol ColonneTri() override { return Tri; }
    void DefinirColonneTri(TCol AColonne) override { Tri = AColonne; }
    std::vector<TFamilleListeCursusModules> Familles() override { return FamillesDuMonde; }
    void AppliquerColonnes(TSXSkinListe&) override {}
    void PersonnaliserColonnes(TSXSkinListe&) override {}
    void ColonnesDeplacees(TSXSkinListe&) override { ++NombreColonnesDeplacees; }
    void LargeurColonneChangee(TSXSkinListe&, int32_t ANumero) override { LargeursChangees.push_back(ANumero); }
    bool ChoisirSousFamilles(TSXSkinListe&, int32_t, int32_t) override
    {
        this->Journal << QStringLiteral("Familles");
        return false;
    }
    bool ChoisirProprietaire(TSXSkinListe&) override
    {
        this->Journal << QStringLiteral("Proprietaire");
        return false;
    }
    void ChoisirFamilleDansPopUp(const QPoint&, bool AAvecNouveau) override
    {
        this->Journal << (AAvecNouveau ? QStringLiteral("PopUp:Nouveau") : QStringLiteral("PopUp"));
    }
    void BasculerVisibilite(uint32_t ANumero) override
    {
        if (!Visibles.erase(ANumero))
            Visibles.insert(ANumero);
    }
    bool DetailExiste() override { return Detail; }
    bool Supprimer(const std::vector<uint32_t>& ANumeros) override
    {
        this->Journal << QStringLiteral("Supprimer:%1").arg(ANumeros.size());
        return true;
    }

    TBaseEssaiVide F;
    TParametresUtilisateurEssai P;
    TContexteCursus C{*F.Base, P, {}};
    bool Creation = true, Modification = true, Suppression = true, Detail = true;
    // The host's settings of the list, under the names the tests use.
    bool& Cumul = this->Cumuls[AFamilles];
    TCol Tri = TGenre::ColLibelle;
    uint32_t& IdentFamille = this->FamillesCumul[AFamilles];
    uint32_t& RangFamille = this->RangsFamille[AFamilles] = 1;
    std::vector<TFamilleListeCursusModules> FamillesDuMonde;
    std::map<uint32_t, std::vector<uint32_t>> SousFamilles;
    // The records shown to the user, the folded headings.
    std::set<uint32_t> Visibles, Ployees;
    int NombreColonnesDeplacees = 0;
    std::vector<int32_t> LargeursChangees;
};

template <class TGenre, class TEcran, class TMonde, class IService, class TService>
class TListeCursusModulesEcranEssai : public TEcranListeCursusModulesEssai<TGenre, TEcran>
{
public:
    TListeCursusModulesEcranEssai() { ReinitialiserInfosListes(); }
    ~TListeCursusModulesEcranEssai()
    {
        this->LibererEcran();
        ReinitialiserInfosListes();
    }
    TListeCursusModulesEcranEssai(const TListeCursusModulesEcranEssai&) = delete;
    TListeCursusModulesEcranEssai& operator=(const TListeCursusModulesEcranEssai&) = delete;

    // The refusal's texts and the heading of no sub-family loaded, the service registered.
    bool Preparer()
    {
        Services.Enregistrer<IService>(Service.get());
        return Traductions.Charger({{"SupConstCe_nom_est_déjà_dans_la_liste.10", "Ce nom est déjà dans la liste"},
                                    {"SupConstCreationModificationImpossible", "Modification impossible"},
                                    {"SupConstSans_rubrique2", "Sans rubrique"}});
    }

    TTraductionsEssai Traductions;
    TMonde M;
    TServicesReglesEssai Services{*M.F.Base};
    IPtr<TService> Service = CreerPartage<TService>(*M.F.Base);
};

} // namespace orv::test
