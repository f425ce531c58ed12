/*
 * Answers a click on a rubric cell by opening a detail instead of an input: the rubric's name is
 * looked up as a sub-family, the cell's position becomes a set of weeks, and both go to the
 * caller's callback. The family must be found first, since its number narrows the sub-family
 * search.
 */
#include "screens/listes/edition/RubriqueCFA.h"

#include "business/familles/Familles.h"
#include "domain/enums/Enumerations.h"

#include <QString>

namespace orv {

TypeDomaine SemainesRubriqueCFA(const TypeSemainesRubriqueCFA& S)
{
    if (S.ListeSuiviHebdomadaire) {
        TypeDomaine d;
        // With weeks 36, 37 and 40 on display, rank 3 means week 40 when the rows follow the
        // domain and week 3 otherwise. Week 0 stands for no week and leaves the result empty, as
        // for rank 4 in that domain.
        const uint32_t semaine = S.SelonDomaine ? S.DomaineAffichage.NiemeSemaine(S.Rang) : S.Rang;
        if (semaine != 0)
            d.Ajouter(semaine);
        return d;
    }
    return S.RecapAnnuel ? S.DomaineAffichage : S.SemainesCourantes;
}

const char* NomRubriqueCFA(TypeRubriqueCFA ARubrique)
{
    switch (ARubrique) {
    case TypeRubriqueCFA::T1:
        return "T1";
    case TypeRubriqueCFA::T2:
        return "T2";
    case TypeRubriqueCFA::T3:
        return "T3";
    case TypeRubriqueCFA::A1:
        return "A1";
    case TypeRubriqueCFA::A2:
        return "A2";
    }
    return "";
}

void EditerRubriqueCFA(TBaseXiOV& ABase, TypeRubriqueCFA ARubrique, const TypeSemainesRubriqueCFA& ASemaines,
                       bool ACreation,
                       const std::function<void(uint32_t ASousFamille, const TypeDomaine& ASemaines)>& AOuvrirDetail,
                       bool& AContinuerEdition)
{
    // Written before the first return, so every path out ends the editing.
    AContinuerEdition = false;
    if (ACreation || !AOuvrirDetail)
        return;
    const uint32_t famille = NumeroFamilleParNomEtGenre(ABase, QStringLiteral("CFA"), TypeGenreFamilles::GF_Matieres);
    if (famille == 0)
        return;
    const uint32_t sousFamille = NumeroSousFamilleParNom(ABase, QString::fromLatin1(NomRubriqueCFA(ARubrique)), famille);
    if (sousFamille == 0)
        return;
    AOuvrirDetail(sousFamille, SemainesRubriqueCFA(ASemaines));
}

} // namespace orv
