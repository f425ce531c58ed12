/*
 * Turns one resource and one list column into an integer sort key, for the lists of teachers,
 * classes, groups and rooms. Four tables, built on first use and indexed by the column
 * enumeration, hold plain functions that read everything from a TContexteCleTri. The caller builds
 * the context, calls Positionner for a resource, then calls the key functions, which depend on the
 * number, record and apprenticeship figures left by that call. Most keys are ranks in a table
 * index, stored figures or a primary value combined with the name rank. An empty optional means
 * that the column has no key for that resource.
 */
#include "rules/tri/ClesTriRessources.h"

#include "business/effectifs/EffectifCalcule.h"
#include "business/familles/Familles.h"
#include "business/relations/Protections.h"
#include "data/xi/IndexXi.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ChargementControleCFA.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessourcesCours.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/visu/LibellesAffichage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace orv {

namespace {

using C = const TContexteCleTri&;
using O = std::optional<int32_t>;
using PAI = TypeParametreAffichage;

// The weight of a primary value over the name rank. The name rank has to stay below 16384,
// otherwise it spills into the next primary value. With such a rank, primary values up to 131071
// still fit in an int32_t.
constexpr int32_t Pas = 16384;
// The base for rooms without a value, equal to 65535 × 16384 + 16383. Adding a rank from 1 puts
// them after every valued room as long as the primary value does not exceed 65535.
constexpr int32_t Apres = 1073741823;

// Every column of the enumeration has exactly one function.
template <class E>
std::array<TCleTri, TColonnesListe<E>::Nombre> Table(std::initializer_list<std::pair<E, TCleTri>> ALignes)
{
    // The braces set every entry to null, which is what lets the check below find a column that
    // was left out of the list.
    std::array<TCleTri, TColonnesListe<E>::Nombre> t{};
    for (const auto& [colonne, cle] : ALignes)
        t[size_t(colonne)] = cle;
    // A column added to an enumeration without a line in its table throws here, at the first call
    // of the matching ClesTri function rather than when that column is sorted.
    for (TCleTri cle : t)
        if (cle == nullptr)
            throw std::logic_error("a sort column without key");
    return t;
}

// Number 0 stands for "no reference" and is never looked up. It yields 0, before the real ranks,
// which count from 1; columns that want such rows last have to test for it themselves.
int32_t Rang(TIndexXi* AIndex, uint32_t ANumero)
{
    return ANumero == 0 ? 0 : int32_t(AIndex->RangDuNumero(ANumero));
}

// Tells whether the user's list label for this category shows the given field. The full-name
// columns use it to sort by what is displayed, code or name.
bool LibelleListeContient(C c, TypeCategorieRessource ACategorie, PAI AChamp)
{
    return LireChampsLibelleAffichage(c.Parametres.LibellesAffichage(), ACategorie, TypeGenreAffichage::GA_Liste)
        .Contient(AChamp);
}

const TFiguresControleCFA* Figures(C c)
{
    // The calculator answers for one teacher at a time, so its figures count only while that
    // teacher is the positioned resource. This also covers a move to a class or a room, for which
    // Positionner leaves the previous teacher's figures in place.
    return c.CFA && c.CFA->Professeur() == c.Numero ? &c.CFA->Figures() : nullptr;
}

// An apprenticeship figure; 0 when the figures are not those of this teacher.
template <class F> O Cfa(C c, F AFigure)
{
    // AFigure runs only when figures exist, so the lambdas given by the columns can dereference
    // them without a test.
    const TFiguresControleCFA* f = Figures(c);
    return f ? O(AFigure(*f)) : O(0);
}

// The member pointer selects which remaining volume to read. The volumes are worked out again at
// each call, in the display mode chosen in the parameters.
int32_t RestantCFA(C c, int32_t TVolumesRestantsCFA::*AChamp)
{
    const TFiguresControleCFA* f = Figures(c);
    return f ? VolumesRestantsCFA(*f, c.Parametres.GenreAffichageVolumeRestant()).*AChamp : 0;
}

// Sums a weekly series over the displayed weeks only, so these keys change with the displayed
// period, unlike the annual totals.
int32_t SurPeriode(C c, TypeFixedArrayOfValeurHebdomadaire TFiguresControleCFA::*ASerie)
{
    const TFiguresControleCFA* f = Figures(c);
    return f ? ((*f).*ASerie).SommeSurDomaine(c.Parametres.DomaineAffichage()) : 0;
}

// The owner's rank among the user copies × 10; a protected resource adds 2 when the connected
// user may not reach it, 1 when he may.
int32_t Proprietaire(C c)
{
    // The factor 10 leaves the last digit free for the protection. An owner of rank 3 gives 30 for
    // an unprotected resource, 31 for a protected one the user may reach and 32 for one he may
    // not.
    const int32_t rang = Rang(c.Base.XiCopieUtilisateur()->IndexCreation(), c.R.Proprietaire) * 10;
    if (c.R.Protection != TypeProtectionAcces::AccesProtege)
        return rang;
    // Without a protection function the resource counts as reachable and adds 1.
    return rang + (c.ProtegeePourUtilisateurConnecte && c.ProtegeePourUtilisateurConnecte(c.Numero) ? 2 : 1);
}

// The rank of the owner's group copy among the group copies.
int32_t Profil(C c)
{
    TypeCopieUtilisateur u;
    // A resource without owner, or whose owner is no longer among the user copies, gets 0 and
    // comes before those with a ranked group.
    if (c.R.Proprietaire == 0 || !c.Base.XiCopieUtilisateur()->TryGet(c.R.Proprietaire, u))
        return 0;
    return Rang(c.Base.XiCopieGroupeUtilisateur()->IndexCreation(), u.NoCopieGroupe);
}

// The occupation column of teachers and classes: the row total on the display "OCCUPATION",
// the period occupation elsewhere.
O OccupationPeriode(C c)
{
    return ValeurOccupationRessource(c.Numero, c.R, c.TotalOccupation);
}

// A room's occupation: on the display "OCCUPATION" its row total, a room group after the single
// rooms; elsewhere the stored figure, room groups 200 further, before the name rank.
O OccupationSalle(C c, int32_t ATaux)
{
    // Any count other than 1 makes a group, including 0.
    const bool groupe = c.R.NombreSalles != 1;
    if (c.TotalOccupation) {
        // A room for which the display has no total goes to the end with CleTriMax, whether it is
        // a group or not.
        const std::optional<int32_t> total = c.TotalOccupation(c.Numero);
        return total ? *total + (groupe ? c.NombreRessources : 0) : CleTriMax;
    }
    // With a rate of 50 and name rank 7, a single room gives 50 × 16384 + 7 = 819207 and a group
    // (50 + 200) × 16384 + 7 = 4096007. Groups stay behind single rooms while the single rooms'
    // rates remain below 200.
    return (ATaux + (groupe ? 200 : 0)) * Pas + c.RangNom();
}

int32_t JoursPresents(C c)
{
    return int32_t(c.Base.RequetesRessourcesCours()->NombreJoursDePresenceRessourceDansDomaine(
        c.Numero, c.Parametres.DomaineAffichage()));
}

int32_t EffectifCalcule(C c)
{
    // The constructor installs a function that goes through the head-count cache; a caller may
    // replace it, and clearing it makes the key 0.
    return c.EffectifCalcule ? int32_t(c.EffectifCalcule(c.Numero, c.Parametres.DomaineAffichage())) : 0;
}

// AValeur only decides whether there is something to sort on; the rank itself is that of the
// positioned resource. Text made only of spaces counts as empty and goes last.
int32_t RangOuMax(TIndexXi* AIndex, C c, const QString& AValeur)
{
    return AValeur.trimmed().isEmpty() ? CleTriMax : Rang(AIndex, c.Numero);
}

int32_t RangLibelleLong(C c, const QString& ALibelle)
{
    // The position in the context's list of long labels, counted from 1. With three labels, the
    // second gives 2, and an empty or unknown label gives 4, after all the known ones.
    // LibellesLongs therefore has to be filled in the wanted order before the sort.
    const qsizetype i = ALibelle.isEmpty() ? -1 : c.LibellesLongs.indexOf(ALibelle);
    return i < 0 ? int32_t(c.LibellesLongs.size()) + 1 : int32_t(i) + 1;
}

// ---- teachers

O ProfCode(C c)
{
    // A rank does not exceed the number of resources, so adding that number moves teachers without
    // a code behind the coded ones while keeping their own order: among 100 resources, rank 4
    // without a code gives 104.
    return c.RangCode() + (c.AvecCode() ? 0 : c.NombreRessources);
}

O ProfMatiere(C c)
{
    // A teacher with several subjects sorts by the one that ranks first. Relations to a subject
    // that no longer exists are skipped, and a teacher left with none keeps CleTriMax and goes
    // last.
    int32_t r = CleTriMax;
    TXiMatiere* matieres = c.Base.XiMatiere();
    for (uint32_t m : c.Base.XiRelationRessourceMatiere()->NumerosMatieresDeRessourceNumero(c.Numero))
        if (matieres->Existe(m))
            r = std::min(r, int32_t(matieres->RangDuNumero(m)));
    return r;
}

O ProfDiplomes(C c)
{
    // Uses the smallest diploma number itself, not a rank. A teacher without diploma gets 0, so
    // unlike the subject column this one puts empty rows at the low end.
    const std::vector<uint32_t> d = c.Base.XiRelationProfesseurDiplome()->NumerosDiplomesDeProfesseurNumero(c.Numero);
    return d.empty() ? 0 : int32_t(*std::min_element(d.begin(), d.end()));
}

O ProfEcartAnnuel(C c)
{
    // Truncation goes toward zero, so 2.9 gives 2 and -2.9 gives -2; every gap of less than one
    // hour either way shares the key 0.
    return int32_t(std::trunc(HeuresAuDelaDuServiceEnseignant(c.R)));
}

O Visible(C c, bool ANegatif)
{
    // No key when the context has no visibility function, or when that function has no answer for
    // this resource. Callers that need a number supply their own default.
    if (!c.EstVisible)
        return std::nullopt;
    const std::optional<bool> v = c.EstVisible(c.Numero);
    if (!v)
        return std::nullopt;
    // Negated, a visible resource gives -1 and comes before a hidden one at 0; otherwise the
    // hidden one comes first.
    return ANegatif ? -int32_t(*v) : int32_t(*v);
}

using CP = TypeColonneProf;
using F = TFiguresControleCFA;

} // namespace

// The two default functions capture the base by reference, so the base must outlive the context
// and any copy of these functions. The number of resources is read once here; a context kept while
// resources are added would shift rows by an outdated count. ACFA may be null, in which case the
// apprenticeship columns give 0.
TContexteCleTri::TContexteCleTri(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres, TControleCFA* ACFA)
    : Base(ABase), Parametres(AParametres), CFA(ACFA),
      NombreRessources(int32_t(ABase.XiRessource()->NombreArticles())),
      ProtegeePourUtilisateurConnecte([&ABase](uint32_t ARessource) { return RessourceProtegeePourUtilisateurConnecte(ABase, ARessource); }),
      EffectifCalcule([&ABase](uint32_t ARessource, const TypeDomaine& ADomaine) {
          return TCacheEffectifCalcule::Get(ABase, ARessource, ADomaine);
      })
{
}

// Has to run before any key is asked for a resource: Numero and R must change together, since some
// keys read the record and others look the number up in an index.
void TContexteCleTri::Positionner(uint32_t ARessource)
{
    Numero = ARessource;
    R = Base.XiRessource()->Get(ARessource);
    // Only teachers have apprenticeship figures. The result can be ignored because Figures checks
    // afterwards which teacher the calculator holds.
    if (CFA && R.Genre == TypeGenreRessource::Professeur)
        (void)CFA->Calculer(ARessource);
}

// The position in the whole resource index differs from one resource to the next, so it also
// serves to separate rows whose primary value is equal.
int32_t TContexteCleTri::RangNom() const
{
    return Rang(Base.XiRessource()->FIndexParGenreNomEtCode, Numero);
}

int32_t TContexteCleTri::RangCode() const
{
    return Rang(Base.XiRessource()->FIndexParGenreEtCodeEtNom, Numero);
}

int32_t TContexteCleTri::RangNomPrenomCode() const
{
    return Rang(Base.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode, Numero);
}

// Packs the ranks of the element's sub-families, within the family the user currently shows for
// this genre, into one number. AElement is passed apart from the context's Numero because it can
// also be a subject or a course, numbered in another table.
int32_t ValeurTriFamille(const TContexteCleTri& c, uint32_t AElement, TypeGenreFamilles AGenre)
{
    // With no current family for the genre this is 0; the relations are then not read and the
    // element takes the fallback key.
    const uint32_t famille =
        c.Base.XiFamille()->NumeroFamilleDuRangDansLeGenre(c.Parametres.RangFamilleCourante(AGenre), AGenre);
    std::vector<int32_t> rangs;
    if (famille != 0) {
        TXiRelationFamille* relations = c.Base.XiRelationFamille();
        // An element can have sub-families in several families; only those of the displayed family
        // count. They are kept in the order the relation table returns them, not sorted by rank.
        for (uint32_t n : relations->NumerosArticlesDElementNumeroEtGenre(AElement, AGenre)) {
            TypeRelationFamille r;
            if (relations->TryGet(n, r) && r.NumeroFamille == famille)
                rangs.push_back(int32_t(RangSousFamille(c.Base, r.NumeroSousFamille)));
        }
    }
    // Each rank occupies two decimal digits in the key, so a single rank above 99 would run into
    // its neighbour; the whole element then uses the fallback.
    const bool utilisables =
        !rangs.empty() && std::none_of(rangs.begin(), rangs.end(), [](int32_t r) { return r > 99; });
    if (utilisables) {
        // Padding to four makes the indexing below valid. Ranks 3 and 12 give 3 × 1000000 + 12 ×
        // 10000 = 3120000, and 3 alone gives 3000000, just before. Beyond four sub-families the
        // rest is ignored.
        rangs.resize(std::max<size_t>(rangs.size(), 4), 0);
        return rangs[0] * 1000000 + rangs[1] * 10000 + rangs[2] * 100 + rangs[3];
    }
    // The fallback keys fill the top of the range: the last of the table gets CleTriMax and the
    // others fall just below. With 200 subjects, rank 50 gives CleTriMax - 150. Subtracting the
    // count before adding CleTriMax keeps the sum from overflowing.
    if (AGenre == TypeGenreFamilles::GF_Matieres)
        return Rang(c.Base.XiMatiere()->IndexCreation(), AElement) - int32_t(c.Base.XiMatiere()->NombreArticles())
               + CleTriMax;
    // A course is numbered in the course table, not among the resources.
    if (AGenre == TypeGenreFamilles::GF_Cours)
        return Rang(c.Base.XiCours()->IndexCreation(), AElement) - int32_t(c.Base.XiCours()->NombreArticles())
               + CleTriMax;
    // The remaining genres are all resources, ordered by the name, first name and code index.
    return Rang(c.Base.XiRessource()->FIndexParGenreEtNomEtPrenomEtCode, AElement) - c.NombreRessources + CleTriMax;
}

// The flag columns for visible, publishable and SMS are negated so that teachers with the flag
// come first. The password column instead adds the number of resources when a password is set,
// which puts teachers without one first.
const std::array<TCleTri, TColonnesListe<TypeColonneProf>::Nombre>& ClesTriProfs()
{
    // The outer lambdas capture nothing, which is what allows them to be stored as plain function
    // pointers; whatever a new column needs has to come through the context.
    static const auto t = Table<CP>({
        {CP::ColProfBidon, [](C) -> O { return std::nullopt; }},
        {CP::ColProfIdentifiantConnexion, [](C) -> O { return std::nullopt; }},
        {CP::ColProfApport, [](C) -> O { return 0; }},
        {CP::ColProfPresents, [](C) -> O { return 0; }},
        {CP::ColProfCivilite,
         [](C c) -> O {
             // Rang would put a teacher without title first with 0; the test sends him to the end
             // instead.
             const int32_t r = Rang(c.Base.XiCivilite()->IndexCreation(), c.R.NumeroCivilite);
             return r == 0 ? CleTriMax : r;
         }},
        {CP::ColProfCode, ProfCode},
        {CP::ColProfNom, [](C c) -> O { return c.RangNomPrenomCode(); }},
        {CP::ColProfNomComplet,
         [](C c) -> O {
             return LibelleListeContient(c, TypeCategorieRessource::CR_Enseignants, PAI::PAI_Code) ? c.RangCode()
                                                                                                   : c.RangNom();
         }},
        {CP::ColProfPrenom, [](C c) -> O { return Rang(c.Base.XiRessource()->FIndexParGenrePrenomEtNom, c.Numero); }},
        {CP::ColProfEmail, [](C c) -> O { return Rang(c.Base.XiRessource()->FIndexParGenreEtEmail, c.Numero); }},
        {CP::ColProfNbMois, [](C c) -> O { return c.R.NombreMoisDeTravail; }},
        {CP::ColProfQuotiteMensuelle, [](C c) -> O { return c.R.QuotiteMensuelle; }},
        {CP::ColProfModeCalcul, [](C c) -> O { return int32_t(c.R.ModeCalculHS); }},
        {CP::ColProfMHJ, [](C c) -> O { return int32_t(c.R.MaxHeuresJour); }},
        {CP::ColProfMHH, [](C c) -> O { return int32_t(c.R.MaxHeuresHebdo); }},
        {CP::ColProfOccAnnuel, [](C c) -> O { return c.R.TauxOccupation1; }},
        {CP::ColProfOccPond, [](C c) -> O { return c.R.OccupationPondere1; }},
        {CP::ColProfPond, [](C c) -> O { return c.R.OccupationPondere1 - c.R.TauxOccupation1; }},
        {CP::ColProfJoursParAnMaximum, [](C c) -> O { return c.R.JoursParAnMaximum; }},
        {CP::ColProfJoursParSemaineMaximum, [](C c) -> O { return c.R.JoursParSemaineMaximum; }},
        {CP::ColProfDemiJoursParSemaineMaximum, [](C c) -> O { return c.R.DemiJoursParSemaineMaximum; }},
        {CP::ColProfVisible, [](C c) -> O { return Visible(c, true); }},
        {CP::ColProfPubliable, [](C c) -> O { return -int32_t(c.R.EstPublie); }},
        {CP::ColProfSMS, [](C c) -> O { return -int32_t(c.R.AvecReceptionSMS); }},
        {CP::ColProfT1,
         [](C c) -> O { return Cfa(c, [&](const F& f) { return c.Actualise ? f.QuotiteT1Actualisee : c.R.QuotiteT1; }); }},
        {CP::ColProfT2Th,
         [](C c) -> O { return Cfa(c, [&](const F& f) { return c.Actualise ? f.QuotiteT2Actualisee : c.R.QuotiteT2; }); }},
        {CP::ColProfT3,
         [](C c) -> O { return Cfa(c, [&](const F& f) { return c.Actualise ? f.QuotiteT3Actualisee : c.R.QuotiteT3; }); }},
        {CP::ColProfApportAnnuel,
         [](C c) -> O {
             // The unadjusted quota is in the record, yet it too passes through Cfa, so the key is
             // 0 whenever the figures are missing, whichever value is displayed.
             return Cfa(c, [&](const F& f) { return c.Actualise ? f.QuotiteServiceActualisee : c.R.QuotiteService; });
         }},
        {CP::ColProfT1MaxHebdo, [](C c) -> O { return c.R.QuotiteT1MaxHebdo; }},
        {CP::ColProfT1MaxCycle, [](C c) -> O { return c.R.QuotiteT1MaxCycle; }},
        {CP::ColProfT1Annuel, [](C c) -> O { return Cfa(c, [](const F& f) { return f.TotalT1; }); }},
        {CP::ColProfT2ThAnnuel, [](C c) -> O { return Cfa(c, [](const F& f) { return f.TotalT2Th; }); }},
        {CP::ColProfT3Min, [](C c) -> O { return Cfa(c, [](const F& f) { return f.T3Min; }); }},
        {CP::ColProfT3Annuel, [](C c) -> O { return Cfa(c, [](const F& f) { return f.TotalT3; }); }},
        {CP::ColProfT3AnnuelPourHS, [](C c) -> O { return Cfa(c, [](const F& f) { return f.TotalT3PourHS; }); }},
        {CP::ColProfA1, [](C c) -> O { return Cfa(c, [](const F& f) { return f.TotalA1; }); }},
        {CP::ColProfTotal1, [](C c) -> O { return Cfa(c, [](const F& f) { return f.Total; }); }},
        {CP::ColProfT1Disponible, [](C c) -> O { return Cfa(c, [](const F& f) { return f.T1Disponible; }); }},
        {CP::ColProfT3Disponible, [](C c) -> O { return Cfa(c, [](const F& f) { return f.T3Disponible; }); }},
        {CP::ColProfTempDisponible, [](C c) -> O { return Cfa(c, [](const F& f) { return f.TempsDisponibleRealise(); }); }},
        {CP::ColProfHSS, [](C c) -> O { return Cfa(c, [](const F& f) { return f.HebdoHSS.SommeSurDomaine(DomainePlein); }); }},
        {CP::ColProfA2, [](C c) -> O { return Cfa(c, [](const F& f) { return f.HebdoA2.SommeSurDomaine(DomainePlein); }); }},
        {CP::ColProfHSA, [](C c) -> O { return Cfa(c, [](const F& f) { return f.HSA; }); }},
        {CP::ColProfHC, [](C c) -> O { return Cfa(c, [](const F& f) { return f.HC; }); }},
        {CP::ColProfT1Realise, [](C c) -> O { return Cfa(c, [](const F& f) { return f.T1Realise(); }); }},
        {CP::ColProfT2ThRealise, [](C c) -> O { return Cfa(c, [](const F& f) { return f.T2ThRealise(); }); }},
        {CP::ColProfT3Realise, [](C c) -> O { return Cfa(c, [](const F& f) { return f.T3Realise(); }); }},
        {CP::ColProfA1Realise, [](C c) -> O { return Cfa(c, [](const F& f) { return f.A1Realise(); }); }},
        {CP::ColProfTotal1Realise, [](C c) -> O { return Cfa(c, [](const F& f) { return f.Total1Realise(); }); }},
        {CP::ColProfA2Realise, [](C c) -> O { return Cfa(c, [](const F& f) { return f.A2Realise(); }); }},
        {CP::ColProfEcartT3, [](C c) -> O { return Cfa(c, [](const F& f) { return f.SoldeRealise(); }); }},
        {CP::ColProfT1Restant, [](C c) -> O { return RestantCFA(c, &TVolumesRestantsCFA::T1); }},
        {CP::ColProfT2ThRestant, [](C c) -> O { return RestantCFA(c, &TVolumesRestantsCFA::T2Th); }},
        {CP::ColProfT3Restant, [](C c) -> O { return RestantCFA(c, &TVolumesRestantsCFA::T3); }},
        {CP::ColProfA1Restant, [](C c) -> O { return RestantCFA(c, &TVolumesRestantsCFA::A1); }},
        {CP::ColProfA2Restant, [](C c) -> O { return RestantCFA(c, &TVolumesRestantsCFA::A2); }},
        {CP::ColProfTotal1Restant,
         [](C c) -> O {
             // The total is a method of the volumes, not a field, so it cannot go through the
             // member pointer of RestantCFA.
             const TFiguresControleCFA* f = Figures(c);
             return f ? VolumesRestantsCFA(*f, c.Parametres.GenreAffichageVolumeRestant()).Total() : 0;
         }},
        {CP::ColProfT1Periode, [](C c) -> O { return SurPeriode(c, &F::HebdoT1); }},
        {CP::ColProfT2ThPeriode, [](C c) -> O { return SurPeriode(c, &F::HebdoT2Th); }},
        {CP::ColProfT2ThRealisePeriode, [](C c) -> O { return SurPeriode(c, &F::HebdoDisponible); }},
        {CP::ColProfT3RealisePeriode, [](C c) -> O { return SurPeriode(c, &F::HebdoT3); }},
        {CP::ColProfStatut,
         [](C c) -> O { return Rang(c.Base.XiStatutProfesseur()->FIndexParNom, c.R.NumeroStatut); }},
        {CP::ColProfCoefficient,
         [](C c) -> O {
             // The status is checked before its coefficient is read, as the record may refer to
             // one that has been removed.
             if (c.R.NumeroStatut == 0 || !c.Base.XiStatutProfesseur()->Existe(c.R.NumeroStatut))
                 return 0;
             // Two decimals of the coefficient are kept: 1.25 gives 125. Coefficients that differ
             // only from the third decimal on share a key.
             return int32_t(std::trunc(c.Base.XiStatutProfesseur()->ValeurCoefficient(c.R.NumeroStatut) * 100.0));
         }},
        {CP::ColProfFamille, [](C c) -> O { return ValeurTriFamille(c, c.Numero, TypeGenreFamilles::GF_Professeurs); }},
        {CP::ColProfEcartAnnuel, ProfEcartAnnuel},
        {CP::ColProfOccPeriode, OccupationPeriode},
        {CP::ColProfNbJoursPresent, [](C c) -> O { return JoursPresents(c); }},
        {CP::ColProfMotDePasse,
         [](C c) -> O { return c.RangNomPrenomCode() + (c.R.MotDePasse.isEmpty() ? 0 : c.NombreRessources); }},
        {CP::ColProfProprietaire, [](C c) -> O { return Proprietaire(c); }},
        {CP::ColProfProfil, [](C c) -> O { return Profil(c); }},
        {CP::ColProfMatiere, ProfMatiere},
        {CP::ColProfIdentifiant,
         [](C c) -> O { return RangOuMax(c.Base.XiRessource()->FIndexParIdentifiant, c, c.R.Identifiant); }},
        {CP::ColProfIdentifiantCAS,
         [](C c) -> O { return RangOuMax(c.Base.XiRessource()->FIndexParIdentifiantCAS, c, c.R.IdentifiantCAS); }},
        {CP::ColProfDiplomes, ProfDiplomes},
    });
    return t;
}

namespace {

using CC = TypeColonneClasse;

// A class, TD or option: its code rank, after every coded one without a code.
O ClasseCode(C c)
{
    if (c.AvecCode())
        return c.RangCode();
    // Part lines without a code all receive the same key and tie with one another; other rows
    // without a code keep their relative order behind the coded ones.
    return c.LignePartie ? c.NombreRessources : c.RangCode() + c.NombreRessources;
}

O ClasseCursus(C c)
{
    TXiCursus* cursus = c.Base.XiCursus();
    // Starts one past the highest possible rank, so a class without any existing cursus comes
    // last. With 12 cursus, a class attached to ranks 7 and 3 gives 3, and a class with none gives
    // 13.
    int32_t r = int32_t(cursus->NombreArticles()) + 1;
    for (uint32_t n : c.Base.XiRessourceCursus()->NumerosCursusDeRessourceNumero(c.Numero))
        if (cursus->Existe(n))
            r = std::min(r, Rang(cursus->FIndexParLibelleEtCode, n));
    return r;
}

} // namespace

// Flags are not negated here, so classes without the flag come first, the reverse of the teachers'
// table. An unknown visibility counts as hidden, and a head-count of 0 stays at the low end.
const std::array<TCleTri, TColonnesListe<TypeColonneClasse>::Nombre>& ClesTriClasses()
{
    static const auto t = Table<CC>({
        {CC::ColClasseBidon, [](C c) -> O { return c.RangNom(); }},
        {CC::ColClasseCode, ClasseCode},
        {CC::ColClasseNom, [](C c) -> O { return c.RangNom(); }},
        {CC::ColClasseNomComplet,
         [](C c) -> O {
             // Classes on one side, TD and options on the other, have separate code fields within
             // the same label category, so the genre decides which one to test.
             const bool classe = c.R.Genre == TypeGenreRessource::Classe;
             const PAI champ = classe ? PAI::PAI_CodeDiplome : PAI::PAI_CodeTDOpt;
             return LibelleListeContient(c, TypeCategorieRessource::CR_Diplomes, champ) ? ClasseCode(c) : c.RangNom();
         }},
        {CC::ColClasseCursus, ClasseCursus},
        {CC::ColClasseFamille, [](C c) -> O { return ValeurTriFamille(c, c.Numero, TypeGenreFamilles::GF_Classes); }},
        {CC::ColClasseEffectif, [](C c) -> O { return int32_t(c.R.EffectifSaisi); }},
        {CC::ColClasseEffSaisi, [](C c) -> O { return int32_t(c.R.EffectifSaisi); }},
        {CC::ColClasseEffCalcule, [](C c) -> O { return EffectifCalcule(c); }},
        {CC::ColClasseMHJ, [](C c) -> O { return int32_t(c.R.MaxHeuresJour); }},
        {CC::ColClasseMHH, [](C c) -> O { return int32_t(c.R.MaxHeuresHebdo); }},
        {CC::ColClasseOccAnnuel, [](C c) -> O { return c.R.TauxOccupation1; }},
        {CC::ColClasseOccPeriode, OccupationPeriode},
        {CC::ColClasseCalendrier,
         [](C c) -> O { return Rang(c.Base.XiCalendrier()->IndexCreation(), c.R.NumeroCalendrier); }},
        {CC::ColClasseHE, [](C c) -> O { return int32_t(c.R.HorsEnseignement); }},
        {CC::ColClasseNbJoursPresent, [](C c) -> O { return JoursPresents(c); }},
        {CC::ColClassePresents, [](C c) -> O { return c.RangNom(); }},
        {CC::ColClasseLibelleLong, [](C c) -> O { return RangLibelleLong(c, c.LibelleLong); }},
        {CC::ColClasseProprietaire, [](C c) -> O { return Proprietaire(c); }},
        {CC::ColClasseProfil, [](C c) -> O { return Profil(c); }},
        {CC::ColClasseLiensEleve, [](C c) -> O { return int32_t(c.R.LiensSelonEleves); }},
        {CC::ColClasseVisible, [](C c) -> O { return Visible(c, false).value_or(0); }},
        {CC::ColClassePubliable, [](C c) -> O { return int32_t(c.R.EstPublie); }},
        {CC::ColClasseIdentifiant, [](C c) -> O { return Rang(c.Base.XiRessource()->FIndexParIdentifiant, c.Numero); }},
        {CC::ColClasseNbProfs, [](C) -> O { return 0; }},
    });
    return t;
}

namespace {
using CG = TypeColonneGroupe;
} // namespace

// Unlike classes, groups without a code or with a head-count of 0 go to the end with CleTriMax,
// where they tie. The period occupation is the stored rate and ignores the total of the occupation
// display.
const std::array<TCleTri, TColonnesListe<TypeColonneGroupe>::Nombre>& ClesTriGroupes()
{
    static const auto t = Table<CG>({
        {CG::ColGroupeBidon, [](C) -> O { return std::nullopt; }},
        {CG::ColGroupeCode, [](C c) -> O { return c.AvecCode() ? c.RangCode() : CleTriMax; }},
        {CG::ColGroupeNom, [](C c) -> O { return c.RangNom(); }},
        {CG::ColGroupeOccAnnuelle, [](C c) -> O { return c.R.TauxOccupation1; }},
        {CG::ColGroupeOccPeriode, [](C c) -> O { return c.R.TauxOccupation2; }},
        {CG::ColGroupeEffSaisi, [](C c) -> O { return c.R.EffectifSaisi == 0 ? CleTriMax : int32_t(c.R.EffectifSaisi); }},
        {CG::ColGroupeEffCalcule,
         [](C c) -> O {
             // Kept in a local because the head-count is both tested and returned, and computing
             // it can be costly.
             const int32_t e = EffectifCalcule(c);
             return e == 0 ? CleTriMax : e;
         }},
        {CG::ColGroupeProprietaire, [](C c) -> O { return Proprietaire(c); }},
        {CG::ColGroupeProfil, [](C c) -> O { return Profil(c); }},
        {CG::ColGroupeVisible, [](C c) -> O { return Visible(c, true); }},
        {CG::ColGroupeIdentifiant,
         [](C c) -> O { return RangOuMax(c.Base.XiRessource()->FIndexParIdentifiant, c, c.R.Identifiant); }},
    });
    return t;
}

namespace {

using CS = TypeColonneSalle;

// A primary value v before the name rank r: v × 16384 + r, or after every valued one.
int32_t AvecNom(C c, int32_t AValeur, bool AValue = true)
{
    // Value 3 with name rank 25 gives 3 × 16384 + 25 = 49177; without a value the same room gives
    // 1073741823 + 25 = 1073741848. Rooms with equal values, or with none, thus stay in name
    // order.
    return AValue ? AValeur * Pas + c.RangNom() : Apres + c.RangNom();
}

O SalleCode(C c)
{
    // Code ranks already differ from room to room, so the name rank matters only among rooms
    // without a code.
    return AvecNom(c, c.RangCode(), c.AvecCode());
}

} // namespace

const std::array<TCleTri, TColonnesListe<TypeColonneSalle>::Nombre>& ClesTriSalles()
{
    // Columns with nothing to sort on return the CleTriVide key here rather than an empty
    // optional. For the yes/no columns, 0 is given to rooms with the flag, so these come first,
    // each half in name order.
    static const auto t = Table<CS>({
        {CS::ColSalleBidon, [](C) -> O { return CleTriVide; }},
        {CS::ColSalleDocumentJoint, [](C) -> O { return CleTriVide; }},
        {CS::ColSalleCode, SalleCode},
        {CS::ColSalleNom, [](C c) -> O { return c.RangNom(); }},
        {CS::ColSalleNomComplet,
         [](C c) -> O {
             return LibelleListeContient(c, TypeCategorieRessource::CR_Salles, PAI::PAI_Code) ? SalleCode(c)
                                                                                              : O(c.RangNom());
         }},
        {CS::ColSalleSite,
         [](C c) -> O {
             // A room without a site is ranked as having no value, which places it after every
             // room with a site instead of before them with rank 0.
             return AvecNom(c, Rang(c.Base.XiSite()->FIndexParSITParNom, c.R.NumeroSite), c.R.NumeroSite != 0);
         }},
        {CS::ColSalleLibelleLong,
         [](C c) -> O { return RangLibelleLong(c, c.LibelleLong) * c.NombreRessources + c.RangNom(); }},
        {CS::ColSalleFamille, [](C c) -> O { return ValeurTriFamille(c, c.Numero, TypeGenreFamilles::GF_Salles); }},
        {CS::ColSalleEff, [](C c) -> O { return AvecNom(c, int32_t(c.R.EffectifSaisi), c.R.EffectifSaisi != 0); }},
        {CS::ColSalleNb, [](C c) -> O { return AvecNom(c, int32_t(c.R.NombreSalles), c.R.NombreSalles != 0); }},
        {CS::ColSalleOccAnnuelle, [](C c) -> O { return OccupationSalle(c, c.R.TauxOccupation1); }},
        {CS::ColSalleOccPeriode, [](C c) -> O { return OccupationSalle(c, c.R.TauxOccupation2); }},
        {CS::ColSalleAcces, [](C c) -> O { return Proprietaire(c) + c.RangNom(); }},
        {CS::ColSalleProfil, [](C c) -> O { return Profil(c); }},
        {CS::ColSalleVisible, [](C c) -> O { return AvecNom(c, Visible(c, false).value_or(0) == 1 ? 0 : 1); }},
        {CS::ColSallePubliable, [](C c) -> O { return AvecNom(c, c.R.EstPublie ? 0 : 1); }},
        {CS::ColSalleIdentifiant,
         [](C c) -> O {
             const int32_t identifiant =
                 c.R.Identifiant.trimmed().isEmpty() ? Apres : Rang(c.Base.XiRessource()->FIndexParIdentifiant, c.Numero);
             return Rang(c.Base.XiRessource()->FIndexParGenreEtIdent, c.Numero) + identifiant;
         }},
        {CS::ColSalleEmailResp,
         [](C c) -> O {
             const int32_t r = Rang(c.Base.XiRessource()->FIndexParGenreEtEmailResponsable, c.Numero);
             // The e-mail rank serves as both primary value and tie-break: rank 10 gives 10 ×
             // 16384 + 10 = 163850. A blank address, spaces included, uses the large base instead
             // and goes behind the filled ones.
             return (c.R.EmailResponsable.trimmed().isEmpty() ? Apres : r * Pas) + r;
         }},
        {CS::ColSalleAccessibleALaReservation, [](C c) -> O { return AvecNom(c, c.R.AccessibleALAReservation ? 0 : 1); }},
    });
    return t;
}

} // namespace orv
