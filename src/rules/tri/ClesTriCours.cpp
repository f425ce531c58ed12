/*
 * Turns each column of the course list into an integer sort key for one course. A context reads
 * the table sizes once, and Positionner then sets it on a course before any key function is
 * called. Several helpers receive only the base and rely on that course being the current one.
 * Many keys are ranks in a name index, shifted by a table size to keep groups of courses apart.
 * ClesTriCours hands out the functions in a table indexed by column.
 */
#include "rules/tri/ClesTriCours.h"

#include "business/effectifs/CoursSemaines.h"
#include "business/relations/Protections.h"
#include "business/sites/Sites.h"
#include "business/textes/ListesCours.h"
#include "data/xi/IndexXi.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "domain/temps/ParametresTemps.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/visu/LibellesAffichage.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace orv {

namespace {

using CTC = TContexteTriCours&;
using KC = TypeColonneCours;
using GR = TypeGenreRessource;

// Number 0 means no article and gives 0, which callers treat as "no rank" without asking the
// index.
int32_t RangTriCours(TIndexXi* AIndex, uint32_t ANumero)
{
    return ANumero == 0 ? 0 : int32_t(AIndex->RangDuNumero(ANumero));
}

// Imposed courses count as placed too: they have a place just as the ordinary placed ones do.
bool EstPlaceTriCours(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Pose || ACours.Etat == TypeEtatCours::Impose;
}

// The smallest rank, in the index, of the course's resources of those kinds whose weeks meet the
// displayed weeks; CleTriSansValeurCours without any.
int32_t PlusPetitRangRessources(CTC c, TIndexXi* AIndex, const TypeListeGenreRessource& AGenres)
{
    // The start value is also the answer when nothing is found, so a rank is kept only if it is
    // smaller.
    int32_t plusPetit = CleTriSansValeurCours;
    // Without a displayed week no resource can meet one, so the query is skipped.
    if (c.DomaineAffichage.EstVide())
        return plusPetit;
    // A resource the index doesn't know has rank 0 and is left out; otherwise it would win over
    // every real rank.
    for (uint32_t r : c.Base.RequetesCours()->ListeRessourcesDeCoursNumero(c.Numero, c.DomaineAffichage, AGenres))
        if (const int32_t rang = RangTriCours(AIndex, r); rang > 0)
            plusPetit = std::min(plusPetit, rang);
    return plusPetit;
}

// A rank that homogeneous courses put after the others: the rank plus ANombre; a course without
// the value after all of them (homogeneous) or at ANombre (not homogeneous).
int32_t CleHomogene(bool AHomogene, bool ASansValeur, int32_t ARang, int32_t ANombre)
{
    // With ANombre 40, a value of rank 7 gives 47 when homogeneous and 7 when not; without a value
    // the keys are CleTriMax and 40.
    if (AHomogene)
        return ASansValeur ? CleTriMax : ARang + ANombre;
    return ASansValeur ? ANombre : ARang;
}

int32_t CleRegroupement(CTC c)
{
    // A course without a grouping has rank 0, which is turned into the largest key so that it
    // doesn't come first.
    const int32_t rang = RangTriCours(c.Base.XiRegroupementCours()->FIndexParNom, c.C.NumeroRegroupement);
    return rang == 0 ? CleTriMax : rang;
}

int32_t CleDuree(CTC c)
{
    // When the children share one duration, a day's worth of places is added: with 20 places a
    // day, a duration of 4 gives 24 and not 4. FilsOntMemeDuree gets no course number and depends
    // on Positionner.
    return int32_t(c.C.Duree) + (TCours::FilsOntMemeDuree(c.Base) ? c.PlacesParJour : 0);
}

int32_t CleDureePlaceeSurPeriode(CTC c)
{
    // With this option on, the key is the course number and the placed duration is not queried.
    if (c.NumeroCoursDansColonne)
        return int32_t(c.Numero);
    return int32_t(c.Base.RequetesCours()->DureePlaceeDuCoursNumeroSurDomaine(c.Numero, c.DomaineAffichage));
}

int32_t CleDureeAnnuelle(CTC c)
{
    // The same option makes this key the Ident of the course; a value that is negative once signed
    // goes to the end.
    if (c.NumeroCoursDansColonne) {
        const int32_t ident = int32_t(c.C.Ident);
        return ident < 0 ? CleTriMax : ident;
    }
    return int32_t(c.Base.RequetesCours()->DureeAnnuelleDuCoursNumero(c.Numero));
}

// A placed course is keyed by its place plus a fixed shift. One that is not placed has no usable
// place and takes its state rank: 0, 1 or 4.
int32_t CleJourHeureCours(const TypeCours& ACours)
{
    return EstPlaceTriCours(ACours) ? int32_t(ACours.Place) + DecalagePlaceTriCours : RangEtatTriCours(ACours.Etat);
}

// The first week common to the course and ASemaines weighs FacteurSemaineTriCours, and the day and
// hour key is added to it. The two period columns differ only in the weeks they pass.
int32_t ClePeriode(CTC c, const TypeDomaine& ASemaines)
{
    const int32_t semaine = int32_t((c.C.DomaineCours & ASemaines).PremiereSemaine());
    return semaine * FacteurSemaineTriCours + CleJourHeureCours(c.C);
}

// A father is keyed by the earliest place among its placed children. Children at places 12 and 5
// with a third one unplaced give 5 plus the shift; with no placed child the father's own state
// decides.
int32_t CleJourHeure(CTC c)
{
    if (c.C.ParenteCours != TypeParenteCours::CoursPere)
        return CleJourHeureCours(c.C);
    // Tells "none found yet" from a smallest place of 0, which the number alone could not do.
    bool place = false;
    uint32_t plusPetite = 0;
    for (uint32_t f : c.Base.RequetesCours()->ListeFils(c.Numero)) {
        TypeCours fils;
        // A child that can't be read from the table is skipped, as is one without a place.
        if (c.Base.XiCours()->TryGet(f, fils) && EstPlaceTriCours(fils) && (!place || fils.Place < plusPetite)) {
            plusPetite = fils.Place;
            place = true;
        }
    }
    return place ? int32_t(plusPetite) + DecalagePlaceTriCours : RangEtatTriCours(c.C.Etat);
}

// A father takes the smallest rank among its children's states and its own state is ignored: one
// placed child and one in failure give 0.
int32_t CleEtat(CTC c)
{
    if (c.C.ParenteCours != TypeParenteCours::CoursPere)
        return RangEtatTriCours(c.C.Etat);
    // Larger than the state ranks 0 to 4, so it gives way to the first child read and remains only
    // when there is none.
    constexpr int32_t sansFils = 10;
    int32_t plusPetit = sansFils;
    for (uint32_t f : c.Base.RequetesCours()->ListeFils(c.Numero)) {
        TypeCours fils;
        if (c.Base.XiCours()->TryGet(f, fils))
            plusPetit = std::min(plusPetit, RangEtatTriCours(fils.Etat));
    }
    return plusPetit;
}

int32_t CleTypologie(CTC c)
{
    TXiTypologieCours* t = c.Base.XiTypologieCours();
    // The table has its own article for "none", so that number counts as no typology just as 0
    // does.
    const bool sans = c.C.NumeroTypologie == 0 || c.C.NumeroTypologie == t->FNumeroTypologieAucun;
    return CleHomogene(TCours::FilsOntMemeTypologie(c.Base), sans, RangTriCours(t->FIndexParNom, c.C.NumeroTypologie),
                       c.NombreTypologies);
}

int32_t CleCouleur(CTC c)
{
    TypeMatiere m;
    // Without a readable subject the key is 0.
    return c.Base.XiMatiere()->TryGet(c.C.NumeroMatiere, m) ? int32_t(m.CouleurMatiere) : 0;
}

int32_t CleMatiere(CTC c)
{
    TXiMatiere* t = c.Base.XiMatiere();
    // As for typologies, both 0 and the table's empty article mean that the course has no subject.
    const bool sans = c.C.NumeroMatiere == 0 || c.C.NumeroMatiere == t->FNumeroArticleVide;
    // The index follows how subjects are displayed, by code or by label, so the sort agrees with
    // the text in the column. The casts give both branches one type.
    TIndexXi* index = c.MatieresParCode ? static_cast<TIndexXi*>(t->FIndexParCodeMatiereEtLibelle)
                                        : static_cast<TIndexXi*>(t->FIndexParLibelleEtCodeMatiere);
    // Asked by course number, and covers siblings as well as children, so this test doesn't depend
    // on the current article.
    const bool memeMatiere = c.Base.RequetesCours()->TousLesFreresOuFilsDuCoursNumeroOntLaMemeMatiere(c.Numero);
    return CleHomogene(memeMatiere, sans, RangTriCours(index, c.C.NumeroMatiere), c.NombreMatieres);
}

// Groups come first, classes are looked at only when no group has a rank, and parts and options
// only when there is no class either. A course with both a group and a class is therefore sorted
// by its group.
int32_t CleClasse(CTC c)
{
    TIndexXi* index = c.Base.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode;
    int32_t cle = PlusPetitRangRessources(c, index, TypeListeGenreRessource{GR::Groupe});
    if (cle == CleTriSansValeurCours)
        cle = PlusPetitRangRessources(c, index, TypeListeGenreRessource{GR::Classe});
    if (cle == CleTriSansValeurCours)
        cle = PlusPetitRangRessources(c, index, TypeListeGenreRessource{GR::TD, GR::Option});
    return cle;
}

// The last digit and the steps beyond the site count rank the kinds of answer. With 4 sites and a
// site of rank 2: 20 for the course's own site, 21 when its rooms give it, 50 or 60 for several
// sites, 70 for none.
int32_t CleSite(CTC c)
{
    const int32_t sites = c.NombreSites;
    int32_t cle = 0;
    if (c.C.NumeroSite != 0) {
        cle = RangTriCours(c.Base.XiSite()->FIndexParSITParNom, c.C.NumeroSite) * 10;
    } else {
        std::set<uint32_t> sitesSalles;
        uint32_t siteCours = 0;
        // Works on the current course and collects the sites of its rooms over the displayed
        // weeks. The returned flag only matters when there are several sites.
        const bool coherent = TSites(c.Base).GetNumeroSiteDeCoursCourant(siteCours, &sitesSalles, c.DomaineAffichage);
        if (sitesSalles.size() == 1)
            cle = RangTriCours(c.Base.XiSite()->FIndexParSITParNom, *sitesSalles.begin()) * 10 + 1;
        else if (sitesSalles.size() > 1)
            cle = sites * 10 + (coherent ? 10 : 20);
        else
            cle = sites * 10 + 30;
    }
    // Children on different sites add the largest key possible above, so these courses follow the
    // others: with 4 sites, 20 becomes 90.
    if (!TCours::FilsOntMemesSites(c.Base, c.DomaineAffichage))
        cle += sites * 10 + 30;
    return cle;
}

// Simple courses are shifted by the number of courses in the base: among 300 courses, 25 pupils
// give 325 for a simple course and 25 for another. A headcount of 0 counts as no value.
int32_t CleEffectif(CTC c)
{
    if (c.C.EffectifCours == 0)
        return CleTriSansValeurCours;
    const int32_t effectif = int32_t(c.C.EffectifCours);
    return c.C.ParenteCours == TypeParenteCours::CoursSimple ? c.NombreCours + effectif : effectif;
}

int32_t CleEffectifCalcule(CTC c)
{
    // The calculation is a replaceable function of the context; when it is empty the headcount is
    // 0 and the course is sorted as having no value.
    const int32_t effectif = c.EffectifCalcule ? int32_t(c.EffectifCalcule(c.Numero, c.DomaineAffichage)) : 0;
    if (effectif <= 0)
        return CleTriSansValeurCours;
    return c.C.ParenteCours == TypeParenteCours::CoursSimple ? c.NombreCours + effectif : effectif;
}

// Serves both weighting columns: the caller passes the weighting number and whether the children
// agree on it. Without a weighting the rank is 0 and only the shift remains.
int32_t ClePonderation(CTC c, uint32_t APonderation, bool AHomogene)
{
    return RangTriCours(c.Base.XiPonderation()->FIndexParPONParValeur, APonderation)
           + (AHomogene ? c.NombrePonderations : 0);
}

int32_t CleProprietaire(CTC c)
{
    // Multiplying by ten leaves the last digit for the protection, so courses stay grouped by
    // owner. An owner of rank 3 gives 30, 31 for protected access, or 32 when the connected user
    // is kept out, which is tested first.
    int32_t cle = RangTriCours(c.Base.XiCopieUtilisateur()->FIndexParNom, c.C.Proprietaire) * 10;
    if (c.ProtegePourUtilisateurConnecte && c.ProtegePourUtilisateurConnecte(c.Numero))
        cle += 2;
    else if (c.C.Protection == TypeProtectionAcces::AccesProtege)
        cle += 1;
    return cle;
}

// Goes from the owner to the owner's group and ranks that group by name. No owner, or one that
// can't be read, gives 0.
int32_t CleProfil(CTC c)
{
    TypeCopieUtilisateur copie;
    if (c.C.Proprietaire == 0 || !c.Base.XiCopieUtilisateur()->TryGet(c.C.Proprietaire, copie))
        return 0;
    return RangTriCours(c.Base.XiCopieGroupeUtilisateur()->FIndexParNom, copie.NoCopieGroupe);
}

int32_t CleMemo(CTC c)
{
    TypeMemoCours memo;
    // A memo whose text is empty counts as no memo, as does a number that is not in the table.
    const bool avecTexte = c.C.NumeroMemo != 0 && c.Base.XiMemoCOurs()->TryGet(c.C.NumeroMemo, memo)
                           && !memo.Texte.isEmpty();
    const int32_t rang = avecTexte ? RangTriCours(c.Base.XiMemoCOurs()->FIndexParTexte, c.C.NumeroMemo) : 0;
    return CleHomogene(TCours::FilsOntMemeMemo(c.Base), !avecTexte, rang, c.NombreCours);
}

// The most recent change gets the smallest key. A course changed at noon two days after the origin
// day gives CleTriMax - 43200 - 172800, that is CleTriMax - 216000.
int32_t CleDateModif(CTC c)
{
    const double date = c.C.DateModif.Valeur();
    // The date is a day number with the time as its fraction, so the whole part is the day.
    const int64_t jour = int64_t(std::floor(date));
    // Days before the origin would give keys above CleTriMax, so they all share that largest key.
    if (jour < JourOrigineDateModifTriCours)
        return CleTriMax;
    constexpr int64_t secondesParJour = 86400;
    // Rounded to milliseconds before the division to seconds, because a fraction stored slightly
    // too small would otherwise lose a whole second.
    const int64_t millisecondes = std::llround((date - double(jour)) * double(secondesParJour * 1000));
    const int64_t cle =
        int64_t(CleTriMax) - millisecondes / 1000 - (jour - JourOrigineDateModifTriCours) * secondesParJour;
    // Computed in 64 bits and bounded below, so that a very distant date can't overflow the
    // conversion to 32 bits.
    return int32_t(std::max<int64_t>(cle, -int64_t(CleTriMax)));
}

// Every column has exactly one function.
std::array<TCleTriCours, NombreColonnesTriCours> TableClesTriCours(std::initializer_list<std::pair<KC, TCleTriCours>> ALignes)
{
    // Starts with null entries, which is how a column without a row is recognised below.
    std::array<TCleTriCours, NombreColonnesTriCours> t{};
    for (const auto& [colonne, cle] : ALignes)
        t[size_t(colonne)] = cle;
    // A forgotten column is reported while the table is being built, not when a user first sorts
    // by it.
    for (TCleTriCours cle : t)
        if (cle == nullptr)
            throw std::logic_error("a course sort column without key");
    return t;
}

} // namespace

// The order used for sorting states, written out so that it doesn't depend on the enumeration's
// values.
int32_t RangEtatTriCours(TypeEtatCours AEtat)
{
    switch (AEtat) {
    case TypeEtatCours::EnEchec: return 0;
    case TypeEtatCours::APoser: return 1;
    case TypeEtatCours::Pose: return 2;
    case TypeEtatCours::Impose: return 3;
    case TypeEtatCours::NonPlacable: return 4;
    }
    // Reached only by a value outside the listed states, which is ranked with the unplaceable
    // courses.
    return 4;
}

// Table sizes are read here and not refreshed, so a context should not outlive a change in those
// tables. The two functions hold the base by reference, which must outlive the context. Without
// time parameters PlacesParJour is 0 and the duration shift disappears.
TContexteTriCours::TContexteTriCours(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres)
    : Base(ABase), Parametres(AParametres), NumeroCoursDansColonne(OptionsDebug().NumeroCoursDansColonne),
      ProtegePourUtilisateurConnecte([&ABase](uint32_t ACours) { return CoursProtegePourUtilisateurConnecte(ABase, ACours); }),
      EffectifCalcule([&ABase](uint32_t ACours, const TypeDomaine& ADomaine) {
          return TCours::EffectifCalculeCours(ABase, ACours, ADomaine);
      }),
      DomaineAffichage(AParametres.DomaineAffichage()), NombreCours(int32_t(ABase.XiCours()->NombreArticles())),
      NombreMatieres(int32_t(ABase.XiMatiere()->NombreArticles())),
      NombreTypologies(int32_t(ABase.XiTypologieCours()->NombreArticles())),
      NombrePonderations(int32_t(ABase.XiPonderation()->NombreArticles())),
      NombreSites(int32_t(ABase.XiSite()->NombreArticles())),
      PlacesParJour(ABase.ParametresTemps() ? int32_t(ABase.ParametresTemps()->FPlacesParJour) : 0),
      MatieresParCode(LireChampsLibelleAffichage(AParametres.LibellesAffichage(), TypeCategorieRessource::CR_Matieres,
                                                 TypeGenreAffichage::GA_Liste)
                          .Contient(TypeParametreAffichage::PAI_Code)),
      CleFamille(ABase, AParametres)
{
}

// Must run before any key function, and again if the course is changed. It sets the number, the
// table's current article and the copy of the course together, because the key functions draw on
// all three.
void TContexteTriCours::Positionner(uint32_t ACours)
{
    Numero = ACours;
    (void)Base.XiCours()->_Courant()->Acceder(ACours);
    C = Base.XiCours()->Get(ACours);
}

const std::array<TCleTriCours, NombreColonnesTriCours>& ClesTriCours()
{
    // Built once, at the first call, and shared by later ones; the functions keep no state and
    // take everything from the context.
    static const auto table = TableClesTriCours({
        {KC::ColCoursBidon, [](CTC c) { return int32_t(c.Numero); }},
        {KC::ColCoursRegroupement, CleRegroupement},
        {KC::ColCoursDuree, CleDuree},
        {KC::ColCoursDureePlaceeSurPeriode, CleDureePlaceeSurPeriode},
        {KC::ColCoursDureeAnnuelle, CleDureeAnnuelle},
        {KC::ColCoursPeriode, [](CTC c) { return ClePeriode(c, c.DomaineAffichage); }},
        {KC::ColCoursPeriodeAnnuelle, [](CTC c) { return ClePeriode(c, DomainePlein); }},
        {KC::ColCoursJourHeure, CleJourHeure},
        {KC::ColCoursFractionnement,
         [](CTC c) { return c.C.Fractionnement != TypeGenreFractionnement::NonFractionnable ? 1 : 0; }},
        {KC::ColCoursMobile,
         [](CTC c) {
             // Courses that are not mobile go last; among mobile ones the superposable come before
             // the others.
             if (!c.C.CoursMobile)
                 return CleTriMax;
             return c.C.Fractionnement == TypeGenreFractionnement::Superposable ? 1 : 2;
         }},
        {KC::ColCoursNbSeance, [](CTC c) { return int32_t(c.C.NombreSemaines); }},
        {KC::ColCoursEtat, CleEtat},
        {KC::ColCoursTypologie, CleTypologie},
        {KC::ColCoursFamille,
         [](CTC c) { return ValeurTriFamille(c.CleFamille, c.Numero, TypeGenreFamilles::GF_Cours); }},
        {KC::ColCoursCouleur, CleCouleur},
        {KC::ColCoursMatiere, CleMatiere},
        {KC::ColCoursProf,
         [](CTC c) {
             // Teachers and rooms use the index by name and code, while classes and groups use the
             // one that also includes the first name. Ranks from the two are not comparable, but
             // each column stays with one index.
             return PlusPetitRangRessources(c, c.Base.XiRessource()->FIndexParGenreNomEtCode,
                                            TypeListeGenreRessource{GR::Professeur});
         }},
        {KC::ColCoursClasse, CleClasse},
        {KC::ColCoursSalle,
         [](CTC c) {
             return PlusPetitRangRessources(c, c.Base.XiRessource()->FIndexParGenreNomEtCode,
                                            TypeListeGenreRessource{GR::Salle});
         }},
        {KC::ColCoursSite, CleSite},
        {KC::ColCoursEff, CleEffectif},
        {KC::ColCoursEffCalcule, CleEffectifCalcule},
        {KC::ColCoursPond,
         [](CTC c) { return ClePonderation(c, c.C.NumeroPonderation, TCours::FilsOntMemePonderation(c.Base)); }},
        {KC::ColCoursPondT2,
         [](CTC c) { return ClePonderation(c, c.C.NumeroPonderationT2, TCours::FilsOntMemePonderationT2(c.Base)); }},
        {KC::ColCoursProprietaire, CleProprietaire},
        {KC::ColCoursProfil, CleProfil},
        {KC::ColCoursMemo, CleMemo},
        {KC::ColCoursDemandeReservation,
         [](CTC c) { return c.Base.RequetesDemandeReservation()->EstLieAUneDemandeDeReservation({c.Numero}) ? 0 : 1; }},
        {KC::ColCoursStatusExportLumerel, [](CTC c) { return int32_t(c.C.StatusExportationLumerel); }},
        {KC::ColCoursCreateur, [](CTC) { return CleTriSansValeurCours; }},
        {KC::ColCoursDernierModifiant,
         [](CTC c) { return RangTriCours(c.Base.XiCours()->FIndexParDernierModifiant, c.Numero); }},
        {KC::ColCoursDateModif, CleDateModif},
        {KC::ColCoursDerniereModif, [](CTC c) { return int32_t(c.C.DerniereModif); }},
        {KC::ColCoursRespecterPause, [](CTC c) { return c.C.RespecterPauses ? -1 : 0; }},
        {KC::ColCoursNbSeancesPlacables, [](CTC) { return 0; }},
        {KC::ColCoursAppelOblig, [](CTC c) { return c.C.AppelOblig ? 1 : 0; }},
        {KC::ColCoursCursus, [](CTC) { return 0; }},
    });
    return table;
}

} // namespace orv
