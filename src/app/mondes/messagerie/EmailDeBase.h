#pragma once
// TEmailDeBase: the e-mail window's world of the open base (TMondeEmailProgramme) and the source
// of the lists' mail-merge data (TSourceDonneesPublipostageProgramme), made when a base has
// opened and the user's settings are read, freed before it closes. It answers the lists' e-mail
// command: the data of the kind the current display calls for (the teaching people for kinds 5
// and 7, the list's rows otherwise), how many of all its rows have an address, and the window
// opened on them; and the course sheet's: the people of the sheet's rubrics.
//
//   auto& email = familles.Ajouter(CreerMondeEmail([this] { return FEcranPrincipal.get(); }));
//   publipostage.DestinatairesAvecAdresse = [&email](const TDemandeEmail& D) {
//       return email.Monde() ? email.Monde()->DestinatairesAvecAdresse(D) : 0; };
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "app/mondes/messagerie/UtilisateursEmail.h"
#include "core/objet/IPtr.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace orv {

class TBaseXiOV;
struct IDefinitionImpressionOV;
struct TOuvertureFenetreEmail;
class TDonneesPublipostage;
class TListeDestinatairesFicheCours;
class TMondeEmailProgramme;
class TParametresUtilisateur;
class TRubrique;
class TSourceDonneesPublipostageProgramme;
struct TDemandeEmail;

// The resource kind of a list whose rows are resources (teachers, classes, groups, rooms); none
// for another list.
std::optional<TypeGenreRessource> GenreRessourceDeListe(TypeGenreListe AGenre);

// Shows the e-mail window modally over what it is handed (OuvertureFenetreEmail.h).
using TOuvreurFenetreEmail = std::function<void(const TOuvertureFenetreEmail&)>;

class TEmailDeBase
{
public:
    // ABase and AParametres outlive this object; ACatalogue is the application's print catalogue
    // the world and the source read (may be null); AUtilisateurs answers the users base's table
    // the users' addresses are read from.
    TEmailDeBase(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, IPtr<IDefinitionImpressionOV> ACatalogue,
                 std::function<QWidget*()> AFenetre, TTableUtilisateursEmail AUtilisateurs = {});
    ~TEmailDeBase();
    TEmailDeBase(const TEmailDeBase&) = delete;
    TEmailDeBase& operator=(const TEmailDeBase&) = delete;

    TMondeEmailProgramme& Monde() { return *FMonde; }
    TSourceDonneesPublipostageProgramme& Source() { return *FSource; }

    // The articles of a list's kind in the base (teachers, students, classes, groups, rooms,
    // parents; 0 for any other), and the user's setting of components for the list's resources.
    int32_t Nombre(TypeGenreListe AGenre);
    bool AvecComposantes(TypeGenreListe AGenre);
    // The base's setting that students are managed one by one.
    bool ElevesGeres();

    // The recipients of the command, gathered now.
    Possede<TDonneesPublipostage> Donnees(const TDemandeEmail& ADemande);
    // How many of all the rows (extracted or not) have an address.
    int32_t DestinatairesAvecAdresse(const TDemandeEmail& ADemande);
    // The window opened by AOuvrir on the data, gathered again; without an opener the command
    // is told unavailable.
    void AfficherFenetreEmail(const TDemandeEmail& ADemande, const TOuvreurFenetreEmail& AOuvrir);

    // The people of the course sheet's rubrics (teachers, students of its promotions when the
    // base manages them, rooms).
    void AjouterDestinatairesFicheCours(const std::vector<TRubrique*>& ARubriques,
                                        TListeDestinatairesFicheCours& ADestinataires);

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    Possede<TSourceDonneesPublipostageProgramme> FSource;
    Possede<TMondeEmailProgramme> FMonde;
};

// The family: no screen of its own; the menu commands and the course sheet read it. AUtilisateurs
// answers the table of the users base the program opened; ACatalogue is the application's print
// catalogue, handed to each base's world.
Possede<TMondeDeBase<TEmailDeBase>> CreerMondeEmail(IPtr<IDefinitionImpressionOV> ACatalogue,
                                                    std::function<QWidget*()> AFenetre = {},
                                                    TTableUtilisateursEmail AUtilisateurs = {});

} // namespace orv
