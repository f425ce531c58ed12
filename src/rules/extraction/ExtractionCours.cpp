/*
 * Changes which courses of the base are extracted, by setting or clearing EstExtrait, and can
 * store the current extraction under a family number. Each command chooses its courses from a
 * source such as the sheet, the current list, a date or a resource check, then marks them through
 * the family change, so that a parent and its children move together. Commands that take a mode
 * store it in the shared state first, where the marking helpers read it back. Around the marking,
 * the commands guard the course cursor, and DansCadre also saves the sheet's courses and shows
 * them again before opening the course list.
 */
#include "rules/extraction/ExtractionCours.h"

#include "business/effectifs/CoursSemaines.h"
#include "business/feries/CoursSurJoursFeries.h"
#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/temps/ParametresTemps.h"
#include "rules/traitement/CouvertureRessourcesCours.h"
#include "platform/rtl/DateTime.h"
#include "rules/extraction/EcransExtraction.h"
#include "rules/extraction/ModeExtraction.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "timetable/tables/RelationParenteCours.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace orv {

namespace {

using P = TypeParenteCours;

bool CoursEstPlace(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

// The course that carries the family's mark: the parent of a child, the course itself otherwise.
uint32_t TeteDeFamille(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    TypeCours c;
    // A course that cannot be read, or a child with no recorded parent, comes back under its own
    // number, so a caller gets a number in every case.
    if (!ABase.XiCours()->TryGet(ANumeroCours, c) || c.ParenteCours != P::CoursFils)
        return ANumeroCours;
    const uint32_t pere = ABase.XiRelationParenteCours()->NumeroDuPere(ANumeroCours);
    return pere != 0 ? pere : ANumeroCours;
}

QString TexteExtractionEnCours()
{
    return Txt_(u"SupConstExtraction_en_cours_...7");
}

} // namespace

void JourEtSemaineDeDate(const TDateTime& ADate, const TDateTime& APremiereDate, uint32_t& AJour,
                         uint32_t& ASemaine)
{
    // With Sunday counted as day 1, Monday (2) gives 0 and Sunday gives 6, which matches the day
    // obtained by dividing a place by the places per day.
    AJour = uint32_t((DayOfWeek(ADate) + 5) % 7);
    // Whole days since the first date give a week counted from 1: days 0 to 6 fall in week 1 and
    // day 13 in week 2. A date a full day or more before the first gives 0, which
    // SemaineDansDomaine refuses.
    const double jours = std::trunc(ADate.Valeur() - APremiereDate.Valeur());
    ASemaine = jours < 0 ? 0 : uint32_t(jours) / 7 + 1;
}

bool SemaineDansDomaine(uint32_t ASemaine, uint64_t ADomaineMasque)
{
    // Bit n stands for week n, so bit 0 belongs to no week: mask 8 holds week 3, as 8 >> 3 is 1.
    // The range is tested before the shift, so that an arbitrary week number cannot shift by more
    // than the mask's width.
    return ASemaine >= 1 && ASemaine <= TypeDomaine::NombreSemainesAnnee &&
           ((ADomaineMasque & TypeDomaine::Masque) >> ASemaine & 1u) != 0;
}

// Common frame of the commands that end on the course list. The user's extraction is restored
// before the work, as doing it afterwards could replace the new marks, and the sheet's courses are
// read before the work so that the same ones can be shown again.
template <class F>
void TExtractionCours::DansCadre(bool ARestaurerGeneration, F&& ATravail)
{
    if (ARestaurerGeneration)
        C.Ecrans.RestaurerExtractionGeneration();
    const std::vector<uint32_t> fiche = C.Ecrans.CoursFiche();
    C.Ecrans.ExecuterAvecPatience(TexteExtractionEnCours(), [&] {
        // The guard ends with this lambda, before the sheet and the list are asked to refresh.
        TGardeCurseur garde{C.Base.XiCours()->_Courant()};
        ATravail();
    });
    C.Ecrans.SelectionnerCoursDansFiche(fiche, true);
    C.Ecrans.AfficherListeCours();
}

void TExtractionCours::MarquerCoursExtrait(bool AValeur, bool AForcer)
{
    // Works on the course under the table's cursor; number 0 means there is none, and nothing is
    // marked.
    const uint32_t n = C.Base.XiCours()->_Courant()->Numero();
    if (n != 0)
        TRelationParenteCours::ModifierEstExtraitFamilleCours(C.Base, n, AValeur, AForcer);
}

void TExtractionCours::MarquerCours(uint32_t ANumeroCours, bool AValeur, bool AForcer)
{
    // The family change reads the tables by number and moves no cursor.
    TRelationParenteCours::ModifierEstExtraitFamilleCours(C.Base, ANumeroCours, AValeur, AForcer);
}

void TExtractionCours::DemarquerTousLesCours()
{
    TXiCours* cours = C.Base.XiCours();
    for (auto it = cours->Numeros(); it.Suivant();) {
        const uint32_t n = it.Courant();
        TypeCours c;
        // Children are skipped because the change made on their parent reaches them; visiting them
        // too would repeat the work for each brother.
        if (cours->TryGet(n, c) && c.ParenteCours != P::CoursFils)
            MarquerCours(n, false, false);
    }
}

// Reads the family from the shared state, so a caller must set FamilleExtraction first. It opens
// no waiting box itself: its callers wrap it in one.
void TExtractionCours::ExtraireCoursDeLaFamille()
{
    const std::vector<uint32_t> fiche = C.Ecrans.CoursFiche();
    {
        TGardeCurseur garde{C.Base.XiCours()->_Courant()};
        // Each family gets its final mark in one pass: unmarking everything first and marking
        // again would rewrite every course that stays extracted.
        TXiCours* cours = C.Base.XiCours();
        const int32_t famille = C.Etat.FamilleExtraction;
        for (auto it = cours->Numeros(); it.Suivant();) {
            TypeCours c;
            if (!cours->TryGet(it.Courant(), c) || c.ParenteCours == P::CoursFils)
                continue;
            // Family 0 extracts every course, and the test stops there without looking at
            // Familles. With family 3, a course is marked if its Familles contains 3 and unmarked
            // otherwise. For a parent, its own Familles decides for all its children.
            MarquerCours(it.Courant(), famille == 0 || c.Familles.Contient(TypeBitsInterval(famille)), false);
        }
    }
    C.Ecrans.SelectionnerCoursDansFiche(fiche, false);
}

// Type 0 extracts everything, 1 replaces the extraction by the sheet's courses, 2 removes those
// courses and 3 adds them. Any other type returns before the current list is touched.
void TExtractionCours::ExtraireCours(int32_t AType)
{
    switch (AType) {
    case 0:
        C.Etat.FamilleExtraction = 0;
        C.Ecrans.ExecuterAvecPatience(TexteExtractionEnCours(), [this] { ExtraireCoursDeLaFamille(); });
        break;
    case 1: {
        // Parents stand for their children: the family is marked as a whole either way.
        DefinirCoursExtraits(C.Ecrans.CoursFiche());
        break;
    }
    case 2:
        EnleverLaSelection();
        break;
    case 3:
        AjouterLaSelection();
        break;
    default:
        return;
    }
    C.Ecrans.SupprimerSelectionListe(AType == 2);
}

void TExtractionCours::ChoisirExtraction(int32_t AFamille)
{
    // Stored before the work starts, because ExtraireCoursDeLaFamille takes the family from the
    // state and not from a parameter.
    C.Etat.FamilleExtraction = AFamille;
    C.Ecrans.ExecuterAvecPatience(TexteExtractionEnCours(), [this] { ExtraireCoursDeLaFamille(); });
    C.Ecrans.ActualiserAffichageCourant();
}

// Makes the stored family equal to the current extraction once the user has agreed. Courses
// outside the extraction lose the membership, so the former contents are replaced and not merged.
void TExtractionCours::NommerExtraction(int32_t AFamille)
{
    const QString question = Txt_(u"SupExtraConfirmRemplacementContenu") + QLatin1Char(' ') +
                             QString::number(AFamille) + QLatin1Char(' ') +
                             Txt_(u"SupExtraConfirmRemplacementContenuParExtractionCourante");
    if (!C.Ecrans.Confirmer(question))
        return;
    // Bounds the number used as a set member below; outside 0 to 7 no course is written.
    if (AFamille < 0 || AFamille > 7)
        return;
    C.Ecrans.ExecuterAvecPatience(Txt_(u"SupConstEnregistrement_en_cours_...7"), [&] {
        TXiCours* cours = C.Base.XiCours();
        const auto membre = TypeBitsInterval(AFamille);
        for (auto it = cours->Numeros(); it.Suivant();) {
            TypeCours c;
            if (!cours->TryGet(it.Courant(), c))
                continue;
            // Children are examined here too, each on its own flags, since Familles is written
            // course by course and not through the family change. All three flags must hold, so an
            // extracted course that is hidden or outside the domain does not enter the family.
            const bool dedans = c.EstVisualisable && c.DansDomaine && c.EstExtrait;
            // Rows whose membership is already right are not rewritten.
            if (dedans == c.Familles.Contient(membre))
                continue;
            if (dedans)
                c.Familles.Inclure(membre);
            else
                c.Familles.Exclure(membre);
            cours->ModifierArticle(it.Courant(), c);
        }
    });
}

// Replaces the extraction by the given courses and their families. The old marks are cleared
// first, as clearing after marking would undo the new ones; an empty list therefore leaves nothing
// extracted.
void TExtractionCours::DefinirCoursExtraits(const std::vector<uint32_t>& ACours)
{
    TGardeCurseur garde{C.Base.XiCours()->_Courant()};
    const std::vector<uint32_t> fiche = C.Ecrans.CoursFiche();
    TXiCours* cours = C.Base.XiCours();
    for (auto it = cours->Numeros(); it.Suivant();) {
        TypeCours c;
        // The row is read again at each turn, so once a family has been cleared through one member
        // the others fail this test and cost no further write.
        if (cours->TryGet(it.Courant(), c) && c.EstExtrait)
            MarquerCours(it.Courant(), false, false);
    }
    for (uint32_t n : ACours)
        MarquerCours(n, true, false);
    C.Ecrans.SelectionnerCoursDansFiche(fiche, false);
}

// Adds to the extraction without clearing anything, so courses that are already extracted stay so.
void TExtractionCours::AjouterLaSelection()
{
    C.Ecrans.ExecuterAvecPatience(TexteExtractionEnCours(), [this] {
        TGardeCurseur garde{C.Base.XiCours()->_Courant()};
        for (uint32_t n : C.Ecrans.CoursFiche())
            MarquerCours(n, true, false);
    });
    C.Ecrans.AfficherFicheCours();
}

// Removes the sheet's courses from the extraction and leaves in the sheet those it could not
// treat. The sheet is copied first because its contents are replaced at the end.
void TExtractionCours::EnleverLaSelection()
{
    const std::vector<uint32_t> fiche = C.Ecrans.CoursFiche();
    std::vector<uint32_t> nonTraites;
    size_t traites = 0;
    C.Ecrans.ExecuterAvecPatience(TexteExtractionEnCours(), [&] {
        TGardeCurseur garde{C.Base.XiCours()->_Courant()};
        TXiCours* cours = C.Base.XiCours();
        TXiRelationParenteCours* parentes = C.Base.XiRelationParenteCours();
        const std::set<uint32_t> selection(fiche.begin(), fiche.end());
        for (uint32_t n : fiche) {
            TypeCours c;
            // A number whose course can no longer be read is reported with the untreated ones.
            if (!cours->TryGet(n, c)) {
                nonTraites.push_back(n);
                continue;
            }
            // A parent or a simple course counts as treated even when it was already unmarked, so
            // it does not appear in the message.
            if (c.ParenteCours != P::CoursFils) {
                if (c.EstExtrait)
                    MarquerCours(n, false, false);
                ++traites;
                continue;
            }
            // A child is treated only when all its brothers are selected with it: unmarking
            // it alone would unmark brothers the user did not choose.
            const uint32_t pere = parentes->NumeroDuPere(n);
            // A child without a parent gets an empty list, on which all_of answers true; the test
            // of pere below is what keeps it among the untreated.
            const std::vector<uint32_t> freres = pere != 0 ? parentes->ListeFils(pere) : std::vector<uint32_t>{};
            // Selecting the parent is enough. Otherwise, if parent 10 has children 11, 12 and 13
            // and the sheet holds 11 and 12, both stay untreated and the box reports 2 courses.
            const bool fratrieComplete =
                pere != 0 && (selection.count(pere) != 0 ||
                              std::all_of(freres.begin(), freres.end(), [&](uint32_t f) { return selection.count(f) != 0; }));
            if (!fratrieComplete) {
                nonTraites.push_back(n);
                continue;
            }
            // Each child counts, so a family of three selected children adds 3 and its parent is
            // unmarked three times with the same value. Later code asks merely whether the total
            // is zero.
            ++traites;
            MarquerCours(pere, false, false);
        }
    });
    // An empty sheet also ends here with the "none treated" message. When every course was
    // treated, no box appears.
    if (traites == 0)
        C.Ecrans.Informer(Txt_(u"SupTraiterCoursAucunAEteTraite"));
    else if (!nonTraites.empty())
        C.Ecrans.Informer(QString::number(nonTraites.size()) + QLatin1Char(' ') +
                          Txt_(nonTraites.size() == 1 ? u"SupTraiterCoursCoursNaPasEteTraite"
                                                      : u"SupTraiterCoursCoursNOntPasEteTraites"));
    // The sheet is rebuilt with the leftovers, so the user sees which courses still need a choice.
    C.Ecrans.SelectionnerCoursDansFiche(nonTraites, true);
    C.Ecrans.AfficherFicheCours();
    C.Ecrans.ActualiserAffichageCourant();
}

// Applies the stored mode to one course. The current mark is read at each call, so a course
// reached again through another resource is judged on the mark the earlier pass left. When the
// mode gives no new mark, nothing is written.
void TExtractionCours::MarquerSelonMode(uint32_t ANumeroCours)
{
    TypeCours c;
    if (!C.Base.XiCours()->TryGet(ANumeroCours, c))
        return;
    if (const std::optional<bool> m = NouvelleMarqueSelonMode(C.Etat.ModeExtraction, c.EstExtrait, true, false))
        MarquerCours(ANumeroCours, *m, false);
}

void TExtractionCours::MarquerCoursDeRessource(uint32_t ANumeroRessource)
{
    TXiRelationCours* relations = C.Base.XiRelationCours();
    for (uint32_t r : relations->NumerosArticlesDeRessourceNumero(ANumeroRessource)) {
        TypeRelationCours rel;
        // A relation whose domain is empty ties the resource to the course in no week, so it does
        // not bring the course in.
        if (relations->TryGet(r, rel) && !rel.DomaineRelation.EstVide())
            MarquerSelonMode(rel.NumeroCours);
    }
}

// Extracts the courses behind the rows selected in the current list. The kind of list and its
// selection are read before the frame starts, as the frame ends by switching to the course list.
void TExtractionCours::ExtraireCoursDeLaSelection(int32_t AMode)
{
    DefinirModeExtraction(C.Etat, AMode);
    const TypeGenreListe genre = C.Ecrans.GenreListeCourant();
    const std::vector<uint32_t> selection = C.Ecrans.SelectionListeCourante();
    DansCadre(true, [&] {
        // Replacing starts from an empty extraction; in the other modes the existing marks are the
        // base that MarquerSelonMode works on.
        if (C.Etat.ModeExtraction == cModeExtractionRemplacer)
            DemarquerTousLesCours();
        for (uint32_t membre : selection) {
            // The kind of list decides what a selected number means: a student, a reservation
            // request, or by default a relation record whose second resource is the one shown.
            switch (genre) {
            case TypeGenreListe::GL_Eleve:
                for (uint32_t n : C.Base.RequetesElevesCours()->NumerosCoursEleveSurDomaine(membre, DomainePlein, true))
                    MarquerSelonMode(n);
                break;
            case TypeGenreListe::GL_DemandeReservation:
            case TypeGenreListe::GL_SuiviDeDemandes: {
                TypeDemandeReservation d;
                // A request not yet tied to a course holds 0 and is passed over.
                if (C.Base.XiDemandeReservation()->TryGet(membre, d) && d.NumeroCours != 0)
                    MarquerSelonMode(d.NumeroCours);
                break;
            }
            default: {
                TypeRelationRessources rel;
                if (!C.Base.XiRelationRessources()->TryGet(membre, rel))
                    break;
                MarquerCoursDeRessource(rel.NumeroRessource2);
                // A class shown folded stands for its parts too.
                if (rel.GenreRessource2 == TypeGenreRessource::Classe &&
                    !C.Base.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(
                        rel.NumeroRessource2, C.Parametres.AfficherPartitionDansListe()))
                    for (uint32_t partie : C.Base.XiRelationRessources()->NumerosArticlesDeRessource1Numero(rel.NumeroRessource2)) {
                        TypeRelationRessources lien;
                        // The links of a class can include the class itself, whose courses were
                        // handled just above; skipping it avoids applying the mode to them twice.
                        if (C.Base.XiRelationRessources()->TryGet(partie, lien) &&
                            lien.NumeroRessource2 != rel.NumeroRessource2)
                            MarquerCoursDeRessource(lien.NumeroRessource2);
                    }
                break;
            }
            }
        }
    });
}

// Works by subject. One matching course brings in or takes out its whole family, even if its
// brothers have another subject.
void TExtractionCours::ExtraireDepuisMatieres(int32_t AMode)
{
    DefinirModeExtraction(C.Etat, AMode);
    const std::vector<uint32_t> choisies = C.Ecrans.SelectionListeCourante();
    const std::set<uint32_t> matieres(choisies.begin(), choisies.end());
    TXiCours* cours = C.Base.XiCours();
    const auto deLaSelection = [&](const TypeCours& c) { return matieres.count(c.NumeroMatiere) != 0; };
    // Removing has its own path: it refreshes the current display instead of opening the course
    // list, and needs no general clearing.
    if (C.Etat.ModeExtraction == cModeExtractionEnlever) {
        const std::vector<uint32_t> fiche = C.Ecrans.CoursFiche();
        {
            TGardeCurseur garde{cours->_Courant()};
            for (auto it = cours->Numeros(); it.Suivant();) {
                TypeCours c;
                if (cours->TryGet(it.Courant(), c) && c.EstExtrait && deLaSelection(c))
                    MarquerCours(it.Courant(), false, false);
            }
        }
        C.Ecrans.SelectionnerCoursDansFiche(fiche, true);
        C.Ecrans.ActualiserAffichageCourant();
        return;
    }
    DansCadre(false, [&] {
        if (C.Etat.ModeExtraction == cModeExtractionRemplacer)
            DemarquerTousLesCours();
        for (auto it = cours->Numeros(); it.Suivant();) {
            TypeCours c;
            // Courses that are already extracted are skipped, whether they were before the command
            // or became so through a brother earlier in this loop.
            if (cours->TryGet(it.Courant(), c) && !c.EstExtrait && deLaSelection(c))
                MarquerCours(it.Courant(), true, false);
        }
    });
}

void TExtractionCours::ExtraireLesCoursSansRessource()
{
    DansCadre(true, [&] {
        DemarquerTousLesCours();
        TXiCours* cours = C.Base.XiCours();
        TXiRelationCours* relations = C.Base.XiRelationCours();
        for (auto it = cours->Numeros(); it.Suivant();) {
            TypeCours c;
            // Parents are left out and judged through their children: one child without any
            // relation extracts the whole family. After the clearing above, a mark found here
            // means that a brother has already brought the family in.
            if (cours->TryGet(it.Courant(), c) && c.ParenteCours != P::CoursPere && !c.EstExtrait &&
                relations->NumerosArticlesDeCoursNumero(it.Courant()).empty())
                MarquerCours(it.Courant(), true, false);
        }
    });
}

void TExtractionCours::ExtraireLesCoursAvecSeancesSansRessource()
{
    DansCadre(true, [&] {
        // The list is complete before the first mark changes.
        const std::vector<uint32_t> sans = TCouvertureRessourcesCours(C.Base).ListerCoursAvecSeancesSansRessource(false);
        DemarquerTousLesCours();
        for (uint32_t n : sans)
            MarquerCours(n, true, false);
    });
}

void TExtractionCours::ExtraireLesCoursComplexes()
{
    DansCadre(true, [&] {
        TXiCours* cours = C.Base.XiCours();
        // Every mark cleared course by course, without the families: a family whose members
        // disagree is put right by the marking below.
        TRelationParenteCours::ModifierEstExtraitDeCours(C.Base, cours->NumerosArticles(), false);
        const TCouvertureRessourcesCours couverture(C.Base);
        const TypeDomaine affiches = C.Parametres.DomaineAffichage();
        for (uint32_t n : cours->NumerosArticles())
            if (couverture.CoursAvecRessourcesConcurrentes(n, affiches))
                MarquerCours(n, true, false);
    });
}

void TExtractionCours::ExtraireLesCoursAyantUnProblemeDeCapacite()
{
    DansCadre(true, [&] {
        DemarquerTousLesCours();
        TXiCours* cours = C.Base.XiCours();
        const TypeDomaine affiches = C.Parametres.DomaineAffichage();
        for (uint32_t n : cours->NumerosArticles()) {
            TypeCours c;
            // The mark is tested before the capacity, which spares the computation for brothers of
            // a course already found. Capacity is judged over the displayed weeks.
            if (cours->TryGet(n, c) && c.ParenteCours != P::CoursPere && !c.EstExtrait
                && TCours::CoursDepasseCapacite(C.Base, n, affiches, 0))
                MarquerCours(n, true, false);
        }
    });
}

void TExtractionCours::ExtraireCoursSurJoursFeries()
{
    DansCadre(true, [&] {
        DemarquerTousLesCours();
        TXiCours* cours = C.Base.XiCours();
        (void)ParcourirCoursSurJoursFeries(
            C.Base,
            [&](int32_t) {
                // The walk hands over each course through the table's cursor, not through the
                // argument. MarquerCours works by number and leaves that cursor in place, so the
                // walk can go on.
                MarquerCours(cours->_Courant()->Numero(), true, false);
                return 0;
            },
            0, C.Parametres.DomaineAffichage(), false);
    });
}

// Extends the extraction by one step along the family links and clears nothing: an extracted child
// brings in its parent, an extracted parent its children. A course that is neither adds nothing.
void TExtractionCours::ExtraireCoursLiesAuxCoursExtraits()
{
    DansCadre(false, [&] {
        TXiCours* cours = C.Base.XiCours();
        TXiRelationParenteCours* parentes = C.Base.XiRelationParenteCours();
        const TypeDomaine affiches = C.Parametres.DomaineAffichage();
        // The linked courses are gathered first: marking them changes the extraction read.
        std::vector<uint32_t> lies;
        for (uint32_t n : cours->NumerosArticles()) {
            TypeCours c;
            if (!cours->TryGet(n, c) || !c.EstExtrait || !c.EstVisualisable)
                continue;
            std::vector<uint32_t> famille;
            if (c.ParenteCours == P::CoursFils) {
                if (const uint32_t pere = parentes->NumeroDuPere(n); pere != 0)
                    famille.push_back(pere);
            } else if (c.ParenteCours == P::CoursPere) {
                famille = parentes->ListeFils(n);
            }
            for (uint32_t l : famille) {
                TypeCours lie;
                // A linked course counts if it has at least one week in common with the displayed
                // ones.
                if (cours->TryGet(l, lie) && !(lie.DomaineCours & affiches).EstVide())
                    lies.push_back(l);
            }
        }
        // Several extracted brothers put the same parent in the list more than once; marking it
        // again sets the same value.
        for (uint32_t l : lies)
            TRelationParenteCours::ModifierEstExtraitFamilleCours(C.Base, l, true, false);
    });
}

// Replaces the extraction by the courses of the selected services. A refusal leaves everything
// unchanged.
void TExtractionCours::ExtraireCoursDesServicesSelectionnes()
{
    if (!C.Ecrans.Confirmer(Txt_(u"SupExtraExtraireCoursCorrespondants")))
        return;
    C.Ecrans.ExecuterAvecPatience(TexteExtractionEnCours(), [&] {
        TGardeCurseur garde{C.Base.XiCours()->_Courant()};
        const std::vector<uint32_t> services = C.Ecrans.CoursDesServicesSelectionnes(false);
        // A family is extracted when one of its members is among the services' courses.
        std::set<uint32_t> familles;
        // Members are reduced to the head of their family because the loop below visits heads
        // alone. If the services give course 21, child of 20, then 20 is stored and the family is
        // marked when the loop reaches 20.
        for (uint32_t n : services)
            familles.insert(TeteDeFamille(C.Base, n));
        TXiCours* cours = C.Base.XiCours();
        for (auto it = cours->Numeros(); it.Suivant();) {
            TypeCours c;
            if (cours->TryGet(it.Courant(), c) && c.ParenteCours != P::CoursFils)
                MarquerCours(it.Courant(), familles.count(it.Courant()) != 0, false);
        }
    });
    C.Ecrans.AfficherListeCours();
}

void TExtractionCours::EnleverCoursDesServicesSelectionnes()
{
    if (!C.Ecrans.Confirmer(Txt_(u"SupExtraConfirmEnleverCours")))
        return;
    C.Ecrans.ExecuterAvecPatience(Txt_(u"SupExtraEnCours"), [&] {
        TGardeCurseur garde{C.Base.XiCours()->_Courant()};
        for (uint32_t n : C.Ecrans.CoursDesServicesSelectionnes(true)) {
            TypeCours c;
            // The mark is read at each turn, so a family already removed through one member is not
            // written again. A child takes its whole family out, without the check on brothers
            // that EnleverLaSelection makes.
            if (C.Base.XiCours()->TryGet(n, c) && c.EstExtrait)
                MarquerCours(n, false, false);
        }
    });
    C.Ecrans.AfficherListeCours();
}

// Replaces the extraction by the families that have a course placed on the given date. A date
// outside the school year gives a week that no domain contains, so every family ends unmarked.
void TExtractionCours::ExtraireLesCoursDuJour(const TDateTime& ADate)
{
    C.Ecrans.RestaurerExtractionGeneration();
    const TParametresTemps& temps = *C.Base.ParametresTemps();
    uint32_t jour = 0, semaine = 0;
    JourEtSemaineDeDate(ADate, temps.PremiereDate(), jour, semaine);
    // At least 1, because it divides the place below.
    const uint32_t placesParJour = std::max<uint32_t>(1, temps.PlacesParJour());
    TXiCours* cours = C.Base.XiCours();
    TXiRelationParenteCours* parentes = C.Base.XiRelationParenteCours();
    const auto placeCeJour = [&](const TypeCours& c) {
        // Places run on through the week, so dividing by the places per day gives the day: with 20
        // per day, place 45 falls on day 2, a Wednesday when Monday is 0.
        return CoursEstPlace(c) && c.Place / placesParJour == jour &&
               SemaineDansDomaine(semaine, c.DomaineCours.FValeur);
    };
    {
        TGardeCurseur garde{cours->_Courant()};
        for (auto it = cours->Numeros(); it.Suivant();) {
            const uint32_t n = it.Courant();
            TypeCours c;
            if (!cours->TryGet(n, c) || c.ParenteCours == P::CoursFils)
                continue;
            bool marque = false;
            if (c.ParenteCours == P::CoursPere) {
                // The parent's weeks are tested first, which avoids reading the children when the
                // week is not among them. One child placed that day is then enough for the family.
                if (SemaineDansDomaine(semaine, c.DomaineCours.FValeur))
                    for (uint32_t f : parentes->ListeFils(n)) {
                        TypeCours fils;
                        if (cours->TryGet(f, fils) && placeCeJour(fils)) {
                            marque = true;
                            break;
                        }
                    }
            } else {
                marque = placeCeJour(c);
            }
            MarquerCours(n, marque, false);
        }
    }
    // Adds the week to those displayed when it is missing, so the extracted courses fall in a week
    // that is shown. Weeks already displayed are kept.
    if (semaine >= 1 && semaine <= TypeDomaine::NombreSemainesAnnee && !C.Semaines.SemaineAffichee(semaine))
        C.Semaines.AjouterSemaineAffichee(semaine);
    // The sheet keeps its courses and is asked to show them again now that the marks have changed.
    C.Ecrans.SelectionnerCoursDansFiche(C.Ecrans.CoursFiche(), false);
    C.Ecrans.AfficherListeCours();
}

} // namespace orv
