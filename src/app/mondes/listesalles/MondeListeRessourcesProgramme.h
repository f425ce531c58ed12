#pragma once
// TMondeListeRessourcesProgramme<IListe, AOccupation>: what the promotion, teacher, room and group
// lists ask alike of the main window, over the open base (with the host's services,
// THoteEcranProgramme): the screen-size class their layouts read widths from, the timetable grid
// under the pointer that takes the rows dragged out of the list, and the occupancy pop-up of the
// list's kind (AOccupation). A list with families opens their pop-up with ChoisirFamilleDuGenre.
//
//   class TMondeListeSalleProgramme
//       : public TMondeListeRessourcesProgramme<IMondeListeSalle, TypeGenreOccupation::GOccup_Salle> {...};
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"

#include <cstdint>

class QPoint;

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
enum class TypeGenreFamilles : uint8_t;

namespace listesressources {
// The main window's screen-size class (an ordinal of TypeGenreResolution).
int32_t ClasseResolution();
// A timetable grid frame is under the pointer.
bool CurseurSurGrille();
// The resource ARessource of ABase dropped on the grid under the pointer; false when it is not in
// the base or the grid refused it.
bool DeposerSurGrille(TBaseXiOV& ABase, uint32_t ARessource);
// The main window's family pop-up of AGenre (with the new-family item), its occupancy pop-up of
// AGenre, under APoint of the screen; nothing without a main window.
void ChoisirFamille(TypeGenreFamilles AGenre, const QPoint& APoint);
void ChoisirOccupation(TypeGenreOccupation AGenre, const QPoint& APoint);
} // namespace listesressources

template <class IListe, TypeGenreOccupation AOccupation>
class TMondeListeRessourcesProgramme : public THoteEcranProgramme<IListe>
{
public:
    // The main window's screen-size class, which its layouts read widths from.
    int32_t ClasseResolution() override { return listesressources::ClasseResolution(); }
    // Any grid frame under the pointer takes the rows released there.
    bool CurseurSurGrilleDeLaSelection() override { return listesressources::CurseurSurGrille(); }
    bool DeposerSurGrille(uint32_t ARessource) override { return listesressources::DeposerSurGrille(FBaseListe, ARessource); }
    void ChoisirOccupation(const QPoint& APoint) override { listesressources::ChoisirOccupation(AOccupation, APoint); }

protected:
    // Both outlive the world.
    TMondeListeRessourcesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
        : THoteEcranProgramme<IListe>(ABase, AParametres), FBaseListe(ABase)
    {
    }

    void ChoisirFamilleDuGenre(TypeGenreFamilles AGenre, const QPoint& APoint)
    {
        listesressources::ChoisirFamille(AGenre, APoint);
    }

private:
    TBaseXiOV& FBaseListe;
};

} // namespace orv
