#pragma once
// TGenerationSallesGroupe: one sharing out of a room group's courses among chosen rooms, the
// working state of one call of GenererSallesDuGroupe. For every placed course of the extraction
// that holds the group, the weeks of its group relation are split over the chosen rooms: each
// run of weeks goes to the room free at the course's start for the longest run of consecutive
// weeks, ties going to the best fit around the course (the weights of TPoidsGenerationSalles),
// then to the earlier room of the list. A room only partly free is taken all the same: the
// courses in the way lose it for those weeks and get the group back, and a new pass gives them
// rooms in their turn. Parent courses whose children keep group weeks are finished at the end.
//
//   TGenerationSallesGroupe g(base, cours, outils, groupe, {l1, l2}, domaine);
//   g.Executer();     // raises; the caller runs it in a transaction of its own
//
// Every change of a course goes through the course service, but the deletion of a relation (with
// its booking-request links) and the compactability, which are the data services' own helpers.
// A course for which no chosen room is free at its start is refused with its number, before
// anything of that course is changed.
// Threads: the user-interface thread; it moves the resource cursor and puts it back.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;
class TTableauCardinaux;
struct IServiceCours;
struct ttTypeGrilleOzMSurLAnnee;
struct TypeCours;

// The weights of a run's score and the bounds of one generation.
struct TPoidsGenerationSalles
{
    int32_t Continuite = 1000;       // the course has the room the week before or after
    int32_t Voisinage = 400;         // day start, or a course right before (or right after)
    int32_t PlaceLibre = 1;
    int32_t PlaceIndisponible = -10; // counted instead of a free place; the run goes on
    int32_t ProfesseurCommun = 100;  // the course right before shares a teacher
    int32_t RessourceCommune = 200;  // ... or another resource (a class, a part)
    int32_t NombreSallesMax = 100;   // slots of the chosen-room list
    // Passes after which the generation stops with a refusal instead of displacing courses
    // back and forth without end.
    int32_t PassesMax = 1000;
};

// The data services' helpers the generation uses.
struct TOutilsGenerationSalles
{
    std::function<void(uint32_t ARelation)> SupprimerRelationCours;
    std::function<void(uint32_t ACours)> MettreAJourCompactabilite;
};

class TGenerationSallesGroupe
{
public:
    // More than APoids.NombreSallesMax rooms raise "Indice de liste hors limites" here.
    TGenerationSallesGroupe(TBaseXiOV* ABase, IPtr<IServiceCours> ACours, TOutilsGenerationSalles AOutils,
                            uint32_t AGroupe, const std::vector<uint32_t>& ASallesChoisies,
                            const TypeDomaine& ADomaine, TPoidsGenerationSalles APoids = {});
    ~TGenerationSallesGroupe();
    TGenerationSallesGroupe(const TGenerationSallesGroupe&) = delete;
    TGenerationSallesGroupe& operator=(const TGenerationSallesGroupe&) = delete;

    void Executer();

    // The passes run by Executer.
    int32_t Passes() const { return FPasses; }

private:
    struct TChoix
    {
        int32_t Entree = 0;
        TypeDomaine Semaines;
    };

    int32_t NombreCoursAVisiter() const;
    void Passe();
    void VisiterCours(uint32_t ACours);
    void TraiterRelationGroupe(const TypeCours& ACours, uint32_t ANumeroCours, uint32_t ARelation);
    TChoix ChoisirSalle(const TypeCours& ACours, uint32_t ANumeroCours, TypeDomaine& ARestant);
    int32_t ScoreSemaine(const TypeCours& ACours, uint32_t ANumeroCours, const TypeDomaine& AExistant,
                         uint32_t ASemaine, bool& ALibre, bool& ADebutLibre) const;
    void DeplacerOccupants(uint32_t ASalle, const TypeCours& ACours, uint32_t ANumeroCours, const TypeDomaine& ASemaines);
    void DeplacerCours(uint32_t ACours, uint32_t ASalle, const TypeDomaine& ASemaines);
    TypeDomaine Liberer(uint32_t ACours, const TypeDomaine& AK, const std::vector<uint32_t>& ARelations);
    void TerminerPere(uint32_t APere);

    void RemplirGrille(uint32_t ASalle, const TypeDomaine& ADomaine);
    uint32_t CoursA(uint32_t ASemaine, uint32_t APlace) const;
    bool IndisponibleA(uint32_t ASemaine, uint32_t APlace) const;
    // The course's relation with the resource, 0 when none.
    uint32_t Relation(uint32_t ACours, uint32_t ARessource) const;
    bool EstMembre(uint32_t ASalle) const;
    // Writes the weeks, or deletes the relation when none is left and the course is no child.
    void ReduireRelation(uint32_t ARelation, const TypeDomaine& ASemaines, bool AEstFils);

    TBaseXiOV* FBase;
    IPtr<IServiceCours> FCours;
    TOutilsGenerationSalles FOutils;
    uint32_t FGroupe;
    TypeDomaine FDomaine;
    TPoidsGenerationSalles FPoids;
    Possede<TTableauCardinaux> FSalles;
    Possede<ttTypeGrilleOzMSurLAnnee> FGrille;
    std::set<uint32_t> FPeresATerminer;
    uint32_t FPlacesParJour = 0;
    uint32_t FPlacesParSemaine = 0;
    bool FRecommencer = false;
    bool FToutLibre = true;
    int32_t FPasses = 0;
};

} // namespace orv
