/*
 * Builds and updates the list of columns printed for teacher services, matched with the display by
 * name, ignoring case. The list starts from the defaults, then PreparerColonnesServiceEnseignant
 * rewrites ranks, permissions, titles and widths in place, in passes whose order matters because
 * later ones override earlier ones. ColonnesImprimees then filters the result and sorts it by
 * rank. No state is kept here: the caller owns the list, so a family column's visibility carries
 * over from one preparation to the next.
 */
#include "printing/rapports/ColonnesImpressionService.h"

#include "presentation/colonnes/InfosColonne.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "printing/rapports/LectureServices.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <algorithm>
#include <array>

namespace orv {

namespace {

using CSP = TypeColonneSP;

// Indexed by the value of TypeColonneSP, so both must keep the same order: entry 6 is
// DureeEnseignee.
constexpr std::array<const char*, NombreColonnesSP> KNomsSP = {
    "ColBidonSP",          "ColFamilleSP",        "ColProfesseurSP",     "ColMatiereSP", "ColDiplomeSP",
    "ColTypeSP",           "ColDureeEnseigneeSP", "ColDureeSurFeriesSP", "ColDureeNonPlacesSP",
    "ColDureePondereeSP",  "ColDureeTotaleSP",    "ColApportSP",         "ColEcartApportSP"};

// A family column gives 0 whatever its name, which keeps it out of the numeric range tests below.
int32_t NumeroSP(const TColonneServiceImp& AColonne)
{
    return AColonne.NumeroFamille != 0 ? 0 : int32_t(ColonneSPDeNom(AColonne.Nom));
}

// The pointer goes into the vector, so adding a column may invalidate it.
TColonneServiceImp* ChercherSP(TColonnesServiceImp& AImpression, const QString& ANom)
{
    for (TColonneServiceImp& c : AImpression)
        if (c.Nom.compare(ANom, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// The display's rank of a shown column (from 1), 0 when it is not shown.
uint32_t RangAfficheSP(const TColonnesAffichageService& AAffichage, const QString& ANom)
{
    // Hidden columns count in the position: a shown column at index 8 has rank 9 even when those
    // before it are hidden.
    for (size_t i = 0; i < AAffichage.size(); ++i)
        if (AAffichage[i].Nom.compare(ANom, Qt::CaseInsensitive) == 0)
            return AAffichage[i].Visible ? uint32_t(i + 1) : 0;
    return 0;
}

void TitresSP(TColonneServiceImp& AColonne)
{
    TypeInfosColonne infos;
    infos.NomColonne = AColonne.Nom;
    // A name without catalogue titles leaves the column's titles as they were.
    if (TitresColonneParNom(AColonne.Nom, infos)) {
        AColonne.TitreCourt = infos.LibelleCourt;
        AColonne.TitreLong = infos.LibelleLong;
    }
}

} // namespace

QString NomColonneSP(TypeColonneSP AColonne)
{
    // The cast to size_t turns a negative value into a huge one, so a single comparison rejects
    // both ends of the range with an empty name.
    const auto n = size_t(AColonne);
    return n < KNomsSP.size() ? QString::fromLatin1(KNomsSP[n]) : QString();
}

TypeColonneSP ColonneSPDeNom(const QString& ANom)
{
    // Starts at 1 because entry 0 would give Bidon anyway, the same answer as an unknown name.
    for (size_t n = 1; n < KNomsSP.size(); ++n)
        if (ANom.compare(QLatin1String(KNomsSP[n]), Qt::CaseInsensitive) == 0)
            return TypeColonneSP(n);
    return CSP::Bidon;
}

int32_t LargeurImpressionSP(TypeColonneSP AColonne)
{
    switch (AColonne) {
    case CSP::Famille:
    case CSP::Professeur:
    case CSP::Matiere:
    case CSP::Diplome: return 200;
    case CSP::Bidon: return 120;
    default: return 120;
    }
}

TColonnesServiceImp ColonnesServiceEnseignantParDefaut()
{
    TColonnesServiceImp c;
    for (int32_t n = 1; n < NombreColonnesSP; ++n) {
        TColonneServiceImp colonne;
        colonne.Nom = NomColonneSP(CSP(n));
        // Shows numbers 1 to 6. Widths stay 0 until the list is prepared.
        colonne.Visible = n <= int32_t(CSP::DureeEnseignee);
        colonne.Rang = uint32_t(n);
        TitresSP(colonne);
        c.push_back(colonne);
    }
    return c;
}

// Run again at each preparation, so a changed holiday setting replaces the titles written under
// the former one; other columns keep theirs.
void PreparerTitresColonneService(TColonneServiceImp& AColonne, bool AJoursFeriesComptes)
{
    if (ColonneSPDeNom(AColonne.Nom) != CSP::DureeEnseignee)
        return;
    if (AJoursFeriesComptes) {
        AColonne.TitreCourt = TxtOuDefaut(u"SupColonSurOuvresC", QStringLiteral("Ouvrés"));
        AColonne.TitreLong = TxtOuDefaut(u"SupColonSurOuvresL", QStringLiteral("Sur jours ouvrés"));
    } else {
        AColonne.TitreCourt = AColonne.TitreLong = TxtOuDefaut(u"SupConstPlacés2", QStringLiteral("Placés"));
    }
}

bool ColonneObligatoireSP(const QString& ANom, bool AJoursFeriesComptes)
{
    // Unknown and family names come back as Bidon and fall into the default case.
    switch (ColonneSPDeNom(ANom)) {
    case CSP::Famille:
    case CSP::Professeur:
    case CSP::Matiere:
    case CSP::Diplome:
    case CSP::DureeEnseignee: return true;
    case CSP::DureeSurFeries: return AJoursFeriesComptes;
    default: return false;
    }
}

void PreparerColonnesServiceEnseignant(TColonnesServiceImp& AImpression, const TColonnesAffichageService& AAffichage,
                                       const ILectureServices& ALecture, TypeFamilleServiceProf AFamille)
{
    const bool feries = ALecture.JoursFeriesComptes();
    // The fixed columns ranked in the display's order.
    uint32_t rang = 0;
    // Ranks are handed out without gaps: a display that starts with Professeur then Famille gives
    // them 1 and 2. A column missing from the print list uses up no rank.
    for (const TColonneAffichageService& a : AAffichage) {
        const CSP n = ColonneSPDeNom(a.Nom);
        TColonneServiceImp* c = ChercherSP(AImpression, a.Nom);
        if (!c)
            continue;
        // These columns take a rank even when the display hides them, whereas a hidden Type gets
        // 0. A holiday column that fails the last test keeps its earlier rank.
        if ((n >= CSP::Famille && n <= CSP::Diplome) || n == CSP::DureeEnseignee)
            c->Rang = ++rang;
        else if (n == CSP::Type)
            c->Rang = a.Visible ? ++rang : 0;
        else if (n == CSP::DureeSurFeries && a.Visible && feries)
            c->Rang = ++rang;
    }
    // Attributes: the holiday column follows the holiday setting.
    uint32_t plusHaut = 0;
    // Also finds the highest rank in use, counting the ranks left from an earlier preparation.
    for (TColonneServiceImp& c : AImpression) {
        const int32_t n = NumeroSP(c);
        if (n == int32_t(CSP::DureeSurFeries)) {
            // Read before the next line overwrites it: the column is locked if it was already
            // shown when this call began.
            const bool etaitVisible = c.Visible;
            c.Autorisee = c.Visible = feries;
            if (feries && etaitVisible)
                c.Supprimable = false;
        } else {
            // Permission is given back to every other column first, so that a family column
            // withdrawn under a former choice can return; the genre pass below withdraws again
            // what does not fit.
            c.Autorisee = true;
            // Type is in this range and becomes visible too, but when the display hides it its
            // rank of 0 still keeps it out of ColonnesImprimees.
            if (n >= int32_t(CSP::Famille) && n <= int32_t(CSP::DureeEnseignee)) {
                c.Visible = true;
                c.Supprimable = false;
            }
        }
        plusHaut = std::max(plusHaut, c.Rang);
    }
    // First rank for new family columns. With the default ranks 1 to 12 still in place, it is 13.
    uint32_t libre = plusHaut + 1;
    // The two key columns in the display's level order.
    TColonneServiceImp* matiere = ChercherSP(AImpression, NomColonneSP(CSP::Matiere));
    TColonneServiceImp* diplome = ChercherSP(AImpression, NomColonneSP(CSP::Diplome));
    if (matiere && diplome) {
        // Overrides the ranks of the first pass. With the subject at level 2, Matiere gets 3 and
        // Diplome 4; otherwise they swap.
        const bool matiereDAbord = ALecture.Niveau2EstMatiere();
        (matiereDAbord ? matiere : diplome)->Rang = 3;
        (matiereDAbord ? diplome : matiere)->Rang = 4;
    }
    // The other durations at their display ranks when shown.
    for (TColonneServiceImp& c : AImpression) {
        // Display positions may leave gaps between ranks, which does no harm since printing uses
        // them just for sorting. A hidden duration gets 0 and is not printed.
        const int32_t n = NumeroSP(c);
        if (n >= int32_t(CSP::DureeNonPlaces) && n <= int32_t(CSP::EcartApport))
            c.Rang = RangAfficheSP(AAffichage, c.Nom);
    }
    // One column a family of the genre chosen, the other genre's columns no longer allowed.
    if (AFamille == TypeFamilleServiceProf::SansFamille) {
        for (TColonneServiceImp& c : AImpression)
            if (c.NumeroFamille != 0)
                c.Autorisee = false;
    } else {
        const bool matieres = AFamille == TypeFamilleServiceProf::AvecFamilleMatiere;
        const std::vector<TFamilleServiceLue> familles = ALecture.Familles();
        // Withdrawing the other genre comes before allowing the chosen one, so a column found by
        // name in the next loop ends up allowed.
        for (const TFamilleServiceLue& f : familles)
            if (f.DeMatieres != matieres)
                for (TColonneServiceImp& c : AImpression)
                    if (c.NumeroFamille == f.Numero)
                        c.Autorisee = false;
        for (const TFamilleServiceLue& f : familles) {
            if (f.DeMatieres != matieres)
                continue;
            // An existing column is allowed again without touching its rank or visibility, which
            // keeps the user's choice. A new one is made just for a family that has sub-families,
            // and starts hidden.
            if (TColonneServiceImp* c = ChercherSP(AImpression, f.Nom)) {
                c->Autorisee = true;
            } else if (!f.SousFamilles.empty()) {
                TColonneServiceImp nouvelle;
                nouvelle.Nom = f.Nom;
                nouvelle.NumeroFamille = f.Numero;
                nouvelle.Visible = false;
                nouvelle.TitreCourt = f.Nom.left(5);
                nouvelle.TitreLong = f.Nom;
                nouvelle.Rang = libre++;
                // May move the whole vector, so column pointers obtained earlier must not be used
                // after this.
                AImpression.push_back(nouvelle);
            }
        }
    }
    // The print widths.
    for (TColonneServiceImp& c : AImpression) {
        // The family number is tested first because a family name is free text. A column that is
        // neither a family nor in the catalogue keeps its width.
        if (c.NumeroFamille != 0)
            c.Largeur = 120;
        else if (const CSP n = ColonneSPDeNom(c.Nom); n != CSP::Bidon)
            c.Largeur = LargeurImpressionSP(n);
        PreparerTitresColonneService(c, feries);
    }
}

// The pointers refer to elements of AImpression, which must outlive the result and not grow
// meanwhile.
std::vector<const TColonneServiceImp*> ColonnesImprimees(const TColonnesServiceImp& AImpression)
{
    std::vector<const TColonneServiceImp*> r;
    for (const TColonneServiceImp& c : AImpression)
        if (c.Autorisee && c.Visible && c.Rang > 0)
            r.push_back(&c);
    // Stable, so columns with equal ranks keep their order in the list.
    std::stable_sort(r.begin(), r.end(), [](const TColonneServiceImp* A, const TColonneServiceImp* B) { return A->Rang < B->Rang; });
    return r;
}

// Read-only counterpart of ChercherSP for callers outside; the pointer lasts as long as the vector
// is unchanged.
const TColonneServiceImp* ColonneService(const TColonnesServiceImp& AImpression, const QString& ANom)
{
    for (const TColonneServiceImp& c : AImpression)
        if (c.Nom.compare(ANom, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

} // namespace orv
