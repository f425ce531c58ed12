/*
 * Builds the list of day grids of a planning and walks through it. Filling turns the rows to print
 * into lines of resources, drops the useless ones if asked, and cuts the rest into grids by line
 * count, class and day. A position in that list then decides what the other methods answer:
 * courses, titles, line headings, holiday texts and availabilities all come from the current grid,
 * and they give a null or empty answer when there is none. The list must therefore be filled
 * before anything is read.
 */
#include "printing/grillesimprimees/JoursGrilles.h"

#include "printing/grillesimprimees/CalendrierGrilles.h"
#include "printing/grillesimprimees/CoursDansGrillePlanning.h"

#include "business/feries/JoursFeries.h"
#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/aides/RessourcesGrille.h"
#include "printing/communs/DisponibilitesImp.h"
#include "printing/communs/ImpChoixRenduClient.h"
#include "printing/communs/RangsRelationsImp.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "values/conteneurs/TableauIndices.h"
#include "data/xi/XiCourant.h"

#include "printing/grillesimprimees/CoursDansGrilleOV.h"

#include <algorithm>

namespace orv {

namespace {

using TypeGrillePlanning = TOptionsImprimablePlanning::TypeGrilleImprimer;

// For number 0 or an unknown resource AExiste is false and the genre returned has no meaning, so
// callers must test both.
TypeGenreRessource GenreDeRessource(TBaseXiOV& ABase, uint32_t ANumero, bool& AExiste)
{
    TypeRessource r;
    AExiste = ANumero != 0 && ABase.XiRessource()->TryGet(ANumero, r);
    return r.Genre;
}

// These are the genres that give way to their class: in headings under the grouping, in
// availabilities, and when lines are gathered by class.
bool EstPartieOuOption(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

// The grid days of a set of week-days, Monday to Sunday.
std::vector<uint32_t> JoursGrilleDe(TBaseXiOV& ABase, TypeEnsembleJoursOV AJours)
{
    std::vector<uint32_t> jours;
    for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
        if (AJours.Contient(j))
            jours.push_back(uint32_t(JourGrilleDuJourOV(ABase, j)));
    return jours;
}

bool JoursEnchaines(const TOptionsImprimablePlanning& AOptions)
{
    return AOptions.GrilleAImprimer == TypeGrillePlanning::impUneGrilleDeJours && !AOptions.SansEnchainement;
}

// The rendering's days set for the time of a pass or a grid's courses, and put back.
class TGardeJoursUtiles
{
public:
    // Writes through the caller's const options, so the options object itself must not be const.
    // The former days are copied before the body replaces them.
    TGardeJoursUtiles(const TOptionsImprimableGrille& AOptions, std::vector<uint32_t> AJours)
        : FRendu(const_cast<TRenduGrille&>(AOptions.RenduGrille)), FAvant(FRendu.JoursUtiles)
    {
        FRendu.JoursUtiles = std::move(AJours);
    }
    ~TGardeJoursUtiles() { FRendu.JoursUtiles = FAvant; }
    // A copy would put the former days back a second time, perhaps over newer ones.
    TGardeJoursUtiles(const TGardeJoursUtiles&) = delete;
    TGardeJoursUtiles& operator=(const TGardeJoursUtiles&) = delete;

private:
    // Must stay declared before FAvant, which is initialised from it.
    TRenduGrille& FRendu;
    std::vector<uint32_t> FAvant;
};

} // namespace

TJoursGrilles::TJoursGrilles(TContexteGrillesImp& AContexte, TypeGenreListeAvecImpressionPlanning AGenreImp)
    : TSourcesGrillesOV(AContexte.Base()), FContexte(AContexte), FGenreImp(AGenreImp)
{
}

TJoursGrilles::~TJoursGrilles()
{
    // The qualified name fixes the version called: a destructor does not reach an override in a
    // derived class, whose part is already gone.
    TJoursGrilles::Vider();
}

void TJoursGrilles::Vider()
{
    FGrilles.clear();
    FPosition = -1;
    FEstEpuise = true;
}

// Null before the first grid and past the last one. The pointer leads into FGrilles and dies when
// the list is cleared or filled again.
const TypeJoursGrilleImp* TJoursGrilles::GrilleCourante() const
{
    if (FPosition < 0 || size_t(FPosition) >= FGrilles.size())
        return nullptr;
    return &FGrilles[size_t(FPosition)];
}

// Answers the number of grids made and stands on the first one. The previous grids are gone even
// when nothing can be printed and the answer is 0.
int32_t TJoursGrilles::RemplirSourcesGrilles(const TOptionsImprimableGrille& AOptionsGrille)
{
    Vider();
    const auto* options = dynamic_cast<const TOptionsImprimablePlanning*>(&AOptionsGrille);
    const TTableauIndices* infos = InfosRessources();
    if (!infos || !options)
        return 0;
    TBaseXiOV& base = Base();
    // The lines: the useful resources of each row to print (per class under the grouping).
    TypeLignes lignes;
    {
        std::vector<uint32_t> rangs;
        // The index table counts from 1.
        for (int32_t i = 1; i <= infos->NombreElements(); ++i)
            rangs.push_back(infos->GetIndice(i));
        const bool regrouper = ContientImp(options->FiltreCours, impRegrouperRessourcesMemeClasse);
        std::vector<uint32_t> principales;
        for (const uint32_t rang : rangs) {
            // A rank without a relation, or whose relation cannot be read, gives no line.
            const uint32_t relation = RelationDuRang(base, rang);
            TypeRelationRessources r;
            if (relation == 0 || !base.XiRelationRessources()->TryGet(relation, r))
                continue;
            TypeRessourcesParGrille grilles;
            DeterminerRessourcesParGrilleDeRessources(base, {r.NumeroRessource2}, options->FiltreCours, false, grilles);
            if (grilles.empty() || grilles.front().RessourcesUtiles.empty())
                continue;
            // Under the grouping, rows sharing their first resource become one line: relations
            // (10, 21) and (10, 22) give a single line holding the useful resources of both.
            // Without it they give two lines, and a resource listed twice keeps both its lines.
            const uint32_t principale = regrouper ? r.NumeroRessource1 : r.NumeroRessource2;
            const auto it = std::find(principales.begin(), principales.end(), principale);
            if (regrouper && it != principales.end()) {
                // principales and lignes grow together, so an index found in one is valid in the
                // other.
                auto& ligne = lignes[size_t(it - principales.begin())];
                for (const uint32_t u : grilles.front().RessourcesUtiles)
                    if (std::find(ligne.begin(), ligne.end(), u) == ligne.end())
                        ligne.push_back(u);
            } else {
                principales.push_back(principale);
                lignes.push_back(grilles.front().RessourcesUtiles);
            }
        }
    }
    const TGardeCurseur garde(base.XiRessource()->_Courant());
    const TypeDomaine actif = options->GetDomaineActif();
    // No active week, no line or no day to print: the list stays empty and counts as exhausted.
    if (actif.EstVide() || lignes.empty() || TJourOV::CompterJours(options->JoursPlanning) == 0) {
        FEstEpuise = true;
        return 0;
    }
    if (options->GrilleAImprimer == TypeGrillePlanning::impUneGrilleDeJours) {
        // Passe reads AutoriserSautPageAnticipe to cut the lines by class, so setting it before
        // this call would change the grids.
        Passe(*options, lignes, options->JoursPlanning, actif);
        // Each grid of days starts a page of its own.
        const_cast<TOptionsImprimablePlanning*>(options)->AutoriserSautPageAnticipe = true;
    } else {
        // One pass a day puts all of Monday's grids before Tuesday's, and lets each day drop its
        // own useless lines.
        for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
            if (options->JoursPlanning.Contient(j))
                Passe(*options, lignes, TypeEnsembleJoursOV{j}, actif);
    }
    // From -1, Avancer moves to the first grid, or marks the list exhausted if the passes made
    // none.
    FPosition = -1;
    FEstEpuise = false;
    Avancer();
    return int32_t(FGrilles.size());
}

// Adds the grids of one set of days to the list: useless lines are removed, the rest is cut into
// chunks, and each chunk gives one grid, or one a day when the days are not chained.
void TJoursGrilles::Passe(const TOptionsImprimablePlanning& AOptions, const TypeLignes& ALignes,
                          TypeEnsembleJoursOV AJours, const TypeDomaine& AActif)
{
    TBaseXiOV& base = Base();
    // Lines are removed from a copy, because a line without courses on one day may have some in
    // the pass of another.
    TypeLignes copie = ALignes;
    // Must come before the trial grids below, which are initialised from these options and have to
    // see the days of this pass.
    const TGardeJoursUtiles jours(AOptions, JoursGrilleDe(base, AJours));
    if (AOptions.RenduGrille.SeulementTranchesUtiles) {
        // Each line is tried alone in a grid of its own over the active weeks, and goes if that
        // grid stays empty.
        std::erase_if(copie, [&](const std::vector<uint32_t>& ALigne) {
            TCoursDansGrillePlanning essai(FContexte, {ALigne}, AActif, JoursEnchaines(AOptions));
            essai.InitialiserCours(AOptions, true);
            return essai.EstVide();
        });
    }
    // A stored value below 1 would make chunks of no line: one line a grid at least.
    const size_t parGrille = size_t(std::max(1, AOptions.NbTranchesParGrille));
    // The class of a line led by a part or an option, otherwise 0. AEstPartie tells a real answer
    // from that 0.
    auto classeDe = [&](size_t ALigne, bool& AEstPartie) {
        bool existe = false;
        const uint32_t ressource = copie[ALigne].empty() ? 0 : copie[ALigne].front();
        const TypeGenreRessource genre = GenreDeRessource(base, ressource, existe);
        AEstPartie = existe && EstPartieOuOption(genre);
        return AEstPartie ? TRelationRessources::NumeroClasseDeRessource(base, ressource) : 0u;
    };
    // True when the last chunk filled up before its class ran out of parts; the next chunk then
    // carries on with the same class.
    bool suite = false;
    uint32_t classe = 0;
    size_t c = 0;
    while (c < copie.size()) {
        size_t n = std::min(parGrille, copie.size() - c);
        // Each class opens a grid with its parts behind it. With 3 lines a grid and the lines A,
        // a1, a2, a3, a4, B, where a1 to a4 are parts of A, the grids are A a1 a2, then a3 a4,
        // then B. A line that is neither a class nor the continuation of one is alone in its grid.
        // Without this option, 7 lines simply make 3, 3 and 1.
        if (AOptions.AutoriserSautPageAnticipe) {
            bool existe = false;
            const uint32_t ressource = copie[c].empty() ? 0 : copie[c].front();
            const bool ligneClasse = GenreDeRessource(base, ressource, existe) == TypeGenreRessource::Classe && existe;
            size_t k = 1;
            if (ligneClasse || suite) {
                // A continued chunk starts with a part, so the class kept from the chunk before
                // must not be replaced by it.
                if (!suite)
                    classe = ressource;
                bool partie = false;
                // The order of the tests matters: the bound protects the read of the line, and
                // partie is set by the call just before it is tested.
                while (c + k < copie.size() && classeDe(c + k, partie) == classe && partie && k < n)
                    ++k;
                suite = c + k < copie.size() && classeDe(c + k, partie) == classe && partie;
            } else {
                suite = false;
            }
            // Both values are at least 1, so each turn takes a line and the loop ends.
            n = std::min(k, n);
        }
        const TypeLignes morceau(copie.begin() + std::ptrdiff_t(c), copie.begin() + std::ptrdiff_t(c + n));
        // With one grid a day, AJours already holds a single day, so one grid is enough here too.
        if (JoursEnchaines(AOptions) || AOptions.GrilleAImprimer == TypeGrillePlanning::impUneGrilleParJour) {
            FGrilles.push_back({AJours, morceau, AActif, 0, true});
        } else {
            // Days not chained give a grid each, and only the first carries the page break: two
            // chunks over Monday to Wednesday make six grids, with a break on the first and the
            // fourth.
            bool premier = true;
            for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
                if (AJours.Contient(j)) {
                    FGrilles.push_back({TypeEnsembleJoursOV{j}, morceau, AActif, 0, premier});
                    premier = false;
                }
        }
        c += n;
    }
}

Possede<TCoursDansGrille> TJoursGrilles::CreerCoursDansGrilleCourante(const TOptionsImprimableGrille& AOptions)
{
    const TypeJoursGrilleImp* g = GrilleCourante();
    const auto* options = dynamic_cast<const TOptionsImprimablePlanning*>(&AOptions);
    // Null without a current grid or with options of another kind, so callers must test the result
    // before using it.
    if (!g || !options)
        return nullptr;
    // The engine prints the grid's days: the rendering keeps them for the grid.
    const_cast<TRenduGrille&>(AOptions.RenduGrille).JoursUtiles = JoursGrilleDe(Base(), g->JoursGrille);
    return FairePossede<TCoursDansGrillePlanning>(FContexte, g->RessourcesJoursGrille, g->DomaineJoursGrille,
                                                  JoursEnchaines(*options));
}

int32_t TJoursGrilles::NumeroCourant() const
{
    // Counts from 1, the numbering AllerAuNumero expects; 0 means no current grid.
    return GrilleCourante() ? FPosition + 1 : 0;
}

// Steps to the next grid and tells whether it begins a new page. With no current grid it goes to
// the first one without announcing a page break, whatever that grid's own mark; this holds before
// the start and also once the list is exhausted.
void TJoursGrilles::Avancer()
{
    if (GrilleCourante()) {
        ++FPosition;
        const TypeJoursGrilleImp* g = GrilleCourante();
        FNouvelleRessource = g && g->AvecSautPageAvant;
    } else {
        FPosition = 0;
        FNouvelleRessource = false;
    }
    if (GrilleCourante()) {
        FEstEpuise = false;
    } else {
        // Resting just past the end makes GrilleCourante answer null.
        FPosition = int32_t(FGrilles.size());
        FEstEpuise = true;
    }
}

void TJoursGrilles::AllerAuNumero(int32_t ANumero)
{
    if (ANumero < 1 || size_t(ANumero) > FGrilles.size())
        return;
    // Stops one grid short and lets Avancer do the last step, so that the flags follow: number 3
    // sets position 1, then moves to 2. Number 1 sets -1, which Avancer turns into 0. A number out
    // of range leaves the position alone.
    FPosition = ANumero - 2;
    Avancer();
}

void TJoursGrilles::AffecterNumeroPageDansGrilleCourante(int32_t ANumeroPage)
{
    if (GrilleCourante())
        FGrilles[size_t(FPosition)].NumeroPageImprimee = ANumeroPage;
}

TypeDomaine TJoursGrilles::DomaineCourant() const
{
    const TypeJoursGrilleImp* g = GrilleCourante();
    return g ? g->DomaineJoursGrille : DomaineVide;
}

TypeEnsembleJoursOV TJoursGrilles::JoursGrille() const
{
    const TypeJoursGrilleImp* g = GrilleCourante();
    return g ? g->JoursGrille : TypeEnsembleJoursOV{};
}

// The resource that stands for a line, counted from 1: its first one, or that one's class when the
// grouping is on and it is a part or an option. Answers 0 outside the grid or for an empty line.
uint32_t TJoursGrilles::RessourceEnTete(TypeTrancheImp ATranche, const TOptionsImprimableGrille& AOptions) const
{
    const TypeJoursGrilleImp* g = GrilleCourante();
    if (!g || ATranche < 1 || size_t(ATranche) > g->RessourcesJoursGrille.size() ||
        g->RessourcesJoursGrille[size_t(ATranche - 1)].empty())
        return 0;
    uint32_t r = g->RessourcesJoursGrille[size_t(ATranche - 1)].front();
    const auto* options = dynamic_cast<const TOptionsImprimableGrilleOV*>(&AOptions);
    bool existe = false;
    // existe is tested last because the call before it sets it.
    if (options && ContientImp(options->FiltreCours, impRegrouperRessourcesMemeClasse) &&
        EstPartieOuOption(GenreDeRessource(Base(), r, existe)) && existe)
        r = TRelationRessources::NumeroClasseDeRessource(Base(), r);
    return r;
}

QString TJoursGrilles::TexteTranche(TypeTrancheImp ATranche, bool, const TOptionsImprimableGrille& AOptions) const
{
    const uint32_t r = RessourceEnTete(ATranche, AOptions);
    const auto* options = dynamic_cast<const TOptionsImprimablePlanning*>(&AOptions);
    if (r == 0 || !options)
        return {};
    return TImpChoixRenduClient::StrRessourceTitre(Base(), r, *options);
}

TFontStyles TJoursGrilles::StyleTexteTranche(TypeTrancheImp ATranche, const TOptionsImprimableGrille& AOptions) const
{
    bool existe = false;
    // Judged on the heading resource, so a part replaced by its class under the grouping comes out
    // bold, not italic.
    const TypeGenreRessource genre = GenreDeRessource(Base(), RessourceEnTete(ATranche, AOptions), existe);
    if (existe && genre == TypeGenreRessource::Classe)
        return fsBold;
    if (existe && EstPartieOuOption(genre))
        return fsItalic;
    return AOptions.StylePoliceLegendes;
}

QString TJoursGrilles::TexteJourFerie(TypeTrancheImp, int32_t AJourDansGrille,
                                      const TOptionsImprimableGrille& AOptionsGrille) const
{
    const TypeJoursGrilleImp* g = GrilleCourante();
    const auto* options = dynamic_cast<const TOptionsImprimablePlanning*>(&AOptionsGrille);
    if (!g || !options)
        return {};
    // Given without looking at the weeks: TImprimablePlanning checks that the day is a holiday in
    // all of them before asking.
    if (options->GrilleAImprimer == TypeGrillePlanning::impUneGrilleParJour)
        return Txt_(u"SupGrilleFerie");
    const TypeJourOV jour = JourOVDuJourGrille(Base(), AJourDansGrille);
    const TypeDomaine feries =
        DomaineFerieDuJour(Base(), jour, g->DomaineJoursGrille, Base().ParametresTemps()->PremiereDate());
    // The empty domain is excluded because it would equal an empty set of holidays.
    return !g->DomaineJoursGrille.EstVide() && feries == g->DomaineJoursGrille ? Txt_(u"SupGrilleFerie") : QString();
}

QString TJoursGrilles::StrTitreGrilleCourante(const TOptionsImprimableGrille& AOptions, TypeLongueurLibelle ALongueur,
                                              bool AAvecLimiteDomaineDiscontinu) const
{
    const TypeJoursGrilleImp* g = GrilleCourante();
    const auto* options = dynamic_cast<const TOptionsImprimablePlanning*>(&AOptions);
    if (!g || !options)
        return {};
    const TGardeCurseur garde(Base().XiRessource()->_Courant());
    // Replacing the tags parses the template into the title's own tag list first.
    auto& titre = const_cast<TOptionsTitre&>(options->OptionsTitre);
    return titre.RemplacerBalisesPlanningAvecJours(Base(), g->DomaineJoursGrille, g->JoursGrille, ALongueur,
                                                   AAvecLimiteDomaineDiscontinu, options->AvecSemainesCalendaires);
}

// One matrix row a line and one column an hour. Null when there is no current grid, or when the
// rendering asks for neither unavailabilities nor wishes.
Possede<TMatriceDisponibilites> TJoursGrilles::GetMatriceDisponibilites(const TOptionsImprimableGrille& AOptions,
                                                                        const TCoordsUtilesGrille& ACoordsUtiles)
{
    const TypeDisponibilitesImp dispos = AOptions.RenduGrille.Disponibilites;
    const TypeJoursGrilleImp* g = GrilleCourante();
    if (!g || (!ContientImp(dispos, impIndisponibilite) && !ContientImp(dispos, impVoeu)))
        return nullptr;
    TBaseXiOV& base = Base();
    auto matrice = FairePossede<TMatriceDisponibilitesOV>(ACoordsUtiles.NbTranchesUtiles(), ACoordsUtiles.NbHoraires());
    const uint32_t placesParJour = base.ParametresTemps()->PlacesParJour();
    // A grid of one day starts its hours at that day; a grid of several days counts from 0.
    const int32_t jourBase =
        TJourOV::CompterJours(g->JoursGrille) == 1 ? int32_t(TJourOV::ChercherLePremierJour(g->JoursGrille)) - 1 : 0;
    for (size_t i = 0; i < g->RessourcesJoursGrille.size(); ++i) {
        // A fresh table for each line. Only the line's first resource counts: a part or an option
        // is replaced by its class, while a group, an unknown resource or a part without a class
        // leaves the table empty and the row unmarked.
        TTableauIndices ressources(16);
        if (!g->RessourcesJoursGrille[i].empty()) {
            const uint32_t r = g->RessourcesJoursGrille[i].front();
            bool existe = false;
            const TypeGenreRessource genre = GenreDeRessource(base, r, existe);
            if (existe && EstPartieOuOption(genre)) {
                if (const uint32_t classe = TRelationRessources::NumeroClasseDeRessource(base, r))
                    ressources.AjouterUnIndice(classe);
            } else if (existe && genre != TypeGenreRessource::Groupe) {
                ressources.AjouterUnIndice(r);
            }
        }
        if (ressources.NombreElements() == 0)
            continue;
        for (int32_t h = 0; h < ACoordsUtiles.NbHoraires(); ++h) {
            // Places run on from day to day: with 20 places a day, place 5 of day 2 is 45.
            const uint32_t place =
                uint32_t(ACoordsUtiles.Jour(jourBase, h)) * placesParJour + ACoordsUtiles.PlaceDansJour(h);
            if (auto* cellule = dynamic_cast<TDisponibilitesImp*>(matrice->GetDispos(int32_t(i), h)))
                MarquerDisponibilitesPlace(AOptions, ressources, *cellule, g->DomaineJoursGrille, place);
        }
    }
    return matrice;
}

} // namespace orv
