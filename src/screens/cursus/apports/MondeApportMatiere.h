#pragma once
// IMondeApportMatiere: what the subject-contribution screen asks outside itself, handed to its
// constructor: the open base with the user's settings, the classes list's published selection,
// the session access and the rights, the resource-cursus service, the user's column layout and
// settings of the screen, the boxes, the dialogs it opens (cursus of promotions, column choice,
// course creation) and the refresh of the display. The program answers it over the open base
// (app/mondes/apports); tests over a small base with a recording service.
//
// Threads: the user-interface thread only.

#include "business/relations/AccesUtilisateur.h"
#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TColonnes;
class TProprietes;
struct IServiceRessourceCursus;
struct TContexteCursus;

struct IMondeApportMatiere : IHoteEcran
{
    virtual const TContexteCursus& Cursus() = 0;
    // The promotions, TDs and options selected in the classes list, in the list's order.
    virtual std::vector<uint32_t> RessourcesSelectionnees() = 0;
    // The resource as lists name it; the count text of the classes list ("2 promotions").
    virtual QString NomRessource(uint32_t ARessource) = 0;
    virtual QString TexteNombreRessources(const std::vector<uint32_t>& ARessources) = 0;

    // Read at each set-up, edit request and context menu.
    virtual bool DroitModificationCursus() = 0;
    virtual bool DroitCreationCours() = 0;

    // The resource-cursus service of the open base; null when it cannot be reached.
    virtual IServiceRessourceCursus* ServiceRessourceCursus() = 0;

    // The user's saved layout of the columns (rank, visibility, width by column name).
    virtual TProprietes& DispositionColonnes() = 0;
    // The user's settings of the settings form.
    virtual bool AfficherModules() = 0;
    virtual void DefinirAfficherModules(bool AValeur) = 0;
    // 0 by subject, 1 by diploma, 2 by course type.
    virtual uint32_t ChoixCumul() = 0;
    virtual void DefinirChoixCumul(uint32_t AValeur) = 0;

    // Yes or No, always asked.
    virtual bool QuestionOuiNon(const QString& AMessage) = 0;
    // The current display laid out again (the list's width follows its columns).
    virtual void RetaillerAffichageCourant() = 0;
    // Runs the work behind the waiting box.
    virtual void ExecuterAvecAttente(const std::function<void()>& ATravail) = 0;

    // The dialog of the cursus of these resources, of that calendar; it changes the base itself.
    virtual void AffecterCursus(const std::vector<uint32_t>& ARessources, uint32_t ANumeroCalendrier) = 0;
    // The column-choice dialog; true when validated (ALargeursParDefaut: the default widths
    // were asked for).
    virtual bool ChoisirColonnes(TColonnes& AColonnes, bool& ALargeursParDefaut) = 0;
    // The course creation from the cursus of that resource, captioned with ATitre.
    virtual void CreerCoursDuCursus(uint32_t ARessource, const QString& ATitre) = 0;
    // The settings form of the screen, modal.
    virtual void AfficherParametres() = 0;
};

} // namespace orv
