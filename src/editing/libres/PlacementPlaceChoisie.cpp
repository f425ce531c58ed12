#include "editing/libres/PlacementPlaceChoisie.h"

#include "business/feries/JoursFeries.h"
#include "business/relations/RelationCoursRessource.h"
#include "business/rubriques/Rubrique.h"
#include "business/services/EnveloppesCours.h"
#include "data/stockagexi/TransactionBase.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/commandes/EnveloppesDemandesFiche.h"
#include "editing/libres/MondeSallesLibres.h"
#include "editing/libres/RechercheSallesLibres.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/RefusCumules.h"
#include "runtime/traduction/Dictionnaire.h"
#include "solver/cours/EvaluerCours.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessources.h"

#include <utility>

namespace orv {

namespace {

using D = TypeDiagnostic;

// What may stand at the chosen place without refusing the move.
const TypeDiagnostics& DiagnosticsAdmisAuDeplacement()
{
    static const TypeDiagnostics admis{D::DAucune,
                                       D::DIndispoCours,
                                       D::DVoeuCours,
                                       D::DVoeuRessource,
                                       D::DMatieresIncompatibles,
                                       D::DMaxHeureJourMatiere,
                                       D::DMaxHeureHebdoMatiere,
                                       D::DMaxHeureJourRessource,
                                       D::DMaxHeureHebdoRessource,
                                       D::DMaxJoursAnnuelsRessource,
                                       D::DMaxJoursTravailles,
                                       D::DMaxDemiJoursTravailles,
                                       D::DPauses};
    return admis;
}

TypeDomaine SemainesSansCelles(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

TypeDomaine SemainesAvecCelles(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() | B.Masquee());
}

// The steps of a move in one transaction of the open base: rolled back unless validated, so a
// refused placement leaves the course as it was.
class TTransactionDeplacement
{
public:
    explicit TTransactionDeplacement(TBaseXiOV& ABase) : FTransaction(ABase.CreerTransaction(false)) {}
    ~TTransactionDeplacement()
    {
        if (FOuverte)
            try {
                FTransaction->Rollback();
            } catch (...) {
                // Nothing better to do on the way out.
            }
    }
    TTransactionDeplacement(const TTransactionDeplacement&) = delete;
    TTransactionDeplacement& operator=(const TTransactionDeplacement&) = delete;

    void Valider()
    {
        FOuverte = false;
        FTransaction->Commit();
    }

private:
    IPtr<ITransactionBase> FTransaction;
    bool FOuverte = true;
};

// Puts the resource and resource-relation cursors back.
class TCurseursSallesChoisies
{
public:
    explicit TCurseursSallesChoisies(TBaseXiOV& ABase)
        : FBase(ABase), FRessource(ABase.XiRessource()->_Courant()->Numero()),
          FRelation(ABase.XiRelationRessources()->_Courant()->Numero())
    {
    }
    ~TCurseursSallesChoisies()
    {
        if (FRessource != 0)
            (void)FBase.XiRessource()->_Courant()->Acceder(FRessource);
        if (FRelation != 0)
            (void)FBase.XiRelationRessources()->_Courant()->Acceder(FRelation);
    }
    TCurseursSallesChoisies(const TCurseursSallesChoisies&) = delete;
    TCurseursSallesChoisies& operator=(const TCurseursSallesChoisies&) = delete;

private:
    TBaseXiOV& FBase;
    uint32_t FRessource, FRelation;
};

class TDeplacement
{
public:
    TDeplacement(TRechercheSallesLibres& ARecherche, TContexteOperationsCours& AOperations,
                 IMondeSallesLibres& AEnvironnement)
        : R(ARecherche), O(AOperations), E(AEnvironnement), Fiche(*AOperations.Fiche), Base(Fiche.Base()),
          Temps(*Base.ParametresTemps())
    {
    }

    // Tells the planner (not during random tests) and keeps the text: a move that stops after it
    // answers it as its reason.
    void Informer(const QString& ATexte, const QString& ATitre = {})
    {
        Raison = ATexte;
        if (!E.TestsAleatoiresEnCours())
            O.Dialogues.Information(ATexte, ATitre);
    }

    // Why the move stopped: the last text told, else that the course was not moved (the planner
    // declined a question).
    TStatut Refus() const
    {
        return TStatut::Echec(Raison.isEmpty() ? Txt_(u"SupLibreCoursNonDeplace") : Raison);
    }

    // Steps 1 to 3: the rights and the lock; false stops.
    bool PeutDeplacer(uint32_t ACours)
    {
        TypeCours c;
        if (!Base.XiCours()->TryGet(ACours, c)) {
            Informer(Txt_(u"SupLibreCoursSupprimeParUnAutreUtil"));
            return false;
        }
        if (E.CoursProtege(ACours) && c.Place != R.PlaceChoisie) {
            Informer(QStringLiteral("Vous n'avez pas accès à ce cours. Vous ne pouvez donc pas le déplacer."),
                     Txt_(u"SupLibreModificationImpossible"));
            return false;
        }
        if (c.Etat == TypeEtatCours::Impose && c.Place != Temps.NONPLACE() && c.Place != R.PlaceChoisie) {
            if (O.Parametres.EtatsVerrouillage(true).Contient(TypeEtatCours::Impose)) {
                Informer(Txt_(u"SupLibreImpossibleDeplacerCoursVerrouille"), Txt_(u"SupLibreModificationImpossible"));
                return false;
            }
            if (O.Parametres.ConfirmerMessages() && !E.TestsAleatoiresEnCours() &&
                O.Dialogues.QuestionOuiNon(Txt_(u"SupLibreAttentionCoursVerrouilles") + QStringLiteral("\r\n") +
                                           Txt_(u"SupLibreConfirmezVousDeplacement")) != 6)
                return false;
        }
        return true;
    }

    // Step 5: the course unplaced over its lessons and given the sheet's weeks; the course that
    // carries the change, 0 when the service refused the weeks (the planner was told why).
    uint32_t DepositionnerEtAppliquerSemaines(uint32_t ACours)
    {
        const TypeDomaine lecons = O.Parametres.DomaineTraitement();
        const TypeEnsembleEtatCours verrous = O.Parametres.EtatsVerrouillage(true);
        TypeCours c = Base.XiCours()->Get(ACours);
        // Unplacing refused leaves the course where it is: the placing at the chosen place that
        // follows tells its own refusal.
        if (const TStatutOu<uint32_t> n = ModifierPlaceSurDomaineViaService(
                Base, ACours, Temps.NONPLACE(), TypeEtatCours::APoser, c.DomaineCours & lecons, false, false,
                O.Parametres.PlacementSurJourFerie(), verrous, E.PeriodeActive(), false);
            n && n.Valeur() != 0)
            ACours = n.Valeur();
        if (!Base.XiCours()->TryGet(ACours, c))
            return ACours;
        const TypeDomaine affichage = O.Parametres.DomaineAffichage();
        if (TypeDomaine::Egal(Fiche.DomaineFiche, c.DomaineCours & affichage))
            return ACours;
        const TypeDomaine verrouillees = Temps.DomaineVerrouillage();
        TypeParamModifExistenceCours p;
        if (c.CoursMobile) {
            if (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose)
                p.NouvNbSeances = int32_t(SemainesSansCelles(Fiche.DomaineFiche, verrouillees).NombreSemaines());
            else
                p.NouvNbSeances = int32_t(
                    SemainesAvecCelles(Fiche.DomaineFiche,
                                       SemainesSansCelles(c.DomaineCours & verrouillees, affichage))
                        .NombreSemaines());
            p.DPAAjouter = SemainesSansCelles(Fiche.DomaineFiche, c.DomainePotentiel);
        } else {
            p.NouvNbSeances = 0;
            p.DCAEnlever = SemainesSansCelles(SemainesSansCelles(c.DomaineCours & lecons, verrouillees), Fiche.DomaineFiche);
            p.DCAAjouter = SemainesSansCelles(Fiche.DomaineFiche, c.DomaineCours);
            p.PlaceFutur = Temps.NONPLACE();
        }
        p.EtatsOuLeVerrouillageEstActifEnMono = verrous;
        p.PeriodeAffichage = affichage;
        TTableauNumeros dest;
        // The weeks the service refuses would place the course on weeks not chosen: the planner
        // is told why, and the move stops.
        if (const TStatut s = ModifierDomainesTableauViaService(Base, {ACours}, p, dest); !s) {
            Informer(TexteAvecRaison(Txt_(u"SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie"), s));
            return 0;
        }
        return dest.empty() ? ACours : dest.front();
    }

    // Step 6: the rooms picked at the chosen place go onto the sheet; the last one is answered.
    void InsererSallesChoisies(uint32_t& ASalle)
    {
        TXiPlaceLibre* t = R.TablePlace(R.PlaceChoisie);
        TXiSalleLibre* salles = R.SallesLibres();
        if (!t || !salles)
            return;
        TCurseursSallesChoisies curseurs(Base);
        TypePlaceLibre p;
        TypeSalleLibre s;
        for (uint32_t rang = 1; rang <= t->NombreArticles(); ++rang) {
            t->FIndexParValeurTri_RangSalleLibre->ArticleDuRang(rang, p);
            if (p.RangSalleLibre == 0 || p.RangSalleLibre > salles->NombreArticles())
                continue;
            salles->FIndexParRangDeLaSalle->ArticleDuRang(p.RangSalleLibre, s);
            const uint32_t salle = R.SalleDeLaLigne(s);
            if (!s.Selectionnee || salle == 0)
                continue;
            ASalle = salle;
            E.MarquerSalleExtraite(salle);
            const TypeDomaine semaines = s.EditeurDomaine ? s.EditeurDomaine->DomaineSaisi() : DomaineVide;
            (void)Fiche.InsererDansLaListe(salle, 0, false, E.RessourceProtegee(salle), Fiche.DomainePotentielFiche,
                                           semaines, TypeGenreRubrique::RubSalle,
                                           Base.RequetesSalles()->NumeroGroupeDeSalles(salle));
        }
    }

    // Step 8: the rooms of the sheet go to the course (its children for a parent), or to the
    // booking request selected on the booking-requests tab. False when that selection is empty.
    bool AffecterSallesAuCours(uint32_t ACours)
    {
        const TRubriqueDynArray rubriques = Fiche.RubriquesDuGenre(TypeGenreRubrique::RubSalle);
        if (O.Ecrans.IdentifiantNiveau1() == QStringLiteral("DEMANDE")) {
            const uint32_t demande = E.PremiereDemandeSelectionnee();
            if (demande == 0) {
                Informer(QStringLiteral("Aucune demande de réservation n'est sélectionnée : les salles ne peuvent "
                                        "pas lui être affectées."),
                         Txt_(u"SupLibreModificationImpossible"));
                return false;
            }
            // A room the service refused is told with its reason; the others are still given.
            TStatut refus;
            for (TRubrique* r : rubriques)
                if (r->NumeroRessource() != 0 && Base.XiRessource()->Existe(r->NumeroRessource()))
                    if (TStatut s = AjouterSalleDansCoursAssocieViaService(Base,
                            demande, r->NumeroRessource(),
                            SemainesSansCelles(r->DomaineRubrique(), Temps.DomaineVerrouillage()), false);
                        !s && refus)
                        refus = std::move(s);
            if (!refus)
                Informer(TexteAvecRaison(MsgSalleNonAjouteeALaDemande(), refus), Txt_(u"SupLibreModificationImpossible"));
            return true;
        }
        TypeCours c;
        const bool pere = Base.XiCours()->TryGet(ACours, c) && c.ParenteCours == TypeParenteCours::CoursPere;
        const TTableauNumeros cours = pere ? Base.RequetesCours()->ListeFils(ACours) : TTableauNumeros{ACours};
        // A room the service refused is told with its reason; the others are still given.
        TStatut refus;
        for (TRubrique* r : rubriques) {
            if (r->NumeroRessource() == 0)
                continue;
            const TypeDomaine w = r->DomaineRubrique() & Fiche.DomainePotentielFiche;
            if (w.EstVide() || RessourceDansCoursSurDomaine(Base, r->NumeroRessource(), ACours, w, false))
                continue;
            TypeParamModifDomaineRessource p;
            p.DRCAAjouter = w;
            p.CreerSiInexistante = true;
            uint32_t modifies = 0; // the reason is told, not the count
            GarderPremierRefus(refus, ModifierDomaineRessourceTableauViaService(Base, r->NumeroRessource(), cours, p,
                                                                                modifies));
        }
        if (!refus)
            Informer(TexteAvecRaison(MsgSalleNonAjouteeAuCours(), refus), Txt_(u"SupLibreModificationImpossible"));
        return true;
    }

    // Step 9: the course placed at the chosen place; false (its message shown) when refused.
    bool Placer(uint32_t ACours)
    {
        E.VerifierLiensSalles(ACours);
        const uint32_t place = R.PlaceChoisie;
        const uint32_t places = Temps.PlacesParSemaine();
        if (place >= places) {
            Informer(Txt_(u"SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie"));
            return false;
        }
        TypeDomaine w = SemainesSansCelles(Fiche.DomaineFiche, Temps.DomaineVerrouillage());
        TValPlaces valeurs(places);
        TDiagnostics diagnostics(Base, places);
        const bool ferie = O.Parametres.PlacementSurJourFerie();
        try {
            TypeEvaluationCours resultat;
            EvaluerPlacesCours(Base, ACours, w, &valeurs, &diagnostics, false, false, ferie, 0, E.Ponderations(),
                               resultat);
        } catch (const std::exception&) {
            Informer(Txt_(u"SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie"));
            return false;
        }
        if (w.EstVide())
            w = valeurs.MeilleurDomaine(place);
        const TypeDiagnostics causes = diagnostics.DiagnosticsCumulSurDomainePlaceParDomaine(place, w);
        if (!TypeDiagnostics(causes.FBits & ~DiagnosticsAdmisAuDeplacement().FBits).EstVide()) {
            const bool jourFerie = !ferie && Temps.PlacesParJour() != 0 &&
                                   JourFerieDansDomaine(Base, int32_t(place / Temps.PlacesParJour()), w);
            Informer(jourFerie ? Txt_(u"SupLibreImpossibleDePlacerLeCoursALaPlaceChoisieCauseJourFerie")
                               : Txt_(u"SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie"));
            return false;
        }
        const TStatutOu<uint32_t> pose = ModifierPlaceSurDomaineViaService(
            Base, ACours, place, E.EtatPourCoursPoseManuellement(), w, true, false, ferie,
            O.Parametres.EtatsVerrouillage(true), E.PeriodeActive(), false);
        const uint32_t place_ = pose.ValeurOu(0);
        if (place_ == 0) {
            // The service's reason, when it gave one, follows on its own line.
            Informer(TexteAvecRaison(Txt_(u"SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie"), pose.Statut()));
            return false;
        }
        TTableauNumeros compactes;
        // The course is placed: a compaction the service refuses leaves its lessons as they are.
        (void)CompacterTableauViaService(Base, {place_}, compactes);
        return true;
    }

    TRechercheSallesLibres& R;
    TContexteOperationsCours& O;
    IMondeSallesLibres& E;
    TypeFicheCours& Fiche;
    TBaseXiOV& Base;
    const TParametresTemps& Temps;
    QString Raison;
};

} // namespace

TStatutOu<uint32_t> DeplacerCoursALaPlaceChoisie(TRechercheSallesLibres& ARecherche,
                                                 TContexteOperationsCours& AOperations,
                                                 IMondeSallesLibres& AEnvironnement, TypeRechercheSalle AMode,
                                                 uint32_t AModele)
{
    // Without a sheet or a week grid there is nothing to move.
    if (!AOperations.Fiche || !AOperations.Fiche->Base().ParametresTemps())
        return TStatut::Echec(Txt_(u"SupLibreCoursNonDeplace"));
    uint32_t salle = 0;
    TDeplacement d(ARecherche, AOperations, AEnvironnement);
    TypeFicheCours& fiche = *AOperations.Fiche;

    if (AMode == TypeRechercheSalle::tr_ReservationSalle) {
        fiche.FractionnementFiche = TypeGenreFractionnement::NonFractionnable;
        fiche.MobiliteFiche = TypeMobiliteCours::Determine;
        if (const uint32_t matiere = AEnvironnement.MatiereReservation(); matiere != 0)
            (void)fiche.InsererDansLaListe(matiere, 0, false, false, DomaineVide, DomaineVide,
                                           TypeGenreRubrique::RubMatiere, 0);
        d.InsererSallesChoisies(salle);
        // A creation the service refused is told with its reason.
        const TStatutOu<uint32_t> cree = AEnvironnement.CreerCoursSelonFiche(AModele);
        if (!cree) {
            d.Informer(TexteAvecRaison(Txt_(u"EcrCoursAucunCoursCree"), cree.Statut()),
                       Txt_(u"SupLibreModificationImpossible"));
            return d.Refus();
        }
        if (cree.Valeur() == 0)
            return TStatut::Echec(Txt_(u"EcrCoursAucunCoursCree"));
        return salle;
    }

    if (fiche.Cours.size() != 1) {
        d.Informer(QStringLiteral("Le déplacement à la place choisie demande une fiche d'un seul cours."),
                   Txt_(u"SupLibreModificationImpossible"));
        return d.Refus();
    }
    uint32_t cours = *fiche.Cours.begin();
    if (!d.PeutDeplacer(cours))
        return d.Refus();

    TTransactionDeplacement transaction(d.Base);
    cours = d.DepositionnerEtAppliquerSemaines(cours);
    if (cours == 0)
        return d.Refus(); // told; the transaction goes back
    d.InsererSallesChoisies(salle);
    if (!d.AffecterSallesAuCours(cours) || !d.Placer(cours))
        return d.Refus(); // the transaction goes back: the course keeps its place, weeks and rooms
    transaction.Valider();
    return salle;
}

} // namespace orv
