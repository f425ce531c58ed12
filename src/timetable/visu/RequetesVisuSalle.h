#pragma once
// The texts of rooms: code and name, with the room group in angle brackets before them when
// asked, the long label and the site; and sorted lists of rooms.
//
//   visu.GetNomSalleSelonParametres(n, {PAI_GroupeSalle, PAI_Code, PAI_Nom}, " ");
//       // "<BAT>B12 - <Bâtiment B>Salle 12"

#include "data/basexi/BaseXi.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TParametresSite;
class TRequetesSalles;
class TRequetesVisuRessources;
class TXiLibelleSalle;
class TXiRessource;
class TXiSite;

class TRequetesVisuSalle : public TRequetesVisu
{
public:
    TRequetesVisuSalle(TXiRessource* AXiRessource, TXiLibelleSalle* AXiLibelleSalle, TXiSite* AXiSite,
                       TParametresSite* AParametresSite, TRequetesSalles* ARequetesSalle,
                       TRequetesVisuRessources* ARequetesVisuRessources);

    // Empty for a room that does not exist.
    QString GetNomSalleSelonParametres(uint32_t ANumero, const TypeParametresAffichage& AParametres,
                                       const QString& ASeparateur) const;
    // First criterion that applies: CT_Code, CT_LibelleLong (rooms without a long label left
    // out), CT_Site, else by name; joined with ", ".
    QString StrNomSallesSelonParametres(const std::vector<uint32_t>& ATableauNumeros,
                                        const TypeParametresAffichage& AParametres,
                                        const TypeParamsChampTri& AParamsTri, const QString& ASeparateur) const;

private:
    TXiRessource* FXiRessource;
    TXiLibelleSalle* FXiLibelleSalle;
    TXiSite* FXiSite;
    TParametresSite* FParametresSite;
    TRequetesSalles* FRequetesSalles;
    TRequetesVisuRessources* FRequetesVisuRessources;
};

} // namespace orv
