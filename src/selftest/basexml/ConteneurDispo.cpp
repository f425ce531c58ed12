/*
 * Turns runs of places numbered through the week into entries by day pattern and back, and moves
 * those entries to and from XML. Both conversions pass through one grid of FJourSemaine *
 * FPlacesJour cells per set of weeks, which merges runs that touch or overlap. FPlacesJour starts
 * at 0 and must be set before either conversion, or nothing comes out. The entries live in FDispo,
 * indexed like FTypesDispo: grouping adds to them, reading XML replaces them. Comparison leaves
 * the entries alone and records what is missing in the shared correspondence.
 */
#include "selftest/basexml/ConteneurDispo.h"

#include "selftest/basexml/AttributsXML.h"
#include "selftest/basexml/CorrespondanceBaseXML.h"
#include "selftest/basexml/EnsemblesTextes.h"

#include <QDomDocument>

#include <algorithm>

namespace orv {

namespace {

// The cells of the week marked on one set of weeks.
struct TGrille
{
    TypeDomaine Semaines;
    std::vector<bool> Cases;
};

} // namespace

// The order of the names fixes the kind positions used everywhere: 0 for "Voeu", 1 for "Indispo".
// FDispo starts with one list for each.
TConteneurDispo::TConteneurDispo(uint32_t ANumabs, TCorrespondance* ACorrespondant)
    : TConteneur(ANumabs, ACorrespondant), FDispo(2), FTypesDispo{QStringLiteral("Voeu"), QStringLiteral("Indispo")}
{
}

// Weeks outside the school year do not count: with a year of weeks 1 to 40, the sets 1..40 and
// 1..45 are the same.
bool TConteneurDispo::MemesSemaines(const TypeDomaine& A, const TypeDomaine& B) const
{
    return (A & FDomaineAnnee) == (B & FDomaineAnnee);
}

void TConteneurDispo::GrouperDisponibilites(size_t AGenre, const std::vector<TypePlageDispo>& APlages)
{
    if (AGenre >= FDispo.size() || FPlacesJour == 0)
        return;
    const uint32_t cases = FJourSemaine * FPlacesJour;
    std::vector<TGrille> grilles;
    for (const TypePlageDispo& p : APlages) {
        auto g = std::find_if(grilles.begin(), grilles.end(),
                              [&](const TGrille& x) { return MemesSemaines(x.Semaines, p.Semaines); });
        if (g == grilles.end()) {
            grilles.push_back({p.Semaines, std::vector<bool>(cases, false)});
            // Taken again because push_back may move the elements and invalidate the iterator.
            g = grilles.end() - 1;
        }
        // A run going past the end of the week is cut there, as the grid has no cell beyond it.
        for (uint32_t q = p.PlaceDebut; q <= p.PlaceFin && q < cases; ++q)
            g->Cases[q] = true;
    }
    std::vector<TypeRessourceDispo>& entrees = FDispo[AGenre];
    for (const TGrille& g : grilles)
        for (uint32_t jour = 0; jour < FJourSemaine; ++jour) {
            EnsembleCardinal places;
            for (uint32_t p = 0; p < FPlacesJour; ++p)
                if (g.Cases[jour * FPlacesJour + p])
                    (void)places.Ajouter(p);
            if (places.EstVide())
                continue;
            // The search covers the entries already in FDispo, including those of earlier calls,
            // so a day can join any entry of this kind with the same places and weeks.
            auto meme = std::find_if(entrees.begin(), entrees.end(), [&](const TypeRessourceDispo& e) {
                return MemesSemaines(e.DomaineDisponibilite, g.Semaines) && e.Places == places;
            });
            if (meme != entrees.end()) {
                (void)meme->Jour.Ajouter(jour);
                continue;
            }
            TypeRessourceDispo e;
            e.Jour = {jour};
            e.Places = places;
            // A full day keeps its complete set of places beside the flag, whereas a whole day
            // read from XML has the flag and an empty set.
            e.JourEntier = places.Count() == int32_t(FPlacesJour);
            e.GenreDisponibilite = FTypesDispo.value(qsizetype(AGenre));
            e.DomaineDisponibilite = g.Semaines;
            entrees.push_back(std::move(e));
        }
}

// Runs come out grouped by set of weeks, in the order the sets first appear in the entries, and by
// rising place within each set.
std::vector<TypePlageDispo> TConteneurDispo::PlagesDisponibilites(size_t AGenre) const
{
    std::vector<TypePlageDispo> r;
    if (AGenre >= FDispo.size() || FPlacesJour == 0)
        return r;
    const uint32_t cases = FJourSemaine * FPlacesJour;
    std::vector<TGrille> grilles;
    for (const TypeRessourceDispo& e : FDispo[AGenre]) {
        auto g = std::find_if(grilles.begin(), grilles.end(),
                              [&](const TGrille& x) { return MemesSemaines(x.Semaines, e.DomaineDisponibilite); });
        if (g == grilles.end()) {
            grilles.push_back({e.DomaineDisponibilite, std::vector<bool>(cases, false)});
            g = grilles.end() - 1;
        }
        for (uint32_t jour : e.Jour) {
            // A day outside the week would index past the end of the grid.
            if (jour >= FJourSemaine)
                continue;
            // The flag alone fills the day, since a whole day read from XML has no places to look
            // up. Places from FPlacesJour up are ignored.
            for (uint32_t p = 0; p < FPlacesJour; ++p)
                if (e.JourEntier || e.Places.Contient(p))
                    g->Cases[jour * FPlacesJour + p] = true;
        }
    }
    for (const TGrille& g : grilles)
        for (uint32_t q = 0; q < cases; ++q) {
            if (!g.Cases[q])
                continue;
            uint32_t fin = q;
            // The run is extended without regard to day limits: with 4 places a day, days 0 and 1
            // both whole give the single run 0..7.
            while (fin + 1 < cases && g.Cases[fin + 1])
                ++fin;
            r.push_back({q, fin, g.Semaines});
            // The loop's increment then resumes at fin + 1, which is either unmarked or the end of
            // the grid.
            q = fin;
        }
    return r;
}

uint32_t TConteneurDispo::LectureEcritureXML(bool AMode, QDomElement& ANode)
{
    if (AMode) {
        for (const std::vector<TypeRessourceDispo>& genre : FDispo)
            for (const TypeRessourceDispo& e : genre) {
                QDomElement n = ANode.ownerDocument().createElement(e.GenreDisponibilite);
                ANode.appendChild(n);
                n.setAttribute(QStringLiteral("jour"), EnsembleVersTexte(e.Jour));
                if (!e.JourEntier)
                    n.setAttribute(QStringLiteral("places"), EnsembleVersTexte(e.Places));
                // Leaving out "domaine" means the whole school year, so writer and reader need the
                // same FDomaineAnnee to agree on the weeks.
                if (!MemesSemaines(e.DomaineDisponibilite, FDomaineAnnee))
                    n.setAttribute(QStringLiteral("domaine"), e.DomaineDisponibilite.EnChaine());
            }
        return 0;
    }
    FDispo.assign(size_t(FTypesDispo.size()), {});
    for (QDomElement n = ANode.firstChildElement(); !n.isNull(); n = n.nextSiblingElement()) {
        const qsizetype genre = FTypesDispo.indexOf(n.tagName());
        // The entries sit directly under the owner's element, so children with other names are
        // passed over.
        if (genre < 0)
            continue;
        TypeRessourceDispo e;
        e.GenreDisponibilite = n.tagName();
        e.Jour = TexteVersEnsemble(n.attribute(QStringLiteral("jour")));
        if (n.hasAttribute(QStringLiteral("places")))
            e.Places = TexteVersEnsemble(n.attribute(QStringLiteral("places")));
        else
            e.JourEntier = true;
        // Preset to the school year, which is what an entry without "domaine" stands for.
        e.DomaineDisponibilite = FDomaineAnnee;
        (void)LireEcrireAttributDomaine(false, QStringLiteral("domaine"), n, false, FDomaineAnnee, e.DomaineDisponibilite);
        FDispo[size_t(genre)].push_back(std::move(e));
    }
    return 0;
}

// Works in one direction: an entry found in the counterpart alone is not recorded. The result is
// false just when the other container is of another type; differences go to the correspondence.
bool TConteneurDispo::CompareInfo(const TConteneur& AConteneur)
{
    const auto* autre = dynamic_cast<const TConteneurDispo*>(&AConteneur);
    if (!autre)
        return false;
    for (size_t g = 0; g < FDispo.size() && g < autre->FDispo.size(); ++g) {
        const std::vector<TypeRessourceDispo>& siennes = autre->FDispo[g];
        if (siennes.empty())
            continue;
        for (const TypeRessourceDispo& e : FDispo[g]) {
            const bool trouvee = std::any_of(siennes.begin(), siennes.end(), [&](const TypeRessourceDispo& a) {
                // A whole day read from a document carries no places: it matches a whole day.
                return a.GenreDisponibilite == e.GenreDisponibilite && a.Jour == e.Jour &&
                       ((a.JourEntier && e.JourEntier) || a.Places == e.Places);
            });
            if (!trouvee)
                FCorrespondant->AjouterErreur(FPGenre, FNum, QStringLiteral("Disponibilitée manquante"));
        }
    }
    return true;
}

} // namespace orv
