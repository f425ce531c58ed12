/*
 * Shows the unavailabilities of the selected courses on a by-day grid with a brush panel. The
 * constructor makes the grid, then the panel that works on it. The title is computed on request
 * from the courses held by the grid's model, so it follows the selection without any stored count.
 */
#include "screens/planning/indispoecrans/FrameGrilleIndisposOZMCours.h"

#include "screens/planning/indispoecrans/PanelBoutonIndispo.h"
#include "screens/planning/indispoecrans/SXGrilleCoursIndispoOZMCours.h"

#include "screens/planning/indispo/InfoGrilleCoursEmploiIndispoJours.h"
#include "screens/planning/indispo/InfoGrilleIndispoCours.h"

#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TFrameGrilleIndisposOZMCours::TFrameGrilleIndisposOZMCours(TFrameEnsembleGrille* AOwner)
    : TFrameGrilleIndisposOZM(AOwner, TypeGenreElementGrille::geg_Cours)
{
    ActiverBoutonAide(QStringLiteral("MFicheIndisponibiliteCours"));
    // Called here rather than in the base constructor, where virtual calls would not yet reach
    // this class's CreerInfoGrille and CreerVueGrille.
    CreerGrille();
    AjouterPanelBouton(false);
    // The panel gave the grid the cursor of the brush it put down.
    FTitreFrame = Txt_(u"SupConstContraintes");
}

Possede<TInfoGrille> TFrameGrilleIndisposOZMCours::CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune)
{
    return CreerInfoGrilleIndispo<TInfoGrilleIndispoCours>(AInfoCommune);
}

TSXGrilleCours* TFrameGrilleIndisposOZMCours::CreerVueGrille(Possede<TInfoGrille> AModele,
                                                             TSXMultiGrille* AMultiGrille, bool ATranchesVerticales,
                                                             Possede<TOptionsGrille> AOptions)
{
    return CreerVueGrilleIndispo<TSXGrilleCoursIndispoOZMCours>(std::move(AModele), AMultiGrille, ATranchesVerticales,
                                                                std::move(AOptions));
}

std::vector<uint32_t> TFrameGrilleIndisposOZMCours::CoursSansPeres() const
{
    // Without a grid, or with a model of another kind, the list is empty, and GetTitre then falls
    // back to its plain text.
    const auto* modele = Grille() != nullptr ? dynamic_cast<const TInfoGrilleIndispoCours*>(&Grille()->InfoGrille()) : nullptr;
    if (modele == nullptr)
        return {};
    std::vector<uint32_t> cours;
    for (uint32_t n : modele->GetCours()) {
        TypeCours c;
        // A number the base no longer finds is skipped like a parent course. With a parent and its
        // two children in the model, the result holds the two children.
        if (XiB()->XiCours()->TryGet(n, c) && c.ParenteCours != TypeParenteCours::CoursPere)
            cours.push_back(n);
    }
    return cours;
}

QString TFrameGrilleIndisposOZMCours::GetTitre() const
{
    const QString texte = Txt_(u"EcrAffDonneesGrilleOZMDisponibilitesDuCours");
    const size_t n = CoursSansPeres().size();
    // Two courses give a title starting with "2 "; none or one gives the text without a number.
    if (n > 1)
        return QString::number(n) + QLatin1Char(' ') + Txt_(u"SupConstCours") + QStringLiteral(" - ") + texte;
    return texte;
}

} // namespace orv
