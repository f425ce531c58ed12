#pragma once
// The texts of subjects (code, name, long label, colour) and sorted lists of them.

#include "data/basexi/BaseXi.h"
#include "data/sql/Couleur.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TXiMatiere;

inline constexpr TColor CouleurBlancheMatiere = 0xFFFFFF;

class TRequetesVisuMatiere : public TRequetesVisu
{
public:
    explicit TRequetesVisuMatiere(TXiMatiere* AXiMatiere);

    // Code (even empty), name and long label when not empty, after the separator. ACouleur gets
    // the subject's colour with PAI_Couleur, else white (also for a subject that does not exist).
    QString GetNomMatiereSelonParametres(uint32_t ANumero, const TypeParametresAffichage& AParametres,
                                         TColor& ACouleur, const QString& ASeparateur) const;
    QString GetNomMatiereSelonParametres(uint32_t ANumero, const TypeParametresAffichage& AParametres,
                                         const QString& ASeparateur) const;
    // First criterion that applies: CT_Code, CT_LibelleLong, CT_Couleur, else by name.
    QString StrNomMatieresSelonParametres(const std::vector<uint32_t>& ATableauNumeros,
                                          const TypeParametresAffichage& AParametres,
                                          const TypeParamsChampTri& AParamsTri, const QString& ASeparateur) const;
    // The names in name order, joined with ", ".
    QString ListerMatieres(const std::vector<uint32_t>& ATableNumeros) const;

private:
    TXiMatiere* FXiMatiere;
};

} // namespace orv
