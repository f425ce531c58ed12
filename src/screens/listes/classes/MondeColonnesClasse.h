#pragma once
// What the columns of the promotion list ask outside themselves: the open base (do a part and a
// resource still exist), the common columns' world and service wrappers, the column catalogue,
// the user's sort column, where the mouse lies, the refresh of the current display, the dialog
// of the cursus of promotions, the part service's rename, the class service's creation and the
// extraction of a new promotion. The program answers it over the open base with the promotion
// list screen; the tests answer it with scripted fakes.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"
#include "screens/hote/HoteEcran.h"
#include "users/parametres/ColonnesListesRessources.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;
class TCatalogueColonnes;
class TOzMCustomAbstractList;
struct IEnveloppesColonnesRessource;
struct IMondeColonnesRessource;
struct TDialoguesColonnesRessource;

struct IMondeColonnesClasse : IHoteEcran
{
    virtual IMondeColonnesRessource& Colonnes() = 0;
    virtual IEnveloppesColonnesRessource& Enveloppes() = 0;
    virtual TDialoguesColonnesRessource Dialogues() = 0;
    // Null: the columns use their default titles.
    virtual TCatalogueColonnes* Catalogue() = 0;
    // The promotion list's sort column of the user's settings.
    virtual TypeColonneClasse ColonneTri() = 0;
    // The name of the current family of promotions; empty for none.
    virtual QString NomFamilleCourante() = 0;
    // Whether the mouse lies within the first ALargeur pixels of that cell.
    virtual bool CurseurSurBoutonDeploiement(const TOzMCustomAbstractList& AListe, int32_t ACol, int32_t ARow,
                                             int32_t ALargeur) = 0;
    // The dialog of the cursus of one promotion; true when validated.
    virtual bool ChoisirCursusDePromo(uint32_t APromotion, uint32_t ANumeroCalendrier) = 0;
    // The part service's rename, with the service's reason on refusal.
    virtual TStatut RenommerPartition(uint32_t APartition, const QString& ANom) = 0;
    // A promotion made by the class service with the user's default head-count: its number, or
    // why it was refused (the service's reason).
    virtual TStatutOu<uint32_t> CreerPromotion(const QString& ACode, const QString& ANom) = 0;
    virtual void MarquerPromotionExtraite(uint32_t APromotion) = 0;
    // The presence strip of the presence display: the weeks in which a promotion or part has
    // courses, those in which it is wholly unavailable (crossed), and one week's hint.
    virtual TypeDomaine DomainePresence(uint32_t ARessource) = 0;
    virtual TypeDomaine DomaineIndisponibiliteTotale(uint32_t ARessource) = 0;
    virtual QString TexteSemainePresence(uint32_t ARessource, uint32_t ASemaine) = 0;
};

} // namespace orv
