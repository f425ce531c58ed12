#pragma once
// TInfoGrilleCoursEmploiDate: a grid of dates (the working days of a month within the school
// year) showing and entering the absences of one or several students. Each cell (date, row) holds
// -1 (none), 0 (not settled), 1 (settled) or 2 (students that differ). The codes are read from
// the base; a zone painted over unlocked weeks changes the codes shown, and its release asks the
// absence service to add or remove the period for every student. Should the service refuse one
// (after others were written), the codes are read again from the base, so that the grid shows
// what was recorded, and the refusal is told.

#include "grid/absences/ServiceAbsenceEleve.h"
#include "grid/cours/InfoGrilleCoursEmploi.h"
#include "grid/zones/ContexteGrilleZone.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TInfoCommuneGrilleCoursEmploiDate;

// The absence codes of a cell.
inline constexpr int32_t cAbsenceAucune = -1;
inline constexpr int32_t cAbsenceNonReglee = 0;
inline constexpr int32_t cAbsenceReglee = 1;
inline constexpr int32_t cAbsencesMixtes = 2;

class TInfoGrilleCoursEmploiDate : public TInfoGrilleCoursEmploi, public virtual IContexteGrilleZone
{
public:
    ORV_INTERFACES(TInfoGrilleCoursEmploi, IContexteGrilleZone)

    // The absence service and the way to tell a refusal are the screen's.
    TInfoGrilleCoursEmploiDate(TInfoCommuneGrilleCoursEmploiDate* AInfoCommune, IServiceAbsenceEleve* AService = nullptr);

    // The working days of the month between the base's first date and the day before its last.
    std::vector<int32_t> CalculerTranches(int32_t AAnnee, int32_t AMois) const;
    Possede<TRessourceGrilleStd> CreerRessourceGrille(const std::vector<TypeRessourceEx>& ARessources,
                                                      const TypeDomaine& ADomaine) override;
    // Courses only for a single student.
    void DeterminerCours(const TypeDomaine& ADomaine, const TInfoCours* AConcernantCours,
                         TypeNumerosEtDomaines& ANumerosEtDomaines) const override;
    TypeDomaine GetDomaineTranche(int32_t ATranche) const override;
    TypeDomaine GetDomaineConcerne(const TypePosition& APosition) const override;
    int32_t GetIndispo(const TypeCelluleMaster& ACellule) const override;
    bool EstAffichageAbsences() const override { return true; }
    void RecalculerCaches(int32_t ARaison) override;

    // ---- IContexteGrilleZone
    int32_t GetCodeZone(const TypeCelluleMaster& ACellule) const override { return GetIndispo(ACellule); }
    // Not where every week concerned is locked (the closed-period cursor then).
    TypeBasculeZone PeutCommencerZone(const TypeCelluleMaster& ACellule, int32_t ACodeActif, TInfoBloc* ABlocDepart,
                                      TypeCurseur& ACurseur) const override;
    TypeModeModifZone ModeZone(int32_t ACodeCellule, int32_t ACodeActif) const override;
    void ModifierZone(const TypeCelluleMaster& APremiere, const TypeCelluleMaster& ADerniere, bool AFinal, bool AEffacer,
                      int32_t ACodeActif) override;
    void NotifierCommit() override;

    // Reads the codes of the grid's students from the base.
    void CalculerCodes();
    const std::vector<std::vector<int32_t>>& CodesReference() const { return FIndisposRef; }
    void SetServiceAbsence(IServiceAbsenceEleve* AService) { FService = AService; }
    // Told when the service refused a period (the text of the refusal).
    std::function<void(const QString&)> SurRefus;

private:
    TInfoCommuneGrilleCoursEmploiDate* InfoCommuneDate() const;
    int32_t RangTranche(int32_t ATranche) const;
    bool SemainesVerrouillees(int32_t ATranche) const;
    // The place of the week and the first week of a cell.
    void CelluleEnPlace(const TypeCelluleMaster& ACellule, uint32_t& APlace, uint32_t& ASemaine) const;

    std::vector<std::vector<int32_t>> FIndispos;
    std::vector<std::vector<int32_t>> FIndisposRef;
    IPtr<IServiceAbsenceEleve> FService;
};

} // namespace orv
