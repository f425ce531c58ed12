/*
 * Answers the lists' questions by turning each into a lookup or query on the open base, shaped by
 * the user's settings. Nothing read from the base is kept between calls, so an answer can change
 * as soon as the base or the settings do. Number 0 stands for "none", and most methods test it, or
 * the article's existence, before running a query, returning an empty value instead. The one state
 * written here is the user's set of unfolded rubrics, which belongs to the caller and is shared
 * with it.
 */
#include "app/mondes/etudiants/MondeListesEtudiantsProgramme.h"

#include "business/calendriers/Calendriers.h"
#include "business/textes/AffichageEleve.h"
#include "data/xi/ExceptionsXi.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/matieres/Famille.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/temps/SemaineEtPlace.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SousFamilles.h"
#include "rules/ressources/VisibiliteElements.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "timetable/requetes/RequetesMessageCP.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/RequetesSeance.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/SousFamille.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "users/parametres/ChampsTri.h"

#include <algorithm>

namespace orv {

namespace {

using ColEleve = TypeColonneEleve;

// Sorted, each number once.
std::vector<uint32_t> NumerosUniques(std::vector<uint32_t> ANumeros)
{
    // std::unique drops only neighbouring duplicates, so the sort has to come first: {5, 2, 5}
    // becomes {2, 5, 5}, then {2, 5}. The result is in number order, which says nothing about
    // names or dates.
    std::sort(ANumeros.begin(), ANumeros.end());
    ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
    return ANumeros;
}

} // namespace

// Reads nothing yet: it keeps references to the base and the settings, the address of the rubric
// set and the visibility function. Later changes to any of them are therefore seen by the next
// call.
TMondeListesEtudiantsProgramme::TMondeListesEtudiantsProgramme(TBaseXiOV& ABase,
                                                               const IParametresUtilisateurClient& AParametres,
                                                               EnsembleCardinal* ARubriquesDeployees,
                                                               TFonctionVisibiliteEleves AVisibiliteEleves)
    : FBase(ABase), FParametres(AParametres), FRubriquesDeployees(ARubriquesDeployees),
      FVisibiliteEleves(std::move(AVisibiliteEleves))
{
}

// The common guard of the methods that take a student. It turns both 0 and the number of a deleted
// student into an early empty answer, before queries that expect an existing article.
bool TMondeListesEtudiantsProgramme::EleveExiste(uint32_t AEleve) const
{
    return AEleve != 0 && FBase.XiEleve()->GetArticle(AEleve) != nullptr;
}

// ---- students

bool TMondeListesEtudiantsProgramme::Eleve(uint32_t ANumero, TypeEleve& AEleve) const
{
    return ANumero != 0 && FBase.XiEleve()->TryGet(ANumero, AEleve);
}

std::vector<uint32_t> TMondeListesEtudiantsProgramme::ElevesSelonExtraction(bool AExtraits) const
{
    // The students the user may list: visualisable, of that extraction flag.
    TypeEleve masque;
    masque.EstVisualisable = true;
    masque.EstExtrait = AExtraits;
    // The mask fills just the two flags, and the 2 restricts the match to these two leading fields
    // of the index, leaving the names free. One call gives one side of the extraction flag, so
    // listing every visualisable student takes two calls, with true and with false.
    return FBase.XiEleve()->FIndexParVisualisableExtraitNomEtPrenom->TrouverNumeros(masque, 2);
}

QString TMondeListesEtudiantsProgramme::NomEtudiant(uint32_t ANumero) const
{
    return FBase.RequetesVisuEleve()->GetNomEtudiantSelonParametres(
        ANumero, LireChampsLibelleAffichage(FParametres.LibellesAffichage(), TypeCategorieRessource::CR_Etudiants,
                                            TypeGenreAffichage::GA_Liste));
}

TDateTime TMondeListesEtudiantsProgramme::DateDuJour() const
{
    return FBase.ParametresTemps()->NowEntrePremiereEtDerniereDate();
}

// ---- promotions

bool TMondeListesEtudiantsProgramme::EstUnGroupe(uint32_t ARessource) const
{
    TypeRessource r;
    // The order of the tests matters: r.Genre means something only once TryGet has filled r.
    return ARessource != 0 && FBase.XiRessource()->TryGet(ARessource, r) && r.Genre == TypeGenreRessource::Groupe;
}

// A class, a part or an unknown resource gives an empty list, not itself. A caller that expands
// groups has to keep the resource when it is not a group.
std::vector<uint32_t> TMondeListesEtudiantsProgramme::ComposantesDuGroupe(uint32_t AGroupe) const
{
    return EstUnGroupe(AGroupe) ? FBase.RequetesRessources()->ListeComposantesDuGroupe(AGroupe) : std::vector<uint32_t>();
}

// Takes no date: a stay that has ended still counts. A student who left 6A on 18 December is still
// listed here in February, whereas ElevePresentDansLaPromoALaDate answers for one day and
// ElevesDeRessourceDansLeDomaine for a set of weeks.
std::vector<uint32_t> TMondeListesEtudiantsProgramme::ElevesDeRessource(uint32_t ARessource) const
{
    if (ARessource == 0 || FBase.XiRessource()->GetArticle(ARessource) == nullptr)
        return {};
    // A student with two stays in the resource is listed once.
    return NumerosUniques(FBase.XiRelationRessourceEleve()->NumerosElevesDeRessourceNumero(ARessource));
}

bool TMondeListesEtudiantsProgramme::ElevePresentDansLaPromoALaDate(uint32_t AEleve, uint32_t APromo,
                                                                    TDateTime ADate) const
{
    // Only the student is checked here; APromo goes to the query as received.
    return EleveExiste(AEleve) && FBase.RequetesEleves()->LEleveEstPresentDansLaPromoALaDate(AEleve, APromo, ADate);
}

std::vector<uint32_t> TMondeListesEtudiantsProgramme::ElevesDeRessourceDansLeDomaine(uint32_t ARessource,
                                                                                     const TypeDomaine& ADomaine) const
{
    // An empty set of weeks means nobody, not "no restriction", so it is answered before the
    // query.
    if (ADomaine.EstVide() || ARessource == 0 || FBase.XiRessource()->GetArticle(ARessource) == nullptr)
        return {};
    return NumerosUniques(FBase.RequetesEleves()->ListeElevesDeRessourceNumeroDansLaDomaine(ARessource, ADomaine));
}

// ---- rubrics

uint32_t TMondeListesEtudiantsProgramme::NumeroFamilleDIdent(uint32_t AIdent) const
{
    // 0 comes back both when no family is asked for and when the ident is unknown.
    // SousFamillesDEleve then finds no sub-family for family 0, which places each student under
    // the heading without rubric.
    if (AIdent == 0)
        return 0;
    TypeFamille masque;
    masque.Ident = AIdent;
    const std::vector<uint32_t> n = FBase.XiFamille()->IndexParIdent()->TrouverNumeros(masque, 1);
    return n.empty() ? 0 : n.front();
}

std::vector<uint32_t> TMondeListesEtudiantsProgramme::SousFamillesDEleve(uint32_t AFamille, uint32_t AEleve) const
{
    if (AFamille == 0 || !EleveExiste(AEleve))
        return {};
    // In the query's order, each sub-family once: a student gets one row under each.
    std::vector<uint32_t> r;
    // The linear search keeps the query's order, which NumerosUniques would lose: 7, 3, 7 gives 7,
    // 3 and not 3, 7. Number 0 is skipped because it identifies the heading without rubric; an
    // empty result is what says that the student has none.
    for (uint32_t s : FBase.XiRelationFamille()->NumerosSousFamillesDeFamilleDElementNumeroEtGenre(
             AFamille, AEleve, TypeGenreFamilles::GF_Eleves))
        if (s != 0 && std::find(r.begin(), r.end(), s) == r.end())
            r.push_back(s);
    return r;
}

QString TMondeListesEtudiantsProgramme::NomSousFamille(uint32_t ASousFamille) const
{
    TypeSousFamille s;
    return ASousFamille != 0 && FBase.XiSousFamille()->TryGet(ASousFamille, s) ? s.Nom : QString();
}

// Rubric 0 is not filtered out here, unlike in the other lookups: it is the heading without
// rubric, and it folds and unfolds like the others.
bool TMondeListesEtudiantsProgramme::RubriqueDeployee(uint32_t ARubrique) const
{
    return FRubriquesDeployees != nullptr && FRubriquesDeployees->Contient(ARubrique);
}

// Writes straight into the user's set, so a list created later starts with the same headings open.
// Adding and removing are the only changes made to it here.
void TMondeListesEtudiantsProgramme::DefinirDeployee(uint32_t ARubrique, bool ADeployee)
{
    if (FRubriquesDeployees == nullptr)
        return;
    if (ADeployee)
        FRubriquesDeployees->Ajouter(ARubrique);
    else
        FRubriquesDeployees->Enlever(ARubrique);
}

// ---- cells

QString TMondeListesEtudiantsProgramme::TexteEleve(TypeColonneEleve AColonne, uint32_t AEleve, TDateTime ADate) const
{
    TypeEleve eleve;
    // Reading the student first serves two ends: a deleted one gives an empty cell whatever the
    // column, and the record supplies the owner needed further down. ADate matters only for the
    // class, TD, option and group columns; the others ignore it.
    if (!Eleve(AEleve, eleve))
        return {};
    const TRequetesVisuEleve& visu = *FBase.RequetesVisuEleve();
    const TypeLibellesAffichage& libelles = FParametres.LibellesAffichage();
    // Classes, parts and options are named by the classes' label and sort settings, groups by
    // the groups' ones, in list form.
    auto libellesDe = [&](TypeCategorieRessource ACategorie) {
        return LireChampsLibelleAffichage(libelles, ACategorie, TypeGenreAffichage::GA_Liste);
    };
    auto triDe = [&](TypeCategorieRessource ACategorie) {
        return DonnerChampsTri(FParametres.ChampsTri(), ACategorie, TypeGenreAffichage::GA_Liste);
    };
    constexpr TypeCategorieRessource classes = TypeCategorieRessource::CR_Diplomes;
    constexpr TypeCategorieRessource groupes = TypeCategorieRessource::CR_Regroupements;
    QString texte;
    switch (AColonne) {
    case ColEleve::ColEleveClasse:
        return visu.StrClassesDeLEleveNumero(AEleve, ADate, libellesDe(classes), triDe(classes),
                                             TypeGenreAffichage::GA_Liste);
    case ColEleve::ColEleveTD:
        return visu.StrTDsDeLEleveNumero(AEleve, ADate, libellesDe(classes), triDe(classes),
                                         TypeGenreAffichage::GA_Liste);
    case ColEleve::ColEleveOption:
        return visu.StrOptionsDeLEleveNumero(AEleve, ADate, libellesDe(classes), triDe(classes),
                                             TypeGenreAffichage::GA_Liste);
    case ColEleve::ColEleveGroupes:
        return visu.StrGroupesDeLEleveNumero(AEleve, ADate, libellesDe(groupes), triDe(groupes));
    case ColEleve::ColEleveMajeur:
        TexteMajoriteEleve(FBase, AEleve, texte);
        return texte;
    case ColEleve::ColEleveCivilite:
        CiviliteEleve(FBase, AEleve, texte);
        return texte;
    case ColEleve::ColEleveNaissance:
        TexteDateEleve(FBase, AEleve, texte);
        return texte;
    case ColEleve::ColEleveFamille:
        // The family is given by its current rank in the user's settings, not by an ident as in
        // NumeroFamilleDIdent. The column's text thus follows the user's choice of family,
        // independently of the family the list is grouped by.
        return TexteSousFamillesDeRessource(FBase, FParametres.RangFamilleCourante(TypeGenreFamilles::GF_Eleves), AEleve,
                                            TypeGenreFamilles::GF_Eleves, false);
    case ColEleve::ColEleveProprietaire: {
        TypeCopieUtilisateur copie;
        return eleve.Proprietaire != 0 && FBase.XiCopieUtilisateur()->TryGet(eleve.Proprietaire, copie) ? copie.Nom
                                                                                                         : QString();
    }
    case ColEleve::ColEleveProfil:
        // No owner, or an owner or group copy gone: no profile.
        try {
            // The owner is tested before the query, so a student without one never goes through
            // the exception. Only the missing-article exception is absorbed; another error still
            // reaches the caller.
            return eleve.Proprietaire != 0 ? visu.StrProfilUtilisateurDEleveNumero(AEleve) : QString();
        } catch (const EExceptionArticleInexistant&) {
            return {};
        }
    case ColEleve::ColEleveMotDePasse:
        return visu.StrMotDePasse(AEleve, true);
    // Columns without a case, such as the last name and first name, give an empty text. The caller
    // takes those from the student's record and cannot read an empty answer as "no value in the
    // base".
    default:
        return {};
    }
}

bool TMondeListesEtudiantsProgramme::EleveSansClasseNiPartie(uint32_t AEleve) const
{
    // A deleted student answers false, so that a stale row is not marked as a student without
    // class.
    if (!EleveExiste(AEleve))
        return false;
    const TRequetesEleves& r = *FBase.RequetesEleves();
    // At any date.
    const TDateTime toutes(0.0);
    // Groups are not looked at: a student registered in a group alone still answers true. The
    // queries run in turn and stop at the first one that finds something.
    return r.ListeClassesDeLEleveNumero(AEleve, toutes).empty() && r.ListeTdDeLEleveNumero(AEleve, toutes).empty()
           && r.ListeOptionsDeLEleveNumero(AEleve, toutes).empty();
}

// This count and the two after it are taken from the stays without a date, so they can differ from
// the text TexteEleve gives for a particular day.
uint32_t TMondeListesEtudiantsProgramme::NombreClassesDeLEleve(uint32_t AEleve) const
{
    return EleveExiste(AEleve) ? FBase.XiRelationRessourceEleve()->NombreClassesDeLEleve(AEleve) : 0;
}

uint32_t TMondeListesEtudiantsProgramme::NombreTDsDeLEleve(uint32_t AEleve) const
{
    return EleveExiste(AEleve) ? FBase.XiRelationRessourceEleve()->NombreTDsDeLEleve(AEleve) : 0;
}

uint32_t TMondeListesEtudiantsProgramme::NombreOptionsDeLEleve(uint32_t AEleve) const
{
    return EleveExiste(AEleve) ? FBase.XiRelationRessourceEleve()->NombreOptionsDeLEleve(AEleve) : 0;
}

int32_t TMondeListesEtudiantsProgramme::NombreJoursDePresence(uint32_t AEleve) const
{
    if (!EleveExiste(AEleve))
        return 0;
    // Counted over the user's display weeks: the same student gets another number when that
    // setting changes. DomaineDePresence below uses the full domain instead and does not depend on
    // it.
    return int32_t(
        FBase.RequetesElevesCours()->NombreJoursDePresenceEtudiantDansDomaine(AEleve, FParametres.DomaineAffichage()));
}

TypeDomaine TMondeListesEtudiantsProgramme::DomaineDePresence(uint32_t AEleve) const
{
    return EleveExiste(AEleve) ? FBase.RequetesElevesCours()->DomaineDePresenceEleve(AEleve, DomainePlein) : TypeDomaine();
}

QString TMondeListesEtudiantsProgramme::TexteSemainePresence(uint32_t AEleve, uint32_t ASemaine) const
{
    // The week's own text is prepared first because it is returned in every case, even for a
    // student who no longer exists; only the hours are optional.
    QString texte = TexteSemaineAvecDates(FBase, ASemaine);
    if (!EleveExiste(AEleve) || !FBase.RequetesVisuEleve())
        return texte;
    TypeDomaine semaine;
    semaine.Ajouter(ASemaine);
    const QString heures = FBase.RequetesVisuEleve()->StrVolumeHoraire(AEleve, semaine);
    // This is an exact text comparison, leading space included. A week whose volume reads " 0h00"
    // keeps its plain label; any other volume is appended after a dash. If StrVolumeHoraire
    // changed its format, weeks without hours would start to show their zero.
    if (heures != QLatin1String(" 0h00"))
        texte += QStringLiteral(" - ") + heures + QLatin1Char(' ') + Txt_(u"SupConstDePresence");
    return texte;
}

bool TMondeListesEtudiantsProgramme::EleveEstVisible(uint32_t AEleve) const
{
    if (!EleveExiste(AEleve))
        return false;
    // The table is fetched at each call and must not be kept, since it disappears with the
    // settings file. No function, or a null table, hides nobody; the student must still exist.
    const TVisibiliteElements* visibilite = FVisibiliteEleves ? FVisibiliteEleves() : nullptr;
    return visibilite == nullptr || visibilite->EstVisible(AEleve);
}

TDateTime TMondeListesEtudiantsProgramme::DerniereDateEntree(uint32_t AEleve, uint32_t APromo) const
{
    // A missing student gives a default-constructed date, not an error; the text versions below
    // give an empty string in the same case.
    return EleveExiste(AEleve) ? FBase.XiRelationRessourceEleve()->DerniereDateEntreeEtudiantDansLaPromo(AEleve, APromo)
                               : TDateTime();
}

TDateTime TMondeListesEtudiantsProgramme::DerniereDateSortie(uint32_t AEleve, uint32_t APromo) const
{
    return EleveExiste(AEleve) ? FBase.XiRelationRessourceEleve()->DerniereDateSortieEtudiantDansLaPromo(AEleve, APromo)
                               : TDateTime();
}

QString TMondeListesEtudiantsProgramme::StrDerniereDateEntree(uint32_t AEleve, uint32_t APromo) const
{
    return EleveExiste(AEleve) ? FBase.RequetesVisuEleve()->StrDerniereDateEntree(AEleve, APromo) : QString();
}

QString TMondeListesEtudiantsProgramme::StrDerniereDateSortie(uint32_t AEleve, uint32_t APromo) const
{
    return EleveExiste(AEleve) ? FBase.RequetesVisuEleve()->StrDerniereDateSortie(AEleve, APromo) : QString();
}

bool TMondeListesEtudiantsProgramme::CopieUtilisateurExiste(uint32_t ACopie) const
{
    return FBase.RequetesAdministreUtilisateur()->CopieUtilisateurExisteDansTableUtilisateur(ACopie);
}

bool TMondeListesEtudiantsProgramme::CopieGroupeDeCopieUtilisateurExiste(uint32_t ACopie) const
{
    // A copy that is gone has no profile to tell about.
    TypeCopieUtilisateur copie;
    // True when the user copy itself is missing, so false means precisely that the copy exists but
    // its group does not. The || also keeps NoCopieGroupe from being read out of a record that was
    // not filled.
    return !FBase.XiCopieUtilisateur()->TryGet(ACopie, copie)
           || FBase.RequetesAdministreUtilisateur()->CopieGroupeUtilisateurExisteDansTableUtilisateur(copie.NoCopieGroupe);
}

// ---- absences

bool TMondeListesEtudiantsProgramme::AbsenceEleve(uint32_t ANumero, TypeAbsenceEleve& AAbsence) const
{
    return ANumero != 0 && FBase.XiAbsenceEleve()->TryGet(ANumero, AAbsence);
}

// AEleve 0 means all students here, unlike elsewhere in this class. Places are counted through the
// week: with 6 days of 20 places they run from 0 to 119, and Wednesday starts at 40. The result is
// in absence number order, so a list that wants dates in order has to sort it.
std::vector<uint32_t> TMondeListesEtudiantsProgramme::AbsencesSurDomaine(const TypeDomaine& ADomaine,
                                                                         uint32_t APlaceDebut, uint32_t APlaceFin,
                                                                         uint32_t AEleve) const
{
    if (ADomaine.EstVide())
        return {};
    const TRequetesAbsenceEleve& r = *FBase.RequetesAbsenceEleve();
    return NumerosUniques(AEleve != 0
                              ? r.ListeAbsencesEleveNumeroSurDomaineEtPlaces(AEleve, ADomaine, APlaceDebut, APlaceFin)
                              : r.ListeAbsencesSurDomaineEtPlace(ADomaine, APlaceDebut, APlaceFin));
}

std::vector<uint32_t> TMondeListesEtudiantsProgramme::AbsencesDEleveSurPeriode(uint32_t AEleve, uint32_t ASemaineDebut,
                                                                               uint32_t APlaceDebut,
                                                                               uint32_t ASemaineFin,
                                                                               uint32_t APlaceFin) const
{
    // No "all students" form here: 0 fails this test and gives an empty list. The numbers are
    // returned as the table gives them, without the sorting done in AbsencesSurDomaine.
    if (!EleveExiste(AEleve))
        return {};
    return FBase.XiAbsenceEleve()->NumerosAbsenceEleveParEleveEtPeriode(AEleve, ASemaineDebut, APlaceDebut,
                                                                         ASemaineFin, APlaceFin);
}

bool TMondeListesEtudiantsProgramme::EleveVisibleSelonFiltrage(uint32_t AEleve) const
{
    // With filtering off, the visibility is not consulted at all, so even a hidden or deleted
    // student passes. With it on, EleveEstVisible decides and a deleted student is refused.
    return !FParametres.FiltrageDonneesActif() || EleveEstVisible(AEleve);
}

QString TMondeListesEtudiantsProgramme::PromotionsDeLEleve(uint32_t AEleve) const
{
    return EleveExiste(AEleve) ? FBase.RequetesVisuEleve()->StrDiplomesEleveNumero(AEleve, false) : QString();
}

QString TMondeListesEtudiantsProgramme::TexteIntervalle(uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                                        uint32_t ASemaineFin, uint32_t APlaceFin,
                                                        TDateTime& ADebut) const
{
    const TypeIntervalSemaineEtPlace intervalle =
        FBase.FactoryTypeSemaineEtPlace()->GetIntervalSemaineEtPlace(ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin);
    // ADebut is an output, set at each call to the start of the first place. It gives the caller a
    // real date beside the text. With weeks counted from Monday 31 August 2026, week 2 at place 0
    // gives Monday 7 September.
    ADebut = intervalle.Du.EnDateHeure(TypePositionPlage::H_Debut);
    // On one line for one day, without day names, as the grid writes it.
    QString texte;
    TypeIntervalSemaineEtPlace::EnTexte(intervalle, true, false, texte, false);
    return texte;
}

TypeHeuresAbsenceEleve TMondeListesEtudiantsProgramme::HeuresAbsence(uint32_t AAbsence) const
{
    TypeHeuresAbsenceEleve heures;
    if (AAbsence == 0 || FBase.XiAbsenceEleve()->GetArticle(AAbsence) == nullptr)
        return heures;
    // A course of the absence's lessons gone meanwhile counts no hours.
    try {
        const TypeHeuresAbsences h = FBase.RequetesSeance()->GetHeuresAbsencesDeAbsence(AAbsence);
        // The hours are held as fractions of a day, like other date-times: one hour of lessons is
        // 1/24, and multiplying by 24 gives hours back.
        heures.HCours = TDateTime(h.HCours);
        heures.HOblig = TDateTime(h.HOblig);
    } catch (const EExceptionArticleInexistant&) {
        // One missing article empties the whole answer: both totals go back to their initial
        // value, with no partial sum. Other exceptions are not caught.
        heures = TypeHeuresAbsenceEleve();
    }
    return heures;
}

QString TMondeListesEtudiantsProgramme::LibelleLettreType(uint32_t ANumero) const
{
    // 0 means that the absence has no letter template, which is an ordinary case, so it gives an
    // empty text without a query. LibelleSMSType follows the same rule.
    return ANumero != 0 ? FBase.RequetesMessage()->LibelleLettreTypeNumero(ANumero, false) : QString();
}

QString TMondeListesEtudiantsProgramme::LibelleSMSType(uint32_t ANumero) const
{
    return ANumero != 0 ? FBase.RequetesMessage()->LibelleSMSTypeNumero(ANumero) : QString();
}

} // namespace orv
