#pragma once
// TContexteDemandes: what the booking-request operations work with, handed in by the screen
// that calls them: the base they work on, its request tables and queries, the request service, the
// connected user, his settings, the questions asked to him and the refresh of the lists. A test
// hands in its own tables, a recording service, its own answers and its own refresh.
//
// TSelectionDemandes: the two process-wide sets of request numbers (the selected requests,
// also written by the edit commands, and the requests of the selected courses) and the request
// filter of the user's settings; the caller owns it.
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;
class TRequetesDemandeReservation;
class TXiDemandeReservation;
class TXiFamille;
class TXiSousFamille;
class TXiRelationDemandeReservationSousFamille;
struct IServiceDemandeReservation;

struct TSelectionDemandes
{
    std::set<uint32_t> DemandesSelectionnees;
    std::set<uint32_t> DemandesDesCoursSelectionnes;
    // The requests the lists show when the user filters them.
    std::set<uint32_t> Filtre;
};

struct TContexteDemandes
{
    // The base the tables below belong to; none: a test's own tables.
    TBaseXiOV* Base = nullptr;
    TXiDemandeReservation* Demandes = nullptr;
    TRequetesDemandeReservation* Requetes = nullptr;
    // The sub-family criteria of the requests and the families they belong to; none: no criterion.
    TXiRelationDemandeReservationSousFamille* SousFamilles = nullptr;
    TXiSousFamille* TableSousFamilles = nullptr;
    TXiFamille* TableFamilles = nullptr;
    // The request service of the base; none or null: nothing is sent.
    std::function<IPtr<IServiceDemandeReservation>()> Service;
    TSelectionDemandes* Selection = nullptr;

    // The connected user's copy in the base, and the teacher he is (0: none).
    uint32_t CopieUtilisateurConnecte = 0;
    uint32_t ProfesseurConnecte = 0;
    // The user's setting: ask before validating, refusing or cancelling (deletions ask always).
    bool ConfirmerMessages = true;
    // Whether the connection allows modifications at all.
    bool ModificationsAutorisees = true;

    // Whether a room fits the site, the sub-families and the head-count of a request; none: the
    // room rules of Base, and without Base no room fits.
    std::function<bool(uint32_t ASalle, uint32_t ASite, const std::vector<uint32_t>& ASousFamilles,
                       uint32_t AEffectif)>
        SalleConforme;
    // A room's name on the course sheet, a teacher's name; none: empty.
    std::function<QString(uint32_t ASalle)> NomSalle;
    std::function<QString(uint32_t AProfesseur)> NomEnseignant;
    // The name of the user of a copy in the base (empty when missing); none: empty.
    std::function<QString(uint32_t ACopie)> NomUtilisateur;
    // Whether the user of a copy still exists in the users base; none: he does.
    std::function<bool(uint32_t ACopie)> UtilisateurExiste;
    // The Yes/No question the caller asks the user (true: Yes); none: No, nothing is changed.
    std::function<bool(const QString& AQuestion)> Confirmer;
    // A Yes/No question with a tick box (ACoche in and out); answers the modal result. None: the
    // plain question of Confirmer, the box kept as it was.
    std::function<int32_t(const QString& AQuestion, const QString& ACase, const QString& ATitre, bool& ACoche)>
        QuestionAvecCase;
    // The current display's primary list updates the rows of these requests; none: nothing.
    std::function<void(const std::vector<uint32_t>& ADemandes)> MettreAJourLignes;
    // The current display is refreshed; none: nothing.
    std::function<void()> ActualiserAffichage;
};

} // namespace orv
