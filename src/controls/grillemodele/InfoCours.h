#pragma once
// TInfoCours: a course as the grids of one screen know it. One object per course is shared by the
// grids of one common information through a reference count (each grid that declares the course
// holds one count); it owns its blocks, at most one per slice.
//
// Temporary courses (drawn by hand, a simulated copy) carry a remover that takes the temporary
// course away from wherever its creator made it when the information goes.
//
// Threads: the user-interface thread only.

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/MarquesBloc.h"
#include "controls/grillemodele/PositionGrille.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

using TypeMethodeSuppressionCoursTmp = std::function<void(uint32_t ANumero)>;

class TInfoCours
{
public:
    TInfoCours(uint32_t ANumeroRef, const TypePosition& APosition);
    virtual ~TInfoCours();
    TInfoCours(const TInfoCours&) = delete;
    TInfoCours& operator=(const TInfoCours&) = delete;

    // A copy of the information; the base has none.
    virtual Possede<TInfoCours> Cloner() const;
    virtual void DeterminerRetaillabiliteHoraires(TypeHoraire AHoraireMin, TypeHoraire AHoraireMax,
                                                  const TypePosition& APosition, bool& ACommenceAvant,
                                                  bool& ACommenceApres, bool& AFinitAvant, bool& AFinitApres) const;
    virtual void DeterminerRetaillabiliteCouloirs(const TypePosition& APosition, TypeCouloir APremierCouloir,
                                                  TypeCouloir ADernierCouloir, bool& APlusCouloirGauche,
                                                  bool& AMoinsCouloirGauche, bool& AMoinsCouloirDroite,
                                                  bool& APlusCouloirDroite) const;
    // The parent course's number; 0 when the course has none.
    virtual uint32_t NumeroRefPere() const;
    // Takes over the data of another information on the same course.
    virtual void MettreAJourDonnee(const TInfoCours& AInfoCours);
    // Whether the course still exists.
    virtual bool EstRefValide() const;

    void DeclarerManuel(TypeMethodeSuppressionCoursTmp ASuppresseur);
    // The information now stands for the temporary copy ACoursLocal of its course.
    void DeclarerSimule(uint32_t ACoursLocal, TypeMethodeSuppressionCoursTmp ASuppresseur);
    // Removes the temporary copy and takes the real course's number back.
    void DeclarerNonSimule();
    TypePlacabiliteInfoCours Placabilite() const;
    uint32_t OrigineSimule() const { return FOrigineSimule; }
    // Takes the blocks of ADoublon (which keeps none) and the larger reference count.
    void CapturerBlocs(TInfoCours& ADoublon);
    // The position restricted to the slices of the blocks carrying AMarque.
    TypePosition GetPositionMarquee(TypeMarqueBloc AMarque) const;
    // The block of the slice, made (unmarked) when the course has none there yet.
    TInfoBloc* InstancierInfoBloc(int32_t ATranche);
    TypeInfosBlocs Blocs() const;
    int32_t NbBlocs() const { return static_cast<int32_t>(FInfosBlocs.size()); }

    void AddRef() { ++FRefCount; }
    // Lets one holder go; true when it was the last.
    bool DecRef();
    int32_t RefCount() const { return FRefCount; }

    uint32_t NumeroRef = 0;
    TypePosition Position;

private:
    int32_t FRefCount = 1;
    uint32_t FOrigineSimule = 0;
    TypeMethodeSuppressionCoursTmp FSuppresseurTmp;
    std::vector<Possede<TInfoBloc>> FInfosBlocs;
};

// The position covering every block's course: the slice common to all the blocks (-1 when they
// differ), then each course's position added in list order.
void PositionEnglobante(const TypeInfosBlocs& ABlocs, TypePosition& APosition);

} // namespace orv
