/*
 * Gives the course-type screens their link to the rest of the program: access mode, colour,
 * duration and weighting dialogs, and a refresh of the main display. The open base is reached
 * through the host class it derives from, while the dialogs are either owned here or, for the
 * selection dialog, borrowed by reference. Callers see only the IMondeTypologies interface.
 */
#include "app/mondes/typologies/MondeTypologiesProgramme.h"

#include "app/mondes/hote/ChoixCouleurProgramme.h"
#include "controls/composants/SXbsSkinColorDialog.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/ponderations/FichePonderation.h"
#include "screens/selection/ChoixFicheSelection.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/EtatSession.h"

#include <QStringList>

namespace orv {

namespace {

class TMondeTypologiesProgramme : public THoteEcranProgramme<IMondeTypologies>
{
public:
    TMondeTypologiesProgramme(TSourceBase ABase, TFicheSelection& ASelection)
        : THoteEcranProgramme(std::move(ABase)), FSelection(ASelection)
    {
    }

    bool EnConsultation() override { return ModeAcces() == ModeAccesConsultation; }

    bool ChoisirCouleur(TColor& ACouleur) override { return ChoisirCouleurProgramme(ACouleur, &FChoixCouleur); }

    bool ChoisirDuree(QWidget* AControle, uint32_t& ADuree) override
    {
        // Without time settings the chooser is not opened, and the answer is false with ADuree
        // unchanged.
        TParametresTemps* temps = Base().ParametresTemps();
        return temps && ChoisirDureeDansFicheSelection(FSelection, AControle, ADuree, *temps);
    }

    IDialogueSaisiePonderation& SaisiePonderation() override { return FSaisiePonderation; }

    void ReafficherAffichageDesTypes() override
    {
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        if (!moteur)
            return;
        static const QStringList affichagesDesTypes{QStringLiteral("APPMATIERE"), QStringLiteral("MODULES"),
                                                    QStringLiteral("CURSUS")};
        // Acts only if the current display is one of the three listed; it then switches to the
        // address already shown, so the user stays in place. Any other display is left alone.
        if (moteur->IDAffichageCourantParmi(2, affichagesDesTypes))
            (void)moteur->PermuterSurAdresse(moteur->DonnerAdresseAffichageCourant(), true);
    }

private:
    TFicheSelection& FSelection;
    // Kept as a member so that one dialog object serves every colour choice of this world.
    TSXbsSkinColorDialog FChoixCouleur;
    TDialogueSaisiePonderation FSaisiePonderation;
};

} // namespace

Possede<IMondeTypologies> CreerMondeTypologiesProgramme(TSourceBase ABase, TFicheSelection& ASelection)
{
    return FairePossede<TMondeTypologiesProgramme>(std::move(ABase), ASelection);
}

} // namespace orv
