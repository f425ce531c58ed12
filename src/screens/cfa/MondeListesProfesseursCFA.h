#pragma once
// IMondeListesProfesseursCFA: what the apprenticeship-centre teacher lists (the teacher list of
// the statutory base, weekly follow-up and annual recap, and the supervision list) ask outside
// themselves, handed to their constructors: the teacher row table's context, the figures of a
// teacher computed as a value, the connected user's settings and rights, the current display,
// the teacher service's changes with the service's own refusal text, the protection of a
// teacher, the messages, the column catalogue, the in-place inputs and the modal dialogs. The
// program answers over the open base (app/mondes/cfa); tests with a world over a small base.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutOu.h"
#include "screens/hote/HoteEcran.h"
#include "users/parametres/ColonnesListesRessources.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "values/numerique/BitSet.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QMenu;
class QPoint;

namespace orv {

class ISaisieCelluleListe;
class TBoutonOeil;
class TSXSkinFormArrondie;
class TSXSkinListe;
class TCatalogueColonnes;
class TOzMCustomAbstractList;
struct IAffichageListeOV;
struct TContexteListesRessources;
struct TFiguresControleCFA;
struct TSeuilsStatutCFA;

struct IMondeListesProfesseursCFA : IHoteEcran
{
    // The teacher row table's context; it outlives the screen.
    virtual TContexteListesRessources ContexteTable() = 0;
    // The teacher's figures, computed afresh for him: two readers never share a record.
    virtual TFiguresControleCFA FiguresProfesseur(uint32_t AProfesseur) = 0;
    virtual QString NomStatut(uint32_t ANumeroStatut) = 0;
    virtual QString NomCivilite(uint32_t ANumeroCivilite) = 0;
    // The thresholds of the teacher statuses the titles quote and the marks compare with.
    virtual TSeuilsStatutCFA SeuilsStatut() = 0;

    // ---- the current display and the connection
    // The current display's key ("CFABASESTATUTAIRE", "CFASUIVIHEBDO", "CFARECAPANNUEL", ...).
    virtual QString IdentifiantAffichage() = 0;
    // The current display's list (null when it has none).
    virtual IAffichageListeOV* ListeCourante() = 0;
    // EnseignantsOccConsult: the quota columns are shown.
    virtual bool DroitQuotites() = 0;
    // The connected user administers the current server profile (the password column).
    virtual bool AdministrateurProfil() = 0;

    // ---- the user's settings
    virtual TypeColonneProf ColonneTri() = 0;
    virtual void DefinirColonneTri(TypeColonneProf AColonne) = 0;
    virtual BitSet RecapitulatifAnnuel() = 0;
    virtual void DefinirRecapitulatifAnnuel(BitSet AValeur) = 0;
    virtual bool ValeursActualisees() = 0;
    virtual void DefinirValeursActualisees(bool AValeur) = 0;
    virtual TypeAffichageRealiseSemaineConcernee RealiseSemaine() = 0;
    virtual void DefinirRealiseSemaine(TypeAffichageRealiseSemaineConcernee AValeur) = 0;
    virtual TypeGenreAffichageVolumeRestant VolumeRestant() = 0;
    virtual void DefinirVolumeRestant(TypeGenreAffichageVolumeRestant AValeur) = 0;
    // The user's displayed weeks.
    virtual TypeDomaine DomaineAffichage() = 0;
    // The date of the last working day of a week of the school year (empty outside 1..52).
    virtual QString TexteDernierJourOuvre(uint32_t ASemaine) = 0;

    // ---- the teacher service
    // The change of that column's value of the teacher (a number for the months, centi-hours for
    // the quotas, the mode's ordinal for the mode, the civility's number, AValeurTexte for the
    // name and the first name): success when the service took it, else the service's refusal
    // text.
    virtual TStatut ModifierProfesseur(uint32_t AProfesseur, TypeColonneProf AColonne, int32_t AValeur,
                                       const QString& AValeurTexte) = 0;
    // The civility chosen in the shared selection dialog (ACivilite: the current one); false when
    // the dialog was left without a choice.
    virtual bool ChoisirCivilite(uint32_t& ACivilite) = 0;
    // The status chosen in the shared selection dialog (AStatut: the current one); false when the
    // dialog was left without a choice.
    virtual bool ChoisirStatut(uint32_t& AStatut) = 0;
    // The user confirms the status change; ARepercuter: whether the teacher's weekly
    // contributions follow the new status (the box of the confirmation).
    virtual bool ConfirmerStatut(bool& ARepercuter) = 0;
    // The teacher's status changed: success when the service took it, else its refusal text.
    virtual TStatut ModifierStatut(uint32_t AProfesseur, uint32_t AStatut, bool ARepercuter) = 0;
    // A new teacher with the user's default contribution, marked extracted: his number, or the
    // service's refusal.
    virtual TStatutOu<uint32_t> CreerProfesseur(const QString& ANom, const QString& APrenom) = 0;
    // The courses of that rubric of the course family "CFA" ("T1", "A1", "A2") of the teacher
    // (over the displayed weeks in the annual recap).
    virtual void DetailCours(uint32_t AProfesseur, const QString& ASousFamille) = 0;
    // Success when the connected user may change the teacher; a teacher protected against him
    // answers the refusal text.
    virtual TStatut ProtegePourConnecte(uint32_t AProfesseur) = 0;
    // The teachers of those relations deleted after the user's confirmation.
    virtual void SupprimerProfesseurs(const std::vector<uint32_t>& ARelations) = 0;
    // The teachers sorted again on the user's column.
    virtual void Trier() = 0;

    // ---- the column catalogue (none: the list keeps its columns)
    virtual TCatalogueColonnes* Catalogue() = 0;
    virtual int32_t ClasseResolution() = 0;

    // ---- inputs and dialogs
    // The in-place input over a cell of the list.
    virtual Possede<ISaisieCelluleListe> Saisie(TOzMCustomAbstractList* AListe, int32_t ACol,
                                                int32_t ARow) = 0;
    // Shows a pop-up menu at that screen point.
    virtual void MontrerMenu(QMenu& AMenu, const QPoint& APoint) = 0;
    // The eye button of the list's data filter (none: no button).
    virtual Possede<TBoutonOeil> CreerBoutonOeil(TSXSkinListe& AListe) = 0;
    // Shows a settings dialog modally.
    virtual void Executer(TSXSkinFormArrondie& ADialogue) = 0;
};

} // namespace orv
