/*
 * Decides whether a dropped resource changes the display or goes to the frame. Refusal by the
 * frame is tested first, so a refused drop changes neither the selection nor the tab. The
 * callbacks of the context are optional, and each is tested before its call.
 */
#include "screens/planning/grille/DepotRessourceGrille.h"

#include "screens/planning/grille/ActionneurGrilleStd.h"

namespace orv {

bool DeposerRessourceSurGrille(IFrameGrilleDepot& AFrame, TypeRessourceEx ARessource, const TypeDomaine& ASemaines,
                               const TContexteDepotRessource& AContexte)
{
    QString cle;
    (void)CleOngletRessource(ARessource, cle);
    if (!AFrame.DragAndDropAutoriser())
        return false;
    const QString& onglet = AContexte.OngletCourant;
    if (cle != onglet && AFrame.EstPremiereFrame() && onglet != QStringLiteral("COURS")
        && onglet != QStringLiteral("DEMANDE")) {
        if (AContexte.SelectionnerRessourceCourante)
            AContexte.SelectionnerRessourceCourante(ARessource);
        // With PLANNINGS, PROFESSEURS and GRILLEOZMNG the address is
        // PLANNINGS.PROFESSEURS.GRILLEOZMNG.
        if (AContexte.PermuterSurAdresse)
            AContexte.PermuterSurAdresse(AContexte.GroupeCourant + QLatin1Char('.') + cle + QLatin1Char('.')
                                         + AContexte.AffichageCourant);
        // The drop counts as handled although OnDragAndDrop was not called.
        return true;
    }
    const std::vector<TypeRessourceEx> affichees = AFrame.RessourcesAffichees();
    if (ARessource.Genre == TypeGenreRessourceEx::PartieEx && affichees.size() == 1
        && affichees.front().Genre == ARessource.Genre && affichees.front().Numero == ARessource.Numero
        && AContexte.NumeroClasseDeRessource)
        ARessource = CreerRessourceEx(TypeGenreRessourceEx::ClasseEx, AContexte.NumeroClasseDeRessource(ARessource.Numero));
    // Runs after the part has been replaced, so the list selects the class that the frame
    // receives.
    if (AFrame.EstPremiereFrame() && AContexte.SelectionnerRessourceCourante)
        AContexte.SelectionnerRessourceCourante(ARessource);
    return AFrame.OnDragAndDrop(ARessource, ASemaines);
}

} // namespace orv
