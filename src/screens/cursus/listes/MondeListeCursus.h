#pragma once
// IMondeListeCursus: what the cursus list screen and its columns ask outside themselves, handed
// to the screen's constructor: the open base with the user's settings (TContexteCursus), the
// table's collaborators, the session access and the user's rights over cursus, the user's
// choices for the list (sort column, grouping, grouping family), the cursus families, the column
// catalogue, the dialogs the cells open and the deletion of cursus; the session access, the boxes,
// the in-place input and the refresh of the current display are the host's (IHoteEcran). The program answers it over the open base (app/mondes/cursus); tests
// over a small base and recording fakes.
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "controls/listes/SaisieDynamique.h"
#include "data/lignes/AffichageLignes.h"
#include "screens/cursus/ColonnesCursus.h"
#include "screens/hote/HoteEcran.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

class TSXSkinListe;
struct TContexteAffichageListeCursus;
struct TContexteCursus;

// A cursus family as the grouping combo lists it.
struct TFamilleCursusListe
{
    uint32_t Numero = 0;
    uint32_t Ident = 0;
    QString Nom;
};

struct IMondeListeCursus : IHoteEcran, TParametresListeHote<IMondeListeCursus, TypeGenreFamilles::GF_Cursus>
{

    virtual const TContexteCursus& Cursus() = 0;
    // The table's families, visibility, users and unfolded headings (what is left empty is
    // filled from the open base).
    virtual void RenseignerContexteTable(TContexteAffichageListeCursus& AContexte) = 0;

    // Read at each set-up, edit request and context menu.
    virtual bool DroitCreationCursus() = 0;
    virtual bool DroitModificationCursus() = 0;
    virtual bool DroitSuppressionCursus() = 0;

    // The user's sort column of the cursus list, grouping flag, grouping family (an ident) and
    // the rank of the family the family column shows.
    virtual TypeColonneCursus ColonneTri() = 0;
    virtual void DefinirColonneTri(TypeColonneCursus AColonne) = 0;
    // The cursus families in their sort order.
    virtual std::vector<TFamilleCursusListe> FamillesCursus() = 0;

    // The catalogue's visible columns of the cursus list, its widths, ranks and editability
    // applied to the list, and the customisation dialog.
    virtual TEnsembleColonnesLignes ColonnesVisibles() = 0;
    virtual void AppliquerColonnes(TSXSkinListe& AListe) = 0;
    virtual void PersonnaliserColonnes(TSXSkinListe& AListe) = 0;
    // The user moved columns, or resized the column ANumero: the catalogue keeps the new ranks or
    // width.
    virtual void ColonnesDeplacees(TSXSkinListe& AListe) = 0;
    virtual void LargeurColonneChangee(TSXSkinListe& AListe, int32_t ANumero) = 0;
    // The catalogue's width of the column ANomColonne for a column-size kind, which the display
    // composition gives the list at each layout; none when the catalogue keeps none.
    virtual std::optional<int32_t> LargeurCatalogueColonne(const QString& ANomColonne, uint8_t AGenreTaille) = 0;

    // The sub-families dialog of the selected cursus, the owner dialog; true when confirmed.
    virtual bool ChoisirSousFamilles(TSXSkinListe& AListe, int32_t ACol, int32_t ARow) = 0;
    virtual bool ChoisirProprietaire(TSXSkinListe& AListe) = 0;
    // The family pop-up at that screen point, with its first item "Nouveau" when asked (only
    // while the session may modify).
    virtual void ChoisirFamilleDansPopUp(const QPoint& APoint, bool AAvecNouveau) = 0;
    // The cursus's visibility for the connected user, switched.
    virtual void BasculerVisibilite(uint32_t ACursus) = 0;
    // The cursus detail frame is on show (deletion goes through it only then).
    virtual bool DetailCursusExiste() = 0;
    // The confirmed deletion of these cursus; whether the user confirmed.
    virtual bool SupprimerCursus(const std::vector<uint32_t>& ACursus) = 0;
};

} // namespace orv
