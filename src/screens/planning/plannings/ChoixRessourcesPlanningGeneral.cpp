/*
 * Runs the selection box modally for one kind of resource and hands back the chosen numbers. The
 * content object supplies the rows and keeps the sort, the strip's state and the selection; the
 * box only displays it, and the strip drives the execution. The memory is copied back before the
 * result is tested, the choice only after it.
 */
#include "screens/planning/plannings/ChoixRessourcesPlanningGeneral.h"

#include "screens/planning/plannings/FrameDecoExtraits.h"

#include "controls/selection/SXSelec.h"
#include "controls/skin/IGestionSkin.h"
#include "runtime/traduction/Dictionnaire.h"

#include <algorithm>

namespace orv {

namespace {

// The box's columns (a room's capacity in a narrow second column) and its rows at most.
constexpr int32_t LargeurColonneNom = 160;
constexpr int32_t LargeurColonneCapacite = -33;
constexpr int32_t NombreLignesMax = 30;

} // namespace

// A TD or an option has no title, since the box is opened for whole kinds only.
QString TitreSelecPlanningGeneral(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return Txt_(u"SupConstEnseignants1");
    case TypeGenreRessource::Classe: return Txt_(u"SupConstDiplomes2");
    case TypeGenreRessource::Salle: return Txt_(u"SupConstSalles1");
    default: return {};
    }
}

void PreparerSelecPlanningGeneral(TSXSelec& ABoite, TBaseXiOV& ABase, TypeGenreRessource AGenre,
                                  const TMemoireSelecPlanningGeneral& AMemoire)
{
    const QStringList libelles = LibellesTrisPlanningGeneral(ABase, AGenre);
    // A remembered rank may exceed the present list: 6 with four labels becomes 3. The list holds
    // at least the sort by name, so the upper bound is never below 0.
    ABoite.SetLibellesTris(libelles, std::clamp<int32_t>(AMemoire.NoTri, 0, int32_t(libelles.size()) - 1));
    // The second column is the one in which the content's GetTexte writes a room's capacity.
    if (AGenre == TypeGenreRessource::Salle)
        ABoite.SetLargeursColonnes({LargeurColonneNom, LargeurColonneCapacite});
    else
        ABoite.SetLargeursColonnes({LargeurColonneNom});
    ABoite.SetNbLignesMax(NombreLignesMax);
}

bool ChoisirRessourcesPlanningGeneral(const TContexteSelecPlanningGeneral& AContexte, TypeGenreRessource AGenre,
                                      const std::set<uint32_t>& ARelationsAffichees, TMemoireSelecPlanningGeneral& AMemoire,
                                      std::vector<uint32_t>& AChoisies)
{
    // Emptied first, so that a cancelled box leaves no earlier choice in it.
    AChoisies.clear();
    TSXbsSkinData* skin = nullptr;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        skin = gestion->GetSkinDataParDefaut();
    // Declared before the box and so destroyed after it: the content is still alive while the box
    // goes away.
    TContenuSelecPlanningGeneral contenu(AContexte, AGenre, ARelationsAffichees, AMemoire);
    TSXSelec boite(nullptr, QRect(), skin, TitreSelecPlanningGeneral(AGenre));
    PreparerSelecPlanningGeneral(boite, AContexte.Base, AGenre, AMemoire);
    // Anything other than an explicit validation ends as a cancellation.
    int32_t resultat = SelecResultatAnnule;
    {
        TFrameDecoExtraits deco(nullptr, AMemoire.QueLesExtraits);
        using O = TypeOptionSelec;
        resultat = deco.ExecuterDeco(&boite, &contenu,
                                     {O::cSelecModale, O::cSelecAvecMultiSelection, O::cSelecAvecCheck,
                                      O::cSelecResterSurPerteFocus, O::cSelecAvecTri},
                                     true, Qt::AlignTop);
    }
    // Remembered even when the box was cancelled.
    AMemoire = contenu.Memoire();
    if (resultat != SelecResultatOk)
        return false;
    AChoisies.assign(contenu.Selection().begin(), contenu.Selection().end());
    return true;
}

} // namespace orv
