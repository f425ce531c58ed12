#pragma once
// IMondeListeRessources<TCol>: what the resource list screens listed by relation rows (rooms,
// teachers, groups) ask alike outside themselves: the common columns' world and service wrappers,
// the screen's list the in-place inputs go over, the user's sort column of the list (TCol), the
// current display, the column catalogue, the screen-size class, the timetable grid that takes the
// rows dragged out of the list, the occupancy pop-up and the column customisation.
// IMondeListeRessourcesParFamilles<TCol, TDroit> adds what the kinds listed under their families
// ask (rooms, teachers): the row table's context, the rights of the list's requests (TDroit), the
// user's current family and its pop-up. Each kind's world adds what only it asks:
//
//   struct IMondeListeSalle : IHoteEcran, TParametresListeHote<IMondeListeSalle, TypeGenreFamilles::GF_Salles>,
//                             IMondeListeRessourcesParFamilles<TypeColonneSalle, TypeDroitListeSalle> {...};
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

class QPoint;

namespace orv {

class TCatalogueColonnes;
class TSXSkinListe;
struct IEnveloppesColonnesRessource;
struct IMondeColonnesRessource;
struct TContexteListesRessources;
struct TDialoguesColonnesRessource;

template <class TCol>
struct IMondeListeRessources
{
    virtual ~IMondeListeRessources() = default;

    // The common columns' world (access mode, inputs, messages) and their service wrappers.
    virtual IMondeColonnesRessource& Colonnes() = 0;
    virtual IEnveloppesColonnesRessource& Enveloppes() = 0;
    virtual TDialoguesColonnesRessource Dialogues() = 0;
    // The screen's list, whose cells the in-place inputs go over (null when the screen goes).
    virtual void DefinirListe(TSXSkinListe* AListe) = 0;

    // The user's sort column of the list.
    virtual TCol ColonneTri() = 0;
    virtual void DefinirColonneTri(TCol AColonne) = 0;
    // The display engine's identifier of the current display at that level (0 the work group,
    // 1 the tab, 2 the display).
    virtual QString IdentifiantAffichage(int32_t ANiveau) = 0;

    // The column catalogue (none: the list keeps its columns).
    virtual TCatalogueColonnes* Catalogue() = 0;
    // The screen-size class whose widths the list takes (an ordinal of TypeGenreResolution).
    virtual int32_t ClasseResolution() = 0;

    // The pointer is over a timetable grid: rows dragged out of the list and released there are the
    // grid's, and the list deletes nothing.
    virtual bool CurseurSurGrilleDeLaSelection() = 0;
    // The resource of the first dragged row dropped on the grid under the pointer: shown there, or
    // its tab's display shown with its row selected; false when the grid refused it.
    virtual bool DeposerSurGrille(uint32_t ARessource) = 0;

    // The occupancy pop-up of the list's kind under APoint of the screen, and the list's column
    // customisation.
    virtual void ChoisirOccupation(const QPoint& APoint) = 0;
    virtual void PersonnaliserColonnes(TSXSkinListe& AListe) = 0;
};

template <class TCol, class TDroit>
struct IMondeListeRessourcesParFamilles : IMondeListeRessources<TCol>
{
    // The row table's context: the user's unfolded rubrics, filtering, owners, labels.
    virtual TContexteListesRessources ContexteTable() = 0;
    // The rights of the list's requests.
    virtual bool Droit(TDroit ADroit) = 0;
    // The name of the user's current family of the kind (empty: none).
    virtual QString NomFamilleCourante() = 0;
    // The family pop-up of the kind (with the new-family item) under APoint of the screen.
    virtual void ChoisirFamille(const QPoint& APoint) = 0;
};

} // namespace orv
