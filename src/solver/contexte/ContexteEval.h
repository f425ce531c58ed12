#pragma once
// The evaluation context of one course: its duration, the grid of its possible start places,
// its evaluated resources with their cousin resources and cousinages, and the table of the
// courses that block it directly at each place. It owns its master context unless detached
// (several evaluations sharing one master detach all but one).
//
// TContexteEvalCours reads the evaluated course and its resources in its master's base: one
// evaluated resource per course relation, a room group gathered once with the relations that
// reach it directly or through its rooms, groups of students left out. Its resources, evaluated
// resources and cousinages come from block allocators of 50 objects, released with it.
//
//   TContexteEvalCours c(std::move(master), cours, duree);
//   c.CreerCousinages();     // once the families have asked for their dependencies
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "solver/contexte/AllocateurObjets.h"
#include "solver/contexte/ContexteMaster.h"
#include "solver/contexte/RessourcesEvaluees.h"
#include "solver/valeurs/InfosParPlace.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orv {

using TRessourcesEvaluees = std::vector<TRessourceEvaluee*>;

class TContexteEval
{
public:
    // The context owns AContexteMaster.
    TContexteEval(Possede<TContexteMaster> AContexteMaster, uint32_t ANumeroEvalue, int32_t ADureeEvaluee);
    // A master shared with other contexts: never freed by this one.
    TContexteEval(TContexteMaster& AContexteMaster, uint32_t ANumeroEvalue, int32_t ADureeEvaluee);
    virtual ~TContexteEval();
    TContexteEval(const TContexteEval&) = delete;
    TContexteEval& operator=(const TContexteEval&) = delete;

    const TypeGrille& GrilleMaster() const { return FContexteMaster->FGrilleMaster; }
    TContexteMaster& ContexteMaster() const { return *FContexteMaster; }
    // Records the cousin as blocking the evaluated course at the place during the weeks.
    void AjouterGenantDirect(const TypeCoordGrille& ACoord, uint32_t ANumeroCousin, const TypeDomaine& ADomaineCousinage);
    // Hands the master over (nothing when this context does not own it); the context keeps
    // using it, its owner must outlive the context.
    Possede<TContexteMaster> _DetacherContexteMaster();

    uint32_t FCoursEvalue = 0;
    TypeGrille FGrilleEval;
    TypeDomaine FDomaineEvalue;
    int32_t FDureeEvaluee = 0;
    Possede<TDomaineParIdParPlace> FGenantsDirects;
    TRessourcesEvaluees FRessourcesEvaluees;

private:
    TContexteMaster* FContexteMaster;
    Possede<TContexteMaster> FContexteMasterPossede;
};

class TContexteEvalCours : public TContexteEval
{
public:
    TContexteEvalCours(Possede<TContexteMasterOV> AContexteMaster, uint32_t ACours, int32_t ADureeEvaluee);
    TContexteEvalCours(TContexteMasterOV& AContexteMaster, uint32_t ACours, int32_t ADureeEvaluee);
    ~TContexteEvalCours() override;

    TContexteMasterOV& ContexteMasterOV() const { return static_cast<TContexteMasterOV&>(ContexteMaster()); }
    // The base the evaluation runs over: its master's.
    TBaseXiOV& Base() const { return ContexteMasterOV().Base(); }

    // The cousin resource of that number (the last one asked is kept at hand); none when the
    // resource does not exist.
    TRessourceOV* GetRessourceOV(uint32_t ANumeroRessource);
    // Builds the cousinages of every evaluated resource, their lists emptied first.
    void CreerCousinages();
    // A cousinage from the allocator, declared on ARessourceEvaluee; placed at the course's place
    // when its state is Impose or Pose.
    TCousinageOV* CreerCousinage(TRessourceEvaluee* ARessourceEvaluee, TRessourceCousine* ARessourceCousine,
                                 uint32_t ANumeroRelation, uint32_t ANumeroCours, const TypeDomaine& ADomaineCousinage,
                                 const TypeCours& AContenuCours, TypeDependanceCousinage ADependance);
    // FDomaineModeleRessource minus the potential weeks of the course that are not in ADomaine.
    TypeDomaine GetDomaineRessource(const TypeDomaine& ADomaine) const;

    // How many cousinages the last construction made.
    int32_t NombreCousinages() const { return FNombreCousinages; }
    // The relations of the resources are read through the base's occupation index (the
    // default), or from the tables.
    void SetAvecIndexOccupation(bool AVal) { FAvecIndexOccupation = AVal; }

    TypeDomaine FDomaineModeleRessource;
    TypeCours FContenuCoursEvalue;

private:
    void Initialiser();
    void CreerRessourcesEvaluees();
    TRessourceEvalueeOV* CreerRessourceEvaluee(const TRessourceOV& ARessource, const std::vector<uint32_t>& ARelations,
                                               const TypeDomaine& ADomainePresence);

    TAllocateurObjets<TRessourceOV> FAllocateurRessources;
    TAllocateurObjets<TCousinageOV> FAllocateurCousinages;
    TAllocateurObjets<TRessourceEvalueeOV> FAllocateurRessourcesEvaluees;
    std::unordered_map<uint32_t, TRessourceOV*> FMappingRessources;
    TRessourceOV* FCacheRessource = nullptr;
    int32_t FNombreCousinages = 0;
    bool FAvecIndexOccupation = true;
};

} // namespace orv
