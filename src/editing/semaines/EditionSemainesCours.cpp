/*
 * Carries the edits made in the week-set rows over to the courses of the open sheet: display
 * weeks, potential weeks, course weeks, number of lessons, and a resource's weeks of presence. The
 * row's state is recorded when an edit starts and compared when it ends, so recording has to come
 * before applying. A real difference is dispatched by kind of row; for courses it becomes weeks to
 * add and remove, which are checked course by course, confirmed by the user and sent to the
 * service. The screens are then refreshed and the recorded kind is reset.
 */
#include "editing/semaines/EditionSemainesCours.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/Messages.h"
#include "business/parcours/GardeCurseur.h"
#include "business/relations/Protections.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "business/rubriques/Rubrique.h"
#include "business/services/EnveloppesCours.h"
#include "business/textes/ListesCours.h"
#include "data/acces/Enveloppes.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/semaines/PermissionsRessourceCours.h"
#include "editing/semaines/SemainesRessourceCours.h"
#include "platform/rtl/RefusCumules.h"
#include "rules/traitement/ModifExistenceCours.h"
#include "operations/cours/BilanOperationsCours.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/tables/RelationParenteCours.h"

#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <set>

namespace orv {

namespace {

Q_LOGGING_CATEGORY(LogEditionSemaines, "orvanel.semaines")

constexpr int32_t KOui = 6;

// Set difference: weeks 1 to 10 without 5 to 20 give 1 to 4. Nested as A without (B without C), it
// keeps the weeks of A that are either outside B or in C, a form used several times below.
TypeDomaine SaufEdition(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

bool Contient(const TListeCours& AListe, uint32_t ACours)
{
    return std::find(AListe.begin(), AListe.end(), ACours) != AListe.end();
}

// Keeps a list free of duplicates, so that its size can serve as a count of courses. A 0 is added
// like any other number; the caller has to clear it.
void Ajouter(TListeCours& AListe, uint32_t ACours)
{
    if (!Contient(AListe, ACours))
        AListe.push_back(ACours);
}

// Keeps the order of AListe: {4, 7, 9} without {7} gives {4, 9}.
TListeCours Sauf(const TListeCours& AListe, const TListeCours& AOtes)
{
    TListeCours r;
    for (uint32_t c : AListe)
        if (!Contient(AOtes, c))
            r.push_back(c);
    return r;
}

// The sentences passed in are plain char literals with accents, hence the explicit decoding from
// UTF-8.
QString SelonNombre(bool ASingulier, const char* AUn, const char* APlusieurs)
{
    return QString::fromUtf8(ASingulier ? AUn : APlusieurs);
}

} // namespace

// Reduces a list to the courses whose record has DansDomaine set. Going through a set drops
// duplicates and loses the incoming order: {9, 4, 9} comes back as {4, 9} when both courses stay.
TListeCours GarderCoursDansDomaine(TBaseXiOV& ABase, const TListeCours& ACours,
                                   const std::function<void(uint32_t)>& AMettreAJourTri)
{
    std::set<uint32_t> gardes;
    for (auto it = ACours.rbegin(); it != ACours.rend(); ++it) {
        const uint32_t n = *it;
        // A list kept from earlier may name courses that are gone; they are skipped before their
        // record is read.
        if (n == 0 || !ABase.XiCours()->Existe(n))
            continue;
        // Has to run before DansDomaine is read below, so that the test sees the state this update
        // leaves.
        TRelationParenteCours::MettreAJourDansDomaineCours(ABase, n);
        if (AMettreAJourTri)
            AMettreAJourTri(n);
        if (ABase.XiCours()->Get(n).DansDomaine)
            gardes.insert(n);
    }
    return {gardes.begin(), gardes.end()};
}

TEditionSemainesCours::TEditionSemainesCours(TContexteOperationsCours& AContexte,
                                             IMondeSemainesCours& AEnvironnement)
    : FContexte(AContexte), FEnvironnement(AEnvironnement)
{
}

TEditionSemainesCours::~TEditionSemainesCours() = default;

// Throws when no sheet is open. Code that can do without a sheet tests FContexte.Fiche first.
TBaseXiOV& TEditionSemainesCours::BaseFiche() const
{
    if (!FContexte.Fiche)
        throw EExceptionAucuneBaseOuverte(MsgAucuneBaseOuverte);
    return FContexte.Fiche->Base();
}

// No sheet gives an empty list, where BaseFiche would throw.
TListeCours TEditionSemainesCours::ListerCoursFiche() const
{
    return FContexte.Fiche ? ListerCoursFicheSansFilsRedondants(*FContexte.Fiche) : TListeCours{};
}

// Only informs the user. The callers then return true, so a missing right is not handled as a
// failed edit and the real weeks are not reloaded on that account.
void TEditionSemainesCours::RefuserFauteDeDroit()
{
    FContexte.Dialogues.Information(Txt_(u"SupRessourceSuppressionImpossibleDroitUtilisateur"),
                                    Txt_(u"EcrFicheCoursModificationImpossible"));
}

// ---- the edit of a row

void TEditionSemainesCours::MemoriserEtatEditionDomaine(int32_t ARang)
{
    // A new edit forgets the refusal of the previous one and starts from the unknown kind, for
    // which AppliquerEditionDomaineCours applies nothing.
    FSaisieRefusee = false;
    FGenreEditionDomaine = GED_Inconnu;
    // Tries the kinds from GED_Ressource down to GED_Aucun and stops at the first whose row is
    // ARang: if two kinds gave the same row, the higher one would win.
    for (int g = GED_Ressource; g >= GED_Aucun; --g)
        if (FEnvironnement.RangLigne(uint8_t(g)) == ARang) {
            FGenreEditionDomaine = uint8_t(g);
            break;
        }
    TypeEtatLigneDomaine etat;
    if (!FEnvironnement.LireLigne(ARang, etat))
        return;
    if (etat.EditionDomaine) {
        FDomaineSaisiInitial = etat.DomaineSaisi;
        // When some weeks were greyed at the start, the edit later counts as a change even if the
        // weeks entered end up equal to the initial ones.
        FAvecDomaineGriseInitial = !etat.DomaineGrise.EstVide();
    }
    if (etat.EditionValeur)
        FValeurInitiale = etat.Valeur;
}

// Ends an edit: reads the row of the recorded kind again and compares it with what
// MemoriserEtatEditionDomaine kept. A changed number takes precedence over changed weeks, because
// AppliquerModificationDomaine looks at it first.
void TEditionSemainesCours::AppliquerEditionDomaineCours()
{
    TypeEtatLigneDomaine etat;
    // The kind is tested before the row is read, so etat keeps its default content when no edit
    // was recorded.
    const bool ligne = FGenreEditionDomaine != GED_Aucun && FGenreEditionDomaine != GED_Inconnu
                       && FEnvironnement.LireLigne(FEnvironnement.RangLigne(FGenreEditionDomaine), etat);
    bool valeurChangee = false;
    bool change = false;
    const bool editionValeur = etat.EditionValeur || FEditionValeurParCommande;
    // Cleared at once, so that the permission given by MettreEnEdition covers this application
    // only.
    FEditionValeurParCommande = false;
    if (ligne && !FSaisieRefusee) {
        valeurChangee = editionValeur && FValeurInitiale != etat.Valeur;
        // Weeks 1 to 10 entered again as 1 to 10 are no change if none was greyed at the start,
        // but are applied if some were.
        change = valeurChangee
                 || (etat.EditionDomaine && (FAvecDomaineGriseInitial || etat.DomaineSaisi != FDomaineSaisiInitial));
    }
    // Without a change only the kind has to be reset here; otherwise AppliquerModificationDomaine
    // resets it through its reference parameter.
    if (!change) {
        FGenreEditionDomaine = GED_Aucun;
        return;
    }
    (void)AppliquerModificationDomaine(valeurChangee, FGenreEditionDomaine, etat, FEnvironnement.PlaceDrag());
}

// Explains why a number of lessons is out of range, then marks the entry as refused so that the
// following AppliquerEditionDomaineCours applies nothing. A single course gets a text chosen from
// its state and its minimum; several courses share a common one.
void TEditionSemainesCours::SignalerValeurHorsIntervalle(int32_t ARang)
{
    TypeEtatLigneDomaine etat;
    (void)FEnvironnement.LireLigne(ARang, etat);
    const TListeCours cours = ListerCoursFiche();
    QString texte;
    if (cours.size() == 1) {
        TypeCours c;
        if (BaseFiche().XiCours()->TryGet(cours.front(), c)) {
            // The minimum matters only for a course in state Impose or Pose: a minimum of 1 has
            // its own sentence, a minimum of 5 is quoted in the text.
            if (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose)
                texte = Txt_(u"SupConstLe_nombre_de_séances_doit_être_stricteme9");
            else if (etat.ValeurMinimale == 1)
                texte = Txt_(u"SupAffDomaineNbSeanceEntre") + QLatin1Char(' ') + Txt_(u"SupAffDomainePasvaleurInferieure");
            else
                texte = Txt_(u"SupAffDomaineNbSeancesEntre").arg(etat.ValeurMinimale) + QLatin1Char(' ')
                        + Txt_(u"SupAffDomainePasvaleurInferieure");
        }
    } else if (cours.size() > 1) {
        texte = Txt_(u"SupAffDomaineUnCoursPoseProbleme");
    }
    FContexte.Dialogues.Information(texte);
    // Stays set until MemoriserEtatEditionDomaine starts another edit.
    FSaisieRefusee = true;
}

// Sends a change to the routine for its kind, then refreshes what the current screen shows. False
// means that the change was not carried out, for instance after a No; if the sheet's window is
// visible, the sheet is then reloaded so that the entry does not stay displayed.
bool TEditionSemainesCours::AppliquerModificationDomaine(bool AValeur, uint8_t& AGenre,
                                                         const TypeEtatLigneDomaine& AEditeur, uint32_t APlace)
{
    if (!AValeur && AGenre == GED_Aucun)
        return true;
    bool resultat = true;
    if (AGenre == GED_Affichage)
        FEnvironnement.MarquerRessourcesAActualiser();
    if (AValeur) {
        // Taken for every kind when the number changed; PreparerModifDomainesCours itself passes
        // over kinds other than potential and course weeks.
        resultat = PreparerModifDomainesCours(true, AGenre, AEditeur, APlace);
    } else {
        switch (AGenre) {
        case GED_Affichage:
            ChangerDomaineAffichage(AEditeur.DomaineSaisi);
            break;
        case GED_Potentiel:
        case GED_Cours:
            resultat = PreparerModifDomainesCours(false, AGenre, AEditeur, APlace);
            break;
        case GED_Ressource:
            resultat = ModifierPresenceRessourceCoursFiche(AEditeur);
            break;
        default:
            break;
        }
    }
    if (resultat) {
        if (AGenre == GED_Affichage) {
            if (FContexte.Ecrans.ListeCouranteEstListeCours()) {
                // The order by period has to follow the new display weeks, so the list is sorted
                // again before it is redrawn, for the first and the second sort column separately.
                if (FContexte.Tri.PremiereColonneTri() == TypeColonneCours::ColCoursPeriode)
                    FContexte.Tri.TrierLesCours(2, true);
                if (FContexte.Tri.SecondeColonneTri() == TypeColonneCours::ColCoursPeriode)
                    FContexte.Tri.TrierLesCours(4, true);
            }
            FContexte.Ecrans.ActualiserAffichageCourant(true, false);
        } else if (FEnvironnement.EstAffichagePlanningHebdo()) {
            if (FContexte.Ecrans.AvecListePrimaire())
                FContexte.Ecrans.ActualiserAffichageCourant(true, false);
        } else if (FEnvironnement.EstAffichageGrilleEmploiDuTemps()) {
            // The sheet is brought up to date first, because the list of courses passed on below
            // is read from it again.
            if (FContexte.Fiche)
                FContexte.Fiche->Reactualiser();
            FContexte.Ecrans.RafraichirAffichageCourant(1, 1, 0, 0);
            ActualiserApresOperationCours(FContexte, ListerCoursFiche(), true);
            FContexte.Ecrans.RafraichirAffichageCourant(0, 1, 0, 1);
        } else {
            FContexte.Ecrans.RafraichirAffichageCourant(1, 1, 1, 0);
        }
    } else if (FEnvironnement.FenetreFicheCoursVisible()) {
        // The widget shows the courses' real weeks again.
        if (FContexte.Fiche)
            FContexte.Fiche->Reactualiser();
        FContexte.Ecrans.RafraichirAffichageCourant(1, 1, 1, 1);
    }
    // AGenre is the caller's FGenreEditionDomaine: back at GED_Aucun, a second application without
    // a new recording does nothing.
    AGenre = GED_Aucun;
    return resultat;
}

// Translates the row into the parameters of a change: the DCA fields for course weeks, the DPA
// fields for potential weeks, or a new number of lessons. Other kinds return true without reaching
// any course.
bool TEditionSemainesCours::PreparerModifDomainesCours(bool AValeur, uint8_t AGenre,
                                                       const TypeEtatLigneDomaine& AEditeur, uint32_t APlace)
{
    if (AGenre != GED_Potentiel && AGenre != GED_Cours)
        return true;
    TypeParamModifExistenceCours p;
    p.Initialiser();
    p.PlacementSurJourFerie = FContexte.Parametres.PlacementSurJourFerie();
    const TypeDomaine s = AEditeur.DomaineSaisi;
    const TypeDomaine m = AEditeur.MaskDomaine;
    // Weeks entered for all the courses, greyed ones left out: with 1 to 10 entered, 8 to 10
    // greyed and a mask of 1 to 9, e is 1 to 7.
    const TypeDomaine e = SaufEdition(s, AEditeur.DomaineGrise) & m;
    // Weeks of the mask that are not entered. A greyed week still in s is not among them, so
    // outside a replacement it is neither added nor removed.
    const TypeDomaine absentes = SaufEdition(DomainePlein, s) & m;
    const TypeDomaine ficheCours = FContexte.Fiche ? FContexte.Fiche->DomaineFiche : TypeDomaine();
    const TypeDomaine fichePotentiel = FContexte.Fiche ? FContexte.Fiche->DomainePotentielFiche : TypeDomaine();
    const TypeDomaine diffCours = FContexte.Fiche ? FContexte.Fiche->DifferenceDomainesCours : TypeDomaine();
    const TypeDomaine diffPotentiel = FContexte.Fiche ? FContexte.Fiche->DifferenceDomainesPotentiels : TypeDomaine();
    if (AValeur) {
        // No weeks are set to add or remove here: the number alone drives the change, over the
        // full set of weeks and not just the displayed ones.
        p.NouvNbSeances = AEditeur.Valeur;
        p.PeriodeAffichage = DomainePlein;
    } else if (AGenre == GED_Cours && AEditeur.ParRemplacement) {
        // The entered weeks take the place of all the others, even those outside the mask:
        // entering 5 to 8 removes 1 to 4 and everything from 9 on.
        p.DCAAjouter = e;
        p.DCAEnlever = SaufEdition(DomainePlein, e);
        p.RemplacementPeriode = true;
        p.PeriodeAffichage = FContexte.Parametres.DomaineAffichage();
    } else if (AGenre == GED_Cours) {
        // Weeks every course of the sheet already has are not added again.
        p.DCAAjouter = SaufEdition(e, SaufEdition(ficheCours, diffCours));
        // Only weeks the sheet has can be removed. If it has 1 to 10, with 8 to 10 not shared by
        // every course, entering 1 to 9 ungreyed under a full mask adds 8 and 9 and removes 10.
        p.DCAEnlever = absentes & ficheCours;
        p.PeriodeAffichage = FContexte.Parametres.DomaineAffichage();
    } else {
        // Same reckoning as for the course weeks, on the sheet's potential weeks, but with the
        // full set of weeks as period, since the display does not limit them.
        p.DPAAjouter = SaufEdition(e, SaufEdition(fichePotentiel, diffPotentiel));
        p.DPAEnlever = absentes & fichePotentiel;
        p.PeriodeAffichage = DomainePlein;
    }
    p.PlaceFutur = APlace;
    return ModifierDomainesCoursFiche(p);
}

// Works in three stages: a trial sorts the courses, the user answers up to two questions, then the
// service receives the deletions, the placement properties and the weeks, in that order. False
// comes back only after a No; a missing right, nothing to change or a refusal by the service gives
// true.
bool TEditionSemainesCours::ModifierDomainesCoursFiche(TypeParamModifExistenceCours& AParam)
{
    if (!FContexte.Parametres.DroitModificationCours()) {
        RefuserFauteDeDroit();
        return true;
    }
    TBaseXiOV& base = BaseFiche();
    // Sorts the sheet's courses by what the change does to each.
    const TListeCours l = ListerCoursFiche();
    // x holds the courses the trial refuses, d those left without weeks and to be deleted, n those
    // to change; k and b hold the parents that have to become cumulable or mobile first.
    TListeCours x, d, n, k, b;
    // The locking states depend on whether a single course is concerned. They are set here from
    // the whole sheet for the trial, and again later from the courses that remain once the
    // deletions are known.
    AParam.EtatsOuLeVerrouillageEstActifEnMono = FContexte.Parametres.EtatsVerrouillage(l.size() == 1);
    {
        // The loop moves the table's current record, hence a guard whose scope is this block
        // alone.
        TGardeCurseur garde{base.XiCours()->_Courant()};
        for (uint32_t c : l) {
            if (!base.XiCours()->_Courant()->Acceder(c))
                continue;
            // Each course is tried on its own copy, so that whatever the trial writes in the
            // parameters reaches neither the next course nor the change sent later.
            TypeParamModifExistenceCours essai = AParam;
            switch (TesterModifExistenceCours(base, essai, false)) {
            case cModifExistenceRefusee:
                Ajouter(x, c);
                break;
            case cModifExistenceSansSemaine:
                Ajouter(d, c);
                break;
            case cModifExistencePotentielCourt:
                Ajouter(n, c);
                // The property is changed on the parent while the weeks are changed on the course,
                // which is therefore in n as well. A course without a parent puts a 0 here,
                // cleared after the loop.
                Ajouter(k, base.XiRelationParenteCours()->NumeroDuPere(c));
                break;
            case cModifExistenceNonMobile:
                Ajouter(n, c);
                Ajouter(b, base.XiRelationParenteCours()->NumeroDuPere(c));
                break;
            default:
                Ajouter(n, c);
                break;
            }
        }
    }
    // A simple course has no parent: the change of its placement properties is its own.
    for (TListeCours* liste : {&k, &b})
        liste->erase(std::remove(liste->begin(), liste->end(), 0u), liste->end());

    // Refused courses count too: one course to delete and one refused already give the plural.
    const bool singulier = d.size() + n.size() + x.size() == 1;
    QString t;
    if (!d.empty())
        t = SelonNombre(singulier, "Ce cours n'a plus de semaine dans son domaine et sera supprimé.",
                        "Certains cours n'ont plus de semaine dans leur domaine et seront supprimés.");
    if (!k.empty()) {
        if (!t.isEmpty())
            t += QStringLiteral("\r\n");
        t += SelonNombre(singulier, "Ce cours doit devenir cumulable pour réaliser cette modification.",
                         "Certains cours doivent devenir cumulables pour réaliser cette modification.");
    }
    if (!b.empty()) {
        if (!t.isEmpty())
            t += QStringLiteral("\r\n");
        t += SelonNombre(singulier, "Ce cours doit devenir mobile pour réaliser cette modification.",
                         "Certains cours doivent devenir mobiles pour réaliser cette modification.");
    }
    if (!t.isEmpty()
        && FContexte.Dialogues.QuestionOuiNon(t + QStringLiteral("\r\n") + QStringLiteral("Confirmez-vous cette modification ?"))
               != KOui) {
        FEnvironnement.ForcerMiseAJourDomaines();
        return false;
    }

    // Both questions are asked before anything is sent to the service, so that a No to the
    // second one leaves the deleted courses and the placement properties as they were too.
    AParam.EtatsOuLeVerrouillageEstActifEnMono = FContexte.Parametres.EtatsVerrouillage(n.size() + x.size() == 1);
    // If the first question was asked, the second comes only when there are consequences to
    // announce. If it was not, the second is asked as soon as one course can change, so that weeks
    // are not sent without a confirmation. Courses set aside move from n to x in the call.
    const TypeReponseConsequences reponse = ConfirmerConsequencesModifDomaines(AParam, n, x, !t.isEmpty());
    if (reponse == TypeReponseConsequences::Refuse) {
        FEnvironnement.ForcerMiseAJourDomaines();
        return false;
    }
    // Having no weeks to change is not enough to stop: the deletions and placement properties
    // already confirmed still have to be sent.
    if (reponse == TypeReponseConsequences::RienAModifier && d.empty() && k.empty() && b.empty() && n.empty()) {
        FContexte.Dialogues.Information(Txt_(u"SupAffDomaineAucunCoursAModifier"));
        return true;
    }

    // Why the service refused the deletion of the courses left without weeks, then their new
    // placement properties (cumulable, mobile), then the weeks: each reason once.
    QStringList raisons;
    const auto retenir = [&](const TStatut& AStatut) {
        if (!AStatut)
            AjouterRaisonDistincte(raisons, AStatut.Message());
    };
    int32_t echecsSuppression = 0;
    if (!d.empty()) {
        const TypeDomaine semaines = SaufEdition(DomainePlein, base.ParametresTemps()->DomaineVerrouillage());
        const TStatut suppression =
            SupprimerTableauViaService(base, d, semaines, FContexte.Parametres.EtatsVerrouillage(true),
                                       echecsSuppression);
        // The service's count of the courses it refused stands; a refusal that names none (the
        // call raised, or answered an error) leaves every course of the list undeleted.
        if (!suppression && echecsSuppression == 0)
            echecsSuppression = int32_t(d.size());
        retenir(suppression);
    }
    int32_t cumulables = 0, mobiles = 0;
    // Sent before the weeks, because the trial found that these courses cannot take the change
    // without the new property.
    if (!k.empty())
        retenir(ModifierProprietesPlacementTableauViaService(base, k, true, TypeMobiliteCours::Cumulable, cumulables));
    if (!b.empty())
        retenir(ModifierMobiliteTableauViaService(base, b, true, mobiles));
    TListeCours modifies;
    // With RienAModifier the deletions and the properties have gone out, but no weeks are sent.
    const bool modification = reponse == TypeReponseConsequences::Confirme;
    TStatut semaines;
    if (modification)
        semaines = ModifierDomainesTableauViaService(base, n, AParam, modifies);
    // The weeks refused after the placement properties refused: the count, then why, told once.
    retenir(semaines);
    const QString raison = raisons.join(QStringLiteral("\r\n"));
    if (modification || !d.empty()) {
        // Courses changed plus courses deleted, less the deletions that failed: 3 changed and 2 to
        // delete with 1 failure give 4. The sum is signed so that it can be held at 0 before it
        // becomes unsigned again.
        const int64_t traites = int64_t(modifies.size()) + int64_t(d.size()) - echecsSuppression;
        // Refused courses are part of the total: with 3 in n, 1 in x and 2 in d, the summary is
        // given 6.
        const uint32_t total = uint32_t(n.size() + x.size() + d.size());
        AfficherBilanOperationCours(FContexte, modifies, uint32_t(std::max<int64_t>(traites, 0)), total, true, false,
                                    raison);
    } else if (!raison.isEmpty()) {
        // No summary: the refusal is told alone, once.
        FContexte.Dialogues.Information(raison);
    }
    return true;
}

// Works out what the change would do and asks the user to accept it. Courses that cannot take it
// are moved from AN to AX, and the caller sees that move even when the answer is No. If none is
// left, RienAModifier comes back without a question.
TEditionSemainesCours::TypeReponseConsequences TEditionSemainesCours::ConfirmerConsequencesModifDomaines(
    const TypeParamModifExistenceCours& P, TListeCours& AN, TListeCours& AX, bool ADemanderSeulementSiTexte)
{
    if (AN.empty())
        return TypeReponseConsequences::RienAModifier;
    TBaseXiOV& base = BaseFiche();
    // May be null, which the loop allows for: the consequences of added weeks are then not
    // foretold.
    IPtr<IServiceCours> service = enveloppes::ServiceDe<IServiceCours>(base);
    uint8_t q = 0;
    for (uint32_t numero : AN) {
        TypeCours c;
        if (!base.XiCours()->TryGet(numero, c))
            continue;
        // An imposed course is set aside only if the locking states passed in contain Impose; the
        // caller computes them from the number of courses left to change.
        if (CoursProtegePourUtilisateurConnecte(base, numero)
            || (c.Etat == TypeEtatCours::Impose && P.EtatsOuLeVerrouillageEstActifEnMono.Contient(TypeEtatCours::Impose))) {
            Ajouter(AX, numero);
            continue;
        }
        if (!P.DCAAjouter.EstVide() && service) {
            TContexteConsequencesExistence ctx{*service, base, FContexte.Parametres.DomaineAffichage(), nullptr, {}};
            try {
                q = ConsequencesModifExistenceCours(ctx, numero, P);
            } catch (const std::exception& e) {
                // The trial failed (and was rolled back): the question goes without the
                // foretold consequences rather than the edit being lost.
                qCWarning(LogEditionSemaines) << "consequences of the change of weeks of course" << numero << ":"
                                              << e.what();
                q = 0;
            }
        }
        // A mobile course is judged on the change of potential weeks, the others on the change of
        // their own weeks.
        const TypeDomaine ajout = c.CoursMobile ? P.DPAAjouter : P.DCAAjouter;
        const TypeDomaine retrait = c.CoursMobile ? P.DPAEnlever : P.DCAEnlever;
        if (!retrait.EstVide() && ajout.EstVide() && !CoursConcerneParRetraitSemaines(numero, retrait)) {
            Ajouter(AX, numero);
            continue;
        }
        if ((c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose) && P.NouvNbSeances > 0) {
            const auto nouveau = uint32_t(P.NouvNbSeances);
            // For a course of 10 weeks, a new number of 11 foretells one lesson not placed, and 12
            // foretells several.
            if (nouveau > c.NombreSemaines)
                q = nouveau - c.NombreSemaines == 1 ? cConsUneNonPlacee : cConsPlusieursNonPlacees;
            else if (nouveau < c.NombreSemaines)
                q = cConsPlusieursNonPlacees;
        }
    }
    // Done after the loop because AN is being walked in it; from here on a course set aside is in
    // AX alone.
    AN = Sauf(AN, AX);
    if (AN.empty())
        return TypeReponseConsequences::RienAModifier;

    QString t;
    if (q != 0) {
        // Bullets are used only when both placed and unplaced lessons are foretold; with one kind
        // the sentence goes on along the same line.
        const bool liste = (q & (cConsUneNonPlacee | cConsPlusieursNonPlacees)) && (q & (cConsUnePlacee | cConsPlusieursPlacees));
        const bool remplacement = P.RemplacementPeriode;
        const QString puce = liste ? QStringLiteral("   - ") : QString();
        t = Txt_(remplacement ? u"SupAffDomaineOrvanelVaRemplacer" : u"SupAffDomaineOrvanelVa");
        t += liste ? QStringLiteral("\r\n") : QStringLiteral(" ");
        if (q & cConsUneNonPlacee)
            t += puce + Txt_(remplacement ? u"SupAffDomaineCreantUneSeanceNonPlacee" : u"SupAffDomaineAjouterUneSeanceNonPlacee")
                 + QStringLiteral("\r\n");
        else if (q & cConsPlusieursNonPlacees)
            t += puce
                 + Txt_(remplacement ? u"SupAffDomaineCreantDesSeancesNonPlacees" : u"SupAffDomaineAjouterDesSeancesNonPlacees")
                 + QStringLiteral("\r\n");
        // The place is mentioned only if the change names one, that is, a value other than the
        // base's NONPLACE.
        const QString clausePlace = P.PlaceFutur != base.ParametresTemps()->NONPLACE()
                                        ? QStringLiteral(" ") + Txt_(u"SupAffDomaineALaPlaceDiagnostiquee")
                                        : QString();
        if (q & cConsUnePlacee) {
            t += puce + Txt_(remplacement ? u"SupAffDomainePlacantUneSeance" : u"SupAffDomainePlacerUneSeanceSupplementaire")
                 + clausePlace;
            // For a single lesson, some and all come to the same, so both flags give one sentence;
            // the branch for several lessons tells them apart.
            if (q & (cConsCertainesSecondaires | cConsToutesSecondaires))
                t += QStringLiteral(" ") + Txt_(u"SupAffDomainePlacerSurContrainteSecondaire");
            t += QStringLiteral(".\r\n");
        } else if (q & cConsPlusieursPlacees) {
            t += puce
                 + Txt_(remplacement ? u"SupAffDomainePlacantDesSeances" : u"SupAffDomainePlacerPlusieursSeancesSupplementaires")
                 + clausePlace;
            if (q & cConsCertainesSecondaires)
                t += QStringLiteral(" ") + Txt_(u"SupAffDomainePlacerCertainesSurContrainteSecondaire");
            else if (q & cConsToutesSecondaires)
                t += QStringLiteral(" ") + Txt_(u"SupAffDomainePlacerSurContrainteSecondaire");
            t += QStringLiteral(".\r\n");
        }
        if (q & cConsUneFeriee)
            t += Txt_(u"SupAffDomaineUneSeanceSurJourFerie") + QStringLiteral("\r\n");
        else if (q & cConsPlusieursFeriees)
            t += Txt_(u"SupAffDomaineCertainesSeancesSurJourFerie") + QStringLiteral("\r\n");
    }
    if (ADemanderSeulementSiTexte && t.isEmpty())
        return TypeReponseConsequences::Confirme;
    t += Txt_(u"SupConstConfirmez-vous_cette_modification_?6");
    return FContexte.Dialogues.QuestionOuiNon(t) == KOui ? TypeReponseConsequences::Confirme
                                                         : TypeReponseConsequences::Refuse;
}

// True when the course is tied to a reservation request, or when at least one of its relations
// keeps weeks after the withdrawal: a relation on 1 to 10 less 5 to 10 still has 1 to 4. Without
// either, a pure removal leads the caller to set the course aside.
bool TEditionSemainesCours::CoursConcerneParRetraitSemaines(uint32_t ACours, const TypeDomaine& ARetrait) const
{
    TBaseXiOV& base = BaseFiche();
    std::vector<uint32_t> demandes;
    if (base.RequetesDemandeReservation() && base.RequetesDemandeReservation()->EstLieAUneDemandeDeReservation(ACours, demandes))
        return true;
    const TypeCours c = base.XiCours()->Get(ACours);
    TypeDomaine reference = c.DomaineCours;
    // The weeks of a mobile course are measured against its parent's potential weeks; without a
    // readable parent, its own weeks serve.
    if (c.CoursMobile) {
        const uint32_t pere = base.XiRelationParenteCours()->NumeroDuPere(ACours);
        TypeCours cp;
        if (pere != 0 && base.XiCours()->TryGet(pere, cp))
            reference = cp.DomainePotentiel;
    }
    for (uint32_t rel : base.XiRelationCours()->NumerosArticlesDeCoursNumero(ACours))
        if (!SaufEdition(base.XiRelationCours()->Get(rel).DomaineRelation & reference, ARetrait).EstVide())
            return true;
    return false;
}

// Changes the weeks in which the selected rubric's resource is present in the sheet's courses.
// With no right, no sheet, no such rubric or no difference it returns true and changes nothing;
// false means that the confirmation failed or that the service changed no course.
bool TEditionSemainesCours::ModifierPresenceRessourceCoursFiche(const TypeEtatLigneDomaine& AEditeur)
{
    const std::vector<uint32_t> rubriques = FEnvironnement.RubriquesSelectionnees();
    // Only an edit of exactly one selected rubric is defined.
    if (rubriques.size() != 1)
        return true;
    if (!FContexte.Parametres.DroitModificationCours()) {
        RefuserFauteDeDroit();
        return true;
    }
    TRubrique* u = FContexte.Fiche ? FContexte.Fiche->TRubriqueNumero(rubriques.front()) : nullptr;
    if (!u)
        return true;
    TBaseXiOV& base = BaseFiche();
    const TypeDomaine s = AEditeur.DomaineSaisi;
    const TypeDomaine e = SaufEdition(s, AEditeur.DomaineGrise) & AEditeur.MaskDomaine;
    // Weeks complete for the rubric are not added again: with 1 to 10 present, 6 to 10 of them
    // incomplete, entering 1 to 12 ungreyed under a full mask adds 6 to 12.
    TypeDomaine ajout = SaufEdition(e, SaufEdition(u->DomaineRubrique(), u->DomaineIncomplet));
    TypeDomaine retrait = SaufEdition(DomainePlein, s) & AEditeur.MaskDomaine & u->DomaineRubrique();
    if (ajout.EstVide() && retrait.EstVide())
        return true;
    const TypeDomaine verrou = base.ParametresTemps()->DomaineVerrouillage();
    // Locked weeks are taken out of both sets: adding 1 to 12 with 1 to 3 locked sends 4 to 12.
    ajout = SaufEdition(ajout, verrou);
    retrait = SaufEdition(retrait, verrou);
    TListeCours c = ListerCoursFiche();
    TListeCours x;
    TypeParamModifDomaineRessource z;
    z.Initialiser();
    z.DRCAAjouter = ajout;
    z.DRCAEnlever = retrait;
    z.AffecterPartiellement = true;
    const uint32_t ressource = u->NumeroRessource();
    // c comes back without the courses set aside, so that the service receives only those that may
    // change.
    if (!ConfirmerModifPresenceRessource(ressource, z, c, x))
        return false;
    // Read from the sheet again, because c has been thinned by then: the summary concerns all the
    // sheet's courses, not just those sent.
    TypeTableauIndices l1;
    (void)TableauIndicesDepuisTableau(l1, ListerCoursFiche());
    const TypeTableauIndices l2 = TCours::CoursPeresDeListeCours(base, l1, true);
    // A parent course counts through its sons in the total shown to the user.
    const auto nombre = uint32_t(RemplacerCoursPeresParLeursFils(base, c).size());
    uint32_t modifies = 0;
    const TStatut statut = ModifierDomaineRessourceTableauViaService(base, ressource, c, z, modifies);
    TCours::CombinerListesCours(base, l1, l2);
    // The count of courses changed, then why the service refused the others.
    AfficherBilanOperationCours(FContexte, TableauIndicesVersCardinaux(l1), modifies, nombre, true, false,
                                statut ? QString() : statut.Message());
    return modifies != 0;
}

// Checks each course before the resource's weeks change, then asks a single question. Courses for
// which the addition or the withdrawal is forbidden go from AC to AX; if none remains the user is
// told and the answer is false. When the resource is not free, the question about assigning it
// when it can be replaces the general one.
bool TEditionSemainesCours::ConfirmerModifPresenceRessource(uint32_t ARessource,
                                                            const TypeParamModifDomaineRessource& Z, TListeCours& AC,
                                                            TListeCours& AX)
{
    TBaseXiOV& base = BaseFiche();
    const bool droitSalles = FEnvironnement.DroitAccesSallesDesCoursProteges();
    bool nonDisponible = false;
    bool presenceSupprimee = false;
    TSemainesRessourceCours semaines(base);
    for (uint32_t k : AC) {
        if (!Z.DRCAAjouter.EstVide() && AjoutRessourceAuCoursInterdit(base, ARessource, k, droitSalles)) {
            Ajouter(AX, k);
            continue;
        }
        if (!Z.DRCAEnlever.EstVide() && RetraitRessourceDuCoursInterdit(base, ARessource, k, droitSalles)) {
            Ajouter(AX, k);
            continue;
        }
        TypeCours ck;
        if (!base.XiCours()->TryGet(k, ck))
            continue;
        const std::vector<uint32_t> relations = base.XiRelationCours()->NumerosArticlesDeCoursEtRessource(k, ARessource);
        bool rienAAjouter = false;
        if (!Z.DRCAAjouter.EstVide() && !relations.empty()) {
            const TypeRelationCours rel = base.XiRelationCours()->Get(relations.front());
            // Compares only the weeks the course really has: for a course on 1 to 10 with the
            // resource on 1 to 6, adding 4 to 6 leaves nothing to do, while adding 4 to 8 leaves 7
            // and 8.
            rienAAjouter = SaufEdition(Z.DRCAAjouter & ck.DomaineCours, rel.DomaineRelation).EstVide();
            if (!rienAAjouter) {
                const bool dansPotentiel = SaufEdition(Z.DRCAAjouter, ck.DomainePotentiel).EstVide();
                // The free weeks are looked for only if all the added weeks are within the
                // course's potential; the resource counts as unavailable as soon as the answer
                // differs from the weeks asked.
                if (!dansPotentiel
                    || semaines.SemainesLibresRessourcePourCours(ARessource, k, true, Z.DRCAAjouter, 1, 0) != Z.DRCAAjouter)
                    nonDisponible = true;
            }
        }
        if (rienAAjouter)
            continue;
        // A relation whose weeks are all withdrawn loses the resource: one on 3 to 5 has nothing
        // left after a withdrawal of 1 to 6, and the user is warned.
        if (!Z.DRCAEnlever.EstVide())
            for (uint32_t r : relations)
                if (SaufEdition(base.XiRelationCours()->Get(r).DomaineRelation, Z.DRCAEnlever).EstVide())
                    presenceSupprimee = true;
    }
    AC = Sauf(AC, AX);
    const QString titre = QStringLiteral("Modification de la présence de la ressource");
    if (AC.empty()) {
        FContexte.Dialogues.Information(Txt_(u"SupAffDomaineAucunCoursSelectionnesNePeutEtreModifies"),
                                        QStringLiteral("Modification de la présence de la ressource impossible!"));
        return false;
    }
    if (nonDisponible)
        return FContexte.Dialogues.QuestionOuiNon(Txt_(u"SupConstLa_ressource_nest_pas_disponible_pendan6") + QStringLiteral("\r\n")
                                                      + Txt_(u"SupConstVoulez-vous_laffecter_lorsquelle_est_d6"),
                                                  titre)
               == KOui;
    QString texte;
    if (presenceSupprimee)
        texte = AC.size() == 1
                    ? QStringLiteral("La ressource n'a plus aucune semaine de présence, elle sera supprimée (sauf si le "
                                     "cours n'a pas d'autres ressources).")
                    : QStringLiteral("Pour au moins un cours, la ressource n'a plus aucune semaine de présence, elle "
                                     "sera supprimée (sauf si le cours n'a pas d'autres ressources).");
    texte += QStringLiteral("\r\n") + Txt_(u"SupConstConfirmez-vous_cette_modification_?6");
    return FContexte.Dialogues.QuestionOuiNon(texte, titre) == KOui;
}

// ---- display weeks

void TEditionSemainesCours::ChangerDomaineAffichage(const TypeDomaine& ADomaine)
{
    // Noted before the display weeks change. If the old or the new weeks are empty, these courses
    // are kept in FCoursGardes until display weeks exist again.
    const TListeCours fiche = ListerCoursFiche();
    // An empty sheet does not replace the courses kept by an earlier change to empty weeks.
    if (!fiche.empty() && (ADomaine.EstVide() || FContexte.Parametres.DomaineAffichage().EstVide()))
        FCoursGardes = fiche;
    FEnvironnement.DefinirDomaineAffichage(ADomaine);
    FEnvironnement.ActualiserExtractionApresChangementDomaine(Txt_(u"SupConstTraitement_en_cours...6"));
    // Going from weeks 1 to 10 to none keeps the courses; going from none to 5 to 8 selects again
    // those found in the new weeks, then empties the list so that it serves once.
    if (!FContexte.Parametres.DomaineAffichage().EstVide() && !FCoursGardes.empty()) {
        const TListeCours gardes = FContexte.Tri.GarderCoursDansDomaine(FCoursGardes);
        SelectionnerCoursDansFicheCours(FContexte, gardes, true, true);
        FContexte.Ecrans.AfficherFicheCours(false);
        FCoursGardes.clear();
    }
    // The change may come from this very row, so the row is written only when it shows other
    // weeks.
    const int32_t rang = FEnvironnement.RangLigne(GED_Affichage);
    TypeEtatLigneDomaine etat;
    if (FEnvironnement.LireLigne(rang, etat) && etat.DomaineSaisi != ADomaine)
        FEnvironnement.DefinirDomaineLigne(rang, ADomaine);
    // Comes last, so that whoever is told finds the display weeks, the sheet and the row already
    // up to date.
    FSurChangementDomaineAffichage.Invoquer(ADomaine);
}

// True when an unlocked week of ADomaine is among the processed ones: with 1 to 3 locked and 2 to
// 10 processed, weeks 1 to 3 give false, and 3 to 4 give true because of week 4. An empty set
// gives false.
bool TEditionSemainesCours::DomaineRencontreSemainesTraitees(const TypeDomaine& ADomaine) const
{
    const TypeDomaine verrou = BaseFiche().ParametresTemps()->DomaineVerrouillage();
    return !(SaufEdition(ADomaine, verrou) & FContexte.Parametres.DomaineTraitement()).EstVide();
}

// ---- the number of lessons of the course-weeks row

void TEditionSemainesCours::MettreEnEdition()
{
    // The number of lessons is edited by a command, whether the row offers its number or not.
    MemoriserEtatEditionDomaine(FEnvironnement.RangLigne(GED_Cours));
    // Set after the recording above, which stores the number only for a row that offers it for
    // edit.
    FValeurInitiale = Valeur();
    // Makes the next application compare the number even when the row does not edit it itself.
    FEditionValeurParCommande = true;
}

// Gives -1 when the row cannot be read, as Minimum and Maximum do.
int32_t TEditionSemainesCours::Valeur() const
{
    TypeEtatLigneDomaine etat;
    return FEnvironnement.LireLigne(FEnvironnement.RangLigne(GED_Cours), etat) ? etat.Valeur : -1;
}

int32_t TEditionSemainesCours::Minimum() const
{
    TypeEtatLigneDomaine etat;
    return FEnvironnement.LireLigne(FEnvironnement.RangLigne(GED_Cours), etat) ? etat.ValeurMinimale : -1;
}

int32_t TEditionSemainesCours::Maximum() const
{
    TypeEtatLigneDomaine etat;
    return FEnvironnement.LireLigne(FEnvironnement.RangLigne(GED_Cours), etat) ? etat.ValeurMaximale : -1;
}

// The first argument is ignored, as the number belongs to the row and not to one course. Only the
// row changes here; the courses wait for TerminerEdition.
void TEditionSemainesCours::Definir(uint32_t, int32_t AValeur)
{
    FEnvironnement.DefinirValeurLigne(FEnvironnement.RangLigne(GED_Cours), AValeur);
}

// Closes the edit opened by MettreEnEdition: the number now in the row is compared with the one
// kept then, and an equal one changes nothing.
void TEditionSemainesCours::TerminerEdition()
{
    AppliquerEditionDomaineCours();
}

} // namespace orv
