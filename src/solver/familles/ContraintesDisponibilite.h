#pragma once
// Unavailabilities and wishes, public holidays and breaks.
//
// TContrainteIndispoOV, for the course itself (no resource) or one of its resources: the
// unavailabilities report DIndispoCours / DIndispoRessource (the weeks become impossible at the
// place), the wishes DVoeuCours / DVoeuRessource (the place stays possible); both add the
// number of places the course would share with them to the place's value. A part of a class is
// charged with its classes' records, not with its own. TContrainteJourFerie reports DJourFerie
// on the evaluated weeks in which the place's day is a public holiday. TContrainteRecreation
// reports DPauses at the places from which the course would run across a break, for a course
// asked to respect them.

#include "platform/rtl/Possede.h"
#include "solver/evaluation/Contrainte.h"

#include <array>
#include <memory>
#include <vector>

namespace orv {

struct TypeIndispo
{
    TypeCoordGrille CoordDebut;
    TypeCoordGrille CoordFin;
    TypeElementDiagnostic Diag;
};

class TContrainteIndispo : public TContrainteRessource
{
public:
    using TContrainteRessource::TContrainteRessource;
    ~TContrainteIndispo() override;

    // Kept when at least one unavailability meets the evaluation grid.
    bool Appliquer() override;
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;
    virtual void CollecterIndispos() = 0;

    // Records the unavailability at every start place of the evaluation grid from which the
    // course would meet it; an unavailability wholly outside the grid is not kept.
    void AjouterIndispo(const TypeIndispo& AIndispo);
    int32_t NombreIndispos() const { return int32_t(FIndispos.size()); }

protected:
    Possede<TInfosParPlace> FIndisposParPlace;
    std::vector<TypeIndispo> FIndispos;
};

class TContrainteIndispoOV : public TContrainteIndispo
{
public:
    using TContrainteIndispo::TContrainteIndispo;

    void CollecterIndispos() override;
    void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& ACibleValeur) override;

    static TypeSymptome CauseDisponibiliteCours(uint8_t AGenre);
    static TypeSymptome CauseDisponibiliteRessource(uint8_t AGenre);

private:
    void AjouterDisponibilitesCours(const std::vector<uint32_t>& ADisponibilites);
    void AjouterDisponibilitesRessource(const std::vector<uint32_t>& ADisponibilites);
};

class TMetaContrainteIndispo : public TMetaContrainte
{
public:
    static const TMetaContrainteIndispo& Classe();
    // One for the course, then one per evaluated resource.
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

class TContrainteJourFerie : public TContrainte
{
public:
    using TContrainte::TContrainte;

    // Kept when a holiday falls on a working day of an evaluated week.
    bool Appliquer() override;
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

    const TypeDomaine& DomaineOuFerie(int32_t AJour) const { return FDomaineOuFerie[size_t(AJour)]; }

private:
    std::array<TypeDomaine, 7> FDomaineOuFerie{};
};

class TMetaContrainteJourFerie : public TMetaContrainte
{
public:
    static const TMetaContrainteJourFerie& Classe();
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

class TContrainteRecreation : public TContrainte
{
public:
    using TContrainte::TContrainte;

    // The places of the active breaks 1 to 4; kept when there is one.
    bool Appliquer() override;
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible) override;

private:
    std::vector<int32_t> FRecres;
};

class TMetaContrainteRecreation : public TMetaContrainte
{
public:
    static const TMetaContrainteRecreation& Classe();
    // One when the evaluated course asks for breaks to be respected.
    TypeListeContraintes GenererContraintes(TContexteEval& AContexte) const override;
};

} // namespace orv
