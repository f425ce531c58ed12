#pragma once
// The grids of one print job, walked grid by grid: one per resource, per week, per group of
// days, as the concrete sources of the timetable layer decide. For each grid the printable
// asks a new course holder (CreerCoursDansGrilleCourante), the labels of slots and holidays,
// the title and the availability matrix.

#include "platform/rtl/Possede.h"
#include "printing/grille/CoursImp.h"
#include "printing/plateforme/PoliceCanevas.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace orv {

class TCoordsUtilesGrille;
class TCoursDansGrille;
class TMatriceDisponibilites;
class TOptionsImprimableGrille;

// The length asked of a label or a title.
enum class TypeLongueurLibelle : uint8_t { tiLibelleLong, tiLibelleCourt, tiLibelleAbrege };

class TSourcesGrilles
{
public:
    virtual ~TSourcesGrilles() = default;

    // Builds the list of grids of the job and answers how many there are.
    virtual int32_t RemplirSourcesGrilles(const TOptionsImprimableGrille& AOptions) = 0;
    virtual void Vider() = 0;
    // The courses of the current grid, owned by the caller.
    virtual Possede<TCoursDansGrille> CreerCoursDansGrilleCourante(const TOptionsImprimableGrille& AOptions) = 0;
    virtual int32_t NumeroCourant() const = 0;
    virtual bool EstEpuise() const = 0;
    virtual void Avancer() = 0;
    virtual void AllerAuNumero(int32_t ANumero) = 0;
    virtual bool CourantDemandeSautPageAnticipe() const = 0;
    virtual Possede<TMatriceDisponibilites> GetMatriceDisponibilites(const TOptionsImprimableGrille& AOptions,
                                                                     const TCoordsUtilesGrille& ACoordsUtiles) = 0;
    virtual QString TexteJourFerie(TypeTrancheImp ATranche, int32_t AJourDansGrille,
                                   const TOptionsImprimableGrille& AOptionsGrille) const = 0;
    virtual QString TexteTranche(TypeTrancheImp ATranche, bool ANomLong,
                                 const TOptionsImprimableGrille& AOptions) const = 0;
    // The label lines of a slot: here its one label.
    virtual QStringList TextesTranche(TypeTrancheImp ATranche, bool ANomLong, const TOptionsImprimableGrille& AOptions,
                                      bool ATest) const;
    virtual TFontStyles StyleTexteTranche(TypeTrancheImp ATranche, const TOptionsImprimableGrille& AOptions) const;
    virtual QString StrTitreGrilleCourante(const TOptionsImprimableGrille& AOptions, TypeLongueurLibelle ALongueur,
                                           bool AAvecLimiteDomaineDiscontinu) const = 0;
    virtual void AffecterNumeroPageDansGrilleCourante(int32_t ANumeroPage) = 0;

    // The current grid holds no course (its courses are made, asked for the first one and
    // freed).
    bool GrilleCouranteEstVide(const TOptionsImprimableGrille& AOptions);
};

} // namespace orv
