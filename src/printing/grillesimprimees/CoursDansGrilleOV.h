#pragma once
// The courses of one printed grid of the program, over the engine's course holder: which course
// of which resource enters the grid (placed or imposed, a printable subject, weeks and hours in
// the grid), the colours of a course's cell, its lines of text and its lesson-number insert. The
// timetable grid (TCoursDansGrilleEmploi) and the planning grid (TCoursDansGrillePlanning) say in
// which slot and at which place an accepted course goes.
//
//   TCoursDansGrilleEmploi cours(contexte, false, 0, semaines, false, {durand}, durand);
//   cours.InitialiserCours(options, false);
//   cours.PositionnerCoursDansGrille(options);
//
// The lesson numbers come from one TIndexSeances of the print job (TContexteGrillesImp), never
// from a walk of the subject's courses per cell. Every cursor moved is put back.
// Threads: the user-interface thread only.

#include "printing/grille/CoursDansGrille.h"
#include "printing/grillesimprimees/RecapitulatifCFA.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace orv {

class TBaseXiOV;
class TIndexSeances;
class TRenduCoursOV;
class TOptionsImprimableGrilleOV;

// What the printed grids of one job share: the open base and the lesson index of the job (built
// by the first grid that asks for it).
class TContexteGrillesImp
{
public:
    explicit TContexteGrillesImp(TBaseXiOV& ABase);
    ~TContexteGrillesImp();
    TContexteGrillesImp(const TContexteGrillesImp&) = delete;
    TContexteGrillesImp& operator=(const TContexteGrillesImp&) = delete;

    TBaseXiOV& Base() const { return FBase; }
    // The lesson index over the whole year, made once per job with the user's numbering.
    const TIndexSeances& IndexSeances();
    // Forgets the index (the base changed).
    void OublierIndexSeances();
    // The numbering of lessons (the user's setting); no numbering by default.
    uint8_t OrdreSeances = 0;
    // How many lesson indexes this context has built.
    int32_t NbIndexConstruits() const { return FNbIndex; }
    // The apprenticeship-centre figures of a teacher for the recap under his timetable
    // (RecapitulatifCFA.h), handed in by the print dialog; none: no recap.
    std::function<std::optional<TFiguresRecapitulatifCFA>(uint32_t AProfesseur)> FiguresCFA;

private:
    TBaseXiOV& FBase;
    Possede<TIndexSeances> FIndex;
    int32_t FNbIndex = 0;
};

class TCoursDansGrilleOV : public TCoursDansGrille
{
public:
    // AContexte outlives the courses.
    TCoursDansGrilleOV(TContexteGrillesImp& AContexte, const TypeDomaine& ADomaine);

    void GetCouleursCoursCourant(const TOptionsImprimableGrille& AOptions, TColor& ACouleurFond,
                                 TColor& ACouleurTexte) override;
    TypeInfosCours GenererContenu(const TOptionsImprimableGrille& AOptions) override;
    // The lesson number, when the rendering asks for it and the course's weeks in the grid are
    // one week, in a blue-on-orange triangle at the bottom right.
    void EcrireInsertSpecifiqueCoursCourant(TCanevasImp& ACanvas, const TRect& ARect,
                                            const TOptionsImprimableGrille& AOptionsGrille,
                                            TypeTaillesInsertsImp& ATaillesInserts) override;

    // The resource whose grid it is (for a planning, the current course's line's).
    virtual uint32_t RessourceDeLaGrille() const = 0;
    // The weeks of the current course in the grid.
    virtual TypeDomaine DomaineCoursCourant(const TOptionsImprimableGrille& AOptions) const;
    // The course rendering of the current course.
    virtual const TRenduCoursOV& RenduCoursGrille(const TOptionsImprimableGrille& AOptions) const;

    // The lesson number of the current course written in its insert (0: none), for the tests.
    uint32_t NumeroSeanceCoursCourant(const TOptionsImprimableGrille& AOptions);

    bool EstEleve() const { return FEstEleve; }
    const TypeDomaine& Domaine() const { return FDomaine; }

protected:
    // Where an accepted course goes in the day: its grid day, first place in the day, duration.
    struct TypePlaceAcceptee
    {
        uint32_t Jour = 0;
        uint32_t Heure = 0;
        uint32_t Duree = 0;
        uint32_t RangChrono = 0;
        uint32_t RangAlpha = 0;
    };
    // The rules every grid applies to the course ACours found through the resource ARessource,
    // for the grid's resource ARessourceGrille over ADomaine: state, printable subject, weeks,
    // hours and days of the rendering; the course is trimmed to the printed hours.
    bool AccepterCours(const TOptionsImprimableGrille& AOptions, uint32_t ARessource, uint32_t ACours,
                       uint32_t ARessourceGrille, const TypeDomaine& ADomaine, TypePlaceAcceptee& APlace) const;
    // Creates the record; answers whether the filling stops (only the first course asked).
    bool AjouterCours(uint32_t ACours, TypeTrancheImp ATranche, uint32_t APlace, const TypePlaceAcceptee& AAcceptee);

    TBaseXiOV& Base() const;
    TContexteGrillesImp& Contexte() const { return FContexte; }

    bool FEstEleve = false;
    TypeDomaine FDomaine;
    bool FParcoursPourTestExistance = false;

private:
    TContexteGrillesImp& FContexte;
};

} // namespace orv
