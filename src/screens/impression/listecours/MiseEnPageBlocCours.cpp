/*
 * Places one block at a time at the end of the table, working from the number of the last line to
 * find what is left of the page. Moving or cutting is decided first, then the frame, and only then
 * are the lines written through the table's window: cleared, numbered, filled by the caller's
 * object and created.
 */
#include "screens/impression/listecours/MiseEnPageBlocCours.h"

#include <algorithm>

namespace orv {

namespace {

// Bits of the frame code: 13 | 2 closes the bottom and 7 | 8 closes the top, both giving 15.
constexpr uint8_t CoteHaut = 8, CoteBas = 2;

} // namespace

void TMiseEnPageBlocCours::Ajouter(int32_t ALignes, uint8_t ACode, IRemplisseurBlocCours& ARemplisseur)
{
    // A page size of 0 would divide by zero in the remainders below.
    const int32_t p = std::max(1, FReglages.LignesParPage);
    const int32_t l = std::max(1, ALignes);
    auto numero = [&] { return int32_t(FTable.Fenetre().NumeroLigne); };
    int32_t reste = p - numero() % p;
    bool coupe = false;
    if (l > 1 && reste < l) {
        if (l < p) {
            // The block moves to the next page: the line before closes at the bottom.
            if (FTable.Nombre() > 0) {
                TypeImpressionCours& derniere = FTable.Modifiable(FTable.Nombre());
                if (derniere.TraitCours == CadreOuvertEnBas || derniere.TraitCours == CadreOuvert)
                    derniere.TraitCours |= CoteBas;
            }
            while (numero() % p != 0)
                AjouterLigneVideCours(FTable);
            reste = p;
        } else {
            coupe = true;
        }
    }
    const int32_t portee = coupe ? std::min(l, reste) : l;
    uint8_t code = ACode;
    if (FReglages.AvecDetail && numero() > 0) {
        // Bottom before top: an open block (5) that fills a whole page becomes 7 here, then 15
        // below, because the second test sees the updated code.
        if ((portee + numero()) % p == 0 && (code == CadreOuvertEnBas || code == CadreOuvert))
            code |= CoteBas;
        if (reste == p && (code == CadreOuvertEnHaut || code == CadreOuvert))
            code |= CoteHaut;
    }

    auto premiere = [&](int32_t AIndice, int32_t APortee) {
        TypeImpressionCours& f = FTable.Fenetre();
        ViderLigneImpressionCours(f, FReglages.AvecRedondance);
        f.NumeroLigne += 1;
        f.Marqueur = TypeMarqueurLigneCours::LIGNE_COURS;
        f.NbMaxRessources = APortee;
        f.TraitCours = code;
        f.BEstDerniereLigneSub = false;
        ARemplisseur.RemplirPremiereLigne(f, AIndice);
        FTable.Creer();
    };
    premiere(1, portee);
    for (int32_t i = 2; i <= l; ++i) {
        if (coupe && numero() % p == 0) {
            // A block of 45 lines on pages of 40 resumes at index 41 with a span of min(5, 40) =
            // 5.
            premiere(i, std::min(l - i + 1, p));
            continue;
        }
        TypeImpressionCours& f = FTable.Fenetre();
        if (FReglages.AvecRedondance) {
            ViderLigneImpressionCours(f, true);
            f.Cours = TypeFamilleLigneCours::Simple;
        } else {
            ViderLigneImpressionCours(f, false);
        }
        f.NumeroLigne += 1;
        f.Marqueur = TypeMarqueurLigneCours::LIGNE_COURS_SUB;
        f.NbMaxRessources = l;
        f.TraitCours = code;
        const int32_t n = int32_t(f.NumeroLigne);
        f.BEstDerniereLigneSub = i == l && (n % p == 0 || (l > 1 && p - n % p < l));
        ARemplisseur.RemplirLigneSuivante(f, i);
        FTable.Creer();
    }
}

} // namespace orv
