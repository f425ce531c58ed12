#pragma once
// The useful coordinates of one printed grid: which slots and which places (hours) it shows,
// where the hour axis is cut (the first and last place of every course, and of every day shown
// whole), and the runs of hours the hour legend labels. A place is day × places per day + place
// in the day, or the place in the day for a grid without days (0 places per day); an hour is the
// position of a shown place among the shown places, from 0. The concrete grids say which slots
// a grid has and what the labels of days and hours are.

#include "printing/grille/CoursImp.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TOptionsImprimableGrille;

enum TypeSegmentCoordsUtiles : uint8_t { tscuPremier, tscuDernier, tscuIntermediaire };
// A set of them, bit n for value n.
using TypeSegmentsCoordsUtiles = uint8_t;

// Runs of contiguous hours for the hour legend, with their labels.
class TypeSegmentsHoraires
{
public:
    struct TypeSegment
    {
        int32_t HoraireDebut = 0;
        int32_t HoraireFin = 0;
        QString TexteHoraireDebut;
        QString TexteHoraireFin;
        TypeSegmentsCoordsUtiles TypeSegments = 0;
    };

    // Appends and answers the new position.
    int32_t Ajouter(const TypeSegment& ASegment);
    void Vider() { FListe.clear(); }
    void Assign(const TypeSegmentsHoraires& ASource) { FListe = ASource.FListe; }
    int32_t Count() const { return int32_t(FListe.size()); }
    // Both texts of the segment are non-empty.
    bool AvecTextes(int32_t AIndice) const;

    int32_t HoraireDebut(int32_t AIndice) const { return FListe.at(size_t(AIndice)).HoraireDebut; }
    int32_t HoraireFin(int32_t AIndice) const { return FListe.at(size_t(AIndice)).HoraireFin; }
    const QString& TexteHoraireDebut(int32_t AIndice) const { return FListe.at(size_t(AIndice)).TexteHoraireDebut; }
    const QString& TexteHoraireFin(int32_t AIndice) const { return FListe.at(size_t(AIndice)).TexteHoraireFin; }
    TypeSegmentsCoordsUtiles TypeSegments(int32_t AIndice) const { return FListe.at(size_t(AIndice)).TypeSegments; }
    void SetTexteHoraireDebut(int32_t AIndice, const QString& ATexte) { FListe.at(size_t(AIndice)).TexteHoraireDebut = ATexte; }
    void SetTexteHoraireFin(int32_t AIndice, const QString& ATexte) { FListe.at(size_t(AIndice)).TexteHoraireFin = ATexte; }

private:
    std::vector<TypeSegment> FListe;
};

using TypeArrayTranchesImp = std::vector<TypeTrancheImp>;

class TCoordsUtilesGrille
{
public:
    explicit TCoordsUtilesGrille(uint32_t APlacesParJour) : FPlacesParJour(APlacesParJour) {}
    virtual ~TCoordsUtilesGrille() = default;
    TCoordsUtilesGrille(const TCoordsUtilesGrille&) = delete;
    TCoordsUtilesGrille& operator=(const TCoordsUtilesGrille&) = delete;

    // ---- what the concrete grids answer
    // Every slot of the grid.
    virtual TypeArrayTranchesImp ListerTranches(const TOptionsImprimableGrille& AOptions) const = 0;
    // The start label of a place, or its end label when ALibelleDeFin; AForcer asks for it even
    // where the hour legend shows none.
    virtual QString GetLibelleHoraire(bool ALibelleDeFin, uint32_t APlace, bool AForcer) const = 0;
    virtual QString TexteJour(int32_t AJour, bool ANomLong) const = 0;
    virtual QString TexteSequence(uint32_t APlace) const;
    virtual QString TexteJourEtDate(int32_t AJour, int32_t ASemaine) const;

    uint32_t PlacesParJour() const { return FPlacesParJour; }

    void Reinitialiser();
    // The first place joins the cut starts, the last the cut ends, every place the filled ones.
    void AjouterPlaces(uint32_t APlace, uint32_t ADuree);
    void AjouterTrancheRemplie(TypeTrancheImp ATranche);
    // The slots and hours shown, from the filled ones and the options.
    void ConfigurerUtiles(const TOptionsImprimableGrille& AOptions);

    int32_t NbHoraires() const { return int32_t(FPlacesUtiles.size()); }
    int32_t NbTranchesUtiles() const { return int32_t(FTranchesUtilesBis.size()); }
    const TypeArrayTranchesImp& TranchesUtiles() const { return FTranchesUtilesBis; }
    // Positions among the shown places and slots; -1 when absent.
    int32_t HorairePlace(uint32_t APlace) const;
    int32_t IndiceTranche(TypeTrancheImp ATranche) const;
    // The shown place of an hour within its day (an hour outside reads as place 0).
    uint32_t PlaceDansJour(int32_t AHoraire) const;
    // The day of an hour; for a grid without days the slot, or 0 for a negative slot.
    int32_t Jour(TypeTrancheImp ATranche, int32_t AHoraire) const;
    // The shown place of an hour (an hour outside reads as place 0).
    uint32_t PlaceHoraire(int32_t AHoraire) const;
    uint32_t PlaceHoraireDebut() const;
    uint32_t PlaceHoraireFin() const;
    // The place is not shown, is the first hour, or its start label differs from the end label
    // of the hour before it.
    bool DiscontinuiteHeures(uint32_t APlace) const;
    bool BesoinDifferencierHorairesDebutFin() const;
    bool BesoinLignePourJours() const { return FPlacesParJour != 0; }
    // Appends the runs of the hour legend (the list is not emptied first).
    void AjouterSegmentsHoraires(TypeSegmentsHoraires& ASegmentsHoraires);

    // ---- read by tests and the printable grid
    const std::vector<uint32_t>& PlacesUtiles() const { return FPlacesUtiles; }
    const std::vector<uint32_t>& PlacesRemplies() const { return FPlacesRemplies; }
    const std::vector<uint32_t>& CoupuresDebut() const { return FCoupuresDebut; }
    const std::vector<uint32_t>& CoupuresFin() const { return FCoupuresFin; }
    const std::vector<TypeTrancheImp>& TranchesRemplies() const { return FTranchesRemplies; }

protected:
    void InitialiserParcoursSegments() { FHoraireParcours = 0; }
    bool SegmentHoraireSuivant(TypeSegmentsHoraires::TypeSegment& ASegment);
    void MettreAJourTranchesUtiles() { FTranchesUtilesBis = FTranchesUtiles; }

private:
    bool EstAdmissible(uint32_t APlace, const TOptionsImprimableGrille& AOptions) const;

    uint32_t FPlacesParJour;
    // Sorted, without duplicates.
    std::vector<TypeTrancheImp> FTranchesRemplies;
    std::vector<uint32_t> FPlacesRemplies;
    std::vector<uint32_t> FCoupuresDebut;
    std::vector<uint32_t> FCoupuresFin;
    std::vector<TypeTrancheImp> FTranchesUtiles;
    std::vector<uint32_t> FPlacesUtiles;
    TypeArrayTranchesImp FTranchesUtilesBis;
    int32_t FHoraireParcours = 0;
};

} // namespace orv
