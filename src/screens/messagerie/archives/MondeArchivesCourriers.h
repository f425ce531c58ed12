#pragma once
// IMondeArchivesCourriers: what the archive of sent letters (its list and the letter view beside
// it) asks outside itself, handed to their constructors: the sent letters as the list reads them
// (ILettresEnvoyeesAffichees), the tab the list is shown in, the user's settings of each archive
// kind (period mode, dates, level, sort columns), the active weeks and the base's grid the day
// combos list, the archive files missing from the disk, the sent letters the display engine
// keeps selected, the connected user's right to print and whether he administers the current
// profile, the reading of a letter's archive, its printing (one job a letter), the deletions
// through the sent-letter service, and the waiting box. The session access, the boxes, the beep
// and the refresh of the current display are the host's (IHoteEcran). The program answers it
// over the open base (app/mondes/courriers); tests with TMondeArchivesCourriersEssai (testing/).
//
// Threads: the user-interface thread only.

#include "mail/rubriques/RubriquesMessageOV.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Statut.h"
#include "screens/hote/HoteEcran.h"
#include "screens/messagerie/archives/LettresEnvoyeesAffichees.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace orv {

class TCourrier;
class TFicheListeLettresEnvoyees;
class TParametresTemps;

// One archive kind's saved state: period mode, the two dates, the level and the two sort
// columns' names.
struct TypeReglagesArchiveCourriers
{
    bool SurPeriode = true;
    TDateTime DateDebut;
    TDateTime DateFin;
    uint32_t Niveau = 0;
    QString NomColTri1;
    QString NomColTri2;
};

struct IMondeArchivesCourriers : IHoteEcran, ILettresEnvoyeesAffichees
{
    // The identifier of the current tab ("PROFESSEURS", "ETUDIANTS", "PARENTS").
    virtual QString OngletCourant() = 0;

    // The saved state of the archive of letters to that kind, and its change.
    virtual TypeReglagesArchiveCourriers Reglages(TypeGenreIndividuMessage AGenre) = 0;
    virtual void DefinirReglages(TypeGenreIndividuMessage AGenre, const TypeReglagesArchiveCourriers& AReglages) = 0;
    // The user's active weeks (the active period) and the base's grid of days.
    virtual TypeDomaine SemainesActives() = 0;
    virtual const TParametresTemps& Grille() = 0;

    // The external files of sent letters registered in the base whose file is not on the disk.
    virtual std::set<uint32_t> FichiersArchivesAbsents() = 0;
    // The sent letters using that external file, by increasing number.
    virtual std::vector<uint32_t> LettresEnvoyeesDeFichierExterne(uint32_t ANumeroFichierExterne) = 0;

    // The display engine's selection of sent letters (GL_ArchiveCourrier), and its change.
    virtual std::vector<uint32_t> LettresEnvoyeesSelectionnees() = 0;
    virtual void PublierLettresEnvoyeesSelectionnees(const std::vector<uint32_t>& ANumeros) = 0;

    // The connected user may print.
    virtual bool DroitImpressions() = 0;
    // The connected user administers the server profile the program works under.
    virtual bool EstAdministrateurDuProfilCourant() = 0;
    // The context of the letter editor frame (the open base).
    virtual TContexteRubriques ContexteRubriques() = 0;
    // The archive of that sent letter read into ALettre; false when it cannot be read.
    virtual bool LireArchive(uint32_t ANumero, TCourrier& ALettre) = 0;
    // The letter printed on the program's print target as one job; false when nothing printed.
    virtual bool ImprimerLettre(const TCourrier& ALettre) = 0;

    // The sent-letter service's deletions.
    virtual TStatut SupprimerLettreEnvoyee(uint32_t ANumero) = 0;
    virtual TStatut SupprimerLettresEnvoyees(const std::vector<uint32_t>& ANumeros) = 0;

    // ATravail run while the waiting box shows ATexte.
    virtual void ExecuterSousAttente(const QString& ATexte, const std::function<void()>& ATravail) = 0;

    // The catalogue's width of a column of the archive list for a column-size kind, which the
    // display composition gives the list at each layout; none when the catalogue keeps none.
    virtual std::optional<int32_t> LargeurCatalogueColonne(const QString& ANomColonne, uint8_t AGenreTaille) = 0;

    // The archive list on show (null once it goes), which the letter view beside it reads.
    virtual void DefinirListeLettresEnvoyees(TFicheListeLettresEnvoyees* AListe) = 0;
    virtual TFicheListeLettresEnvoyees* ListeLettresEnvoyees() = 0;
};

} // namespace orv
