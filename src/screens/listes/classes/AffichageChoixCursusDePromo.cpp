/*
 * Keeps a working copy of the cursus that a set of promotions follows, with a line for the year
 * and one for each non-empty period of a calendar. Initialiser reads the links from the base into
 * the lines; later choices change the lines alone. Each line carries both a map from cursus to
 * promotions and the text of their names, and the two must be changed together.
 */
#include "screens/listes/classes/AffichageChoixCursusDePromo.h"

#include "business/calendriers/Calendriers.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/referentiel/Calendrier.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// Entries 0 to 4 of the calendar become periods 1 to 5.
constexpr uint32_t NombrePeriodesCalendrier = 5;

} // namespace

TAffichageChoixCursusDePromo::TAffichageChoixCursusDePromo(const TContexteCursus& AContexte) : C(AContexte)
{
    // Puts the year, period 0, at rank 1. A rank is not a period number: when only periods 1 and 4
    // have lines, period 4 is at rank 3.
    FIndexTri = FTable.CreerIndex(true, [](const TypeAffChoixCursusDePromo& A, const TypeAffChoixCursusDePromo& B) {
        return A.NoPeriode < B.NoPeriode ? -1 : (A.NoPeriode > B.NoPeriode ? 1 : 0);
    });
}

TAffichageChoixCursusDePromo::~TAffichageChoixCursusDePromo() = default;

TCursusDesRessources TAffichageChoixCursusDePromo::CursusDesRessourcesSurPeriode(uint32_t ANoPeriode) const
{
    TCursusDesRessources cursus;
    TXiRessourceCursus* liens = C.Base.XiRessourceCursus();
    TXiCursus* tableCursus = C.Base.XiCursus();
    if (!liens || !tableCursus)
        return cursus;
    for (const uint32_t promo : FTabRessources) {
        const uint32_t n =
            liens->NumeroCursusDeLaRessourceSurLaPeriodeDuCalendrier(promo, FNumeroCalendrier, ANoPeriode);
        // A promotion with no cursus, or whose cursus no longer exists, gets no entry, so a line
        // may cover fewer promotions than were asked for.
        if (n != 0 && tableCursus->Existe(n))
            cursus[n].insert(promo);
    }
    return cursus;
}

QString TAffichageChoixCursusDePromo::NomsCursus(const TCursusDesRessources& ACursus) const
{
    std::vector<uint32_t> numeros;
    // Key 0 stands for a choice of no cursus and has no name to show.
    for (const auto& [cursus, promos] : ACursus)
        if (cursus != 0)
            numeros.push_back(cursus);
    return numeros.empty() ? QString()
                           : TStrCursus(C).StrNomTableauCursusSelonConfig(numeros, TypeGenreAffichage::GA_Liste);
}

void TAffichageChoixCursusDePromo::AjouterLigne(uint32_t ANoPeriode, const QString& APeriode)
{
    TypeAffChoixCursusDePromo ligne;
    ligne.NoPeriode = ANoPeriode;
    ligne.Periode = APeriode;
    ligne.CursusDesRessources = CursusDesRessourcesSurPeriode(ANoPeriode);
    ligne.Cursus = NomsCursus(ligne.CursusDesRessources);
    FTable.CreerArticle(ligne);
}

void TAffichageChoixCursusDePromo::Initialiser(const std::set<uint32_t>& ARessources, uint32_t ANumeroCalendrier)
{
    FTable.Clear();
    // Promotions and calendar are stored before the first line is added, because AjouterLigne
    // reads both to find the cursus.
    FTabRessources = ARessources;
    FNumeroCalendrier = ANumeroCalendrier;
    AjouterLigne(0, Txt_(u"SupConstTouteLAnnee"));
    TypeCalendrier calendrier;
    // Without a known calendar the line for the year stays alone.
    if (ANumeroCalendrier == 0 || !C.Base.XiCalendrier() || !C.Base.XiCalendrier()->TryGet(ANumeroCalendrier, calendrier))
        return;
    for (uint32_t i = 0; i < NombrePeriodesCalendrier; ++i)
        if (!calendrier.Calendrier[i].EstVide())
            AjouterLigne(
                i + 1, TStrCalendrier::StrPeriodeDuCalendrierNumero(C.Base, ANumeroCalendrier, TypeGenreCalendrier(i)));
}

void TAffichageChoixCursusDePromo::GetArticleDeLigne(uint32_t ALigne, TypeAffChoixCursusDePromo& AArticle)
{
    if (ALigne == 0 || ALigne > FIndexTri->Count())
        return;
    if (const TArticle<TypeAffChoixCursusDePromo>* a = FIndexTri->ArticleDuRang(ALigne))
        AArticle = a->Contenu;
}

// The result points into the table's own record, not at a copy; don't keep it across Initialiser,
// which clears the table.
const TypeAffChoixCursusDePromo* TAffichageChoixCursusDePromo::GetArticleDePeriode(uint32_t ANoPeriode)
{
    for (uint32_t r = 1; r <= FIndexTri->Count(); ++r)
        if (const TArticle<TypeAffChoixCursusDePromo>* a = FIndexTri->ArticleDuRang(r); a && a->Contenu.NoPeriode == ANoPeriode)
            return &a->Contenu;
    return nullptr;
}

uint32_t TAffichageChoixCursusDePromo::NombreLignes()
{
    return FIndexTri->Count();
}

void TAffichageChoixCursusDePromo::ModifierCursusDePeriodeNumero(uint32_t ANoPeriode, uint32_t ANumeroCursus)
{
    // Works in two passes: this one only notes record numbers, so nothing changes while the index
    // is walked by rank.
    uint32_t cible = 0;
    std::vector<uint32_t> collectees;
    for (uint32_t r = 1; r <= FIndexTri->Count(); ++r) {
        const TArticle<TypeAffChoixCursusDePromo>* a = FIndexTri->ArticleDuRang(r);
        if (!a)
            continue;
        const TypeAffChoixCursusDePromo& l = a->Contenu;
        if (l.NoPeriode == ANoPeriode) {
            if (cible == 0)
                cible = a->FNumero;
            continue;
        }
        // A cursus for the year excludes every period and the reverse; between two periods only
        // the one holding the same cursus gives it up.
        if (ANumeroCursus != 0
            && (ANoPeriode == 0 || l.NoPeriode == 0 || l.CursusDesRessources.count(ANumeroCursus) != 0))
            collectees.push_back(a->FNumero);
    }
    // Leaves before any change when the period has no line, even if other lines were already
    // collected.
    if (cible == 0)
        return;

    TypeAffChoixCursusDePromo ligne;
    FTable.Get(cible, ligne);
    ligne.CursusDesRessources.clear();
    // Every promotion gets the choice, whatever it followed before. With 0 the map holds {0: all
    // promotions}, which differs from an empty map, where no cursus was found or the line was
    // emptied.
    ligne.CursusDesRessources[ANumeroCursus] = FTabRessources;
    ligne.Cursus = ANumeroCursus == 0 ? QString()
                                      : TStrCursus(C).StrNomCursusSelonConfig(ANumeroCursus, TypeGenreAffichage::GA_Liste);
    FTable.ModifierArticle(cible, ligne);

    for (const uint32_t n : collectees) {
        FTable.Get(n, ligne);
        // Between two periods only the chosen cursus goes: choosing Licence on period 2 turns
        // {Licence: {A}, Master: {B}} on period 1 into {Master: {B}}. When either line is the
        // year, the other line is emptied whole.
        if (ligne.NoPeriode != 0 && ANoPeriode != 0) {
            ligne.CursusDesRessources.erase(ANumeroCursus);
            ligne.Cursus = NomsCursus(ligne.CursusDesRessources);
        } else {
            ligne.CursusDesRessources.clear();
            ligne.Cursus.clear();
        }
        FTable.ModifierArticle(n, ligne);
    }
}

std::set<uint32_t> TAffichageChoixCursusDePromo::CursusDeLaLigne(const TypeAffChoixCursusDePromo& ALigne)
{
    // On a line set to no cursus the result is {0}, not an empty set.
    std::set<uint32_t> cursus;
    for (const auto& [n, promos] : ALigne.CursusDesRessources)
        cursus.insert(n);
    return cursus;
}

bool TAffichageChoixCursusDePromo::CursusCommunATousLesRessources(const TypeAffChoixCursusDePromo& ALigne,
                                                                  const std::set<uint32_t>& ARessources)
{
    // The size is tested first, so begin() is never read on an empty map. {Licence: {A}} fails for
    // promotions A and B, while {0: {A, B}} passes: sharing no cursus counts as common.
    return ALigne.CursusDesRessources.size() == 1 && ALigne.CursusDesRessources.begin()->second == ARessources;
}

} // namespace orv
