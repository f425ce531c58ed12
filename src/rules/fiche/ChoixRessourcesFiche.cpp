/*
 * Turns chosen resources into changes of a sheet's rubrics. AppliquerLignesChoisies filters the
 * rows and hands each resource to RemplacerRubriqueParRessource, which removes the old rubric with
 * its dependants and then adds. Adding asks SemainesAPrendre which weeks are left, and widens a
 * rubric or inserts one. The rubric list is read anew at each step, so a resource sees what the
 * previous ones did. GenreRessourceEdite must be set beforehand: rows of another genre are
 * skipped, and the group genre also lets resources through with no week left.
 */
#include "rules/fiche/ChoixRessourcesFiche.h"

#include "platform/rtl/Possede.h"
#include "rules/selection/TypesSelection.h"
#include "runtime/traduction/Dictionnaire.h"

#include <algorithm>
#include <memory>

namespace orv {

namespace {

using R = TypeGenreRessource;

TypeDomaine Union(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() | B.Masquee());
}

// The weeks of A that are not in B: 1 to 8 without 1 to 4 leaves 5 to 8.
TypeDomaine Sauf(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

bool EstPublic(R AGenre)
{
    return AGenre == R::Classe || AGenre == R::TD || AGenre == R::Option;
}

// The genre is tested first, so the number of rooms is asked of rooms alone.
bool EstMultiSalle(IRessourcesChoixFiche& ARes, uint32_t ARessource)
{
    return ARes.Genre(ARessource) == R::Salle && ARes.NombreSalles(ARessource) > 1;
}

// The rubrics of a resource, of its own genre.
std::vector<TRubrique*> RubriquesDe(TFicheEditee& AFiche, IRessourcesChoixFiche& ARes, uint32_t ARessource)
{
    // The matches go into a vector of their own, so a caller can remove rubrics from the sheet
    // while walking the result.
    std::vector<TRubrique*> r;
    for (TRubrique* rub : AFiche.Rubriques.ListeRubriquesDuGenre(GenreRessourceVersGenreRubrique(ARes.Genre(ARessource))))
        if (rub->NumeroRessource() == ARessource)
            r.push_back(rub);
    return r;
}

void Enlever(TFicheEditee& AFiche, TRubrique* ARubrique)
{
    if (ARubrique != nullptr)
        AFiche.Rubriques.ExtraireElement(ARubrique);
}

void EnleverRubriquesDe(TFicheEditee& AFiche, IRessourcesChoixFiche& ARes, uint32_t ARessource)
{
    for (TRubrique* r : RubriquesDe(AFiche, ARes, ARessource))
        Enlever(AFiche, r);
}

// Every group rubric whose group still exists.
void EnleverGroupesExistants(TFicheEditee& AFiche, IRessourcesChoixFiche& ARes)
{
    for (TRubrique* r : AFiche.Rubriques.ListeRubriquesDuGenre(TypeGenreRubrique::RubGroupe))
        if (ARes.Existe(r->NumeroRessource()))
            Enlever(AFiche, r);
}

// The rubric and what depends on it: a group's components, the groups over a public.
void EnleverAvecDependants(TFicheEditee& AFiche, IRessourcesChoixFiche& ARes, TRubrique* ARubrique)
{
    // Number and genre are read before anything is removed, as the rubric is not to be read
    // afterwards.
    const uint32_t n = ARubrique->NumeroRessource();
    const R genre = GenreRubriqueVersGenreRessource(ARubrique->GenreRubrique());
    if (genre == R::Groupe && ARubrique->GenreRubrique() == TypeGenreRubrique::RubGroupe) {
        const std::vector<uint32_t> membres = ARes.RessourcesLiees(n);
        Enlever(AFiche, ARubrique);
        // Each component loses all its rubrics, including one that was added on its own and not
        // through the group.
        for (uint32_t m : membres)
            EnleverRubriquesDe(AFiche, ARes, m);
        return;
    }
    // The groups holding this class, part or option go too, but their other components stay on the
    // sheet.
    if (EstPublic(genre))
        for (TRubrique* g : AFiche.Rubriques.ListeRubriquesDuGenre(TypeGenreRubrique::RubGroupe)) {
            const std::vector<uint32_t> l = ARes.RessourcesLiees(g->NumeroRessource());
            if (std::find(l.begin(), l.end(), n) != l.end())
                Enlever(AFiche, g);
        }
    Enlever(AFiche, ARubrique);
}

// The resources whose rubrics count as the resource's presence: its own, a class's parts, a
// part's class; groups and rooms standing for several rooms do not count.
std::vector<uint32_t> RessourcesPresence(IRessourcesChoixFiche& ARes, uint32_t AY)
{
    // An empty answer means that no week counts as held, so nothing is subtracted on that account.
    // For a class 10 with part 30 the answer is {10, 30}: weeks taken by the part count for the
    // class.
    std::vector<uint32_t> r;
    if (ARes.Genre(AY) == R::Groupe || EstMultiSalle(ARes, AY))
        return r;
    r.push_back(AY);
    if (EstPublic(ARes.Genre(AY)))
        for (uint32_t l : ARes.RessourcesLiees(AY))
            r.push_back(l);
    return r;
}

TypeDomaine SemainesDesRubriques(TFicheEditee& AFiche, IRessourcesChoixFiche& ARes, const std::vector<uint32_t>& ARessources)
{
    TypeDomaine d;
    for (uint32_t n : ARessources)
        for (TRubrique* r : RubriquesDe(AFiche, ARes, n))
            d = Union(d, r->DomaineRubrique());
    return d;
}

// Inserts Y with weeks W: a room standing for k rooms shares W among its k rubrics once it has
// them all, otherwise gets one more rubric.
void InsererRessource(TFicheEditee& AFiche, IRessourcesChoixFiche& ARes, uint32_t AY, TypeDomaine AW)
{
    const int32_t k = EstMultiSalle(ARes, AY) ? ARes.NombreSalles(AY) : 1;
    std::vector<TRubrique*> existantes = RubriquesDe(AFiche, ARes, AY);
    // With k above 1, all rubrics exist and the weeks are spread over them. Each takes W, and the
    // weeks it already had pass on to the next. Rubrics on 1 to 4 and 5 to 8 with W 3 to 6: the
    // first becomes 1 to 6 and passes on 3 to 4, the second becomes 3 to 8 and nothing is left.
    // For k = 1 the caller has already dealt with an existing rubric.
    if (int32_t(existantes.size()) >= k) {
        for (TRubrique* r : existantes) {
            if (AW.EstVide())
                break;
            // Read before the change: afterwards the rubric would contain the whole of W, and all
            // of it would pass on.
            const TypeDomaine avant = r->DomaineRubrique();
            r->SetDomaineRubrique(Union(avant, AW));
            AW = AW & avant;
        }
        return;
    }
    auto rub = FairePossede<TRubrique>(AY, GenreRessourceVersGenreRubrique(ARes.Genre(AY)));
    rub->SetDomaineRubrique(AW);
    // The course weeks are the whole processing domain, even when the rubric itself takes fewer.
    rub->SetDomaineCoursRubrique(AFiche.DomaineTraitement);
    if (ARes.Genre(AY) == R::Salle)
        rub->NumeroGroupe = ARes.GroupeDeSalles(AY);
    // The rooms of one multi-room resource are distinct rubrics of the same room.
    const bool doublons = AFiche.Rubriques.FAvecDoublons;
    AFiche.Rubriques.FAvecDoublons = doublons || k > 1;
    AFiche.Rubriques.InsererElement(std::move(rub), AFiche.DomainePotentiel, false);
    // The list gets back the setting it had, so later insertions follow its usual rule on
    // duplicates.
    AFiche.Rubriques.FAvecDoublons = doublons;
    EtatEditionFiche().GenreRubriqueEdite = GenreRessourceVersGenreRubrique(ARes.Genre(AY));
}

void AjouterRessource(TFicheEditee& AFiche, IRessourcesChoixFiche& ARes, uint32_t AY, const TypeDomaine& AD)
{
    const TypeDomaine w = SemainesAPrendre(AFiche, ARes, AY, AD);
    // While a group is edited, a resource with no week left still goes on. With components 10 and
    // 30, where 30 is a part of 10, adding 10 covers the weeks of 30, yet 30 is still handed to
    // the insertion, with no weeks.
    const bool groupeEdite = EtatEditionFiche().GenreRessourceEdite == R::Groupe;
    if (w.EstVide() && !groupeEdite)
        return;
    if (!EstMultiSalle(ARes, AY)) {
        const std::vector<TRubrique*> existantes = RubriquesDe(AFiche, ARes, AY);
        if (!existantes.empty()) {
            // The first rubric is widened rather than a second one inserted, so an ordinary
            // resource keeps one rubric when its weeks grow.
            existantes.front()->SetDomaineRubrique(Union(existantes.front()->DomaineRubrique(), w));
            return;
        }
    }
    InsererRessource(AFiche, ARes, AY, w);
}

} // namespace

TEtatEditionFiche& EtatEditionFiche()
{
    // One state for the whole program, built on the first call. The reference lets callers write
    // to it, and what they set stays until changed.
    static TEtatEditionFiche etat;
    return etat;
}

TOuvertureSelectionFiche OuvertureSelectionFiche(int32_t AMode, TypeGenreRessource AGenre, bool APlusieurs)
{
    TOuvertureSelectionFiche o;
    const bool avecTitre = AGenre == R::Salle || AGenre == R::Classe || AGenre == R::TD || AGenre == R::Option
                        || AGenre == R::Professeur;
    // In extraction APlusieurs plays no part: partitions are left out even when several resources
    // may be chosen, and a fixed line is kept for rooms alone.
    if (AMode == ModeFicheExtraction) {
        o.AvecAucun = true;
        o.AvecPartition = false;
        o.LignesFixes = AGenre == R::Salle ? 1 : 0;
        return o;
    }
    o.AvecAucun = false;
    o.AvecPartition = APlusieurs;
    o.LignesFixes = avecTitre ? 1 : 0;
    return o;
}

TypeDomaine SemainesAPrendre(TFicheEditee& AFiche, IRessourcesChoixFiche& ARes, uint32_t AY, const TypeDomaine& AD)
{
    // Weeks on which Y is already there.
    TypeDomaine p;
    // In extraction the resource's own rubrics are looked at here, and a group already on the
    // sheet counts as holding all the processing weeks, whatever its rubric says.
    if (AFiche.Mode == ModeFicheExtraction) {
        for (TRubrique* r : RubriquesDe(AFiche, ARes, AY))
            p = Union(p, ARes.Genre(AY) == R::Groupe ? AFiche.DomaineTraitement : r->DomaineRubrique());
    }
    else
        p = SemainesDesRubriques(AFiche, ARes, RessourcesPresence(ARes, AY));
    TypeDomaine w = Sauf(AD, p);
    if (!EstMultiSalle(ARes, AY)) {
        std::vector<uint32_t> tenues = RessourcesPresence(ARes, AY);
        // A room is also held on the weeks of its mother room, so those are taken off as well.
        if (ARes.Genre(AY) == R::Salle)
            if (const uint32_t mere = ARes.GroupeDeSalles(AY); mere != 0)
                tenues.push_back(mere);
        return Sauf(w, SemainesDesRubriques(AFiche, ARes, tenues));
    }
    // A room standing for several rooms: a week stays while one more of them fits.
    std::vector<uint32_t> salles{AY};
    // Rooms of one group share the places, so the rubrics of the others count too. AY is already
    // in the list and is skipped, or its rubrics would count twice.
    if (const uint32_t groupe = ARes.GroupeDeSalles(AY); groupe != 0)
        for (uint32_t s : ARes.SallesDuGroupe(groupe))
            if (s != AY)
                salles.push_back(s);
    const int32_t n = ARes.NombreSalles(AY);
    TypeDomaine reste;
    for (uint32_t semaine : w.EnTableau()) {
        int32_t prises = 0;
        for (uint32_t s : salles)
            for (TRubrique* r : RubriquesDe(AFiche, ARes, s))
                if (r->DomaineRubrique().Masquee() & (uint64_t(1) << semaine))
                    ++prises;
        // With n = 3 and two rubrics on a week, 2 + 1 <= 3 and the week stays; with three, 3 + 1 >
        // 3 and it goes.
        if (prises + 1 <= n)
            reste.Ajouter(semaine);
    }
    return reste;
}

bool RessourceAAjouterSurSemaines(TFicheEditee& AFiche, IRessourcesChoixFiche& ARes, const TRubrique* AARemplacer,
                                  uint32_t AX)
{
    // Nothing is removed for this question: the rubric to replace is still on the sheet and its
    // weeks count as held by its resource.
    TypeDomaine d = AFiche.DomaineTraitement;
    if (AARemplacer != nullptr)
        d = d & AARemplacer->DomaineRubrique();
    return !SemainesAPrendre(AFiche, ARes, AX, d).EstVide();
}

void RemplacerRubriqueParRessource(TFicheEditee& AFiche, IRessourcesChoixFiche& ARes, TRubrique* AARemplacer,
                                   uint32_t AX)
{
    TypeDomaine d = AFiche.DomaineTraitement;
    if (AARemplacer != nullptr) {
        // The weeks are taken from the old rubric before it is removed; the new resource is then
        // offered those and no others.
        d = d & AARemplacer->DomaineRubrique();
        EnleverAvecDependants(AFiche, ARes, AARemplacer);
    }
    // The removal above has already been done, so a 0 or unknown resource leaves the sheet without
    // the old rubric.
    if (AX == 0 || !ARes.Existe(AX))
        return;
    const R genre = ARes.Genre(AX);
    if (genre == R::Groupe) {
        if (AFiche.Rubriques.NombreRubriquesDuGenre(TypeGenreRubrique::RubGroupe) > 1)
            EnleverGroupesExistants(AFiche, ARes);
        const std::vector<uint32_t> composantes = ARes.RessourcesLiees(AX);
        // Stays true on a sheet without class, part or option. One existing public that is not a
        // component of AX makes it false.
        bool toutesComposantes = true;
        uint32_t publics[3] = {};
        for (TypeGenreRubrique g : {TypeGenreRubrique::RubClasse, TypeGenreRubrique::RubTD, TypeGenreRubrique::RubOption})
            for (TRubrique* r : AFiche.Rubriques.ListeRubriquesDuGenre(g)) {
                // The index is the distance from RubClasse, so the three genres must stay within
                // the three places of the array.
                ++publics[size_t(g) - size_t(TypeGenreRubrique::RubClasse)];
                if (ARes.Existe(r->NumeroRessource())
                    && std::find(composantes.begin(), composantes.end(), r->NumeroRessource()) == composantes.end())
                    toutesComposantes = false;
            }
        // The group gets a rubric of its own in these two cases; otherwise its components alone
        // are added.
        if ((publics[0] == 1 && publics[1] == 1 && publics[2] == 1) || toutesComposantes)
            AjouterRessource(AFiche, ARes, AX, d);
        // Components go straight to AjouterRessource. Through RemplacerRubriqueParRessource, a
        // class among them would remove the group just inserted.
        for (uint32_t c : composantes)
            AjouterRessource(AFiche, ARes, c, d);
        return;
    }
    // Groups go whether or not they contain the new class, part or option.
    if (EstPublic(genre))
        EnleverGroupesExistants(AFiche, ARes);
    AjouterRessource(AFiche, ARes, AX, d);
}

TStatut AppliquerLignesChoisies(TFicheEditee& AFiche, IRessourcesChoixFiche& ARes,
                                const std::vector<TypeSelection>& ALignes, TRubrique* AARemplacer,
                                const std::function<std::vector<uint32_t>(uint32_t APartition)>& APartiesDePartition)
{
    const R edite = EtatEditionFiche().GenreRessourceEdite;
    // Kept apart because AARemplacer is set to null once the first resource has been applied.
    const bool remplacement = AARemplacer != nullptr;
    // The refusal is the same sentence for every empty group: it is told once by the caller.
    bool groupeVideRefuse = false;
    auto appliquer = [&](uint32_t ARessource) {
        // Existence comes first, so the genre is not asked of an unknown resource.
        if (!ARes.Existe(ARessource) || ARes.Genre(ARessource) != edite)
            return;
        // Refused before the sheet is touched, so the rubric to replace is still there after an
        // empty group.
        if (edite == R::Groupe && ARes.RessourcesLiees(ARessource).empty()) {
            groupeVideRefuse = true;
            return;
        }
        // The replaced rubric goes with the first resource applied; the others are added.
        RemplacerRubriqueParRessource(AFiche, ARes, AARemplacer, ARessource);
        AARemplacer = nullptr;
    };
    for (const TypeSelection& l : ALignes) {
        if (l.EstInfo)
            continue;
        if (l.EstPartition) {
            if (APartiesDePartition)
                for (uint32_t p : APartiesDePartition(l.NumeroPointeur))
                    appliquer(p);
        }
        else
            for (int32_t i = 0; i < std::max(l.NbOccurence, 1); ++i)
                appliquer(l.NumeroPointeur);
        // Title rows were skipped above and do not use up the turn. The first other row does, even
        // if it was refused, and it is applied whole, with all its parts or occurrences.
        if (remplacement)
            break;
    }
    // A failure does not mean an unchanged sheet: the other rows have been applied.
    if (groupeVideRefuse)
        return TStatut::Echec(Txt_(u"SupConstLe_regroupement_ne_contient_pas_de_compo7"));
    return TStatut::Succes();
}

} // namespace orv
