#pragma once
// The commands that write to the people of the current list: the e-mail of the kind the
// current display calls for, the letter, label and SMS mail merges, the mail settings, the
// booking requests' validation, refusal and cancellation, and the developer commands on the
// default letter templates.
//
//   TCommandesPublipostage c(monde, publipostage);
//   const bool possible = c.EnvoyerEmailListeCourante(true, false);   // enables the mail button

#include "display/menus/gestion/MondeMenus.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace orv {

// What the e-mail window is asked to show.
struct TDemandeEmail
{
    int32_t Genre = 0;          // 1 to 12
    bool Intervenants = false;  // the recipients are the teaching people, not the list's
    TypeGenreListe GenreListe = TypeGenreListe::GL_Aucune;
    bool AvecComposantes = false;
};

// The e-mailing kind of a list genre on a display (its identifier at level 2); nullopt when that
// display sends none.
std::optional<int32_t> GenreEmailPublipostage(TypeGenreListe AGenre, const QString& AAffichage, bool AEtatDemande);

enum class TypePublipostage : uint8_t { Courrier, Etiquette, SMS };

struct TPublipostageMenus
{
    // The number of items of that list in the base (teachers, students, classes, groups, rooms,
    // parents).
    std::function<int32_t(TypeGenreListe AGenre)> Nombre;
    std::function<bool()> ElevesGeres;
    std::function<bool()> DemandesAImprimer;
    // The user's setting of components for the current resource kind.
    std::function<bool()> AvecComposantes;
    // Gathers the recipients; answers how many have an e-mail address.
    std::function<int32_t(const TDemandeEmail&)> DestinatairesAvecAdresse;
    std::function<void(const TDemandeEmail&)> AfficherFenetreEmail;
    // Whether the current display can prepare that mail merge, and runs it (false: no composition).
    std::function<bool(TypePublipostage)> PublipostageDisponible;
    std::function<void(TypePublipostage)> LancerPublipostage;
    std::function<void()> EditerParametresMessagerie;
    std::function<void(const std::vector<uint32_t>&)> ValiderDemandes;
    std::function<void(const std::vector<uint32_t>&)> RefuserDemandes;
    std::function<void(const std::vector<uint32_t>&)> AnnulerDemandes;
    std::function<bool()> AffichageLettresTypesActif;
    std::function<void()> RendreLettresTypesDefautEditables;
    std::function<void()> CreerLettresTypesDefautManquantes;
};

class TCommandesPublipostage
{
public:
    TCommandesPublipostage(const TMondeMenus& AMonde, const TPublipostageMenus& APublipostage)
        : FMonde(AMonde), FP(APublipostage)
    {
    }

    // ATestSeul: only whether e-mailing is available here; otherwise sends and answers whether
    // a sending was attempted.
    bool EnvoyerEmailListeCourante(bool ATestSeul, bool AEtatDemande) const;
    bool EnvoyerEmailPublipostage(const TDemandeEmail& ADemande) const;
    void MailBtn() const;
    void Publipostage(TypePublipostage AGenre) const;
    void EditerMessagerie() const { ExecuterOuSignaler(FP.EditerParametresMessagerie); }
    void ValiderDemandes() const;
    void RefuserDemandes() const;
    void AnnulerDemandes() const;
    // The requests the cancellation acts on: the history's on the "HISTORIQUE" display.
    std::vector<uint32_t> DemandesSelectionnees() const;
    void LettresTypesDefaut(bool AEditables) const;

private:
    bool Disponible(int32_t AGenreEmail) const;

    const TMondeMenus& FMonde;
    const TPublipostageMenus& FP;
};

} // namespace orv
