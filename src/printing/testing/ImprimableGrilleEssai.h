#pragma once
// For tests and benchmarks of the printable grid: grid sources filled from a table (one entry a
// grid: its title, its courses, the contents of some courses, its public holidays) and a grid
// printable over them that writes each grid's title on one line. The grids are weeks of days:
// slot n is day n ("Lundi", "Mardi"...), hours are the places of one day, 8h00 + 30 minutes a
// place. TableTroisEnseignants gives three teachers over 5 days × 10 places with a lunch break
// and a holiday, one course of each too long for its cell.
//
//   test::TRapportEssai e;
//   auto& grille = test::CreerImprimableGrilleEssai(e.Rapport, test::TableTroisEnseignants());
//   e.Cible.Lancer();

#include "platform/rtl/Possede.h"
#include "printing/grille/ImprimableGrille.h"
#include "printing/grille/InfosCours.h"
#include "printing/grille/MatriceDisponibilites.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/grille/SourcesGrilles.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orv::test {

struct TGrilleEssai
{
    QString Titre;
    std::vector<TypeCoursImp> Cours;
    // Course number → its content; "Cours n" in bold otherwise.
    std::map<uint32_t, TypeInfosCours> Contenus;
    // Slot → public-holiday text.
    std::map<TypeTrancheImp, QString> Feries;
    bool SautPageAnticipe = false;
    // Making the grid's courses raises.
    bool Defaillante = false;
};

class TOptionsImprimableGrilleEssai : public TOptionsImprimableGrille
{
public:
    // 10 places from 0 to 9, days 0 to 4, lunch break from place 4 to 6, no recess; footnotes
    // under the grid.
    TOptionsImprimableGrilleEssai();
    bool SurUneSemaine = false;
    bool HorairesSurUneSemaine() const override { return SurUneSemaine; }
};

class TSourcesGrillesEssai : public TSourcesGrilles
{
public:
    explicit TSourcesGrillesEssai(std::vector<TGrilleEssai> ATable) : Table(std::move(ATable)) {}

    std::vector<TGrilleEssai> Table;
    // Slots of every grid (days 0 to 4 unless told).
    std::vector<TypeTrancheImp> Tranches{0, 1, 2, 3, 4};
    // Places of a day on the hour axis of a grid that runs over several days; 0 for a grid of
    // one day's places.
    uint32_t PlacesParJour = 0;
    // Page given to each grid, by grid number.
    std::map<int32_t, int32_t> PagesGrilles;
    int32_t NbRemplissages = 0;

    int32_t RemplirSourcesGrilles(const TOptionsImprimableGrille& AOptions) override;
    void Vider() override { FGrilles.clear(); FCourant = 0; }
    Possede<TCoursDansGrille> CreerCoursDansGrilleCourante(const TOptionsImprimableGrille& AOptions) override;
    int32_t NumeroCourant() const override { return FCourant + 1; }
    bool EstEpuise() const override { return FCourant >= int32_t(FGrilles.size()); }
    void Avancer() override { ++FCourant; }
    void AllerAuNumero(int32_t ANumero) override { FCourant = ANumero - 1; }
    bool CourantDemandeSautPageAnticipe() const override;
    Possede<TMatriceDisponibilites> GetMatriceDisponibilites(const TOptionsImprimableGrille&,
                                                             const TCoordsUtilesGrille&) override
    {
        return nullptr;
    }
    QString TexteJourFerie(TypeTrancheImp ATranche, int32_t AJourDansGrille,
                           const TOptionsImprimableGrille& AOptionsGrille) const override;
    QString TexteTranche(TypeTrancheImp ATranche, bool ANomLong, const TOptionsImprimableGrille& AOptions) const override;
    QString StrTitreGrilleCourante(const TOptionsImprimableGrille& AOptions, TypeLongueurLibelle ALongueur,
                                   bool AAvecLimiteDomaineDiscontinu) const override;
    void AffecterNumeroPageDansGrilleCourante(int32_t ANumeroPage) override { PagesGrilles[NumeroCourant()] = ANumeroPage; }

private:
    const TGrilleEssai& Courante() const { return FGrilles.at(size_t(FCourant)); }

    std::vector<TGrilleEssai> FGrilles;
    int32_t FCourant = 0;
};

class TImprimableGrilleEssai : public TImprimableGrille
{
public:
    // With TOptionsImprimableGrilleEssai.
    TImprimableGrilleEssai(TRapport& ARapport, Possede<TSourcesGrillesEssai> ASources);

    TSourcesGrillesEssai& Sources() const { return static_cast<TSourcesGrillesEssai&>(SourcesGrilles()); }
    TOptionsImprimableGrilleEssai& OptionsEssai() const
    {
        return static_cast<TOptionsImprimableGrilleEssai&>(OptionsGrille());
    }

    // Lines of the page heading; height and columns of the information block, and its text.
    QStringList LignesEnTete;
    int32_t HauteurInfos = 0;
    QString TexteInfos;
    int32_t NbTitres = 0;
    int32_t NbDispos = 0;

    void ImprimerTitreGrille(TBlocImpression& ABloc) override;
    void DessinerDisponibilites(bool AHorairesEnLigne, bool ADessinerAvantQuadrillage, TCoordsUtilesGrille& ACoordsUtiles,
                                TMatriceDisponibilites* AMatriceDispos, TBlocImpression& ABloc) override;
    void DonnerLignesEnTete(QStringList& ALignes) override { ALignes = LignesEnTete; }
    void TailleInfosSousBloc(TBlocImpression& ABloc, int32_t& AHauteur, int32_t& ANbColonnes) override;
    void ImprimerInfosSousBloc(TBlocImpression& ABloc) override;
};

TImprimableGrilleEssai& CreerImprimableGrilleEssai(TRapport& ARapport, std::vector<TGrilleEssai> ATable);
// Durand, Martin and Petit over days 0 to 4 and places 0 to 9: a few courses each, one of them
// with a content too long for its cell ("Renvoi de Durand"...), a holiday on day 2 for Martin.
std::vector<TGrilleEssai> TableTroisEnseignants();

} // namespace orv::test
