#pragma once
// TRessourcesGrilles: the grids of a timetable printout. From the resources to print (ranks of
// resource-list rows, or student numbers for students) and the timetable options it builds the
// ordered list of grids (one main resource over a week set or a month, with the useful
// resources whose courses fill it): one grid per period, per different weekly timetable, per
// week, per chunk of weeks printed one a line, or per month. It walks them for the print
// engine, makes the courses of the current grid, records the page on which each grid ended and
// answers the page questions of the outputs made per resource. The texts around a grid (slot
// headings, holidays, title, reminders) and its availability matrix are its too.
// TRessourcesGrillesDisponibilites, the occupation printout's, also counts the courses that
// occupy each place.
//
//   TContexteGrillesImp contexte(base);
//   TRessourcesGrilles grilles(contexte, TypeGenreRessourceGrilleImp::ProfesseurImp);
//   grilles.SetInfosSources(rangs);
//   grilles.RemplirSourcesGrilles(options);   // the walk stands on the first grid
//
// Every cursor moved is put back, also on failure.
// Threads: the user-interface thread only.

#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/SourcesGrillesOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "values/temps/Domaine.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

class TContexteGrillesImp;

struct TypeRessourceGrilleImp
{
    // A resource number, or a student number for a student grid.
    uint32_t NumeroRessourceGrille = 0;
    TypeGenreRessourceGrilleImp GenreRessourceGrille = TypeGenreRessourceGrilleImp::ProfesseurImp;
    std::vector<uint32_t> RessourcesUtiles;
    // Empty for a month table.
    TypeDomaine DomaineRessourceGrille;
    uint8_t MoisRessourceGrille = 0;
    // The page on which the grid's printing ended; 0 until printed.
    int32_t NumeroPageImprimee = 0;
    // The grid's rank in building order, from 1.
    uint32_t CleTriRessource = 0;
};

class TRessourcesGrilles : public TSourcesGrillesOV
{
public:
    // AContexte outlives the sources.
    TRessourcesGrilles(TContexteGrillesImp& AContexte, TypeGenreRessourceGrilleImp AGenreImp);
    ~TRessourcesGrilles() override;

    // AOptions are the timetable options; answers the number of grids (0 without resources).
    int32_t RemplirSourcesGrilles(const TOptionsImprimableGrille& AOptions) override;
    void Vider() override;
    Possede<TCoursDansGrille> CreerCoursDansGrilleCourante(const TOptionsImprimableGrille& AOptions) override;
    // The current grid's number (its rank in building order), 0 when none.
    int32_t NumeroCourant() const override;
    void Avancer() override;
    // Nothing when the grid does not exist.
    void AllerAuNumero(int32_t ANumero) override;
    Possede<TMatriceDisponibilites> GetMatriceDisponibilites(const TOptionsImprimableGrille& AOptions,
                                                             const TCoordsUtilesGrille& ACoordsUtiles) override;
    QString TexteJourFerie(TypeTrancheImp ATranche, int32_t AJourDansGrille,
                           const TOptionsImprimableGrille& AOptionsGrille) const override;
    QString TexteTranche(TypeTrancheImp ATranche, bool ANomLong, const TOptionsImprimableGrille& AOptions) const override;
    QStringList TextesTranche(TypeTrancheImp ATranche, bool ANomLong, const TOptionsImprimableGrille& AOptions,
                              bool ATest) const override;
    QString StrTitreGrilleCourante(const TOptionsImprimableGrille& AOptions, TypeLongueurLibelle ALongueur,
                                   bool AAvecLimiteDomaineDiscontinu) const override;
    void AffecterNumeroPageDansGrilleCourante(int32_t ANumeroPage) override;
    TypeDomaine DomaineCourant() const override;

    // The current grid's main resource made current in the resource table; false when absent.
    bool AccederRessourceDeSourceGrilleCourante();

    // ---- pages (the current grid does not move)
    // The grids that ended on the page, by page then resource.
    std::vector<int32_t> GetNumerosSourceGrillesSurPageImprimeeNumero(int32_t ANumeroPage) const;
    std::vector<uint32_t> GetNumerosRessourcesSurPageImprimeeNumero(int32_t ANumeroPage) const;
    std::vector<TypeDomaine> GetSemainesRessourcesSurPageImprimeeNumero(int32_t ANumeroPage) const;
    std::vector<uint8_t> GetMoisRessourcesSurPageImprimeeNumero(int32_t ANumeroPage) const;
    // The grids of a main resource, in walk order.
    std::vector<int32_t> GetSourceGrillesDeRessourceNumero(uint32_t ANumeroRessource) const;
    // The main resource of the first grid, in walk order, that ended on the page, or else on the
    // closest earlier page that has one; 0 when none.
    uint32_t GetRessourcesPrincipalPageNumero(int32_t ANumeroPage) const;

    // ---- reminders under a grid
    // The members of the current group, joined by ", "; empty for any other grid.
    QString GetTextesComposantesRegroupementCourant() const;
    // The calendar periods of the current grid's class, part or option, one line a period
    // ("name : dates"); for a student, of each resource it belongs to, each calendar once.
    void GetTextesPeriodesCalendrierCourant(QStringList& ATextesPeriodes) const;

    // The grids in building order (grid n at n - 1), and the walk order.
    const std::vector<TypeRessourceGrilleImp>& Grilles() const { return FGrilles; }
    const std::vector<int32_t>& OrdreParcours() const { return FOrdre; }
    const TypeRessourceGrilleImp* GrilleCourante() const;
    TypeGenreRessourceGrilleImp GenreImp() const { return FGenreImp; }

protected:
    TContexteGrillesImp& Contexte() const { return FContexte; }
    // The weeks and the day base of a slot of the current grid, by layout.
    bool SemainesEtJourDeTranche(const TOptionsImprimableGrille& AOptions, TypeTrancheImp ATranche,
                                 TypeDomaine& ADomaine, int32_t& AJourBase) const;
    // Fills the unavailabilities and wishes of a new matrix; none when the rendering shows nothing.
    void MarquerIndisponibilites(const TOptionsImprimableGrille& AOptions, const TCoordsUtilesGrille& ACoordsUtiles,
                                 TMatriceDisponibilites& AMatrice) const;

private:
    using TypeGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;

    void AjouterGrillesDeRessource(const TOptionsImprimableEmploi& AOptions, uint32_t ARessource,
                                   TypeGenreRessourceGrilleImp AGenre, const std::vector<uint32_t>& AUtiles);
    void AjouterGrille(uint32_t ARessource, TypeGenreRessourceGrilleImp AGenre, const std::vector<uint32_t>& AUtiles,
                       const TypeDomaine& ADomaine, uint8_t AMois);
    // Whether the grid of the resource over AMois or {ASemaine} holds no course.
    bool GrilleSeraitVide(const TOptionsImprimableEmploi& AOptions, uint32_t ARessource, bool AEstEleve,
                          const std::vector<uint32_t>& AUtiles, const TypeDomaine& ADomaine, uint8_t AMois) const;
    // The runs of weeks of identical timetable of the useful resources over the active weeks.
    std::vector<TypeDomaine> PeriodesIdentiques(const TOptionsImprimableEmploi& AOptions, bool AEstEleve,
                                                const std::vector<uint32_t>& AUtiles) const;
    void CalculerOrdre(const TOptionsImprimableEmploi& AOptions);
    TypeGrille Layout(const TOptionsImprimableGrille& AOptions) const;

    TContexteGrillesImp& FContexte;
    TypeGenreRessourceGrilleImp FGenreImp;
    std::vector<TypeRessourceGrilleImp> FGrilles;
    // Grid numbers in walk order.
    std::vector<int32_t> FOrdre;
    // Position in FOrdre of the current grid; -1 before the first, size() when exhausted.
    int32_t FPosition = -1;
    TypeGrille FLayout = TypeGrille::impUneGrillePourPeriode;
};

class TRessourcesGrillesDisponibilites : public TRessourcesGrilles
{
public:
    using TRessourcesGrilles::TRessourcesGrilles;

    // The availability matrix, then, when the rendering shows occupation, the courses that
    // occupy each place (a room that stands for several rooms counts each course, marked
    // complex; any other resource counts 1).
    Possede<TMatriceDisponibilites> GetMatriceDisponibilites(const TOptionsImprimableGrille& AOptions,
                                                             const TCoordsUtilesGrille& ACoordsUtiles) override;
};

} // namespace orv
