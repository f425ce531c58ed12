#pragma once
// The texts of student groups: "[code - name]" according to the display parameters, and sorted
// lists of them.

#include "data/basexi/BaseXi.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TXiRessource;

class TRequetesVisuGroupe : public TRequetesVisu
{
public:
    explicit TRequetesVisuGroupe(TXiRessource* AXiRessource);

    // "[" code, separator, name "]"; without brackets with PAI_SansChevrons; empty for a group
    // that does not exist or has neither code nor name asked and filled.
    QString GetNomRegroupementSelonParametres(uint32_t ANumero, const TypeParametresAffichage& AParametres,
                                              const QString& ASeparateur) const;
    // By code with CT_Code, else by name; unknown numbers dropped; joined with ", ".
    QString StrNomRegroupementsSelonParametres(const std::vector<uint32_t>& ATableauNumeros,
                                               const TypeParametresAffichage& AParametres,
                                               const TypeParamsChampTri& AParamsTri, const QString& ASeparateur) const;

private:
    TXiRessource* FXiRessource;
};

} // namespace orv
