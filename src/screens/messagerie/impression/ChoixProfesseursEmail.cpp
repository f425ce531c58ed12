/*
 * Turns the available teachers into one flat, sorted list of rows and keeps the class ticks in
 * step with the teacher ticks. The teacher rows hold the real state: ActualiserClasse derives the
 * class ticks after each change, and Valider reads teacher rows only. Rows are sorted once, in the
 * constructor, so an index or the cursor keeps pointing at the same row afterwards.
 */
#include "screens/messagerie/impression/ChoixProfesseursEmail.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// Spacing between two classes in the sort key: class rank 3 gives 3000000 and its teacher of rank
// 25 gives 3000025. Teacher ranks must stay below this value, or a teacher would sort among the
// next class's rows.
constexpr uint64_t RangsParClasse = 1000000;

} // namespace

// ADescriptions is used only while the rows are built and is not kept, whereas AChoisis is held by
// reference until Valider writes to it.
TChoixProfesseursEmail::TChoixProfesseursEmail(const TAssociation& ADisponibles, TAssociation& AChoisis,
                                               TDescriptionsRessourcesEmail ADescriptions)
    : FChoisis(AChoisis)
{
    const auto decrire = [&](uint32_t ARessource) {
        if (ADescriptions)
            return ADescriptions(ARessource);
        TDescriptionRessourceEmail d;
        d.Nom = QString::number(ARessource);
        d.Rang = ARessource;
        return d;
    };
    for (const auto& [classe, professeurs] : ADisponibles) {
        const TDescriptionRessourceEmail dc = decrire(classe);
        // Widened before multiplying: a class rank of 5000 already gives 5000000000, beyond 32
        // bits.
        const uint64_t tri = uint64_t(dc.Rang) * RangsParClasse;
        // find leaves AChoisis untouched, where operator[] would add an empty entry for a class
        // with no choice.
        const auto choix = AChoisis.find(classe);
        for (const uint32_t p : professeurs) {
            TLigneChoixProfesseur l;
            l.NumeroPrincipal = classe;
            l.NumeroRessource = p;
            l.Nom = QStringLiteral("  ") + decrire(p).Nom;
            l.ValeurTri = tri + decrire(p).Rang;
            l.Selectionne = choix != AChoisis.end() && std::count(choix->second.begin(), choix->second.end(), p) > 0;
            FLignes.push_back(std::move(l));
        }
        TLigneChoixProfesseur c;
        c.EstClasse = true;
        c.Active = dc.Active;
        c.Italique = dc.Italique;
        c.NumeroPrincipal = classe;
        c.NumeroRessource = classe;
        c.Nom = dc.Nom;
        if (professeurs.empty())
            c.Nom += QStringLiteral(" (Aucun enseignant)");
        c.ValeurTri = tri;
        FLignes.push_back(std::move(c));
    }
    // The class row first, its teachers after it.
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const TLigneChoixProfesseur& A, const TLigneChoixProfesseur& B) {
        // A teacher of rank 0 has the same key as its class, so the class row has to win the tie.
        return A.ValeurTri != B.ValeurTri ? A.ValeurTri < B.ValeurTri : A.EstClasse && !B.EstClasse;
    });
    // Done once all rows exist, since a class tick depends on its teachers' rows.
    for (const auto& [classe, professeurs] : ADisponibles)
        ActualiserClasse(classe);
}

void TChoixProfesseursEmail::ActualiserClasse(uint32_t AClasse)
{
    // tous stays true when no teacher row is met, so aucun is needed to keep an empty class
    // unticked.
    bool tous = true, aucun = true;
    for (const TLigneChoixProfesseur& l : FLignes)
        if (!l.EstClasse && l.NumeroPrincipal == AClasse) {
            aucun = false;
            tous = tous && l.Selectionne;
        }
    for (TLigneChoixProfesseur& l : FLignes)
        if (l.EstClasse && l.NumeroPrincipal == AClasse && l.Active)
            l.Selectionne = tous && !aucun;
}

void TChoixProfesseursEmail::BasculerLigne(size_t AIndice)
{
    if (AIndice >= FLignes.size())
        return;
    TLigneChoixProfesseur& ligne = FLignes[AIndice];
    if (!ligne.EstClasse) {
        ligne.Selectionne = !ligne.Selectionne;
        ActualiserClasse(ligne.NumeroPrincipal);
        return;
    }
    if (!ligne.Active)
        return;
    // A partly ticked class reads as unticked: with two teachers of three ticked, the first click
    // ticks all three and the second unticks them.
    const bool etat = !ligne.Selectionne;
    for (TLigneChoixProfesseur& l : FLignes)
        if (!l.EstClasse && l.NumeroPrincipal == ligne.NumeroPrincipal)
            l.Selectionne = etat;
    ActualiserClasse(ligne.NumeroPrincipal);
}

void TChoixProfesseursEmail::BasculerCourante()
{
    if (FCourante >= 0)
        BasculerLigne(size_t(FCourante));
}

void TChoixProfesseursEmail::BasculerTout()
{
    // One ticked row among many is enough to make this an untick of everything.
    const bool aucun = std::none_of(FLignes.begin(), FLignes.end(), [](const TLigneChoixProfesseur& l) { return l.Selectionne; });
    for (TLigneChoixProfesseur& l : FLignes)
        if (!l.EstClasse)
            l.Selectionne = aucun;
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].EstClasse)
            ActualiserClasse(FLignes[i].NumeroPrincipal);
}

bool TChoixProfesseursEmail::Valider()
{
    // The class keys stay, with empty lists, including classes that have no row here.
    for (auto& [classe, professeurs] : FChoisis)
        professeurs.clear();
    // Walks the rows in display order, so each class's teachers are written by rank.
    for (const TLigneChoixProfesseur& l : FLignes)
        if (!l.EstClasse && l.Selectionne)
            FChoisis[l.NumeroPrincipal].push_back(l.NumeroRessource);
    return true;
}

int32_t TChoixProfesseursEmail::NombreLignes(bool)
{
    return int32_t(FLignes.size());
}

bool TChoixProfesseursEmail::AccederAuRang(uint32_t ARang, bool)
{
    // Ranks start at 1 and indexes at 0: rank 3 selects row 2. Rank 0 or one past the end leaves
    // no current row.
    FCourante = ARang >= 1 && ARang <= FLignes.size() ? int32_t(ARang - 1) : -1;
    return FCourante >= 0;
}

void TChoixProfesseursEmail::RestaurerCourant()
{
    // A restore without a matching save leaves the cursor where it is.
    if (FPile.empty())
        return;
    FCourante = FPile.back();
    FPile.pop_back();
}

} // namespace orv
