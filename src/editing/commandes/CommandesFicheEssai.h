/*
 * Builds in one object the context that the sheet's edit commands run on, with scripted and
 * recording fakes in place of the rights, the dialog, the wait screen and the services. A test
 * sets public fields, loads courses, calls a command with the context, then reads back journals,
 * counters and state. Rows given by the dialog fake reach the course service fake, which writes
 * relations into the same base the sheet reads, so a reload shows them. Services are registered
 * before being attached, and members are declared in the order their initialisers need.
 */
#pragma once
// For the tests of the sheet's edit commands: the small base of the business rules, the fake
// services attached to it (a course service that writes the relations of the resources it adds,
// a request service that records), the course operations' fakes and the commands' own, and the
// keys of the commands' texts loaded as themselves.
//
//   test::TMondeCommandesFicheEssai m;
//   m.Charger({m.Base.MathsA});
//   m.Selection.Lignes = {m.LigneRessource(m.Base.Salle102, 1)};
//   AjouterSallesAuxCoursFiche(m.Contexte);
//
// Threads: one thread, the test's.

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "data/acces/ServicesOV.h"
#include "core/serialisation/Resultat.h"
#include "domain/cours/RelationCours.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "editing/commandes/ContexteCommandesFiche.h"
#include "editing/fiche/ChoixRessourcesFiche.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QSet>

#include <set>
#include <vector>

namespace orv::test {

struct TAccesCommandesEssai : IAccesCommandesFiche
{
    bool ModificationsAutorisees() const override { return Autorise; }
    bool CoursProtege(uint32_t ACours) const override { return Proteges.count(ACours) != 0; }
    bool RessourceProtegee(uint32_t ARessource) const override { return RessourcesProtegees.count(ARessource) != 0; }
    bool DroitAccesSallesDesCoursProteges() const override { return DroitSalles; }
    bool DroitCreationDemande() const override { return DroitDemande; }
    bool DroitCreationDemandeSiSalleOccupee() const override { return DroitDemandeOccupee; }
    // Works by exclusion: a request is modifiable unless its number was put in NonModifiables, so
    // an empty set allows every request.
    bool DemandeModifiable(uint32_t ADemande) const override { return NonModifiables.count(ADemande) == 0; }
    uint32_t NumeroCopieUtilisateur() const override { return Copie; }
    // Keeps the last weeks only; a second call overwrites the first.
    void EtendreDomaineAffichage(const TypeDomaine& ASemaines) override { Etendu = ASemaines; }

    // The starting rights let the user modify and create requests, but neither touch the rooms of
    // protected courses nor request an occupied room.
    bool Autorise = true, DroitSalles = false, DroitDemande = true, DroitDemandeOccupee = false;
    std::set<uint32_t> Proteges, RessourcesProtegees, NonModifiables;
    uint32_t Copie = 7;
    TypeDomaine Etendu;
};

struct TSelectionCommandesEssai : ISelectionCommandesFiche
{
    // Returns at once, as if the user had already answered: the rows read afterwards are those the
    // test put in Lignes beforehand.
    int32_t Ouvrir(const TParametresOuvertureFiche& AParametres) override
    {
        Ouvertures.push_back(AParametres);
        return Resultat;
    }
    std::vector<TypeSelection> LignesChoisies() const override { return Lignes; }
    // Partition and kind are ignored: the same numbers come back whichever partition is asked for.
    std::vector<uint32_t> RessourcesDePartition(uint32_t, TypeGenreRessource) const override { return Partition; }
    bool UniquementLibres(TypeGenreRessource) const override { return Libres; }
    std::vector<uint32_t> FamillesChoisies(TypeGenreRessource) const override { return Familles; }
    void Masquer() override { ++Masquages; }

    // 1 lets the command go on with the rows; the tests use 2 for a cancelled dialog.
    int32_t Resultat = 1;
    std::vector<TypeSelection> Lignes;
    std::vector<uint32_t> Partition, Familles;
    bool Libres = false;
    int32_t Masquages = 0;
    std::vector<TParametresOuvertureFiche> Ouvertures;
};

// Counts the showings and hidings: a command leaves them equal.
struct TPatienceCommandesEssai : IPatienceCommandesFiche
{
    void Montrer(const QString&) override { ++Montrees; }
    void Masquer() override { ++Masquees; }
    int32_t Montrees = 0, Masquees = 0;
};

// A course service that, for every course it accepts, writes a relation with each new resource.
class TServiceCoursAjoutEssai : public TServiceCoursEssai
{
public:
    explicit TServiceCoursAjoutEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    IPtr<IResultat> RemplacerRessourcesPourTableau(const TTableauNumeros& ACours, TTableauNumeros& ADest,
                                                   uint32_t AAncienne, const TTableauNumeros& ANouvelles,
                                                   const TypeDomaine& ADomaine, bool APartielle,
                                                   TypeOptionOperationTableau AOption) override
    {
        // The inherited fake has to run first: it fills ADest, which the loop below walks.
        IPtr<IResultat> r =
            TServiceCoursEssai::RemplacerRessourcesPourTableau(ACours, ADest, AAncienne, ANouvelles, ADomaine, APartielle, AOption);
        // Going on after an error and answering success, as the commands ask: the refused courses
        // are only missing from the destination.
        if (!Resultat && AOption == TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces)
            r = CreerPartage<TResultat>();
        // One relation per pair: 2 accepted courses and 2 rooms give 4, the first course's two
        // coming first. A resource listed three times gives three relations, and an empty
        // ANouvelles writes none.
        for (uint32_t c : ADest)
            for (uint32_t n : ANouvelles) {
                TypeRelationCours rel;
                FBase->XiRelationCours()->InitialiserArticle(rel);
                rel.NumeroCours = c;
                rel.NumeroRessource = n;
                // The kind is read from the base, so the resource must already exist there.
                rel.Genre = FBase->XiRessource()->GenreRessourceNumero(n);
                // The relation covers all the weeks of ADomaine even when APartielle is true.
                rel.DomaineRelation = ADomaine;
                Crees.push_back(FBase->XiRelationCours()->CreerCS(rel));
            }
        return r;
    }
    std::vector<uint32_t> Crees;

private:
    TBaseXiOV* FBase;
};

// Journals the two operations that carry rooms; the two history ones do nothing.
class TServiceDemandeReservationEssai : public TComportementServiceEssai, public virtual IServiceDemandeReservation
{
public:
    ORV_INTERFACES(TComportementServiceEssai, IServiceDemandeReservation)

    uint32_t CreerHistoriqueCours(uint32_t, uint32_t, uint32_t, uint32_t) override { return 0; }
    void CreerRelationReservationHistoriqueCoursRessource(uint32_t, uint32_t, const TypeDomaine&) override {}
    // The requester, course, weeks and rooms alone reach the journal. The answer is dropped
    // because the signature returns nothing, and the created number comes back through
    // ANumeroCree.
    void CreerAvecCoursExistant(TypeDemandeurDemandeReservation, uint32_t ADemandeur, uint32_t ACours,
                                const TypeDomaine& ADomaine, uint32_t, uint32_t, TypeGenreCalendrier, uint32_t,
                                TypeEtatLorsDemande, const std::vector<uint32_t>& ASalles,
                                const std::vector<uint32_t>&, const QString&, uint32_t& ANumeroCree) override
    {
        (void)Repondre(test::Appel("CreerAvecCoursExistant", ADemandeur, ACours, ADomaine, ASalles).Sortie(ANumeroCree));
    }
    IPtr<IResultat> AjouterSalleDansCoursAssocie(uint32_t ADemande, uint32_t ASalle, const TypeDomaine& ADomaine,
                                                 bool APartielle) override
    {
        return Repondre(test::Appel("AjouterSalleDansCoursAssocie", ADemande, ASalle, ADomaine, APartielle));
    }
};

struct TMondeCommandesFicheEssai
{
    TMondeCommandesFicheEssai()
    {
        // The two fakes of this file are registered after the general set and before the
        // attachment, so the base reaches these objects and a test can read their journals through
        // Cours and Demandes.
        Services.EnregistrerTout();
        Services.Enregistrer<IServiceCours>(Cours.get());
        Services.Enregistrer<IServiceDemandeReservation>(Demandes.get());
        Services.Attacher(Base.Base);
        // The outcome is stored because googletest's fatal assertions cannot be used in a
        // constructor; a fixture has to check Cles before relying on texts being equal to their
        // keys.
        Cles = ChargerClesCommeTextes(
            Traductions,
            {"SupAffCoursAucunCoursEtreModifie", "SupAffCoursCoursModifies", "SupEditeAccesProtegesPourCertainsCours",
             "SupConstVoulez-vous2", "SupEditeAjouterRessourcesSelectionnees", "SupConstAjouter_la_ressource_à4",
             "SupConstLa_sélection_?4", "SupConstRemplacer_la_ressource_de3", "SupConstTraitement_en_cours_...7",
             "SupEditeModificationNonAutorise", "SupEditeAccesProtege", "SupEditeAccesProtegePourSalleEtCours",
             "SupEditeAccesProtegeEtPasDroitSallesDesCoursProteges", "SupEditeAccesProteges",
             "SupEditeAccesProtegePourSalleEtCourss", "SupEditeAccesProtegesEtPasDroitSallesDesCoursProteges",
             "SupConstLe_regroupement_ne_contient_pas_de_compo7", "SupEditeCertainsCoursNePeuventEtreTraites",
             "SupEditeCoursProteges", "SupEditePour", "SupEditeCoursAvecDerniereRessource",
             "SupEditeSuppressionImpossible", "SupEditeVoulezVousSupprimerRessResteSelection",
             "SupConstVoulez-vous_supprimer_la_ressource_de_la7", "SupEditeRetraitRessourcesDuCours",
             "SupConstCe_nom_est_déjà_dans_la_liste.10"});
    }

    // The sheet holds those courses on every week.
    void Charger(const std::vector<uint32_t>& ACours)
    {
        // Resetting first makes a second Charger replace the courses instead of adding to them.
        Ops.Fiche.Reinitialiser(DomainePlein);
        Ops.Fiche.AjouterLesCours(ACours);
    }
    // A row of the dialog for a resource chosen ANbOccurences times.
    TypeSelection LigneRessource(uint32_t ARessource, int32_t ANbOccurences = 1) const
    {
        TypeSelection l;
        l.NumeroPointeur = ARessource;
        l.GenrePointeur = Base.Base->XiRessource()->GenreRessourceNumero(ARessource);
        l.NbOccurence = ANbOccurences;
        l.EstLibre = true;
        return l;
    }

    TTraductionsEssai Traductions;
    // Declared before Cours and Ops, whose initialisers read Base.Base; moving it below them would
    // hand them an unbuilt base.
    TBaseEssaiRelations Base;
    TServicesEssai Services;
    IPtr<TServiceCoursAjoutEssai> Cours = CreerPartage<TServiceCoursAjoutEssai>(Base.Base);
    IPtr<TServiceDemandeReservationEssai> Demandes = CreerPartage<TServiceDemandeReservationEssai>();
    TOperationsCoursEssai Ops{*Base.Base};
    TAccesCommandesEssai Acces;
    TSelectionCommandesEssai Selection;
    TPatienceCommandesEssai Patience;
    TEtatCommandesFiche Etat;
    TEtatEditionFiche Edition;
    // Shares the members above, so a change to Acces or Selection after construction is seen by
    // the next command, and Etat and Edition can be read back once it returns.
    TContexteCommandesFiche Contexte{Ops.Contexte, Acces, Selection, Patience, Etat, Edition};
    bool Cles = false;
};

} // namespace orv::test
