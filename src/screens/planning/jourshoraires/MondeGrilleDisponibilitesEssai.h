/*
 * Answers the availability grid from public fields that a test sets directly. Year grids are
 * created on demand in one map: tests write words into it and the frame gets copies, so painting
 * on an answer leaves the stored grid alone. Writes through the services are only recorded and
 * answered with a prepared counter record; a test that needs their effect applies it itself, for
 * example in the refresh callback. Traitement must be set before a resource's grid is first
 * touched, since it shapes the grid at creation.
 */
#pragma once
// For the tests and benches of the availability grid: a scripted world of five days of 8 places
// (or those given, one an hour), weeks 1 to 10 displayed and processed, the year grids of the
// resources by number (week grid 1 holds the grid-mode view), and spies on the writes.

#include "screens/planning/jourshoraires/MondeGrilleDisponibilites.h"
#include "screens/planning/jourshoraires/TempsJoursHorairesEssai.h"

#include <functional>
#include <map>

namespace orv::test {

// The two write methods fill the members by brace lists in declaration order, so reordering them
// here means changing those lists too. Ressources stays empty for a course write.
struct TEcritureEspionnee
{
    bool Ajout = true;
    TypeGenreDisponibilite Genre = TypeGenreDisponibilite::GRDisponibilite;
    std::vector<uint32_t> Ressources;
    TEcritureDisponibilite Ecriture;
};

class TMondeGrilleDisponibilitesEssai : public IMondeGrilleDisponibilites
{
public:
    // The week counts five days, so the default of 8 gives 40 places, the length of the year
    // grids' weeks and of the course place lists. The displayed weeks are copied, so changing
    // Affichage later leaves Traitement as it was.
    explicit TMondeGrilleDisponibilitesEssai(uint32_t APlacesParJour = 8)
        : PlacesParJour(APlacesParJour), PlacesParSemaine(APlacesParJour * 5)
    {
        Affichage.AjouterIntervalle(1, 10);
        Traitement = Affichage;
    }

    // The grid of a resource, created empty at first use.
    ttTypeGrilleOzMSurLAnnee& GrilleDe(uint32_t ANumero)
    {
        // Indexing the map inserts a null pointer for an unknown number, which is then replaced by
        // a new grid. Later calls return that same grid, even if Traitement has changed since.
        auto& g = Grilles[ANumero];
        if (!g)
            g = CreerGrilleAnnuelle(Traitement, PlacesParSemaine);
        return *g;
    }
    void DefinirMot(uint32_t ANumero, uint32_t APlace, uint32_t AMot, uint32_t ASemaine = 1)
    {
        // Neither index is checked: ASemaine must be a week the grid holds and APlace below
        // PlacesParSemaine.
        GrilleDe(ANumero).OzM[ASemaine][APlace] = AMot;
    }

    TTempsJoursHoraires Temps() override { return TempsEssai(PlacesParJour, 1, JoursLundiAVendredi, Visibles); }
    bool OngletCours() override { return Cours; }
    TypeGenreListe GenreListe() override { return Cours ? TypeGenreListe::GL_Cours : Genre; }
    bool AutoriseModification() override { return Droit && !Consultation; }
    TypeDomaine SemainesTraitement() override { return Traitement; }
    TypeDomaine SemainesAffichage() override { return Affichage; }
    TypeDomaine SemainesVerrouillees() override { return Verrouillees; }
    uint32_t PremierJourPlanning() override { return 0; }
    std::vector<TRessourceGrilleDispo> Selection() override { return Selectionnees; }
    QString TitreSelection() override { return QStringLiteral("DUPONT Jean"); }
    TypePtrGrilleOzMSurLAnnee GrilleRessource(uint32_t ANumero, const TypeDomaine&) override
    {
        // The weeks asked for are ignored: the copy spans Traitement. A fresh one at each call
        // lets the caller paint on it while GrilleDe keeps the original words.
        auto copie = CreerGrilleAnnuelle(Traitement, PlacesParSemaine);
        CopierGrilleAnnuelle(GrilleDe(ANumero), *copie);
        return copie;
    }
    // An unknown group gets an empty list, which stays in the map.
    std::vector<uint32_t> SallesDuGroupe(uint32_t AGroupe) override { return Salles[AGroupe]; }
    uint32_t NombreCoursSelectionnes() override { return NombreCours; }
    std::vector<bool> PlacesCours(TypeGenreDisponibilite AGenre) override
    {
        // The resize acts on the stored list: missing places become false and extra ones are
        // dropped, so a kind never set answers 40 false values with the default day.
        auto& p = PlacesDesCours[AGenre];
        p.resize(PlacesParSemaine);
        return p;
    }
    void DefinirPlacesCours(TypeGenreDisponibilite AGenre, const std::vector<bool>& APlaces) override
    {
        PlacesDesCours[AGenre] = APlaces;
    }
    std::vector<bool> PlacesOccupeesCours() override { return PlacesOccupees; }
    TCompteursDisponibilites EcrireRessources(bool AAjout, TypeGenreDisponibilite AGenre,
                                              const std::vector<uint32_t>& ARessources,
                                              const TEcritureDisponibilite& AEcriture) override
    {
        Ecritures.push_back({AAjout, AGenre, ARessources, AEcriture});
        return Reponse;
    }
    TCompteursDisponibilites EcrireCours(bool AAjout, TypeGenreDisponibilite AGenre,
                                         const TEcritureDisponibilite& AEcriture) override
    {
        Ecritures.push_back({AAjout, AGenre, {}, AEcriture});
        return Reponse;
    }
    void ActualiserAffichage() override
    {
        // Counted before the callback, which therefore already sees this refresh in the total.
        ++Actualisations;
        if (SurActualisation)
            SurActualisation();
    }
    TypeGenreDisponibilite Pinceau() override { return PinceauUtilisateur; }
    void DefinirPinceau(TypeGenreDisponibilite AGenre) override { PinceauUtilisateur = AGenre; }
    bool ModePlanning() override { return Planning; }
    void DefinirModePlanning(bool APlanning) override { Planning = APlanning; }
    bool JoursVerticauxPlanning() override { return JoursVerticaux; }
    bool BulleDatePlanning() override { return BulleDate; }
    // The conversion cuts off the time of day: 45000.75 looks up day 45000, so any hour of a
    // listed day is a holiday.
    bool EstJourFerie(const TDateTime& ADate) override { return Feries.count(int64_t(double(ADate))) != 0; }
    QString TexteSemaine(uint32_t ASemaine) override { return QStringLiteral("Semaine %1").arg(ASemaine); }
    bool ConfigurerAffichage(bool APlanning) override
    {
        Configurations.push_back(APlanning);
        return ReponseConfiguration;
    }

    const uint32_t PlacesParJour;
    const uint32_t PlacesParSemaine;
    std::set<uint32_t> Visibles;
    bool Cours = false;
    TypeGenreListe Genre = TypeGenreListe::GL_Professeur;
    bool Droit = true;
    bool Consultation = false;
    bool Planning = false;
    bool JoursVerticaux = true;
    uint32_t NombreCours = 0;
    TypeDomaine Affichage;
    TypeDomaine Traitement;
    TypeDomaine Verrouillees;
    TypeGenreDisponibilite PinceauUtilisateur = TypeGenreDisponibilite::GRDisponibilite;
    std::vector<TRessourceGrilleDispo> Selectionnees;
    std::map<uint32_t, TypePtrGrilleOzMSurLAnnee> Grilles;
    std::map<uint32_t, std::vector<uint32_t>> Salles;
    std::map<TypeGenreDisponibilite, std::vector<bool>> PlacesDesCours;
    std::vector<bool> PlacesOccupees;
    std::vector<TEcritureEspionnee> Ecritures;
    TCompteursDisponibilites Reponse;
    int Actualisations = 0;
    // The modes the configuration dialog was opened for, and what it answers.
    std::vector<bool> Configurations;
    bool ReponseConfiguration = true;
    bool BulleDate = false;
    // The holidays, by day number.
    std::set<int64_t> Feries;
    // What the refresh of the display does besides (the program refreshes the frame itself).
    std::function<void()> SurActualisation;
};

} // namespace orv::test
