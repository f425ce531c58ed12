#pragma once
// Site families, all hard, for the teachers, classes and class parts of a course taught on
// several sites. A course stands at the sites of its rooms (or at its own site), possibly
// different ones in different weeks. The number of site changes in a day is limited; when the
// base ties site changes to its site pauses, a change of site between two courses must happen
// across one of them; two consecutive courses at different sites leave the travel time between
// them (counted in places here, in days and weeks in ContrainteSiteTrajetLong.h).
//
// The sites, travel times, pauses and maximum changes come from the sites of the base the run
// reads (business/sites); when that base manages no site, no site constraint exists. Their tables are kept per day and week, never per start place and place of the day.

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "solver/evaluation/Contrainte.h"
#include "solver/grille/TablesParPlace.h"
#include "timetable/tables/DureeTrajetSite.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

// A site per week, week 1 first: 0 no site, a site number, or SitesMultiples when the course
// is at several sites that week.
using TypeSiteParSemaine = std::array<uint32_t, 52>;
inline constexpr uint32_t SitesMultiples = 0xFFFFFFFFu;

class TContrainteSite : public TContrainteCousins
{
public:
    // ASitesConcernes: the evaluated course's sites by weeks (copied); none: read from the base.
    TContrainteSite(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                    const TAssociationCardinalDomaine* ASitesConcernes);
    ~TContrainteSite() override;

    TypeDependancesCousinages DependancesGerees() const override;
    // The inherited acceptance, a teacher, class or part watched, and a cousin course with at
    // least one site in the cousin's weeks (its sites then in FSitesDuCousin).
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;

    // The evaluated course's sites over the evaluated weeks (weeks outside its potential
    // included); none when the base manages no site or the course has none.
    static Possede<TAssociationCardinalDomaine> GetSitesConcernesCoursEvalue(TContexteEval& AContexte);
    // Per week, the site of the association (SitesMultiples for several); AUnion: its weeks.
    static void SiteParSemaine(const TAssociationCardinalDomaine& AAssociation, TypeDomaine& AUnion,
                               TypeSiteParSemaine& ASites);
    // The travel from ASite1 to ASite2 and back on the base's grid.
    static void DureesTrajet(TBaseXiOV& ABase, uint32_t ASite1, uint32_t ASite2, TypeDureeTrajetSite& AAller,
                             TypeDureeTrajetSite& ARetour);
    // Two site marks at one place: 0 is none, equal sites stay, different ones are several.
    static uint32_t CombinerSites(uint32_t A, uint32_t B)
    {
        if (A == 0)
            return B;
        if (B == 0 || A == B)
            return A;
        return SitesMultiples;
    }

    const TAssociationCardinalDomaine& SitesConcernes() const { return FSitesConcernes; }

protected:
    TAssociationCardinalDomaine FSitesConcernes;
    TAssociationCardinalDomaine FSitesDuCousin;
};

// Makes one site constraint: (context, resource, the course's sites).
using TCreateurContrainteSite = Possede<TContrainteSite> (*)(TContexteEval&, TRessourceEvaluee*,
                                                             const TAssociationCardinalDomaine*);

class TMetaContrainteSite : public TMetaContrainte
{
public:
    // One constraint made by ACreateur for each evaluated resource taking one course at a time
    // whose genre is in AGenres; none when the course has no site.
    static TypeListeContraintes _GenererContraintes(TContexteEval& AContexte, TCreateurContrainteSite ACreateur,
                                                    const TypeListeGenreRessource& AGenres);
};

class TContrainteSiteNbChangements : public TContrainteSite
{
public:
    using TContrainteSite::TContrainteSite;
    ~TContrainteSiteNbChangements() override;

    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    void Initialiser() override;
    // Notes the cousin's sites on the places it occupies in its day.
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    // The weeks in which the day, with the course at the place and the cousins that do not
    // overlap it, changes site more often than allowed.
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

    int32_t Seuil() const { return FSeuil; }

private:
    struct TypeCousinSite
    {
        int32_t Horaire = 0;
        int32_t Duree = 0;
        TypeSiteParSemaine Sites{};
    };
    struct TypeJourSites
    {
        std::vector<TypeCousinSite> Cousins;
        // Per week and place of the day, the marks of every cousin of the day.
        std::vector<uint32_t> Marques;
    };

    void Marquer(std::vector<uint32_t>& AMarques, const TypeCousinSite& ACousin) const;
    int32_t NombreChangements(const uint32_t* ALigne, int32_t AHoraire, uint32_t ASiteCours) const;

    int32_t FNbHoraires = 0;
    TypeDomaine FDomaineAvecSite;
    TypeSiteParSemaine FSiteCours{};
    int32_t FSeuil = 0;
    // One entry per day of the evaluation grid.
    std::vector<TypeJourSites> FJours;
};

class TContrainteSitePauses : public TContrainteSite
{
public:
    using TContrainteSite::TContrainteSite;
    ~TContrainteSitePauses() override;

    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    void Initialiser() override;
    // Keeps, per start place and week, the distance to the nearest cousin after the course and
    // before it, negative when that cousin is at another site.
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    // A nearest cousin at another site with no active pause between it and the course.
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

    const std::vector<int32_t>& Pauses() const { return FPauses; }

private:
    void MettreAJourDistance(const TypeCoordGrille& ACoord, int32_t ADistance, uint32_t ASiteCousin,
                             const TypeDomaine& ADomaine, Possede<TIntegerParSemaineParPlace>& ATable);
    void DiagnostiquerCote(const TypeCoordGrille& ACoord, const TIntegerParSemaineParPlace* ATable, bool AHaut,
                           TDiagnosticPlace& ADiagCible) const;

    TypeSiteParSemaine FSiteParSemaine{};
    Possede<TIntegerParSemaineParPlace> FDistancesCousinHaut;
    Possede<TIntegerParSemaineParPlace> FDistancesCousinBas;
    std::vector<int32_t> FPauses;
};

class TContrainteSiteTrajet : public TContrainteSite
{
public:
    using TContrainteSite::TContrainteSite;

    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    // The longest travel in places per week, each way, blocks the starts too close before and
    // after the cousin.
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
};

// One forbidden interval of start places in one week, from (first day, first place) to (last
// day, last place), days of the grid.
struct TypeInterdiction
{
    int32_t SemaineInterdite = 0;
    int32_t PremierJourInterdit = 0;
    int32_t DernierJourInterdit = 0;
    TypeHoraire PremierHoraireInterdit = 0;
    TypeHoraire DernierHoraireInterdit = 0;
    TCousinage* CousinageGenant = nullptr;
};

// Travel counted in days or weeks between distant sites: each cousin at a distant site forbids
// the starts within the travel time before and after it, possibly over several days and weeks.
class TContrainteSiteTrajetLong : public TContrainteSite
{
public:
    using TContrainteSite::TContrainteSite;
    ~TContrainteSiteTrajetLong() override;

    TypeDependancesCousinages DependancesGerees() const override;
    void CalculerValeur(const TypeCoordGrille&, TValeurPlace&) override {}
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    void ContribuerCousinageHorsDomaine(TCousinage&, bool) override {}

    // The forbidden intervals of a cousin at grid day AJour and place AHoraire: aJ days and aW
    // weeks of travel from the course's site to the cousin's, cJ days and cW weeks back, for
    // the cousin's weeks AWC and the course's weeks AWE at its site.
    void AjouterInterdictionsTrajet(int32_t AAllerJours, int32_t ARetourJours, int32_t AAllerSemaines,
                                    int32_t ARetourSemaines, TCousinage& ACousinage, const TypeDomaine& AWC,
                                    const TypeDomaine& AWE);
    void AjouterInterdiction(int32_t ASemaine, int32_t APremierJour, TypeHoraire APremierHoraire, int32_t ADernierJour,
                             TypeHoraire ADernierHoraire, TCousinage& ACousinage);
    // Weekday AJourOV (1 to 7) shifted by ADecalage days: the week offset (floor division) and
    // the grid day, pulled back towards AJourOV onto a working day of ABase within its week.
    static void DecalerJour(TBaseXiOV& ABase, int32_t AJourOV, int32_t ADecalage, int32_t& ADecalageSemaine,
                            int32_t& AJourGrille);

    const std::vector<TypeInterdiction>& Interdictions() const { return FInterdictions; }

private:
    std::vector<TypeInterdiction> FInterdictions;
};

class TMetaContrainteSiteNbChangements : public TMetaContrainteSite
{
public:
    static const TMetaContrainteSiteNbChangements& Classe();
    // Teachers when their maximum is below the places of a day; classes and parts likewise.
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

class TMetaContrainteSitePauses : public TMetaContrainteSite
{
public:
    static const TMetaContrainteSitePauses& Classe();
    // When site changes are tied to the pauses.
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

class TMetaContrainteSiteTrajet : public TMetaContrainteSite
{
public:
    static const TMetaContrainteSiteTrajet& Classe();
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

class TMetaContrainteSiteTrajetLong : public TMetaContrainteSite
{
public:
    static const TMetaContrainteSiteTrajetLong& Classe();
    // When the base holds a distant site.
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

} // namespace orv
