/*
 * Public fields set by a test answer the screen's questions, and the setters write back into the
 * same fields, so the next read sees the change. A search logs its criteria, then Remplir rebuilds
 * the room table, one week editor per room and one table per start place from SallesEssai. The
 * place tables name rooms by row in the room table, whose rows point to the editors. Ticks and
 * entered weeks live there, and the cumulative weeks and the placing read them back. A new search
 * replaces all of these, so pointers obtained earlier must be fetched again.
 */
#pragma once
// For tests: a free-room screen's world in memory. Its search answers prepared tables (rooms
// with their free weeks at given start places), and it records the calls the screen makes: the
// search's criteria, the placing and the display shown afterwards.

#include "screens/planning/libres/MondeRechercheSallesLibres.h"

#include "editing/libres/MondeSallesLibres.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/jourshoraires/TempsJoursHorairesEssai.h"

#include <iterator>
#include <map>
#include <memory>

namespace orv::test {

// Holds the weeks entered for one room. Remplir does not copy the room's free weeks into it, so
// CumulerSallesChoisies sees only what DefinirDomaineSaisi stored here.
class TEditeurSemainesSalleEssai : public IEditeurSemainesSalle
{
public:
    TypeDomaine DomaineSaisi() const override { return FDomaine; }
    void DefinirDomaineSaisi(const TypeDomaine& ADomaine) override { FDomaine = ADomaine; }

private:
    TypeDomaine FDomaine;
};

struct TMondeRechercheSallesLibresEssai : IMondeRechercheSallesLibres
{
    // A room the search finds: its rank (name order), what the list shows, and its free weeks
    // at each start place.
    struct TSalleEssai
    {
        // Key of the room in IndexSalles and in the room table, so each entry of SallesEssai needs
        // its own rank.
        uint32_t Rang = 0;
        TSalleAffichee Affichee;
        // A start place absent from this map means the room is not offered there.
        std::map<uint32_t, TypeDomaine> Places;
        // Copied unchanged, like the priority, into the room's row at each of its places.
        uint32_t MaxSallesLibres = 1;
        uint32_t Priorite = 100;
    };

    // The last search asked.
    struct TAppelRecherche
    {
        TypeRechercheSalle Mode = TypeRechercheSalle::tr_RechercheSallePourCours;
        std::vector<uint32_t> SousFamilles;
        uint32_t Effectif = 0;
        bool ToutesRubriques = false, SemaineParSemaine = false;
        uint32_t Site = 0;
    };

    // Gives an empty room table before any search, so SallesLibres is not null and the loops over
    // ticked rooms simply find no row.
    TMondeRechercheSallesLibresEssai() { SallesLibresTable = FairePossede<TXiSalleLibre>(); }

    // ---- the week of the base
    uint32_t PlacesParJour() const override { return ParJour; }
    uint32_t PlacesParHeure() const override { return ParHeure; }
    // Counts two places to the hour, the default of ParHeure, without reading that field: 3 places
    // give 1h30 and 4 give 2h0.
    QString DureeEnChaine(uint32_t APlaces) const override { return QStringLiteral("%1h%2").arg(APlaces / 2).arg(APlaces % 2 ? 30 : 0); }
    TypeDomaine SemainesVerrouillees() const override { return Verrouillees; }
    TypeDomaine SemainesTraitement() const override { return Semaines; }
    TTempsJoursHoraires TempsJoursHoraires() const override
    {
        TypeEnsembleJoursOV jours;
        // Takes Jours consecutive days starting at JourLundi; the default 5 includes JourLundi and
        // the four values after it.
        for (uint32_t j = 0; j < Jours; ++j)
            jours.Inclure(TypeJourOV(JourLundi + j));
        return test::TempsEssai(ParJour, ParHeure, jours);
    }
    TypeDomaine SemainesFeriees() const override { return Feriees; }

    // ---- the current list and the connected user
    TypeGenreListe GenreListeCourant() const override { return Genre; }
    uint32_t NombreSelectionnes() const override { return Selectionnes; }
    std::optional<TDemandeSelectionnee> DemandeSelectionnee() const override { return Demande; }
    TEtatFicheCoursSalles EtatFicheCours() const override { return Fiche; }
    bool DroitSallesCoursProteges() const override { return DroitProteges; }
    bool ModeModification() const override { return Modification; }
    bool DroitVisualisationReservationSalle() const override { return VisualisationSeule; }

    // ---- the criteria's sources
    std::vector<TFamilleSalles> FamillesSalles() const override { return Familles; }
    // Follows from the list itself: adding one site to SitesBase is enough to turn sites on.
    bool SitesActifs() const override { return !SitesBase.empty(); }
    std::vector<TSiteSalles> Sites() const override { return SitesBase; }
    uint32_t RangSiteCoursCourant() const override { return RangSite; }
    std::vector<TModeleCoursSalles> ModelesCours() const override { return Modeles; }
    uint32_t DureeSansTypologie() const override { return 2; }
    void OuvrirParametresModelesCours() override {}
    uint32_t NombreSallesSelection() const override { return 0; }
    uint32_t NombreSallesExtraites() const override { return 0; }
    uint32_t NombreSalles() const override { return uint32_t(SallesEssai.size()); }

    // ---- settings and kept state
    TypeChampsDuTriSallesLibres ChampTri() const override { return Tri; }
    bool SemainesCalendaires() const override { return Calendaires; }
    bool PlacementSurJourFerie() const override { return SurJourFerie; }
    bool LibresAuMoinsUneSemaine() const override { return AuMoinsUneSemaine; }
    void DefinirLibresAuMoinsUneSemaine(bool A) override { AuMoinsUneSemaine = A; }
    uint32_t ModeleCoursCourant() const override { return ModeleCourant; }
    void DefinirModeleCoursCourant(uint32_t A) override { ModeleCourant = A; }
    uint8_t PerimetreSalles() const override { return Perimetre; }
    void DefinirPerimetreSalles(uint8_t A) override
    {
        Perimetre = A;
        // Counts each call, even one that sets the value already held.
        ++ChangementsPerimetre;
    }
    uint32_t DureeRecherche() const override { return Duree; }
    void DefinirDureeRecherche(uint32_t A) override { Duree = A; }

    // ---- the search sheet and the search
    TFicheRechercheSalles PreparerFiche(TypeRechercheSalle, const TypeDomaine& ASemaines, uint32_t ADuree) override
    {
        // Works on a copy, so the prepared FicheCours serves unchanged for later showings. The
        // mode plays no part.
        TFicheRechercheSalles f = FicheCours;
        // A duration of 0 keeps the prepared one.
        if (ADuree != 0)
            f.Duree = ADuree;
        // The weeks passed in serve only when the prepared sheet has none; with the default weeks
        // 1 to 10 they are ignored.
        if (f.DomaineFiche.EstVide())
            f.DomaineFiche = ASemaines;
        DureeFiche = f.Duree;
        return f;
    }
    void DefinirDureeFiche(uint32_t A) override { DureeFiche = A; }
    void ChangerDomaineRecherche(TypeRechercheSalle, const TypeDomaine& ASemaines) override { SemainesRecherche = ASemaines; }
    void InitialiserRechercheSalles() override
    {
        // Drops the place tables only: the room table, with its ticks and editors, stays until the
        // next Remplir.
        Tables.clear();
        ++Initialisations;
    }
    void LibererRechercheSalles() override { Tables.clear(); }
    bool RechercherPlacesLibres(TypeRechercheSalle AMode, const std::vector<uint32_t>& ASousFamilles, uint32_t AEffectif,
                                bool AToutes, bool ASemaineParSemaine, uint32_t ASite) override
    {
        // The criteria are recorded but filter nothing; a test narrows the result by changing
        // SallesEssai.
        Recherches.push_back({AMode, ASousFamilles, AEffectif, AToutes, ASemaineParSemaine, ASite});
        Remplir();
        // True as soon as one room has an entry in Places, whatever weeks that entry holds.
        return !Tables.empty();
    }
    uint32_t NombreSallesLibres(uint32_t APlace, bool ASemaineParSemaine, bool& ACouvert) const override
    {
        const TXiPlaceLibre* t = TablePlace(APlace);
        // ACouvert keeps the caller's value when no room is free at the place.
        if (!t)
            return 0;
        if (!ASemaineParSemaine) {
            ACouvert = true;
            return t->NombreArticles();
        }
        // Gathers the weeks in which at least one room of the place is free.
        uint64_t union_ = 0;
        for (uint32_t r = 1; r <= t->NombreArticles(); ++r) {
            TypePlaceLibre p;
            t->FIndexParValeurTri_RangSalleLibre->ArticleDuRang(r, p);
            union_ |= p.DomaineLibre.Masquee();
        }
        // Covered when no week of Semaines is missing from the union. With weeks 1 to 10, rooms
        // free in 1 to 6 and 5 to 10 cover them; 1 to 6 and 8 to 10 do not, as week 7 is left. The
        // count returned is the same either way.
        ACouvert = (Semaines.Masquee() & ~union_) == 0;
        return t->NombreArticles();
    }
    TXiPlaceLibre* TablePlace(uint32_t APlace) const override
    {
        // Looks up without inserting, so asking about a place never creates an empty table. The
        // table stays owned by Tables.
        const auto it = Tables.find(APlace);
        return it == Tables.end() ? nullptr : it->second.get();
    }
    TXiSalleLibre* SallesLibres() const override { return SallesLibresTable.get(); }
    TSalleAffichee Salle(const TypeSalleLibre& ALigne) const override
    {
        const auto it = IndexSalles.find(ALigne.RangDeLaSalle);
        // An unknown rank yields a default room, numbered 0.
        return it == IndexSalles.end() ? TSalleAffichee{} : SallesEssai[it->second].Affichee;
    }
    bool DiagnosticIncompatible(uint32_t) const override { return false; }
    void DefinirPlaceChoisie(uint32_t APlace) override { PlaceChoisie = APlace; }

    // ---- the cumulated weeks: the ticked rooms' weeks
    void CumulerSallesChoisies() override
    {
        // Recomputed from nothing at each call, so unticking a room removes its weeks. Ticked
        // rooms with weeks 1 to 3 and 3 to 5 give 1 to 5; Existantes is not mixed in.
        uint64_t u = 0;
        for (uint32_t r = 1; r <= SallesLibresTable->NombreArticles(); ++r) {
            TypeSalleLibre s;
            SallesLibresTable->FIndexParRangDeLaSalle->ArticleDuRang(r, s);
            if (s.Selectionnee && s.EditeurDomaine)
                u |= s.EditeurDomaine->DomaineSaisi().Masquee();
        }
        Choisies = TypeDomaine(u);
    }
    TypeDomaine DomaineSallesExistantes() const override { return Existantes; }
    QString TexteCumulSallesExistantes() const override { return QString(52, QLatin1Char(' ')); }
    TypeDomaine DomaineSallesChoisies() const override { return Choisies; }
    QString TexteCumulSalles() const override { return QString(52, QLatin1Char(' ')); }

    // ---- placing
    TStatutOu<uint32_t> DeplacerCoursALaPlaceChoisie(TypeRechercheSalle AMode, uint32_t AModele) override
    {
        // Logged before the acceptance test, so a refused attempt is recorded too, with the place
        // and ticks of that moment.
        Placements.push_back({AMode, AModele, PlaceChoisie, SallesCochees()});
        if (!AccepterPlacement)
            return TStatut::Echec(QStringLiteral("placement refusé"));
        // Of several ticked rooms, returns the last in rank order; 0 when none is ticked.
        return Placements.back().Salles.empty() ? 0u : Placements.back().Salles.back();
    }
    void MontrerCoursPlace(TypeGenreListe AGenre, uint32_t ASalle) override { Montres.push_back({AGenre, ASalle}); }
    void AfficherFicheCoursFlottante(bool A) override { FicheFlottante = A; }

    // The rooms ticked, by number.
    std::vector<uint32_t> SallesCochees() const
    {
        // Walks the rank index, so the numbers come out in rank order, not in the order of
        // ticking.
        std::vector<uint32_t> r;
        for (uint32_t i = 1; i <= SallesLibresTable->NombreArticles(); ++i) {
            TypeSalleLibre s;
            SallesLibresTable->FIndexParRangDeLaSalle->ArticleDuRang(i, s);
            if (s.Selectionnee)
                r.push_back(Salle(s).Numero);
        }
        return r;
    }

    // Fills both tables from SallesEssai, as a search does.
    void Remplir()
    {
        Tables.clear();
        // The old rows go before the editors they point to. The new rows start without the
        // previous ticks.
        SallesLibresTable = FairePossede<TXiSalleLibre>();
        Editeurs.clear();
        IndexSalles.clear();
        // Must be complete before the second loop, since RangLigne counts positions in this map.
        for (size_t i = 0; i < SallesEssai.size(); ++i)
            IndexSalles[SallesEssai[i].Rang] = i;
        for (const TSalleEssai& s : SallesEssai) {
            Editeurs.push_back(FairePossede<TEditeurSemainesSalleEssai>());
            TypeSalleLibre l;
            l.RangDeLaSalle = s.Rang;
            l.Permutable = !s.Affichee.ProtegeePourUtilisateur;
            // The row borrows the editor; Editeurs owns it and keeps it until the next Remplir.
            l.EditeurDomaine = Editeurs.back().get();
            SallesLibresTable->CreerArticle(l);
        }
        for (const TSalleEssai& s : SallesEssai) {
            const uint32_t rangLigne = RangLigne(s.Rang);
            for (const auto& [place, semaines] : s.Places) {
                // The first room free at a place creates its table, so a place without rooms has
                // no entry and TablePlace returns null.
                auto& t = Tables[place];
                if (!t)
                    t = FairePossede<TXiPlaceLibre>();
                TypePlaceLibre p;
                p.RangSalleLibre = rangLigne;
                p.MaxSallesLibres = s.MaxSallesLibres;
                p.Priorite = s.Priorite;
                p.DomaineLibre = semaines;
                t->CreerArticle(p);
            }
        }
    }
    // The row of the room's rank in the room table's order.
    uint32_t RangLigne(uint32_t ARangSalle) const
    {
        // The map is sorted by rank and rows count from 1: with ranks 2, 5 and 9, rank 5 is row 2.
        // The rank must be in the map, otherwise the result is one past the last row.
        return uint32_t(std::distance(IndexSalles.begin(), IndexSalles.find(ARangSalle))) + 1;
    }

    uint32_t ParJour = 8, ParHeure = 2, Jours = 5;
    // Semaines is both the processing weeks and the weeks a place must cover in the week-by-week
    // count.
    TypeDomaine Verrouillees, Semaines{TypeDomaine::BitsIntervalle(1, 10)}, SemainesRecherche, Existantes, Choisies;
    TypeGenreListe Genre = TypeGenreListe::GL_Cours;
    uint32_t Selectionnes = 1;
    std::optional<TDemandeSelectionnee> Demande;
    TEtatFicheCoursSalles Fiche{1, 0, 0, false};
    bool DroitProteges = true, Modification = true, VisualisationSeule = false;
    std::vector<TFamilleSalles> Familles;
    std::vector<TSiteSalles> SitesBase;
    uint32_t RangSite = 0;
    std::vector<TModeleCoursSalles> Modeles;
    TypeChampsDuTriSallesLibres Tri = TypeChampsDuTriSallesLibres::TriNomSL;
    bool AuMoinsUneSemaine = false;
    TypeDomaine Feriees;
    bool Calendaires = false, SurJourFerie = false;
    uint32_t ModeleCourant = 0;
    uint8_t Perimetre = 2;
    // Duree is the kept search setting; DureeFiche is the duration last given to the sheet.
    uint32_t Duree = 0, DureeFiche = 0;
    // Weeks 1 to 10 shown, all weeks editable, one place long, no headcount, not placed.
    TFicheRechercheSalles FicheCours{TypeDomaine(TypeDomaine::BitsIntervalle(1, 10)), DomainePlein, 1, 0, 5000};
    uint32_t PlaceChoisie = 5000;
    // Set AccepterPlacement to false to make the placing return a failure.
    bool AccepterPlacement = true, FicheFlottante = false;
    int32_t Initialisations = 0, ChangementsPerimetre = 0;

    std::vector<TSalleEssai> SallesEssai;
    std::vector<TAppelRecherche> Recherches;
    struct TPlacement
    {
        TypeRechercheSalle Mode;
        uint32_t Modele;
        uint32_t Place;
        std::vector<uint32_t> Salles;
    };
    std::vector<TPlacement> Placements;
    std::vector<std::pair<TypeGenreListe, uint32_t>> Montres;

    Possede<TXiSalleLibre> SallesLibresTable;
    // Keyed by start place.
    std::map<uint32_t, Possede<TXiPlaceLibre>> Tables;
    std::vector<Possede<TEditeurSemainesSalleEssai>> Editeurs;
    // The position in SallesEssai of each rank.
    std::map<uint32_t, size_t> IndexSalles;
};

} // namespace orv::test
