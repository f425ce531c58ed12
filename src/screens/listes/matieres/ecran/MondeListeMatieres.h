#pragma once
// IMondeListeMatieres: what the subject list screen and its columns ask outside themselves,
// handed to the screen's constructor: the open base with the user's settings and visibility
// filter, the row table's collaborators, the session access and the user's rights over
// subjects, the user's choices for the list (sort column, grouping, grouping family, optional
// code), the subject families, the column catalogue, the boxes and in-place inputs, the
// dialogs the cells open, the subject services and the deletion of subjects. The program
// answers it over the open base (app/mondes/matieres); tests over a small base and recording
// fakes.
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "business/relations/AccesUtilisateur.h"
#include "controls/listes/SaisieDynamique.h"
#include "data/lignes/AffichageLignes.h"
#include "data/sql/Couleur.h"
#include "screens/hote/HoteEcran.h"
#include "screens/listes/matieres/ColonnesMatieres.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

class TOzMCustomAbstractList;
class TSXSkinListe;
struct TContexteAffichageListeMatiere;
struct TContexteMatieres;
enum class TypeChampMatiere : uint8_t;
enum class TypeValeurMatiere : uint8_t;

// A subject family as the grouping combo lists it.
struct TFamilleMatiereListe
{
    uint32_t Numero = 0;
    uint32_t Ident = 0;
    QString Nom;
};

// The rights of the subject list's requests.
enum class TypeDroitListeMatiere : uint8_t { Creation, Modification, Suppression };

struct IMondeListeMatieres : IHoteEcran, TParametresListeHote<IMondeListeMatieres, TypeGenreFamilles::GF_Matieres>
{
    // The base, the user's settings and visibility filter.
    virtual const TContexteMatieres& Matieres() = 0;
    // The table's visibility, families, users and unfolded headings (what is left empty is
    // filled from the open base).
    virtual void RenseignerContexteTable(TContexteAffichageListeMatiere& AContexte) = 0;

    // Read at each set-up, edit request and context menu.
    virtual bool Droit(TypeDroitListeMatiere ADroit) = 0;

    // The user's sort column of the subject list and whether a subject's code may stay empty;
    // its grouping flag, grouping family (an ident) and the rank of the family the family column
    // shows are the host's settings of the list (TParametresListeHote).
    virtual TypeColonneMatiere ColonneTri() = 0;
    virtual void DefinirColonneTri(TypeColonneMatiere AColonne) = 0;
    // The sort column of the printed subject list goes back to the name when it is not among
    // the names of the columns the list shows.
    virtual void ReparerTriImpression(const std::vector<QString>& AColonnesAffichees) = 0;
    virtual bool CodeMatiereFacultatif() = 0;
    // The base runs an apprenticeship centre (the coefficient column).
    virtual bool AvecCoefficients() = 0;
    // The subject families, in the family table's order.
    virtual std::vector<TFamilleMatiereListe> FamillesMatieres() = 0;

    // The catalogue's visible columns of the subject list, its widths, ranks and editability
    // applied to the list (the sort column falls back on the name when hidden), and the
    // customisation dialog.
    virtual TEnsembleColonnesLignes ColonnesVisibles() = 0;
    virtual void AppliquerColonnes(TSXSkinListe& AListe) = 0;
    virtual void PersonnaliserColonnes(TSXSkinListe& AListe) = 0;
    // The user moved columns, or dragged the width of the column of that number: written back to
    // the catalogue at once, so the next screen shows them.
    virtual void ColonnesDeplacees(TSXSkinListe& AListe) = 0;
    virtual void LargeurColonneChangee(TSXSkinListe& AListe, int32_t ANumero) = 0;


    // ---- in-place inputs and dialogs (scripted by tests)
    // A real number between AMin and AMax with two decimals over a cell; true when validated.
    virtual bool SaisirReel(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow, const QString& AInvite,
                            double AMin, double AMax, TypeToucheDeValidation& AToucheFinale, double& AValeur) = 0;
    // The colour dialog on that colour; true on OK.
    virtual bool ChoisirCouleur(TColor& ACouleur) = 0;
    // One line of a single-choice picker over ARect: the line from 0, -1 when validated without
    // a line, none when closed.
    virtual std::optional<int32_t> ChoisirLigne(const QString& ACaption, const QStringList& ALignes,
                                                const QRect& ARect) = 0;
    // The family-choice dialog of the selected subjects, the owner dialog; true when confirmed.
    virtual bool ChoisirSousFamilles(TSXSkinListe& AListe, int32_t ACol, int32_t ARow) = 0;
    virtual bool ChoisirProprietaire(TSXSkinListe& AListe) = 0;
    // The family pop-up at that screen point, with its item "Nouveau" when asked.
    virtual void ChoisirFamilleDansPopUp(const QPoint& APoint, bool AAvecNouveau) = 0;
    // The subject's visibility for the connected user, switched (nothing without a record).
    virtual void BasculerVisibilite(uint32_t AMatiere) = 0;

    // ---- the subject services (a refusal answers false, or 0 for a creation)
    virtual uint32_t CreerMatiere(const QString& ACode, const QString& ALibelle) = 0;
    virtual bool ModifierTexte(uint32_t AMatiere, TypeChampMatiere AChamp, const QString& AValeur) = 0;
    virtual bool ModifierValeur(uint32_t AMatiere, TypeValeurMatiere AChamp, int32_t AValeur) = 0;
    // The occupation rates of the resources computed again (after coefficients changed).
    virtual void MettreAJourTauxOccupation() = 0;
    // The confirmed deletion of these subjects (refusals told); whether the user confirmed.
    virtual bool SupprimerMatieres(const std::vector<uint32_t>& AMatieres) = 0;
};

} // namespace orv
