#include "app/mondes/listesalles/MondeListeRessourcesProgramme.h"

#include "display/principal/FicheGlobales.h"
#include "presentation/colonnes/ClasseEcranColonnes.h"
#include "screens/planning/cadres/FrameGrille.h"
#include "timetable/base/BaseXiOV.h"

namespace orv::listesressources {

int32_t ClasseResolution()
{
    return int32_t(ClasseEcranColonnes());
}

bool CurseurSurGrille()
{
    return FrameGrilleSousCurseur() != nullptr;
}

bool DeposerSurGrille(TBaseXiOV& ABase, uint32_t ARessource)
{
    return ABase.XiRessource()->Existe(ARessource) && DeposerRessourceSousCurseur(ABase.XiRessource()->GetRessourceEx(ARessource));
}

void ChoisirFamille(TypeGenreFamilles AGenre, const QPoint& APoint)
{
    if (TFicheGlobales* globales = FicheGlobales())
        globales->ChoisirDansPopUpFamille(AGenre, true, 0, APoint);
}

void ChoisirOccupation(TypeGenreOccupation AGenre, const QPoint& APoint)
{
    if (TFicheGlobales* globales = FicheGlobales())
        globales->ChoisirDansPopUpOccupation(AGenre, APoint);
}

} // namespace orv::listesressources
