#pragma once
// IMondeListeCursusModules<TCol, TContexteTable, AFamilles>: what the curriculum list screen
// (TFicheListeCursusModules) and its columns ask outside themselves over one kind of record,
// handed to the screen's constructor: the open base with the user's settings (TContexteCursus),
// the table's collaborators, the user's rights (the modules follow the rights over cursus), the
// user's choices for the list (sort column; grouping, grouping family and the family column's
// rank are the host's list settings of the kind AFamilles), the kind's families, the column
// catalogue, the dialogs the cells open, the visibility and the deletion of records. The session
// access, the boxes, the in-place input and the refresh of the current display are the host's
// (IHoteEcran). IMondeListeCursus and IMondeListeModules are its two kinds.
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "controls/listes/SaisieDynamique.h"
#include "data/lignes/AffichageLignes.h"
#include "screens/hote/HoteEcran.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TSXSkinListe;
struct TContexteCursus;

// A family of the kind as the grouping combo lists it.
struct TFamilleListeCursusModules
{
    uint32_t Numero = 0;
    uint32_t Ident = 0;
    QString Nom;
};

template <class TCol, class TContexteTable, TypeGenreFamilles AFamilles>
struct IMondeListeCursusModules
    : IHoteEcran,
      TParametresListeHote<IMondeListeCursusModules<TCol, TContexteTable, AFamilles>, AFamilles>
{
    // The base and the user's extracted records.
    virtual const TContexteCursus& Cursus() = 0;
    // The table's visibility, families, users and unfolded headings (what is left empty is filled
    // from the open base).
    virtual void RenseignerContexteTable(TContexteTable& AContexte) = 0;

    // Read at each set-up, edit request and context menu.
    virtual bool DroitCreationCursus() = 0;
    virtual bool DroitModificationCursus() = 0;
    virtual bool DroitSuppressionCursus() = 0;

    // The user's sort column of the list.
    virtual TCol ColonneTri() = 0;
    virtual void DefinirColonneTri(TCol AColonne) = 0;
    // The kind's families in their sort order.
    virtual std::vector<TFamilleListeCursusModules> Familles() = 0;

    // The catalogue's visible columns of the list, its widths, ranks and editability applied to
    // the list, and the customisation dialog.
    virtual TEnsembleColonnesLignes ColonnesVisibles() = 0;
    virtual void AppliquerColonnes(TSXSkinListe& AListe) = 0;
    virtual void PersonnaliserColonnes(TSXSkinListe& AListe) = 0;
    // The user moved columns, or resized the column ANumero: the catalogue keeps the new ranks or
    // width.
    virtual void ColonnesDeplacees(TSXSkinListe& AListe) = 0;
    virtual void LargeurColonneChangee(TSXSkinListe& AListe, int32_t ANumero) = 0;

    // The families dialog of the selected records, the owner dialog; true when confirmed.
    virtual bool ChoisirSousFamilles(TSXSkinListe& AListe, int32_t ACol, int32_t ARow) = 0;
    virtual bool ChoisirProprietaire(TSXSkinListe& AListe) = 0;
    // The family pop-up at that screen point, with its first item "Nouveau" when asked (only
    // while the session may modify).
    virtual void ChoisirFamilleDansPopUp(const QPoint& APoint, bool AAvecNouveau) = 0;
    // The record's visibility for the connected user, switched (nothing without a record of it).
    virtual void BasculerVisibilite(uint32_t ANumero) = 0;
    // The kind's detail frame is on show (deletion goes through it only then).
    virtual bool DetailExiste() = 0;
    // The confirmed deletion of these records; whether the user confirmed.
    virtual bool Supprimer(const std::vector<uint32_t>& ANumeros) = 0;
};

} // namespace orv
