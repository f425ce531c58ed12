/*
 * Counts how many subjects carry each colour. ConstruireCouleursUtilisees walks the subjects of
 * the base once and looks each colour up through the unique colour index: a known colour has its
 * row read, incremented and written back, a new one gets a row with a count of 1. The hue and
 * saturation key is computed at creation alone, since it depends on nothing but the colour.
 */
#include "rules/extraction/CouleursUtilisees.h"

#include "controls/socle/Couleurs.h"
#include "domain/matieres/Matiere.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

int32_t ComparerCouleurs(int32_t A, int32_t B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

} // namespace

TXiCouleurUtilisee::TXiCouleurUtilisee()
    : FIndexParCouleur(CreerIndex(true,
                                  [](const TypeCouleurUtilisee& A, const TypeCouleurUtilisee& B, int32_t) {
                                      return ComparerCouleurs(A.NumCouleur, B.NumCouleur);
                                  })),
      FIndexParTeinteSaturation(CreerIndex(false, [](const TypeCouleurUtilisee& A, const TypeCouleurUtilisee& B, int32_t) {
          // The operands are swapped to sort in descending order. The index is not unique because
          // colours that differ in luminance alone share a key.
          return ComparerCouleurs(B.TeinteSaturation, A.TeinteSaturation);
      }))
{
}

uint32_t TXiCouleurUtilisee::NumeroDeCouleur(int32_t ACouleur)
{
    // The colour index compares NumCouleur alone, so the other fields of the search row can keep
    // their defaults.
    TypeCouleurUtilisee masque;
    masque.NumCouleur = ACouleur;
    return FIndexParCouleur->TrouverNumero(masque);
}

int32_t TeinteSaturationCouleur(int32_t ACouleur)
{
    const TypeTeinteLuminanceSaturation tls = CouleurEnTLS(CouleurVersRGB(ACouleur));
    // Saturation stays below 256, so hue decides the order first: hue 120 with saturation 200
    // gives 30920.
    return tls.Teinte * 256 + tls.Saturation;
}

Possede<TXiCouleurUtilisee> ConstruireCouleursUtilisees(TBaseXiOV& ABase)
{
    auto table = FairePossede<TXiCouleurUtilisee>();
    TXiMatiere* matieres = ABase.XiMatiere();
    bool premiere = true;
    for (TypeIter<TypeMatiere> it = matieres->FIndexParLibelleEtCodeMatiere->FromStart(); it.Avancer();) {
        // The first subject of that order is the empty subject.
        if (std::exchange(premiere, false) || !it.FArticle)
            continue;
        const int32_t couleur = int32_t(it.FArticle->Contenu.CouleurMatiere);
        if (const uint32_t n = table->NumeroDeCouleur(couleur); n != 0) {
            TypeCouleurUtilisee ligne;
            table->TryGet(n, ligne);
            ++ligne.NbFoisUtilisee;
            table->ModifierArticle(n, ligne);
        } else {
            table->CreerArticle(TypeCouleurUtilisee{couleur, 1, TeinteSaturationCouleur(couleur)});
        }
    }
    return table;
}

} // namespace orv
