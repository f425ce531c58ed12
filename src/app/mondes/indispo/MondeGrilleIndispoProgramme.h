#pragma once
// TMondeGrilleIndispoProgramme: the unavailability grids' world in the program: the open base's
// resource and course services (a raising call or an error result is a failure with its reason,
// the counts left at zero), the connected user's rights, access mode and room protections, the
// program's message box and dictionary, and the refresh of the current display. Whoever lays out
// an unavailability grid makes one and hands it to the grid's shared information.
//
//   TMondeGrilleIndispoProgramme monde(base);
//   TInfoCommuneGrilleCoursIndispoJour commune(base, abonnes, preferences, monde);
//
// Threads: the user-interface thread only.

#include "screens/planning/indispo/MondeGrilleIndispo.h"

namespace orv {

class TBaseXiOV;

class TMondeGrilleIndispoProgramme final : public IMondeGrilleIndispo
{
public:
    // The room protections are read in ABase, which outlives the world.
    explicit TMondeGrilleIndispoProgramme(TBaseXiOV& ABase) : FBase(ABase) {}

    TypeDroitsFonctionnels Droits() const override;
    bool ModificationAutorisee() const override;
    bool RessourceProtegee(uint32_t ANumeroRessource) const override;
    TypeEcritureDispo EcrireDispoRessources(const TypeRectangleDispo& ARectangle, bool AEnlever) override;
    TypeEcritureDispo EcrireDispoCours(const TypeRectangleDispo& ARectangle, bool AEnlever) override;
    void Informer(const QString& AMessage) override;
    QString Traduire(QStringView ACle) const override;
    void ActualiserListeCourante() override;

private:
    TBaseXiOV& FBase;
};

} // namespace orv
