#pragma once
// IMondeListeClasse: what the promotion list screen asks outside itself besides what its columns
// ask (IMondeColonnesClasse): the screen's list, the row table's context, the user's settings of
// the promotion list (sort columns of the list and of its printout, listing by families, the
// family used, parts as rows, the student selection list), the rights, the current display, the
// base's families of promotions and set-up, the column catalogue, the folding of promotions and
// parts in the base, the two deletions and the pop-ups. The program answers over the open base
// (app/mondes/listeclasses); tests with MondeListeClasseEssai.h.
//
// Threads: the user-interface thread only.

#include "screens/hote/HoteEcran.h"
#include "domain/enums/Enumerations.h"
#include "screens/listes/classes/ColonnesListeClasse.h"
#include "screens/listes/classes/MondeColonnesClasse.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class QPoint;

namespace orv {

class TSXSkinListe;
struct TContexteListesRessources;

// The rights of the promotion list's requests.
enum class TypeDroitListeClasse : uint8_t { Creation, Modification, ModificationTD, Suppression };

struct IMondeListeClasse : IMondeColonnesClasse, TParametresListeHote<IMondeListeClasse, TypeGenreFamilles::GF_Classes>
{
    // The screen's list, whose cells the in-place inputs go over (null when the screen goes).
    virtual void DefinirListe(TSXSkinListe* AListe) = 0;
    virtual TContexteListesRessources ContexteTable() = 0;

    // ---- the user's settings of the promotion list (ColonneTri is the columns' own)
    virtual void DefinirColonneTri(TypeColonneClasse AColonne) = 0;
    // The sort column of the printed promotion list.
    virtual TypeColonneClasse ColonneTriImpression() = 0;
    virtual void DefinirColonneTriImpression(TypeColonneClasse AColonne) = 0;
    // The parts of promotions are rows of their own.
    virtual bool AfficherPartitionDansListe() = 0;
    // The components of promotions are listed (the unfold button), and its switch.
    virtual bool AvecComposantes() = 0;
    virtual void BasculerAvecComposantes() = 0;
    // The student selection list below the list in the timetable display is unfolded.
    virtual bool ListeSelectionElevesDeployee() = 0;

    // ---- rights and the current display
    virtual bool Droit(TypeDroitListeClasse ADroit) = 0;
    // The display engine's identifier of the current display at that level (2: the display).
    virtual QString IdentifiantAffichage(int32_t ANiveau) = 0;
    // The week panel's calendar choice follows the selected promotion's calendar, when the user
    // sees that calendar.
    virtual void SuivreCalendrier(uint32_t ACalendrier) = 0;

    // ---- the base's set-up
    // The families whose genres hold the promotions, in their display order: (ident, name).
    virtual std::vector<std::pair<uint32_t, QString>> FamillesDeClasses() = 0;
    // What decides the columns, the presence display and the access mode aside.
    virtual TConfigurationListeClasse ConfigurationColonnes() = 0;
    // The base's head-counts follow its students.
    virtual bool GestionParEleves() = 0;
    // The promotion's name per the user's display labels (the drag ghost); empty: none.
    virtual QString NomClasseSelonLibelles(uint32_t AClasse) = 0;
    // The screen-size class whose widths the list takes (an ordinal of TypeGenreResolution).
    virtual int32_t ClasseResolution() = 0;

    // ---- folding kept in the base
    virtual void BasculerDeploiementPromotion(uint32_t AClasse, bool AAvecPartitions) = 0;
    virtual void ModifierDeploiementPartition(uint32_t APartition, bool ADeployee) = 0;

    // ---- deletions
    // The pointer is over a timetable grid: rows dragged out of the list and released there are the
    // grid's, and the list deletes nothing.
    virtual bool CurseurSurGrilleDeLaSelection() = 0;
    // The promotion or part of the first dragged row dropped on the grid under the pointer: shown there, or
    // its tab's display shown with its row selected; false when the grid refused it.
    virtual bool DeposerSurGrille(uint32_t ARessource) = 0;
    // The resources of those relation rows deleted after the user's confirmation: whether to go
    // on, and in AConfirme whether the user confirmed.
    virtual bool SupprimerRessourcesAvecConfirmation(const std::vector<uint32_t>& ARelations, bool& AConfirme) = 0;
    // Those parts deleted, asking first unless ADejaConfirme; whether anything was.
    virtual bool SupprimerPartiesAvecConfirmation(const std::vector<uint32_t>& AParties, bool ADejaConfirme) = 0;

    // ---- pop-ups and dialogs
    virtual void ChoisirFamille(const QPoint& APoint) = 0;
    virtual void ChoisirOccupation(const QPoint& APoint) = 0;
    virtual void PersonnaliserColonnes(TSXSkinListe& AListe) = 0;
};

} // namespace orv
