#pragma once
// TInfoCommuneGrilleCoursPlanning: what the grids of a planning share: a day-range per working
// day (its number is the day of the week), and the resource each row stands for, by row key: the
// resource's number, minus the number for a student. A resource or student deleted from the base
// leaves the table at once (the planning follows the tables' deletions until it goes).

#include "grid/cours/InfoCommuneGrilleCours.h"
#include "grid/planning/NomsRessourcesGrille.h"
#include "grid/standard/RessourceGrilleStd.h"

#include "core/trace/PublisherStd.h"

#include <cstdint>

namespace orv {

class TInfoCommuneGrilleCoursPlanning : public TInfoCommuneGrilleCours
{
public:
    TInfoCommuneGrilleCoursPlanning(TBaseXiOV* AXiB, const TypeAbonnes& AAbonnes, IPreferencesGrilleCours* APreferences,
                                    INomsRessourcesGrille* ANoms = nullptr, TFabriqueDiagnosticGrille AClasseDiagnostic = {});
    ~TInfoCommuneGrilleCoursPlanning() override;

    // The day-range becomes the place's day, the start row its row; the weeks are not used.
    bool SetPlaceEtDomaineDansPosition(uint32_t APlace, const TypeDomaine& ADomaine, TypePosition& APosition) const override;
    // The day-range is the day.
    TypeJourOV GetJourOV(TypePlage APlage, int32_t ATranche) const override;
    // Both texts: the row's resource's display name.
    TypeInfoTranche GetInfoTranche(int32_t ATranche) const override;
    // The day's long name.
    QString GetInfoPlage(TypePlage APlage) const override;

    static int32_t CleTranche(const TypeRessourceEx& ARessource);
    // The resource of a row key; the empty resource for an unknown key.
    TypeRessourceEx RessourceDeTranche(int32_t ATranche) const;
    // Enters the resource under its key; answers the key.
    int32_t EnregistrerRessource(const TypeRessourceEx& ARessource);
    const TypeRessourcesParTranche& CacheRessources() const { return FCacheRessources; }

private:
    void SurSuppressionRessource(TPublisher* APublisher, const QStringList& AEvenement, void* AArgument);
    void SurSuppressionEleve(TPublisher* APublisher, const QStringList& AEvenement, void* AArgument);

    TypeRessourcesParTranche FCacheRessources;
    IPtr<INomsRessourcesGrille> FNoms;
};

} // namespace orv
