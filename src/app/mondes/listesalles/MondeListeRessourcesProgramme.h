#pragma once
// TMondeListeRessourcesProgramme<IListe, AOccupation, AColonnes>: what the promotion, teacher, room
// and group lists ask alike of the main window and the open base (with the host's services,
// THoteEcranProgramme): the screen-size class their layouts read widths from, the current
// display's identifier, the user's column catalogue, the timetable grid under the pointer that
// takes the rows dragged out of the list, the occupancy pop-up of the list's kind (AOccupation)
// and the customisation of its columns (AColonnes). A list with families opens their pop-up with
// ChoisirFamilleDuGenre and names the current one with NomFamilleParmi.
//
//   class TMondeListeSalleProgramme
//       : public TMondeListeRessourcesProgramme<IMondeListeSalle, TypeGenreOccupation::GOccup_Salle,
//                                               TypeEnumereListe::ListeAffichageSalle> {...};
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class QPoint;

namespace orv {

class TBaseXiOV;
class TCatalogueColonnes;
class TParametresUtilisateur;
class TSXSkinListe;
enum class TypeGenreFamilles : uint8_t;

namespace listesressources {
// The main window's screen-size class (an ordinal of TypeGenreResolution).
int32_t ClasseResolution();
// The display engine's identifier of the current display at that level; empty without an engine.
QString IdentifiantAffichage(int32_t ANiveau);
// The user's column catalogue of the settings file of ABase (null without one).
TCatalogueColonnes* Catalogue(TBaseXiOV& ABase);
// The list customisation dialog of the columns of AColonnes over AListe.
void PersonnaliserColonnes(const TBaseXiOV& ABase, TSXSkinListe& AListe, TypeEnumereListe AColonnes);
// The name of the family of AFamilles (ident, name) whose ident is AIdent; empty: none.
QString NomFamille(const std::vector<std::pair<uint32_t, QString>>& AFamilles, uint32_t AIdent);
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

template <class IListe, TypeGenreOccupation AOccupation, TypeEnumereListe AColonnes>
class TMondeListeRessourcesProgramme : public THoteEcranProgramme<IListe>
{
public:
    // The main window's screen-size class, which its layouts read widths from.
    int32_t ClasseResolution() override { return listesressources::ClasseResolution(); }
    QString IdentifiantAffichage(int32_t ANiveau) override { return listesressources::IdentifiantAffichage(ANiveau); }
    TCatalogueColonnes* Catalogue() override { return listesressources::Catalogue(FBaseListe); }
    // Any grid frame under the pointer takes the rows released there.
    bool CurseurSurGrilleDeLaSelection() override { return listesressources::CurseurSurGrille(); }
    bool DeposerSurGrille(uint32_t ARessource) override { return listesressources::DeposerSurGrille(FBaseListe, ARessource); }
    void ChoisirOccupation(const QPoint& APoint) override { listesressources::ChoisirOccupation(AOccupation, APoint); }
    void PersonnaliserColonnes(TSXSkinListe& AListe) override
    {
        listesressources::PersonnaliserColonnes(FBaseListe, AListe, AColonnes);
    }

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
    // The user's current family of the list (the host's family setting) among AFamilles.
    QString NomFamilleParmi(const std::vector<std::pair<uint32_t, QString>>& AFamilles)
    {
        return listesressources::NomFamille(AFamilles, this->IdentFamillePourCumul());
    }

private:
    TBaseXiOV& FBaseListe;
};

} // namespace orv
