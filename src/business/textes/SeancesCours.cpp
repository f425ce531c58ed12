/*
 * Turns courses into lessons, a lesson being a pair (course, week), and answers questions about
 * their order, dates and teaching programme. The list functions choose candidate courses by
 * subject or by resource, and Rassembler then keeps the weeks whose public, and teachers when
 * asked, equal those of the reference lesson. GetDatesEtNbrSeances walks the two parallel lists to
 * count, date and number the lessons. On the programme side, the teacher's programme is found
 * first, then the lesson's rank by date and time, then the content at that rank. Nothing is kept
 * between calls: each answer is read again from the base.
 */
#include "business/textes/SeancesCours.h"

#include "business/parcours/OperationsDomaine.h"
#include "business/programmes/Programmes.h"
#include "business/textes/RequetesCoursTextes.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"

#include <algorithm>
#include <bit>

namespace orv {

namespace {

// Weeks of a lesson list beyond the year's 52 (a course's raw week bits reach 55).
constexpr uint32_t DerniereSemaineSeance = 55;

// A parent course is refused whatever its state, so it adds no lesson of its own to the gathered
// lists.
bool EstPlace(const TypeCours& C)
{
    return C.ParenteCours != TypeParenteCours::CoursPere
           && (C.Etat == TypeEtatCours::Impose || C.Etat == TypeEtatCours::Pose);
}

// Tests the state alone, so a parent course passes here although EstPlace refuses it. Dating a
// lesson and finding its programme rely on this wider test.
bool EstImposeOuPose(const TypeCours& C)
{
    return C.Etat == TypeEtatCours::Impose || C.Etat == TypeEtatCours::Pose;
}

// Narrows a question to one week, because the public and the teachers of a course may change from
// week to week.
TypeDomaine UneSemaine(uint32_t ASemaine)
{
    TypeDomaine d;
    d.Ajouter(ASemaine);
    return d;
}

// Calls AAction(week) for each week 1..55 of the course's raw week bits.
template <class F>
void PourChaqueSemaineBrute(const TypeDomaine& ADomaine, uint32_t ADerniere, F AAction)
{
    // Each turn clears the lowest set bit, so the weeks come in ascending order. With bits 1010
    // the first turn gives week 1 and leaves 1000, the second gives week 3 and leaves 0.
    for (uint64_t bits = TraitsSemainesDomaine<TypeDomaine>::Semaines(ADomaine); bits != 0; bits &= bits - 1) {
        const uint32_t s = uint32_t(std::countr_zero(bits));
        // Bit 0 stands for no week, and bits above ADerniere are dropped.
        if (s >= 1 && s <= ADerniere)
            AAction(s);
    }
}

// Gathers the lessons (k, w) of the candidates whose public (and teachers when asked) on w are
// those given.
void Rassembler(TBaseXiOV& ABase, const std::vector<uint32_t>& ACandidats, const std::vector<uint32_t>& APublic,
                const std::vector<uint32_t>* AProfesseurs, std::vector<uint32_t>& AListeCours,
                std::vector<uint32_t>& AListeSemaines)
{
    TXiCours* cours = ABase.XiCours();
    for (uint32_t k : ACandidats) {
        TypeCours c;
        // Candidates may come from relations, which say nothing of the course's state. TryGet
        // skips a number without a course, where Get would raise.
        if (!cours->TryGet(k, c) || !EstPlace(c))
            continue;
        PourChaqueSemaineDe(c.DomaineCours, [&](uint32_t w) {
            const TypeDomaine d = UneSemaine(w);
            // Comparing the vectors compares the sets, since both are ascending and without
            // duplicates. The match is exact: a lesson for 6A and 6B is not one for 6A alone.
            if (TCours::ListePublic(ABase, k, d) != APublic)
                return;
            // A null AProfesseurs means that the teachers do not matter. An empty list is
            // different: it asks for lessons without a teacher.
            if (AProfesseurs && TCours::ProfesseursDuCours(ABase, k, d) != *AProfesseurs)
                return;
            // Both lists grow together, so index i names one lesson in the two of them. The
            // lessons come out in candidate order, then by week.
            AListeCours.push_back(k);
            AListeSemaines.push_back(w);
        });
    }
}

void ListeSelonMatiere(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine, bool AAvecProfesseurs,
                       std::vector<uint32_t>& AListeCours, std::vector<uint32_t>& AListeSemaines)
{
    AListeCours.clear();
    AListeSemaines.clear();
    // Raises when the course does not exist, by which time both output lists have already been
    // emptied.
    const TypeCours c = ABase.XiCours()->Get(ANumeroCours);
    const TypeDomaine d = UneSemaine(ANumeroSemaine);
    const std::vector<uint32_t> publics = TCours::ListePublic(ABase, ANumeroCours, d);
    const std::vector<uint32_t> profs = TCours::ProfesseursDuCours(ABase, ANumeroCours, d);
    // The reference course is not added specially: it appears among the lessons when it is itself
    // placed and its weeks match.
    Rassembler(ABase, TCours::GetTableauCoursDeMatiere(ABase, c.NumeroMatiere), publics,
               AAvecProfesseurs ? &profs : nullptr,
               AListeCours, AListeSemaines);
}

} // namespace

namespace TCours {

std::vector<uint32_t> ProfesseursDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine)
{
    // No week means no teacher, answered without a query.
    if (ADomaine.EstVide())
        return {};
    return ABase.RequetesCours()->ListeRessourcesDeCoursNumero(ANumeroCours, ADomaine,
                                                                          TypeListeGenreRessource{TypeGenreRessource::Professeur});
}

void GetListeSeancesDuMemeService(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                                  std::vector<uint32_t>& AListeCours,
                                  std::vector<uint32_t>& AListeSemaines)
{
    // Teachers are compared too, so the same subject and class under another teacher form a
    // different service.
    ListeSelonMatiere(ABase, ANumeroCours, ANumeroSemaine, true, AListeCours, AListeSemaines);
}

void GetListeSeancesAvecMemeClassesEtMatiere(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                                             std::vector<uint32_t>& AListeCours, std::vector<uint32_t>& AListeSemaines)
{
    // Teachers are left out of the comparison, so lessons given to the same public by different
    // teachers are numbered together.
    ListeSelonMatiere(ABase, ANumeroCours, ANumeroSemaine, false, AListeCours, AListeSemaines);
}

void GetListeSeancesAvecMemeClassesEtProfs(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                                           std::vector<uint32_t>& AListeCours, std::vector<uint32_t>& AListeSemaines)
{
    AListeCours.clear();
    AListeSemaines.clear();
    const TypeDomaine d = UneSemaine(ANumeroSemaine);
    const std::vector<uint32_t> publics = ListePublic(ABase, ANumeroCours, d);
    const std::vector<uint32_t> profs = ProfesseursDuCours(ABase, ANumeroCours, d);
    std::vector<uint32_t> candidats;
    // The subject plays no part here, so the candidates come from the relations of one resource:
    // the first of the public, else the first teacher. With neither, the whole course table is
    // walked. Rassembler then compares the full lists.
    if (!publics.empty())
        candidats = ABase.XiRelationCours()->ListeCoursDeRessource(publics.front());
    else if (!profs.empty())
        candidats = ABase.XiRelationCours()->ListeCoursDeRessource(profs.front());
    else
        for (TypeIter<TypeCours> it = ABase.XiCours()->IndexCreation()->FromStart(); it.Avancer();)
            if (it.FArticle)
                candidats.push_back(it.FArticle->FNumero);
    // A course number present twice would have its lessons counted twice. std::unique removes only
    // neighbouring duplicates, so the sort must come first; it also puts the lessons in course
    // order.
    std::sort(candidats.begin(), candidats.end());
    candidats.erase(std::unique(candidats.begin(), candidats.end()), candidats.end());
    Rassembler(ABase, candidats, publics, &profs, AListeCours, AListeSemaines);
}

void GetListeSeancesDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours, std::vector<uint32_t>& AListeCours,
                            std::vector<uint32_t>& AListeSemaines)
{
    AListeCours.clear();
    AListeSemaines.clear();
    TypeCours c;
    // An unknown course gives two empty lists instead of raising. The state is not tested, so an
    // unplaced course still yields its weeks.
    if (!ABase.XiCours()->TryGet(ANumeroCours, c))
        return;
    PourChaqueSemaineBrute(c.DomaineCours, DerniereSemaineSeance, [&](uint32_t w) {
        AListeCours.push_back(ANumeroCours);
        AListeSemaines.push_back(w);
    });
}

uint32_t GetDatesEtNbrSeances(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                              TypeNumeroOrdreSeance ANumeroOrdreSeance,
                              const TypeDomaine& ADomainePublication, TDateTime& ADateDeb, TDateTime& ADateFin,
                              uint32_t& ANumSeance)
{
    // The starting values lie outside the real dates on either side, so the first lesson counted
    // replaces both. They remain when nothing is counted, and the callers can recognise them.
    ADateDeb = TDateTime(DateDebutSansSeance);
    ADateFin = TDateTime(0.0);
    ANumSeance = 0;
    uint32_t nombre = 0;
    const TypeCours c = ABase.XiCours()->Get(ANumeroCours);
    // This looks at the place, not the state: without a place there is no day to date and no
    // position to compare.
    if (c.Place == ABase.ParametresTemps()->NONPLACE())
        return 0;
    std::vector<uint32_t> listeCours;
    std::vector<uint32_t> listeSemaines;
    switch (ANumeroOrdreSeance) {
    case TypeNumeroOrdreSeance::TNOS_FonctionDuService:
        GetListeSeancesDuMemeService(ABase, ANumeroCours, ANumeroSemaine, listeCours, listeSemaines);
        break;
    case TypeNumeroOrdreSeance::TNOS_FonctionDePublicMatiere:
        GetListeSeancesAvecMemeClassesEtMatiere(ABase, ANumeroCours, ANumeroSemaine, listeCours, listeSemaines);
        break;
    case TypeNumeroOrdreSeance::TNOS_FonctionDePublicEnseignant:
        GetListeSeancesAvecMemeClassesEtProfs(ABase, ANumeroCours, ANumeroSemaine, listeCours, listeSemaines);
        break;
    // Both lists stay empty, so the loop below does not run and the result is 0.
    case TypeNumeroOrdreSeance::TNOS_Sans:
        break;
    }
    const uint32_t p0 = c.Place;
    const uint32_t i0 = c.Ident;
    for (size_t i = 0; i < listeCours.size(); ++i) {
        const uint32_t k = listeCours[i];
        const uint32_t w = listeSemaines[i];
        // Lessons outside the publication weeks count neither in the total nor in the number.
        if (w > DerniereSemaineSeance || !DomaineContient(ADomainePublication, w))
            continue;
        const TypeCours ck = ABase.XiCours()->Get(k);
        const TDateTime d = DateSeance(ABase, k, w);
        if (d.Valeur() < ADateDeb.Valeur())
            ADateDeb = d;
        if (d.Valeur() > ADateFin.Valeur())
            ADateFin = d;
        // Counts the lessons up to and including the reference one in the order (week, place,
        // identifier). The final <= makes the lesson count itself. If A and B share week 2 and
        // place 2, A has the smaller identifier and A also has a lesson in week 1, then A is
        // number 2 and B number 3.
        if (w < ANumeroSemaine || (w == ANumeroSemaine && ck.Place < p0)
            || (w == ANumeroSemaine && ck.Place == p0 && ck.Ident <= i0))
            ++ANumSeance;
        ++nombre;
    }
    return nombre;
}

uint32_t GetDatesEtNbrSeances(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                              TypeNumeroOrdreSeance ANumeroOrdreSeance)
{
    // The dates are required by the full form and dropped here. The result is 0 for a course
    // without a place or for TNOS_Sans.
    TDateTime debut;
    TDateTime fin;
    uint32_t numero = 0;
    (void)GetDatesEtNbrSeances(ABase, ANumeroCours, ANumeroSemaine, ANumeroOrdreSeance, DomainePlein, debut, fin,
                               numero);
    return numero;
}

bool ToutesLesSeancesSontDuMemeService(TBaseXiOV& ABase, const std::vector<uint32_t>& ATableauCours,
                                       const TypeDomaine& ADomaine)
{
    if (ATableauCours.empty() || ADomaine.EstVide())
        return false;
    TXiCours* cours = ABase.XiCours();
    TypeCours c0;
    // The first course sets the subject, public and teachers for the whole selection, so it must
    // exist and be placed.
    if (!cours->TryGet(ATableauCours.front(), c0) || !EstPlace(c0))
        return false;
    const TypeDomaine communes = ADomaine & c0.DomaineCours;
    if (communes.EstVide())
        return false;
    // The reference week must be one the first course really has; otherwise its public and
    // teachers would not describe a lesson.
    const TypeDomaine e = UneSemaine(communes.PremiereSemaine());
    const std::vector<uint32_t> p0 = ListePublic(ABase, ATableauCours.front(), e);
    const std::vector<uint32_t> t0 = ProfesseursDuCours(ABase, ATableauCours.front(), e);
    // The first course is checked again with the others, because it too may change public or
    // teacher in a later week.
    for (uint32_t n : ATableauCours) {
        TypeCours c;
        if (!cours->TryGet(n, c) || !EstPlace(c) || c.NumeroMatiere != c0.NumeroMatiere)
            return false;
        bool ok = true;
        // ADomaine no longer limits the weeks here: each week of the course is compared. Once ok
        // is false, the remaining weeks skip both queries.
        PourChaqueSemaineDe(c.DomaineCours, [&](uint32_t w) {
            if (ok && (ListePublic(ABase, n, UneSemaine(w)) != p0 || ProfesseursDuCours(ABase, n, UneSemaine(w)) != t0))
                ok = false;
        });
        if (!ok)
            return false;
    }
    return true;
}

} // namespace TCours

TDateTime DateSeance(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine)
{
    const TypeCours c = ABase.XiCours()->Get(ANumeroCours);
    // The place gives the day within the week's grid; the week number then moves that day forward
    // from the first date of the year.
    const TypeJourOV jour = ABase.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(c.Place);
    return TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(ANumeroSemaine),
                                                    ABase.ParametresTemps()->FPremiereDate);
}

TDateTime DateHeureSeance(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine)
{
    const TypeCours c = ABase.XiCours()->Get(ANumeroCours);
    const TParametresTemps* temps = ABase.ParametresTemps();
    // The place of such a course is not used. It is dated late on the last working day, 0.999 of a
    // day being about 23:58.
    if (!EstImposeOuPose(c)) {
        const TypeJourOV dernier = temps->JoursOuvres().RecupererLeDernierJourOuvre();
        return TDateTime(TJourOV::DateDuJourOVEtDeLaSemaineNumero(dernier, int32_t(ANumeroSemaine), temps->FPremiereDate).Valeur()
                         + 0.999);
    }
    // Stays 0 when the grid settings cannot be used, which avoids a remainder or a division by
    // zero. Lessons of one day then share the same value.
    double fraction = 0.0;
    // With 20 places a day and 2 an hour, place 22 is the third of its day: 22 % 20 = 2, and 2 /
    // (2 * 24) is one hour. The time runs from the first place of the day, not from midnight, so
    // it serves for ordering and is not a clock time.
    if (temps->PlacesParHeureValides() && temps->FPlacesParJour != 0)
        fraction = double(c.Place % temps->FPlacesParJour) / (double(temps->PlacesParHeure()) * 24.0);
    return TDateTime(DateSeance(ABase, ANumeroCours, ANumeroSemaine).Valeur() + fraction);
}

uint32_t ProgrammeDeLaSeance(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                             uint32_t ANumeroProfesseur, bool AIgnorerEtat)
{
    const TypeCours c = ABase.XiCours()->Get(ANumeroCours);
    if (!AIgnorerEtat && !EstImposeOuPose(c))
        return 0;
    const TypeDomaine d = UneSemaine(ANumeroSemaine);
    return ProgrammeDuServiceDeRessource(ABase, ANumeroProfesseur, TCours::ProfesseursDuCours(ABase, ANumeroCours, d),
                                         c.NumeroMatiere, TCours::ListePublic(ABase, ANumeroCours, d));
}

uint32_t NombreSeancesAvantDate(TBaseXiOV& ABase, uint32_t ANumeroMatiere, uint32_t ANumeroProfesseur,
                                const std::vector<uint32_t>& APublic,
                                const TDateTime& ADate)
{
    uint32_t n = 0;
    for (uint32_t k : TCours::GetTableauCoursDeMatiere(ABase, ANumeroMatiere)) {
        const TypeCours c = ABase.XiCours()->Get(k);
        // Weeks go up to 55 here, so a lesson in week 53 raises the rank although the service
        // lists leave it out.
        PourChaqueSemaineBrute(c.DomaineCours, DerniereSemaineSeance, [&](uint32_t w) {
            const TypeDomaine d = UneSemaine(w);
            // The teacher only has to be among those of the lesson that week; colleagues beside
            // him do not exclude it.
            if (!ABase.RequetesCours()->ExisteRessourceDeCoursNumero(
                    k, d, TypeListeGenreRessource{TypeGenreRessource::Professeur}, ANumeroProfesseur))
                return;
            if (TCours::ListePublic(ABase, k, d) != APublic)
                return;
            // The comparison is strict, so lessons at the same moment do not count each other.
            if (ADate.Valeur() == 0.0 || DateHeureSeance(ABase, k, w).Valeur() < ADate.Valeur())
                ++n;
        });
    }
    return n;
}

uint32_t RangSeanceDansProgramme(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                                 uint32_t ANumeroProfesseur)
{
    const TypeCours c = ABase.XiCours()->Get(ANumeroCours);
    // Simultaneous lessons share a rank and the next one skips: one lesson in week 1 and two
    // together in week 2 give ranks 1, 2 and 2, then 4 in week 3. GetDatesEtNbrSeances separates
    // such lessons by identifier instead.
    return 1 + NombreSeancesAvantDate(ABase, c.NumeroMatiere, ANumeroProfesseur, TCours::ListePublic(ABase,
                                                                                                     ANumeroCours, UneSemaine(ANumeroSemaine)),
                                      DateHeureSeance(ABase, ANumeroCours, ANumeroSemaine));
}

uint32_t ContenuProgrammeDeLaSeance(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                                    uint32_t ANumeroProfesseur)
{
    // The state is respected, so an unplaced course has no content. Testing the programme first
    // also spares the walk over the subject's lessons that the rank needs.
    const uint32_t p = ProgrammeDeLaSeance(ABase, ANumeroCours, ANumeroSemaine, ANumeroProfesseur, false);
    if (p == 0)
        return 0;
    return ContenuDeLaSeance(ABase,
                             int32_t(RangSeanceDansProgramme(ABase, ANumeroCours, ANumeroSemaine, ANumeroProfesseur)), p);
}

QString TexteContenusProgrammeDeLaSeance(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                                         bool AAvecDescription)
{
    QString texte;
    // The teachers come sorted for display, which fixes the order of the names in the text.
    for (uint32_t prof : TCours::ListeRessourcesDeCoursNumeroPourAffichage(
             ABase, ANumeroCours, TypeListeGenreRessource{TypeGenreRessource::Professeur}, UneSemaine(ANumeroSemaine),
             true)) {
        const uint32_t contenu = ContenuProgrammeDeLaSeance(ABase, ANumeroCours, ANumeroSemaine, prof);
        if (contenu == 0)
            continue;
        // Testing the text built so far, not the position in the loop, avoids a leading separator
        // when the first teachers have no content.
        if (!texte.isEmpty())
            texte += QStringLiteral(", ");
        texte += NomContenuProgramme(ABase, contenu);
        if (AAvecDescription)
            texte += QStringLiteral(" - ") + DescriptionContenuProgramme(ABase, contenu);
    }
    return texte;
}

bool SeanceAvecDocumentsJoints(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroSemaine)
{
    // Stops at the first teacher whose content has a document. Content 0 is tested first, so it is
    // not looked up.
    for (uint32_t prof : TCours::ProfesseursDuCours(ABase, ANumeroCours, UneSemaine(ANumeroSemaine))) {
        const uint32_t contenu = ContenuProgrammeDeLaSeance(ABase, ANumeroCours, ANumeroSemaine, prof);
        if (contenu != 0 && !DocumentsJointsDuContenu(ABase, contenu).empty())
            return true;
    }
    return false;
}

} // namespace orv
