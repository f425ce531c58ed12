/*
 * Builds the service and lesson rows of one teacher from the open base. Remplir walks the
 * teacher's courses week by week, and each new lesson row brings its service row with it; FCles
 * drops a row whose key was already made. The rows are then sorted and numbered, in that order,
 * because numbering counts lessons as it meets them. Showing or hiding lessons later only flips
 * EstExtrait and sorts again: numbers and contents don't depend on visibility, so they stay as the
 * fill left them.
 */
#include "screens/programmes/SupAffProgrammeService.h"

#include "business/calendriers/Calendriers.h"
#include "business/programmes/Programmes.h"
#include "business/textes/RequetesCoursTextes.h"
#include "business/textes/SeancesCours.h"
#include "data/lignes/CleTriTexte.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/Programme.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/visu/RequetesVisuCours.h"

#include <QStringList>

#include <algorithm>
#include <unordered_map>
#include <tuple>

namespace orv {

namespace {

// The TCours queries take a domain, so a lesson asks about its single week: a course whose
// teachers or public change from week to week can then fall under different services.
TypeDomaine DomaineDeLaSemaine(uint32_t ASemaine)
{
    TypeDomaine d;
    d.Ajouter(ASemaine);
    return d;
}

// This choice drives three things: which domain is walked, how the place is worded, and whether
// the lesson takes a number.
bool EstPlace(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// Visibility comes first, so the shown rows hold ranks 1 to NombreLignesAffichees(). A service row
// keeps Date 0 and thus precedes its later-dated lessons; on an equal date, level 2 still comes
// before level 3. The course and ordinal separate lessons held at the same moment.
bool AvantDansAffichageService(const TypeAffichageProgrammeService& A, const TypeAffichageProgrammeService& B)
{
    if (A.EstExtrait != B.EstExtrait)
        return A.EstExtrait;
    if (const int32_t c = ComparerClesTri(A.CleProfesseur, B.CleProfesseur); c != 0)
        return c < 0;
    if (A.RangTriMatiere != B.RangTriMatiere)
        return A.RangTriMatiere < B.RangTriMatiere;
    if (const int32_t c = ComparerClesTri(A.ClePublic, B.ClePublic); c != 0)
        return c < 0;
    if (A.Date != B.Date)
        return A.Date < B.Date;
    if (A.Niveau != B.Niveau)
        return A.Niveau < B.Niveau;
    if (A.NumeroCoursPourNonPlace != B.NumeroCoursPourNonPlace)
        return A.NumeroCoursPourNonPlace < B.NumeroCoursPourNonPlace;
    return A.NbSeancesCrees < B.NbSeancesCrees;
}

// Compares the three fields that also form the counter key in NumeroterSeances; the two must agree
// on what one service is.
bool MemeService(const TypeAffichageProgrammeService& A, const TypeAffichageProgrammeService& B)
{
    return A.CleProfesseur == B.CleProfesseur && A.RangTriMatiere == B.RangTriMatiere && A.ClePublic == B.ClePublic;
}

// The hour label of a place of the week: what follows the day in "Lun. 08h00".
QString LibelleHeureDePlace(TBaseXiOV& ABase, uint32_t APlace)
{
    if (!ABase.RequetesVisuLibelleHeure())
        return {};
    const QString place = ABase.RequetesVisuLibelleHeure()->StrPlace(APlace, 0);
    // Cuts at the first blank only; a label without one is returned whole.
    const qsizetype blanc = place.indexOf(QLatin1Char(' '));
    return blanc < 0 ? place : place.mid(blanc + 1);
}

} // namespace

// Serves uniqueness in FCles, not display. EstExtrait is left out, so a row can't be made twice by
// differing only in visibility.
bool TXiAffichageProgrammeService::TCle::operator<(const TCle& B) const
{
    return std::tie(Professeur, RangMatiere, Public, Date, Niveau, Cours, Ordinal)
           < std::tie(B.Professeur, B.RangMatiere, B.Public, B.Date, B.Niveau, B.Cours, B.Ordinal);
}

// Only a reference to the base is kept, so the base must outlive the table.
TXiAffichageProgrammeService::TXiAffichageProgrammeService(TBaseXiOV& ABase, TTextesProgrammeService ATextes)
    : FBase(ABase), FTextes(std::move(ATextes))
{
}

// Rows and keys go together: a key left behind would make the next fill drop its row as already
// made.
void TXiAffichageProgrammeService::Vider()
{
    FLignes.clear();
    FCles.clear();
}

void TXiAffichageProgrammeService::Remplir(uint32_t ARessource, int32_t ANiveauAffichage)
{
    Vider();
    std::vector<uint32_t> cours = FBase.XiRelationCours()->ListeCoursDeRessource(ARessource);
    // Removes adjacent repeats only; a repeat further on yields keys already in FCles, so it adds
    // no row.
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    for (const uint32_t c : cours)
        AjouterLignesDuCours(c, ARessource, ANiveauAffichage);
    Trier();
    NumeroterSeances();
}

// Adds rows at the end, neither sorted nor numbered; Trier then NumeroterSeances must follow, as
// in Remplir.
void TXiAffichageProgrammeService::AjouterLignesDuCours(uint32_t ACours, uint32_t ARessource, int32_t ANiveauAffichage)
{
    TypeCours cours;
    if (!FBase.XiCours()->TryGet(ACours, cours))
        return;
    TypeDomaine domaine;
    uint32_t n = 0;
    if (EstPlace(cours.Etat)) {
        domaine = cours.DomaineCours;
        n = domaine.NombreSemaines();
    } else {
        domaine = cours.DomainePotentiel;
        // With 5 weeks to place over potential weeks 3 and 5, a superposable course gets n = 5 and
        // goes 3, 5, 3, 5, 3; another kind is capped at 2 and gives 3, 5.
        n = cours.Fractionnement == TypeGenreFractionnement::Superposable
                ? cours.NombreSemaines
                : std::min(cours.NombreSemaines, domaine.NombreSemaines());
    }
    // Without a week to walk there is no lesson to give, whatever is left to place: the walk
    // round the weeks would never end.
    const std::vector<uint32_t> semaines = domaine.EnTableau();
    if (n == 0 || semaines.empty())
        return;
    const TypeDomaine presence = FBase.XiRelationCours()->GetDomaineDeCoursEtRessource(ACours, ARessource);
    uint32_t i = 0;
    while (i < n)
        for (const uint32_t semaine : semaines) {
            // Counted before the presence test, so the ordinal is the rank among the course's
            // weeks, not the teacher's: on weeks 1, 2, 3 with the teacher there only on week 3,
            // the one row has ordinal 3.
            ++i;
            if (((presence.Masquee() >> semaine) & 1u) != 0)
                AjouterLigneService(NiveauLigneSeance, ACours, semaine, int32_t(i), ANiveauAffichage, ARessource);
            // Leaves the inner loop in the middle of a round; the outer condition then ends the
            // walk.
            if (i >= n)
                break;
        }
}

QString TXiAffichageProgrammeService::NomsRessources(const std::vector<uint32_t>& ARessources) const
{
    // The hook receives the numbers in the caller's order and its text is used as it comes. Sort
    // keys are made from that text, so a hook also affects the order and the grouping into
    // services.
    if (FTextes.NomsRessources)
        return FTextes.NomsRessources(ARessources);
    QStringList noms;
    for (const uint32_t r : ARessources) {
        TypeRessource ressource;
        if (FBase.XiRessource()->TryGet(r, ressource))
            noms << ressource.Nom;
    }
    std::sort(noms.begin(), noms.end(), [](const QString& A, const QString& B) { return CompareTextFr(A, B) < 0; });
    return noms.join(QStringLiteral(", "));
}

// Makes one row and, for a new lesson, calls itself once at service level. That second call has
// seance false, which ends the recursion.
void TXiAffichageProgrammeService::AjouterLigneService(int32_t ANiveauLigne, uint32_t ACours, uint32_t ASemaine,
                                                       int32_t AOrdinal, int32_t ANiveauAffichage, uint32_t AProfesseur)
{
    TypeCours cours;
    if (!FBase.XiCours()->TryGet(ACours, cours))
        return;
    const TypeDomaine semaine = DomaineDeLaSemaine(ASemaine);
    const bool seance = ANiveauLigne == NiveauLigneSeance;

    TypeAffichageProgrammeService L;
    // Level 3 shows services (2 < 3) and hides lessons (3 < 3 fails); level 4 shows both.
    L.EstExtrait = ANiveauLigne < ANiveauAffichage;
    L.Niveau = ANiveauLigne;
    L.Etat = cours.Etat;
    L.NoProfesseurs = TCours::ProfesseursDuCours(FBase, ACours, semaine);
    L.NumeroProfesseur = AProfesseur;
    L.NomProfesseur = NomsRessources(L.NoProfesseurs);
    L.NumeroCours = ACours;
    L.NumeroSemaine = ASemaine;
    L.NbSeancesCrees = seance ? AOrdinal : 0;

    L.NumeroMatiere = cours.NumeroMatiere;
    // Without a hook the subject's number is its rank. A hook must give different subjects
    // different ranks, since the rank stands for the subject in the service key.
    L.RangTriMatiere = FTextes.RangTriMatiere ? FTextes.RangTriMatiere(cours.NumeroMatiere) : int32_t(cours.NumeroMatiere);
    if (FTextes.NomMatiere)
        L.NomMatiere = FTextes.NomMatiere(cours.NumeroMatiere);
    else if (TypeMatiere m; FBase.XiMatiere()->TryGet(cours.NumeroMatiere, m))
        L.NomMatiere = m.CodeMatiere.isEmpty() ? m.Libelle : m.CodeMatiere + QStringLiteral(" - ") + m.Libelle;

    L.NoPublics = TCours::ListePublic(FBase, ACours, semaine);
    L.NomPublicATrier = NomsRessources(L.NoPublics);
    L.NomPublicAAffic = L.NomPublicATrier;
    if (seance) {
        const std::vector<uint32_t> groupes = TCours::ListeRessourcesDeCoursNumeroPourAffichage(
            FBase, ACours, TypeListeGenreRessource{TypeGenreRessource::Groupe}, semaine, true);
        // Only the displayed name changes to the groups; the key is built from NomPublicATrier, so
        // the lesson stays under its service.
        if (!groupes.empty())
            L.NomPublicAAffic = NomsRessources(groupes);
    }
    L.NumeroProgramme =
        ProgrammeDuServiceDeRessource(FBase, AProfesseur, L.NoProfesseurs, cours.NumeroMatiere, L.NoPublics);

    // A service row skips this block and keeps course 0 and date 0 in its key, which is what makes
    // the lessons of one service all produce the same service key.
    if (seance) {
        L.NumeroCoursPourNonPlace = ACours;
        L.NomDuree = FTextes.NomDuree ? FTextes.NomDuree(ACours)
                     : FBase.RequetesVisuCours() ? FBase.RequetesVisuCours()->StrDureeDuCours(ACours)
                                                 : QString();
        L.Date = DateHeureSeance(FBase, ACours, ASemaine).Valeur();
        if (FTextes.NomPlace)
            L.NomPlace = FTextes.NomPlace(ACours, ASemaine);
        else if (EstPlace(cours.Etat))
            L.NomPlace = FormatDateTime(QStringLiteral("dddd dd mmm"), DateSeance(FBase, ACours, ASemaine),
                                        FormatSettingsFrancais())
                         + QLatin1Char(' ') + Txt_(u"SupConstà1") + QLatin1Char(' ')
                         + LibelleHeureDePlace(FBase, cours.Place);
        else
            L.NomPlace = TexteSemaineAvecDates(FBase, ASemaine);
        L.NomSalle = NomsRessources(TCours::ListeRessourcesDeCoursNumeroPourAffichage(
            FBase, ACours, TypeListeGenreRessource{TypeGenreRessource::Salle}, semaine, true));
    }
    L.CleProfesseur = CleTriTexte(L.NomProfesseur);
    L.ClePublic = CleTriTexte(L.NomPublicATrier);

    // A known key ends the call here, before any recursion. The second and later lessons of a
    // service each build its service row again, and it is dropped at this point.
    if (!FCles.insert(TCle{L.CleProfesseur, L.RangTriMatiere, L.ClePublic, L.Date, L.Niveau, L.NumeroCoursPourNonPlace,
                           L.NbSeancesCrees})
             .second)
        return;
    FLignes.push_back(std::move(L));
    // L has been moved from and must not be read any more. The service row takes its NumeroCours,
    // week and state from the lesson that first created it, in order of filling rather than of
    // date.
    if (seance)
        AjouterLigneService(NiveauLigneService, ACours, ASemaine, 0, ANiveauAffichage, AProfesseur);
}

void TXiAffichageProgrammeService::Trier()
{
    std::sort(FLignes.begin(), FLignes.end(), AvantDansAffichageService);
}

// Needs sorted rows: the service row must come first to set up the coverage that its lessons read.
void TXiAffichageProgrammeService::NumeroterSeances()
{
    // One pass in display order: a service row (always shown) comes before its lessons, shown
    // or hidden, and the lessons of one service follow in date order; each service keeps its
    // own counter, so hidden lessons get their service's numbers.
    struct TEtatService
    {
        int32_t Compteur = 1;
        // The last lesson each content of the programme covers, and its name, in order.
        std::vector<std::pair<int32_t, QString>> Couverture;
    };
    // Looked up by hash: an ordered map compared two byte keys a level, for every row.
    using TCleService = std::tuple<QByteArray, int32_t, QByteArray>;
    struct THachageService
    {
        size_t operator()(const TCleService& ACle) const
        {
            return qHashMulti(0, std::get<0>(ACle), std::get<1>(ACle), std::get<2>(ACle));
        }
    };
    std::unordered_map<TCleService, TEtatService, THachageService> services;
    services.reserve(FLignes.size() / 4 + 1);
    for (TypeAffichageProgrammeService& l : FLignes) {
        TEtatService& etat = services[TCleService(l.CleProfesseur, l.RangTriMatiere, l.ClePublic)];
        if (l.EstLigneService()) {
            etat = TEtatService{};
            l.NomContenu = l.NumeroProgramme != 0 ? NomProgramme(FBase, l.NumeroProgramme) : QString();
            int32_t fin = 0;
            if (l.NumeroProgramme != 0)
                for (const uint32_t c : FBase.XiProgrammeContenu()->NumerosArticlesDeProgrammeNumero(l.NumeroProgramme)) {
                    // Holds running totals: contents of 2 and 1 lessons give ends 2 and 3. A
                    // negative count adds nothing, so the ends never go down.
                    fin += std::max(0, NbSeanceContenuProgramme(FBase, c));
                    etat.Couverture.emplace_back(fin, NomContenuProgramme(FBase, c));
                }
            continue;
        }
        l.NSeance = 0;
        l.NomContenu.clear();
        // A lesson not placed keeps number 0 and no content, and leaves the counter alone, so it
        // makes no gap among the placed ones.
        if (!EstPlace(l.Etat))
            continue;
        l.NSeance = etat.Compteur;
        // The first end not below the number wins: with ends 2 and 3, lessons 1 and 2 take the
        // first content, 3 the second, and 4 none. A content of 0 lessons repeats the previous end
        // and is never chosen.
        for (const auto& [fin, nom] : etat.Couverture)
            if (etat.Compteur <= fin) {
                l.NomContenu = nom;
                break;
            }
        ++etat.Compteur;
    }
}

int32_t TXiAffichageProgrammeService::NombreLignesAffichees() const
{
    return int32_t(std::count_if(FLignes.begin(), FLignes.end(),
                                 [](const TypeAffichageProgrammeService& L) { return L.EstExtrait; }));
}

// Accepts hidden rows too, up to NombreLignes(). The pointer refers into the vector, so a fill or
// a sort changes what it designates.
const TypeAffichageProgrammeService* TXiAffichageProgrammeService::Ligne(int32_t ARang) const
{
    if (ARang < 1 || ARang > int32_t(FLignes.size()))
        return nullptr;
    return &FLignes[size_t(ARang - 1)];
}

// One shown lesson is enough to hide them all; lessons are shown only when every one is hidden. A
// rank that isn't a service row changes nothing.
void TXiAffichageProgrammeService::BasculerSeancesDuService(int32_t ARang)
{
    const TypeAffichageProgrammeService* service = Ligne(ARang);
    if (!service || !service->EstLigneService())
        return;
    const TypeAffichageProgrammeService modele = *service;
    bool montrer = true;
    for (const TypeAffichageProgrammeService& l : FLignes)
        if (l.EstLigneSeance() && l.EstExtrait && MemeService(l, modele)) {
            montrer = false;
            break;
        }
    for (TypeAffichageProgrammeService& l : FLignes)
        if (l.EstLigneSeance() && MemeService(l, modele))
            l.EstExtrait = montrer;
    // Rows change place here, so ranks and row pointers taken before the call must be looked up
    // again.
    Trier();
}

std::vector<int32_t> TXiAffichageProgrammeService::RangsDesSeancesDesCours(const std::set<uint32_t>& ACours) const
{
    std::vector<int32_t> rangs;
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].EstExtrait && FLignes[i].EstLigneSeance() && ACours.count(FLignes[i].NumeroCours) != 0)
            rangs.push_back(int32_t(i + 1));
    return rangs;
}

} // namespace orv
