#pragma once
// The texts of cursus and modules (code and label) and sorted lists of them.

#include "data/basexi/BaseXi.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TXiCursus;
class TXiModule;

class TRequetesVisuCursus : public TRequetesVisu
{
public:
    TRequetesVisuCursus(TXiCursus* AXiCursus, TXiModule* AXiModule);

    // The code, then the label when it is not empty.
    QString GetNomCursusSelonParametres(uint32_t ANumero, const TypeParametresAffichage& AParametres,
                                        const QString& ASeparateur) const;
    QString StrNomCursusSelonParametres(const std::vector<uint32_t>& ATableauNumeros,
                                        const TypeParametresAffichage& AParametres,
                                        const TypeParamsChampTri& AParamsTri, const QString& ASeparateur) const;
    // The code, then the label even when it is empty.
    QString GetNomModuleSelonParametres(uint32_t ANumero, const TypeParametresAffichage& AParametres,
                                        const QString& ASeparateur) const;
    QString StrNomModuleSelonParametres(const std::vector<uint32_t>& ATableauNumeros,
                                        const TypeParametresAffichage& AParametres,
                                        const TypeParamsChampTri& AParamsTri, const QString& ASeparateur) const;

private:
    TXiCursus* FXiCursus;
    TXiModule* FXiModule;
};

} // namespace orv
