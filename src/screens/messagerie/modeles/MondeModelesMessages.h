#pragma once
// IMondeModelesMessages: what the letter-template and SMS-template displays ask outside
// themselves, handed to their constructors: the templates as the list reads them
// (ILettresTypesAffichees) and the SMS templates (IModelesSMS), the connected user's right to
// edit templates, whether a template may be changed and whether its file is registered, the context the letter editor's merge fields
// read, the selected templates the display engine keeps, the reading of a template's letter and
// the storing of a letter as the template's file (refused with the service's reason), and the
// work session marked modified while the user types. The session access, the boxes, the beep and
// the refresh of the current display are the host's (IHoteEcran). The program answers it over the
// open base (app/mondes/courriers); tests with TMondeModelesMessagesEssai (testing/).
//
// Threads: the user-interface thread only.

#include "mail/rubriques/RubriquesMessageOV.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"
#include "presentation/colonnes/InfosColonne.h"
#include "screens/hote/HoteEcran.h"
#include "screens/messagerie/modeles/CategoriesMessage.h"
#include "screens/messagerie/modeles/LettresTypesAffichees.h"
#include "screens/messagerie/modeles/ModelesSMS.h"
#include "screens/messagerie/modeles/RestaurationLettresTypes.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

class TCatalogueColonnes;
class TCourrier;
class TFicheAffichageCourrier;
class TFicheListeCourriers;

struct IMondeModelesMessages : IHoteEcran, ILettresTypesAffichees, IModelesSMS
{
    // The connected user may create, change and delete letter and SMS templates.
    virtual bool DroitModeles() = 0;
    // Not a template delivered with the program.
    virtual bool LettreTypeModifiable(uint32_t ANumero) = 0;
    // The template's file is registered in the base.
    virtual bool FichierEnregistre(uint32_t ANumero) = 0;
    // The context of the letter editor's merge fields (the open base).
    virtual TContexteRubriques ContexteRubriques() = 0;

    // The letter templates of the display engine's current selection.
    virtual std::vector<uint32_t> LettresTypesSelectionnees() = 0;
    // The template's letter read into ACourrier; false when it could not be read (nothing kept).
    virtual bool LireLettre(uint32_t ANumero, TCourrier& ACourrier) = 0;
    // AContenu (a letter as written) stored as the template's file.
    virtual TStatut EnregistrerLettre(uint32_t ANumero, const QByteArray& AContenu) = 0;
    // The user changed a letter: the base's work session is modified.
    virtual void SessionModifiee() = 0;
    // The letter display on show (null once it goes), which the main menu's commands on the
    // delivered templates reach.
    virtual void DefinirAffichageCourrier(TFicheAffichageCourrier* AAffichage) = 0;
    virtual TFicheAffichageCourrier* AffichageCourrier() = 0;
    // The letter-template list on show (null once it goes), whose duplicate button the letter
    // display turns off when the selected template's letter cannot be read.
    virtual void DefinirListeCourriers(TFicheListeCourriers* AListe) = 0;
    virtual TFicheListeCourriers* ListeCourriers() = 0;
    // Every template in creation order, as the restoring of the delivered files reads it, and the
    // folder the program's delivered letter files are in.
    virtual std::vector<TypeLettreTypeARestaurer> LettresTypesARestaurer() = 0;
    virtual QString DossierLettresLivrees() = 0;

    // ---- the letter-template list
    // The column catalogue the letter and SMS lists take their columns from (null without one),
    // and the screen-size class of its widths.
    virtual TCatalogueColonnes* CatalogueListes() = 0;
    virtual TypeGenreResolution ClasseResolution() = 0;
    // The catalogue's width of a column of the letter list for a column-size kind, which the
    // display composition gives the list at each layout; none when the catalogue keeps none.
    virtual std::optional<int32_t> LargeurCatalogueColonne(const QString& ANomColonne, uint8_t AGenreTaille) = 0;
    // The line of the recipient filter kept in the user's settings, and its change.
    virtual int32_t FiltreLettresTypes() = 0;
    virtual void DefinirFiltreLettresTypes(int32_t ALigne) = 0;
    // The display engine's selection of templates (GL_Courrier) replaced.
    virtual void PublierLettresTypesSelectionnees(const std::vector<uint32_t>& ANumeros) = 0;
    // The name of the template's file; empty without one.
    virtual QString NomFichierLettreType(uint32_t ANumero) = 0;
    // A template already uses that file name.
    virtual bool NomFichierPris(const QString& ANomFichier) = 0;
    // The template's file renamed (its label follows the name).
    virtual TStatut RenommerFichierLettreType(uint32_t ANumero, const QString& ANomFichier) = 0;
    // A student's absence refers to the template.
    virtual bool AbsenceRefereLettreType(uint32_t ANumero) = 0;
    virtual TStatut SupprimerLettreType(uint32_t ANumero) = 0;
    // The content of the template's file; empty when it cannot be fetched.
    virtual QByteArray ContenuFichierLettreType(uint32_t ANumero) = 0;
    // A user template made of ALettre's label, category, kinds and visibility, its file AContenu
    // under ANomFichier; ANumero takes the new template's number.
    // The template files "*.COU" the user picks to import (none: cancelled).
    virtual QStringList ChoisirFichiersLettres() = 0;
    // The template of that exact label and recipient kind; 0 when none.
    virtual uint32_t LettreTypeDeLibelle(const QString& ALibelle, int32_t AGenreDestinataire) = 0;
    // AContenu stored again as the file of a template whose file is missing.
    virtual TStatut ReenregistrerFichierLettreType(uint32_t ANumero, const QByteArray& AContenu) = 0;
    // The category pick-list of a new template over these rows (a kind's title first, then its
    // categories); the chosen row, none when cancelled.
    virtual std::optional<size_t> ChoisirCategorie(const std::vector<TypeCategorieLettre>& ALignes) = 0;
    // The new template's number, or the service's reason.
    virtual TStatutOu<uint32_t> CreerLettreType(const TypeLettreType& ALettre, const QString& ANomFichier,
                                                const QByteArray& AContenu) = 0;
};

} // namespace orv
