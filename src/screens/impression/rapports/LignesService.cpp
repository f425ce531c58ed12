/*
 * Lays service rows out as one flat list of numbered print lines. The mobile columns are cut into
 * bands first; the resulting number of horizontal pages then makes the line builder repeat each
 * vertical page once a band. Line numbers run on through bands and pages, so a number divisible by
 * the lines a page marks a page end, and filler lines keep that true after a short page.
 */
#include "screens/impression/rapports/LignesService.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// Division rounded up for a non-negative A: 7 columns in bands of 5 give (7 + 4) / 5 = 2. A
// divisor of zero or less gives 0.
int32_t PlafondService(int32_t A, int32_t B)
{
    return B <= 0 ? 0 : (A + B - 1) / B;
}

// The pointer refers into AFamilles and lasts only as long as that vector is unchanged.
const TFamilleServiceLue* FamilleService(const std::vector<TFamilleServiceLue>& AFamilles, uint32_t ANumero)
{
    for (const TFamilleServiceLue& f : AFamilles)
        if (f.Numero == ANumero)
            return &f;
    return nullptr;
}

// Copies the texts of a row or of the totals. The line number, page flags and sub-family texts are
// left for ConstruireLignesService to set.
TypeImpressionService LigneLueService(const TLigneServiceLue& ALue, TypeRapportService ARapport)
{
    TypeImpressionService l;
    l.NiveauAffichage = ALue.Niveau;
    l.Famille = ALue.Rubrique;
    l.Matiere = ALue.Matiere;
    switch (ARapport) {
    case TypeRapportService::Enseignant: l.Enseignant = ALue.RessourcePrincipale; break;
    case TypeRapportService::Diplome: l.Diplome = ALue.RessourcePrincipale; break;
    // Replaces the row's own subject text copied above.
    case TypeRapportService::Matiere: l.Matiere = ALue.RessourcePrincipale; break;
    case TypeRapportService::Salle: l.Salle = ALue.RessourcePrincipale; break;
    }
    l.Typologie = ALue.TypeCours;
    // The room report always prints the taught and holiday hours together.
    l.DureeEnseignee = ARapport == TypeRapportService::Salle ? ALue.DureePlacee : ALue.DureeEnseignee;
    l.DureeCoursSurFeries = ALue.DureeSurFeries;
    l.DureeCoursNonPlaces = ALue.DureeNonPlaces;
    l.DureePonderee = ALue.DureePonderee;
    l.DureeTotale = ALue.DureeTotale;
    l.Apport = ALue.Apport;
    l.EcartApport = ALue.EcartApport;
    return l;
}

} // namespace

const TypeImpressionService& TTableImpressionService::Ligne(int32_t ARang) const
{
    // Static, so the reference returned for a rank out of range stays valid.
    static const TypeImpressionService vide{TypeMarqueurService::Vide};
    return ARang >= 1 && ARang <= Nombre() ? FLignes[size_t(ARang - 1)] : vide;
}

const TypeImpColMobile* TColonnesMobilesService::Colonne(int32_t ANoPageHzt, int32_t ANoCol) const
{
    for (const TypeImpColMobile& c : Colonnes)
        if (c.NoPageHzt == ANoPageHzt && c.NoCol == ANoCol)
            return &c;
    return nullptr;
}

int32_t TColonnesMobilesService::NombreSurPage(int32_t ANoPageHzt) const
{
    return ANoPageHzt >= 1 && ANoPageHzt <= int32_t(ParPage.size()) ? ParPage[size_t(ANoPageHzt - 1)] : 0;
}

TColonnesMobilesService ConstruireColonnesMobiles(const TColonnesServiceImp& AImpression,
                                                  const std::vector<TFamilleServiceLue>& AFamilles,
                                                  bool AJoursFeriesComptes, int32_t ATailleBande,
                                                  TypeRapportService ARapport)
{
    TColonnesMobilesService r;
    r.TailleBande = std::max(ATailleBande, 1);
    const int32_t b = r.TailleBande;
    // Every printed column after the anchor column, in rank order.
    const QString ancre =
        NomColonneSP(AJoursFeriesComptes ? TypeColonneSP::DureeSurFeries : TypeColonneSP::DureeEnseignee, ARapport);
    const TColonneServiceImp* a = ColonneService(AImpression, ancre);
    // Without an anchor column the limit is 0, so every printed column with a rank of 1 or more is
    // kept.
    const uint32_t rangAncre = a ? a->Rang : 0;
    int32_t c = 0;
    const auto placer = [&](TypeImpColMobile AColonne) {
        ++c;
        AColonne.NoPageHzt = PlafondService(c, b);
        // Seventh column in bands of 5: page 2, place 7 - 5 * 2 + 5 = 2.
        AColonne.NoCol = c - b * AColonne.NoPageHzt + b;
        r.Colonnes.push_back(std::move(AColonne));
        return r.Colonnes.back().NoCol;
    };
    for (const TColonneServiceImp* colonne : ColonnesImprimees(AImpression)) {
        if (colonne->Rang <= rangAncre)
            continue;
        if (colonne->NumeroFamille == 0) {
            (void)placer({0, 0, 0, 0, 0, colonne->Nom});
            continue;
        }
        const TFamilleServiceLue* f = FamilleService(AFamilles, colonne->NumeroFamille);
        // A family absent from the list read produces no column and takes no place in the band.
        if (!f)
            continue;
        int32_t k = 0;
        for (size_t s = 0; s < f->SousFamilles.size(); ++s) {
            const int32_t noCol =
                placer({0, f->Numero, uint32_t(s + 1), 0, k, f->Nom + QLatin1Char('/') + f->SousFamilles[s]});
            // The count restarts once a column fills its band: seven sub-families starting a band
            // of 5 get 0, 1, 2, 3, 4, then 0, 1.
            k = noCol == b ? 0 : k + 1;
        }
    }
    r.NombrePagesHzt = std::max(PlafondService(c, b), 1);
    // The last page takes the remainder: 7 columns in bands of 5 give 5 and 2. With no column, the
    // single page gets 0.
    for (int32_t p = 1; p <= r.NombrePagesHzt; ++p)
        r.ParPage.push_back(p < r.NombrePagesHzt ? b : c - b * (r.NombrePagesHzt - 1));
    return r;
}

void CompleterPageAvecLignesVides(TTableImpressionService& ATable, int32_t ALignesParPage)
{
    const int32_t l = std::max(ALignesParPage, 1);
    int32_t no = ATable.Nombre() > 0 ? ATable.Lignes().back().NoLigne : 0;
    while (no % l != 0) {
        TypeImpressionService vide;
        vide.Marqueur = TypeMarqueurService::Vide;
        vide.NoLigne = ++no;
        ATable.Ajouter(std::move(vide));
    }
}

void ConstruireLignesService(TTableImpressionService& ATable, const ILectureServices& ALecture,
                             const TColonnesMobilesService& AMobiles, const TParametresLignesService& AParametres)
{
    const int32_t n = ALecture.NombreLignes();
    const int32_t l = std::max(AParametres.LignesParPage, 1);
    // At least one band, so the rows are printed even without any mobile column.
    const int32_t h = std::max(AMobiles.NombrePagesHzt, 1);
    // The teacher report keeps room for its totals line; the others print nothing without rows.
    const int32_t v = AParametres.AvecTotaux ? PlafondService(n + 1, l) : PlafondService(n, l);
    const TypeRapportService rapport = AParametres.Rapport;
    // Numbering starts at 1 whatever the table already holds, so NoLigne matches the rank only if
    // the table was empty.
    int32_t no = 0;
    bool premiereLigne = false;
    bool suite = false;
    int32_t sousLignes = 0;
    // Rows already printed by the earlier vertical pages.
    int32_t s = 0;
    int32_t reste = n;
    for (int32_t pv = 1; pv <= v; ++pv) {
        const int32_t pris = std::min(l, reste);
        // Every band starts the page with the flags the page started with.
        const bool premiereDebut = premiereLigne;
        const bool suiteDebut = suite;
        const int32_t sousLignesDebut = sousLignes;
        for (int32_t ph = 1; ph <= h; ++ph) {
            premiereLigne = premiereDebut;
            suite = suiteDebut;
            sousLignes = sousLignesDebut;
            uint32_t dernierNiveau = 0;
            for (int32_t i = s + 1; i <= s + pris; ++i) {
                TypeImpressionService ligne = LigneLueService(ALecture.Ligne(i), rapport);
                if (AParametres.PositionEnseignant > 0)
                    ligne.Enseignant = ALecture.Ressources(i, AParametres.PositionEnseignant);
                if (AParametres.PositionDiplome > 0)
                    ligne.Diplome = ALecture.Ressources(i, AParametres.PositionDiplome);
                // Each line carries the texts of all bands, not just the current one. A column
                // without family keeps an empty text so that indexes still match
                // AMobiles.Colonnes.
                for (const TypeImpColMobile& c : AMobiles.Colonnes)
                    ligne.TabStrSsFamille << (c.NoFamille != 0 ? ALecture.DureeSousFamille(i, c.NomColonne) : QString());
                // Other levels leave the counter and the continuation flag as they are.
                if (ligne.NiveauAffichage == 2) {
                    sousLignes = 0;
                    suite = false;
                } else if (ligne.NiveauAffichage == 3) {
                    ++sousLignes;
                }
                ligne.NbSsLignesNiv3 = sousLignes;
                ligne.B_Niv3SuiteSurPageSuivante = suite;
                ligne.B_Niv3SurPremiereLigneDUnePage = premiereLigne;
                ligne.NoLigne = ++no;
                // The second test marks the last row of a short page: with 3 rows at 2 a page in
                // one band, row 3 is marked although 3 isn't a multiple of 2.
                ligne.BLigneBasDePage = no % l == 0 || i == s + pris;
                dernierNiveau = ligne.NiveauAffichage;
                ATable.Ajouter(std::move(ligne));
                // Prepares the next line, which opens a new page. With 3 lines a page and levels
                // 1, 2, 3, 3, the fourth row gets both flags and a counter of 1; the first-line
                // flag then drops, while the continuation lasts until a level-2 row.
                if ((dernierNiveau == 2 || dernierNiveau == 3) && no % l == 0) {
                    sousLignes = 0;
                    premiereLigne = suite = true;
                } else {
                    premiereLigne = false;
                }
            }
            if (pv == v && AParametres.AvecTotaux) {
                // Applies only when rows precede the totals on this page. On a page holding the
                // totals alone, the flags carried over from the previous page are kept.
                if (pris > 0 && (dernierNiveau == 2 || dernierNiveau == 3)) {
                    sousLignes = 0;
                    premiereLigne = suite = true;
                }
                const TLigneServiceLue t = ALecture.Totaux();
                TypeImpressionService totaux = LigneLueService(t, rapport);
                totaux.NiveauAffichage = NiveauTotauxService;
                totaux.Famille = AParametres.LibelleTotaux;
                totaux.Enseignant.clear();
                totaux.Matiere.clear();
                totaux.Diplome.clear();
                totaux.Typologie.clear();
                for (const TypeImpColMobile& c : AMobiles.Colonnes)
                    totaux.TabStrSsFamille << (c.NoFamille != 0 ? ALecture.TotalSousFamille(c.NomColonne) : QString());
                totaux.NbSsLignesNiv3 = sousLignes;
                totaux.B_Niv3SuiteSurPageSuivante = suite;
                totaux.B_Niv3SurPremiereLigneDUnePage = premiereLigne;
                totaux.NoLigne = ++no;
                totaux.BLigneBasDePage = no % l == 0;
                ATable.Ajouter(std::move(totaux));
            }
            if (pv == v && AParametres.AvecLignesVides) {
                CompleterPageAvecLignesVides(ATable, l);
                // Reads the number back because the filler lines advanced it.
                no = ATable.Nombre() > 0 ? ATable.Lignes().back().NoLigne : 0;
            }
        }
        // Advances only after the last band, since every band prints the same rows.
        s += pris;
        reste = n - s;
    }
}

} // namespace orv
