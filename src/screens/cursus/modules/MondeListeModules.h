#pragma once
// IMondeListeModules: what the module list screen and its columns ask outside themselves, handed
// to the screen's constructor: the open base with the user's settings (TContexteCursus), the
// table's collaborators, the session access and the user's rights (the modules follow the
// rights over cursus), the user's choices for the list (sort column, grouping, grouping
// family), the module families, the column catalogue, the boxes, the dialogs the cells open,
// the module visibility, the refresh of the current display and the deletion of modules. The
// program answers it over the open base (app/mondes/modules); tests over a small base and
// recording fakes.
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "business/relations/AccesUtilisateur.h"
#include "controls/listes/SaisieDynamique.h"
#include "data/lignes/AffichageLignes.h"
#include "screens/cursus/modules/ColonnesModules.h"
#include "screens/hote/HoteEcran.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TOzMCustomAbstractList;
class TSXSkinListe;
struct TContexteAffichageListeModule;
struct TContexteCursus;

// A module family as the grouping combo lists it.
struct TFamilleModuleListe
{
    uint32_t Numero = 0;
    uint32_t Ident = 0;
    QString Nom;
};

struct IMondeListeModules : IHoteEcran, TParametresListeHote<IMondeListeModules, TypeGenreFamilles::GF_Modules>
{
    // The base and the user's extracted modules.
    virtual const TContexteCursus& Cursus() = 0;
    // The table's visibility, families, users and unfolded headings (what is left empty is
    // filled from the open base).
    virtual void RenseignerContexteTable(TContexteAffichageListeModule& AContexte) = 0;

    // Read at each set-up, edit request and context menu.
    virtual bool DroitCreationCursus() = 0;
    virtual bool DroitModificationCursus() = 0;
    virtual bool DroitSuppressionCursus() = 0;

    // The user's sort column of the module list, grouping flag, grouping family (an ident) and
    // the rank of the family the family column shows.
    virtual TypeColonneModule ColonneTri() = 0;
    virtual void DefinirColonneTri(TypeColonneModule AColonne) = 0;
    // The module families, by name.
    virtual std::vector<TFamilleModuleListe> FamillesModules() = 0;

    // The catalogue's visible columns of the module list, its widths, ranks and editability
    // applied to the list, and the customisation dialog.
    virtual TEnsembleColonnesLignes ColonnesVisibles() = 0;
    virtual void AppliquerColonnes(TSXSkinListe& AListe) = 0;
    virtual void PersonnaliserColonnes(TSXSkinListe& AListe) = 0;
    // The user moved columns, or resized the column ANumero: the catalogue keeps the new ranks or
    // width.
    virtual void ColonnesDeplacees(TSXSkinListe& AListe) = 0;
    virtual void LargeurColonneChangee(TSXSkinListe& AListe, int32_t ANumero) = 0;


    // The family-choice dialog of the selected modules, the owner dialog; true when confirmed.
    virtual bool ChoisirSousFamilles(TSXSkinListe& AListe, int32_t ACol, int32_t ARow) = 0;
    virtual bool ChoisirProprietaire(TSXSkinListe& AListe) = 0;
    // The family pop-up at that screen point, with its first item "Nouveau" when asked (only
    // while the session may modify).
    virtual void ChoisirFamilleDansPopUp(const QPoint& APoint, bool AAvecNouveau) = 0;
    // The module's visibility for the connected user, switched (nothing without a record).
    virtual void BasculerVisibilite(uint32_t AModule) = 0;
    // The module detail frame is on show (deletion goes through it only then).
    virtual bool DetailModuleExiste() = 0;
    // The confirmed deletion of these modules; whether the user confirmed.
    virtual bool SupprimerModules(const std::vector<uint32_t>& AModules) = 0;
};

} // namespace orv
