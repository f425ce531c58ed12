/*
 * Finds and creates cumulation articles through two ordered indexes, one on the full key and one
 * on family and rubric. Lookups build a mask holding the key fields and pass a level that says how
 * many of them to compare. Obtenir uses the same mask as the starting content of a new article, so
 * searching and creating agree on the key.
 */
#include "business/cumuls/XiCumulFamille.h"

namespace orv {

namespace {

using T = TypeCumulFamille;

// Compared rather than subtracted: 0 − 4294967295 read as a signed number would be 1 and reverse
// the order.
int32_t Comparer(uint32_t A, uint32_t B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

// Level N compares the first N key fields; 0 (or more than 4) the whole key.
int32_t ParCle(const T& A, const T& B, int32_t ANiveau)
{
    // The order of the fields sets both the sort and the meaning of the levels, and must be the
    // same in both arrays. False becomes 0, so elements come before resources.
    const uint32_t a[] = {uint32_t(A.SurRessource), A.NumeroElement, A.NumeroFamilleMatiere, A.NumeroRubrique};
    const uint32_t b[] = {uint32_t(B.SurRessource), B.NumeroElement, B.NumeroFamilleMatiere, B.NumeroRubrique};
    const int32_t champs = ANiveau >= 1 && ANiveau <= 4 ? ANiveau : 4;
    for (int32_t i = 0; i < champs; ++i)
        if (const int32_t r = Comparer(a[i], b[i]); r != 0)
            return r;
    return 0;
}

int32_t ParFamilleEtRubrique(const T& A, const T& B, int32_t ANiveau)
{
    // At level 1 the result is returned even when it is 0, so rubrics are ignored.
    if (const int32_t r = Comparer(A.NumeroFamilleMatiere, B.NumeroFamilleMatiere); r != 0 || ANiveau == 1)
        return r;
    return Comparer(A.NumeroRubrique, B.NumeroRubrique);
}

T Masque(bool ASurRessource, uint32_t AElement, uint32_t AFamille, uint32_t ARubrique)
{
    T m;
    m.SurRessource = ASurRessource;
    m.NumeroElement = AElement;
    m.NumeroFamilleMatiere = AFamille;
    m.NumeroRubrique = ARubrique;
    return m;
}

} // namespace

TXiCumulFamille::TXiCumulFamille()
    : FIndexParCle(CreerIndex(true, &ParCle)), FIndexParFamilleEtRubrique(CreerIndex(false, &ParFamilleEtRubrique))
{
}

uint32_t TXiCumulFamille::NumeroArticle(bool ASurRessource, uint32_t AElement, uint32_t AFamille, uint32_t ARubrique)
{
    return FIndexParCle->TrouverNumero(Masque(ASurRessource, AElement, AFamille, ARubrique), 4);
}

const TypeCumulFamille* TXiCumulFamille::Trouver(bool ASurRessource, uint32_t AElement, uint32_t AFamille,
                                                 uint32_t ARubrique)
{
    const uint32_t n = NumeroArticle(ASurRessource, AElement, AFamille, ARubrique);
    // Number 0 stands for absence and must not reach GetArticle.
    return n ? &GetArticle(n)->Contenu : nullptr;
}

uint32_t TXiCumulFamille::Obtenir(bool ASurRessource, uint32_t AElement, uint32_t AFamille, uint32_t ARubrique)
{
    // Searched first because the unique index refuses a second article with the same key.
    if (const uint32_t n = NumeroArticle(ASurRessource, AElement, AFamille, ARubrique))
        return n;
    T c = Masque(ASurRessource, AElement, AFamille, ARubrique);
    // Two separate arrays, so that writing a plain value does not alter the weighted one.
    c.CumulMensuel = std::make_shared<TFixedArrayOfValeurMensuelle>();
    c.CumulMensuelPondere = std::make_shared<TFixedArrayOfValeurMensuelle>();
    return CreerArticle(c);
}

std::vector<uint32_t> TXiCumulFamille::ArticlesDeElement(bool ASurRessource, uint32_t AElement)
{
    // Level 2 stops after the element, so the zeros given for family and rubric are not compared.
    return FIndexParCle->TrouverNumeros(Masque(ASurRessource, AElement, 0, 0), 2);
}

std::vector<uint32_t> TXiCumulFamille::ArticlesDeFamilleEtRubrique(uint32_t AFamille, uint32_t ARubrique)
{
    // This index reads neither SurRessource nor the element, so false and 0 exclude nothing:
    // resources and elements are both returned.
    return FIndexParFamilleEtRubrique->TrouverNumeros(Masque(false, 0, AFamille, ARubrique), 2);
}

} // namespace orv
