// For the tests of the course service: its world over the empty test base of the business rules
// (journalled transactions, the service registered in a list of its own), the connected user's
// rights as the test sets them, and course editing answering as told: a resource refused or
// free on given weeks only. The constructor registers the right to modify courses the solver's
// checks ask for; the destructor withdraws it and the base's transactions.
//
//   test::TEnvironnementServiceCoursEssai E;
//   E.Edition->Libres[salle] = test::TBaseEssaiVide::Semaines(1, 5);
//   E.Service->AjouterRessource(cours, salle, DomainePlein, true);
#pragma once

#include "business/testing/BaseEssaiRelations.h"
#include "core/serialisation/Resultat.h"
#include "domain/cours/Cours.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "services/cours/EditionCours.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/SuiviOperationsCours.h"
#include "solver/operations/VerificationsCours.h"
#include "timetable/base/BaseXiOV.h"

#include <map>
#include <set>
#include <vector>

namespace orv::test {

class TDroitsCoursEssai : public TObjetInterfacable,
                          public virtual ISourceDroitsUtilisateur,
                          public virtual IDroitModificationCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur, IDroitModificationCours)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        TypeDroitsFonctionnels d;
        d.ModificationDeCours = Modification;
        d.SuppressionDeCours = Suppression;
        d.CreationDeCours = Creation;
        d.AccesSallesDesCoursProteges = true;
        return d;
    }
    bool DroitUtilisateurModificationDeCours(const TBaseXiOV&) override { return Modification; }
    bool Modification = true;
    bool Suppression = true;
    bool Creation = true;
};

class TEditionCoursEssai : public TObjetInterfacable, public virtual IEditionCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, IEditionCours)
    bool AjoutRessourceRefuseAuCours(uint32_t, uint32_t ARessource) override { return Refusees.count(ARessource) != 0; }
    bool RetraitRessourceRefuseDuCours(uint32_t, uint32_t ARessource) override { return Refusees.count(ARessource) != 0; }
    TypeDomaine DomaineAffectableRessourceAuCours(uint32_t, uint32_t ARessource, const TypeDomaine& ASemaines,
                                                  uint32_t) override
    {
        const auto libres = Libres.find(ARessource);
        return libres == Libres.end() ? ASemaines : ASemaines & libres->second;
    }
    bool RessourcePeutQuitterCours(uint32_t, uint32_t ARessource, const TypeDomaine&) override
    {
        return Attachees.count(ARessource) == 0;
    }
    void VerifierGroupesCours(uint32_t ACours) override { GroupesVerifies.push_back(ACours); }
    // Resources the user may neither add nor remove; the weeks a resource is free on (all
    // weeks for a resource not listed); the courses whose group relations were checked.
    std::set<uint32_t> Refusees;
    // Resources the courses may not lose altogether.
    std::set<uint32_t> Attachees;
    std::map<uint32_t, TypeDomaine> Libres;
    std::vector<uint32_t> GroupesVerifies;
};

class TEnvironnementServiceCoursEssai
{
public:
    TEnvironnementServiceCoursEssai()
    {
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        TSingletonDictionnaireExtensions::AjouterExtension(IDroitModificationCours::IID, IPtr<IInterface>(Droits.get()));
        Service = CreerPartage<TServiceCours>(&Liste, nullptr, F.Base, IPtr<ISourceDroitsUtilisateur>(Droits.get()));
        Service->DefinirEditionCours(IPtr<IEditionCours>(Edition.get()));
    }
    ~TEnvironnementServiceCoursEssai()
    {
        TSingletonDictionnaireExtensions::SupprimerExtension(IDroitModificationCours::IID);
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }
    TEnvironnementServiceCoursEssai(const TEnvironnementServiceCoursEssai&) = delete;
    TEnvironnementServiceCoursEssai& operator=(const TEnvironnementServiceCoursEssai&) = delete;

    // A simple course, by default to place on weeks 1 to 10 for one place.
    uint32_t Simple(TypeEtatCours AEtat = TypeEtatCours::APoser,
                    const TypeDomaine& ASemaines = TBaseEssaiVide::Semaines(1, 10), uint32_t APlace = 0,
                    uint32_t ADuree = 1)
    {
        return F.Cours(TypeParenteCours::CoursSimple, AEtat, APlace, ADuree, ASemaines);
    }
    // A parent of two children placed at places 3 and 5, on weeks 1-5 and 6-10 (so that they stay
    // apart when the family is compacted).
    uint32_t Famille(uint32_t& AFils1, uint32_t& AFils2)
    {
        const uint32_t pere = F.Cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, 0, 1, TBaseEssaiVide::Semaines(1, 10));
        AFils1 = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 3, 1, TBaseEssaiVide::Semaines(1, 5));
        AFils2 = F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 5, 1, TBaseEssaiVide::Semaines(6, 10));
        F.Parente(pere, AFils1);
        F.Parente(pere, AFils2);
        return pere;
    }
    TypeCours Lire(uint32_t ACours) { return B.XiCours()->Get(ACours); }
    template <class Changement>
    void Modifier(uint32_t ACours, Changement&& AChanger)
    {
        TypeCours c = Lire(ACours);
        AChanger(c);
        B.XiCours()->ModifierCS(ACours, c);
    }
    // The message of the first failure of an array result, empty when none failed.
    static QString PremierEchec(const IPtr<IResultat>& AResultat)
    {
        if (!AResultat || AResultat->NombreFils() == 0)
            return {};
        return AResultat->Fils().front()->GetStrMessage();
    }
    // The message of the result a call raises, empty when it raises none.
    template <class Appel>
    static QString MessageLeve(Appel&& AAppel)
    {
        try {
            AAppel();
        } catch (EResultat& e) {
            return e.GetResultat()->GetStrMessage();
        }
        return {};
    }

    TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<TBaseTransEssai> Transactions = CreerPartage<TBaseTransEssai>(F.Base);
    TListeProxiesServicesInvocables Liste;
    IPtr<TDroitsCoursEssai> Droits = CreerPartage<TDroitsCoursEssai>();
    IPtr<TEditionCoursEssai> Edition = CreerPartage<TEditionCoursEssai>();
    IPtr<TServiceCours> Service;
};

} // namespace orv::test
