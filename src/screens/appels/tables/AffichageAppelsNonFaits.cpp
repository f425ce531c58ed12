/*
 * Builds the table of calls not made as one flat list, FLignes, in which head lines and occurrence
 * rows stand side by side and a group is a head followed by rows up to the next head. Initialiser
 * filters the occurrences, sorts them, adds the heads and indexes what is visible. Expanding and
 * collapsing change only flags and then the index, so rows keep their positions until the next
 * rebuild. Visible ranks are translated through FVisibles into positions in FLignes. The teacher
 * and date texts are made at once, while class, subject, type and room wait until GetElementDeRang
 * first asks for the row.
 */
#include "screens/appels/tables/AffichageAppelsNonFaits.h"

#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/temps/SemaineEtPlace.h"
#include "operations/textes/StrCours.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesSeance.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "timetable/visu/RequetesVisuTypologieCours.h"
#include "timetable/visu/TriRessource.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace orv {

namespace {

// Holds one week only, so that the teachers, classes and rooms of a row are asked for the week of
// that occurrence and not for all the weeks of the course.
TypeDomaine SemaineSeule(uint32_t ASemaine)
{
    TypeDomaine d;
    d.Ajouter(ASemaine);
    return d;
}

} // namespace

QString NomColonneAppelsNonFaits(TypeColonneAppelsNonFaits AColonne)
{
    using C = TypeColonneAppelsNonFaits;
    switch (AColonne) {
    case C::ColAppelsNonFaitsBidon: return QStringLiteral("ColAppelsNonFaitsBidon");
    case C::ColAppelsNonFaitsEnseignant: return QStringLiteral("ColAppelsNonFaitsEnseignant");
    case C::ColAppelsNonFaitsJour: return QStringLiteral("ColAppelsNonFaitsJour");
    case C::ColAppelsNonFaitsPromotion: return QStringLiteral("ColAppelsNonFaitsPromotion");
    case C::ColAppelsNonFaitsMatiere: return QStringLiteral("ColAppelsNonFaitsMaitere");
    case C::ColAppelsNonFaitsType: return QStringLiteral("ColAppelsNonFaitsType");
    case C::ColAppelsNonFaitsSalle: return QStringLiteral("ColAppelsNonFaitsSalle");
    }
    // Reached only by a value outside the cases above; the caller then gets a null QString.
    return {};
}

TAffichageAppelsNonFaits::TAffichageAppelsNonFaits(TContexteAppelsNonFaits AContexte) : FContexte(AContexte) {}

// The text doubles as a marker: AjouterSeance stores it as the teacher of a course without one,
// and Trier recognises such rows by comparing with it. Both must take it from here, or these rows
// lose their place at the head of the list.
QString TAffichageAppelsNonFaits::SansEnseignant()
{
    return TxtOuDefaut(u"EcrAppelsNonFaitsSansEnseignant", QStringLiteral("Sans enseignant"));
}

// The three lists go together, since FVisibles holds positions in FLignes and FRangsVisibles has
// one entry per row. The grouping in FColonCumul is kept.
void TAffichageAppelsNonFaits::Vider()
{
    FLignes.clear();
    FVisibles.clear();
    FRangsVisibles.clear();
}

void TAffichageAppelsNonFaits::Initialiser(const TypeDomaine& ADomaine, uint32_t APlaceDebut, uint32_t APlaceFin)
{
    Vider();
    EnsembleSeances seances;
    FContexte.Base.RequetesSeance()->AjouterSeancesAppelNonFaitSurPeriode(seances, ADomaine, APlaceDebut, APlaceFin);
    TXiCours& cours = *FContexte.Base.XiCours();
    TXiAppel& appels = *FContexte.Base.XiAppel();
    // One text maker for every row: it reads the user's labels once.
    const TStrCours textes(FContexte.Base, FContexte.Parametres);
    for (const TypeSeance& s : seances) {
        TypeCours c;
        // An occurrence is dropped when its course can't be read, when attendance is not
        // compulsory, or when a call article exists for that course and week (a number other than
        // 0).
        if (cours.TryGet(s.NumeroCours, c) && c.AppelOblig &&
            appels.NumeroArticleDeCoursEtSemaine(s.NumeroCours, s.Semaine) == 0)
            AjouterSeance(textes, s.Semaine, s.NumeroCours);
    }
    // The first sort brings the rows of a group together, which AjouterLignesCumul needs to make
    // its heads. These are appended at the end of the list, so a second sort must carry each one
    // up to its rows before the index is built.
    Trier();
    AjouterLignesCumul();
    Trier();
    IndexerVisibles();
}

void TAffichageAppelsNonFaits::AjouterSeance(const TStrCours& ATextes, uint32_t ASemaine, uint32_t ACours)
{
    const TypeCours cours = FContexte.Base.XiCours()->Get(ACours);
    TypeAffichageAppelsNonFaits ligne;
    ligne.Semaine = ASemaine;
    ligne.NumeroCours = ACours;
    // Occurrence rows start expanded; IndexerVisibles would otherwise hide them under their heads.
    ligne.EstDeploye = true;
    // The teacher and the day are needed at once: the sort reads them.
    ligne.Enseignant = ATextes.StrProfesseursDuCours(ACours, SemaineSeule(ASemaine), TypeGenreAffichage::GA_Liste);
    if (ligne.Enseignant.isEmpty())
        ligne.Enseignant = SansEnseignant();
    ligne.Place = cours.Place;
    // Both ends start on the same place of the same week; only the end moves below.
    TypeIntervalSemaineEtPlace intervalle = FContexte.Base.FactoryTypeSemaineEtPlace()->GetIntervalSemaineEtPlace(
        TypeIntervalleDomaineHebdomadaire(ASemaine), cours.Place, TypeIntervalleDomaineHebdomadaire(ASemaine),
        cours.Place);
    // The end is the last place occupied, not the one after it: a course at place 22 lasting 4
    // places moves forward by 3 and ends at 25.
    if (cours.Duree > 1)
        intervalle.Au.Avancer(cours.Duree - 1);
    TypeIntervalSemaineEtPlace::EnTexte(intervalle, true, false, ligne.DateEtHeureStr, true);
    FLignes.push_back(std::move(ligne));
}

// Makes one head each time the group text changes from one row to the next, so FLignes must
// already be sorted by the current grouping.
void TAffichageAppelsNonFaits::AjouterLignesCumul()
{
    const TParametresTemps& grille = *FContexte.Base.ParametresTemps();
    const TRequetesParametresTemps& temps = *FContexte.Base.RequetesParametresTemps();
    QString cle;
    // Heads are gathered apart because adding to FLignes inside the loop could reallocate it and
    // invalidate the iteration.
    std::vector<TypeAffichageAppelsNonFaits> groupes;
    for (const TypeAffichageAppelsNonFaits& ligne : FLignes) {
        TypeAffichageAppelsNonFaits groupe;
        // A head has no course to look up. Marking it as computed keeps GetElementDeRang from
        // passing it to CalculerLigne with course number 0.
        groupe.EstCalcule = true;
        groupe.EstLigneCumul = true;
        groupe.NumeroCours = 0;
        groupe.EstDeploye = false;
        if (FColonCumul == TypeColonCumulAppelsNonFaits::ccEnseignant) {
            groupe.Enseignant = ligne.Enseignant;
            groupe.StrCumul = ligne.Enseignant;
        } else {
            // The head takes the week and place of the first row of its day, the earliest after
            // sorting. For rows at places 20 and 30 of week 3 it gets week 3, place 20, and the
            // tie with the first row is settled by ComparerCles in favour of the head.
            groupe.Semaine = ligne.Semaine;
            groupe.Place = ligne.Place;
            const TypeJourOV jour = temps.PlaceDansLaGrilleEnJourOV(ligne.Place);
            const TDateTime date =
                TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(ligne.Semaine), grille.PremiereDate());
            groupe.StrCumul =
                TJourOV::JourToStr(jour, true, false, true) + u' ' + DateToStr(date, FormatSettingsFrancais());
        }
        if (groupe.StrCumul != cle) {
            cle = groupe.StrCumul;
            groupes.push_back(std::move(groupe));
        }
    }
    for (TypeAffichageAppelsNonFaits& g : groupes)
        FLignes.push_back(std::move(g));
}

// A row's sort key: its teacher text as the number of that text and the place of the text among
// the teachers in the comparison's order (texts that compare equal share a place), then its day
// and whether it is a group line. The sort compares numbers and moves keys, not the rows and
// their texts: the texts are compared once per pair of teachers met, not per pair of rows.
struct TAffichageAppelsNonFaits::TCleTri
{
    // Number of the exact text, in order of first appearance in FLignes; it tells whether two
    // texts are identical, not which comes first.
    uint32_t Texte = 0;
    // Place of the text in sorted order, usable for less-than comparisons; filled only once all
    // the texts are known.
    uint32_t Classe = 0;
    bool Sans = false;
    bool Cumul = false;
    uint32_t Semaine = 0;
    uint32_t Place = 0;
    // Position of the row in FLignes before the sort, used to fetch it afterwards.
    size_t Ligne = 0;
};

int TAffichageAppelsNonFaits::ComparerCles(const TCleTri& A, const TCleTri& B) const
{
    const auto entiers = [](uint32_t X, uint32_t Y) { return X < Y ? -1 : (X > Y ? 1 : 0); };
    const auto jour = [&] {
        const int r = entiers(A.Semaine, B.Semaine);
        return r != 0 ? r : entiers(A.Place, B.Place);
    };
    const auto cumul = [&] { return A.Cumul == B.Cumul ? 0 : (A.Cumul ? -1 : 1); };
    // By teacher: identical texts put the head first and then follow the week and place. Different
    // texts follow the teachers' order, after the rows without a teacher.
    if (FColonCumul == TypeColonCumulAppelsNonFaits::ccEnseignant) {
        if (A.Texte == B.Texte) {
            if (const int r = cumul())
                return r;
            return jour();
        }
        // The texts differ here, so at most one of the two keys can be the one without a teacher.
        if (A.Sans)
            return -1;
        if (B.Sans)
            return 1;
        if (const int r = entiers(A.Classe, B.Classe))
            return r;
        return jour();
    }
    // By day: the week and place decide first, then the head comes before rows at the same place.
    // The teacher only separates rows at the same place, and here a missing teacher has no
    // priority.
    if (const int r = jour())
        return r;
    if (const int r = cumul())
        return r;
    return entiers(A.Classe, B.Classe);
}

void TAffichageAppelsNonFaits::Trier()
{
    const QString sans = SansEnseignant();
    std::unordered_map<QString, uint32_t> numeros;
    std::vector<const QString*> textes;
    std::vector<TCleTri> cles(FLignes.size());
    for (size_t i = 0; i < FLignes.size(); ++i) {
        const TypeAffichageAppelsNonFaits& L = FLignes[i];
        // The number offered is the next free one; it is kept only if the text is new, otherwise
        // the existing entry gives its own.
        const auto [it, nouveau] = numeros.emplace(L.Enseignant, uint32_t(textes.size()));
        // Pointers to keys of an unordered_map stay valid when it grows, so they can be kept while
        // texts are still being added.
        if (nouveau)
            textes.push_back(&it->first);
        TCleTri& k = cles[i];
        k.Texte = it->second;
        k.Sans = L.Enseignant == sans;
        k.Cumul = L.EstLigneCumul;
        k.Semaine = L.Semaine;
        k.Place = L.Place;
        k.Ligne = i;
    }
    // The teachers' places: texts sorted once, equal neighbours sharing their place.
    std::vector<uint32_t> ordre(textes.size());
    for (uint32_t t = 0; t < ordre.size(); ++t)
        ordre[t] = t;
    const auto comparer = [&textes](uint32_t A, uint32_t B) {
        int r = 0;
        ComparerLibellesSansCasse(*textes[A], *textes[B], r);
        return r;
    };
    std::sort(ordre.begin(), ordre.end(), [&](uint32_t A, uint32_t B) { return comparer(A, B) < 0; });
    std::vector<uint32_t> classes(textes.size());
    uint32_t classe = 0;
    // The place rises only when the text differs from its neighbour under the comparison. For
    // Durand, durand and Abel, numbered 0, 1 and 2, Abel gets place 0 and both spellings of Durand
    // get place 1.
    for (size_t r = 0; r < ordre.size(); ++r) {
        if (r > 0 && comparer(ordre[r - 1], ordre[r]) != 0)
            ++classe;
        classes[ordre[r]] = classe;
    }
    for (TCleTri& k : cles)
        k.Classe = classes[k.Texte];
    // A stable sort, so that rows with equal keys keep the order they had in FLignes.
    std::stable_sort(cles.begin(), cles.end(), [this](const TCleTri& A, const TCleTri& B) { return ComparerCles(A, B) < 0; });
    std::vector<TypeAffichageAppelsNonFaits> triees;
    triees.reserve(FLignes.size());
    // Each key carries a different position, so every row is moved out exactly once.
    for (const TCleTri& k : cles)
        triees.push_back(std::move(FLignes[k.Ligne]));
    FLignes = std::move(triees);
}

// Must run after every change to the order of FLignes or to EstDeploye. Heads are visible whatever
// their own flag says.
void TAffichageAppelsNonFaits::IndexerVisibles()
{
    FVisibles.clear();
    FRangsVisibles.assign(FLignes.size(), 0);
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].EstLigneCumul || FLignes[i].EstDeploye) {
            FVisibles.push_back(i);
            // Read after the push, the size is the rank counted from 1; hidden rows keep the 0
            // assigned above.
            FRangsVisibles[i] = int32_t(FVisibles.size());
        }
}

int32_t TAffichageAppelsNonFaits::NombreAppelsNonFaits() const
{
    return int32_t(std::count_if(FLignes.begin(), FLignes.end(),
                                 [](const TypeAffichageAppelsNonFaits& L) { return !L.EstLigneCumul; }));
}

// The pointer aims into FLignes, so it must not be kept across Initialiser or Vider.
const TypeAffichageAppelsNonFaits* TAffichageAppelsNonFaits::Ligne(int32_t ARang) const
{
    if (ARang < 1 || ARang > NombreArticlesVisibles())
        return nullptr;
    return &FLignes[FVisibles[size_t(ARang - 1)]];
}

bool TAffichageAppelsNonFaits::GetElementDeRang(int32_t ARang, TypeAffichageAppelsNonFaits& AResultat)
{
    if (ARang < 1 || ARang > NombreArticlesVisibles())
        return false;
    TypeAffichageAppelsNonFaits& ligne = FLignes[FVisibles[size_t(ARang - 1)]];
    // The texts are computed in the stored row before it is copied, so a later request for the
    // same row finds them ready.
    if (!ligne.EstCalcule)
        CalculerLigne(ligne);
    AResultat = ligne;
    return true;
}

// Writes into the row it is given, which GetElementDeRang takes from FLignes. It needs a row with
// a real course, so never a head.
void TAffichageAppelsNonFaits::CalculerLigne(TypeAffichageAppelsNonFaits& ALigne) const
{
    TBaseXiOV& base = FContexte.Base;
    const TypeCours cours = base.XiCours()->Get(ALigne.NumeroCours);
    const TypeDomaine semaine = SemaineSeule(ALigne.Semaine);
    const TStrCours textes(base, FContexte.Parametres);
    ALigne.Promotion = textes.StrClassesDuCoursSurDomaine(ALigne.NumeroCours, semaine, TypeGenreAffichage::GA_Liste);
    ALigne.ParamsAffMatiere = LireChampsLibelleAffichage(FContexte.Parametres.LibellesAffichage(),
                                                         TypeCategorieRessource::CR_Matieres,
                                                         TypeGenreAffichage::GA_Liste);
    // Only receives the colour the call hands back. The colour shown comes from the subject's own
    // record, or from the default when that record can't be read.
    TColor couleur = 0;
    ALigne.NomEtCouleurMatiere.Nom = base.RequetesVisuMatiere()->GetNomMatiereSelonParametres(
        cours.NumeroMatiere, ALigne.ParamsAffMatiere, couleur, QStringLiteral(" - "));
    TypeMatiere matiere;
    ALigne.NomEtCouleurMatiere.Couleur =
        base.XiMatiere()->TryGet(cours.NumeroMatiere, matiere) ? matiere.CouleurMatiere : CouleurMatiereParDefaut;
    ALigne.RangMatierePrTri = int32_t(cours.NumeroMatiere);
    ALigne.NomEtCouleurTypologie.Nom = base.RequetesVisuTypologieCours()->StrTypologieNumero(cours.NumeroTypologie, true);
    ALigne.NomEtCouleurTypologie.Couleur =
        base.RequetesVisuTypologieCours()->CouleurTypologieNumero(cours.NumeroTypologie);
    bool protection = false;
    ALigne.Salle = textes.StrSallesDuCoursSurDomaine(ALigne.NumeroCours, semaine, protection, false,
                                                     TypeGenreAffichage::GA_Liste);
    ALigne.EstCalcule = true;
}

// Gives 0 both for a rank outside the list and for a head line, whose course number is 0.
uint32_t TAffichageAppelsNonFaits::NumeroDuRang(int32_t ARang) const
{
    const TypeAffichageAppelsNonFaits* ligne = Ligne(ARang);
    return ligne ? ligne->NumeroCours : 0;
}

void TAffichageAppelsNonFaits::ChangerDeployementTous(bool AValDeploy)
{
    for (TypeAffichageAppelsNonFaits& ligne : FLignes)
        ligne.EstDeploye = AValDeploy;
    IndexerVisibles();
}

void TAffichageAppelsNonFaits::PloyerOuDeployerArticleDeRang(int32_t ARang)
{
    if (ARang < 1 || ARang > NombreArticlesVisibles())
        return;
    // The walk uses positions in FLignes, not visible ranks, because the rows of a collapsed group
    // have no visible rank to follow.
    size_t i = FVisibles[size_t(ARang - 1)];
    if (!FLignes[i].EstLigneCumul)
        return;
    for (++i; i < FLignes.size() && !FLignes[i].EstLigneCumul; ++i)
        FLignes[i].EstDeploye = !FLignes[i].EstDeploye;
    IndexerVisibles();
}

void TAffichageAppelsNonFaits::GetRangArticlesPourRangCumul(int32_t ARang, std::vector<int32_t>& AResultat) const
{
    if (ARang < 1 || ARang > NombreArticlesVisibles())
        return;
    size_t i = FVisibles[size_t(ARang - 1)];
    if (!FLignes[i].EstLigneCumul)
        return;
    std::vector<int32_t> rangs;
    for (++i; i < FLignes.size() && !FLignes[i].EstLigneCumul; ++i)
        rangs.push_back(FRangsVisibles[i]);
    // The rows of a collapsed group all have rank 0, and removing duplicates leaves the single
    // value 0. The result replaces whatever AResultat held.
    std::sort(rangs.begin(), rangs.end());
    rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
    AResultat = std::move(rangs);
}

} // namespace orv
