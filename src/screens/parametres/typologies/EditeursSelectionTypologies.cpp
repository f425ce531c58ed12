/*
 * Opens the editor that matches a kind of selection list and counts the records of that kind. Four
 * kinds are edited in a TFicheEdition created for the call, while calendars, statuses and sites go
 * to a page of the settings window. The form works on a relay of the caller's world that passes
 * its calls on and replaces the duration chooser with a menu.
 */
#include "screens/parametres/typologies/EditeursSelectionTypologies.h"

#include "display/parametres/OuvertureFenetresParametres.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Site.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "platform/rtl/Possede.h"
#include "screens/selection/FicheSelection.h"
#include "screens/parametres/typologies/FicheEdition.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/hote/HoteEcranRelais.h"
#include "screens/parametres/typologies/MondeTypologies.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// The editor's world when it is opened over the shared selection dialog: that dialog is already
// on screen under the editor and cannot serve as the duration chooser too, so the same durations
// are offered in a drop-down menu next to the control.
class TMondeEditionSurSelection final : public THoteEcranRelais<IMondeTypologies>
{
public:
    explicit TMondeEditionSurSelection(IMondeTypologies& AMonde) : THoteEcranRelais(AMonde), F(AMonde) {}
    bool EnConsultation() override { return F.EnConsultation(); }
    bool ChoisirCouleur(TColor& ACouleur) override { return F.ChoisirCouleur(ACouleur); }
    void ReafficherAffichageDesTypes() override { F.ReafficherAffichageDesTypes(); }
    IDialogueSaisiePonderation& SaisiePonderation() override { return F.SaisiePonderation(); }
    // Offers one entry for each place of a day, from 1 to PlacesParJour. ADuree is written only
    // when an entry is picked, so a dismissed menu leaves the caller's value as it was.
    bool ChoisirDuree(QWidget* AControle, uint32_t& ADuree) override
    {
        TBaseXiOV& base = Base();
        QMenu menu(AControle);
        const uint32_t lignes = base.ParametresTemps()->PlacesParJour();
        for (uint32_t i = 1; i <= lignes; ++i) {
            QString texte;
            // The label is made from 2 * i while the entry keeps i: the third entry gets the text
            // for 6 and returns 3.
            base.RequetesVisuParametresTemps()->DureeEnChaine(2 * i, texte, QString());
            menu.addAction(texte.trimmed())->setData(i);
        }
        const QPoint position = AControle ? AControle->mapToGlobal(QPoint(0, AControle->height())) : QCursor::pos();
        // exec blocks until the menu closes and gives null when it is dismissed without a choice.
        QAction* choix = menu.exec(position);
        if (!choix)
            return false;
        ADuree = choix->data().toUInt();
        return true;
    }

private:
    IMondeTypologies& F;
};

} // namespace

// True means that an editor or a settings page was opened for the kind, not that anything was
// created there; false means the kind has none.
bool TEditeursSelectionTypologies::Editer(TypeGenreEdition AEdition)
{
    using E = TypeGenreEdition;
    TypeListeEdition liste = TypeListeEdition::Typologies;
    switch (AEdition) {
    case E::EditionTypologie:
        break;
    case E::EditionPonderation:
        liste = TypeListeEdition::Ponderations;
        break;
    case E::EditionCivilite:
        liste = TypeListeEdition::Civilites;
        break;
    case E::EditionGenreEtablissement:
        liste = TypeListeEdition::GenresEtablissement;
        break;
    case E::EditionCalendrier:
        OuvrirFenetreParametres(QStringLiteral("AUT"), QStringLiteral("CALENDRIER"));
        return true;
    case E::EditionStatut:
        OuvrirFenetreParametres(QStringLiteral("OPT"), QStringLiteral("STATUT"));
        return true;
    case E::EditionSite:
        OuvrirFenetreParametres(QStringLiteral("GEN"), QStringLiteral("SITE"));
        return true;
    case E::SansEdition:
    case E::EditionRegroupement:
        return false;
    }
    // At the top-left corner of the selection dialog it is opened from.
    QPoint coin;
    // Without a dialog window the corner stays at the default point (0, 0).
    if (FDialogue.Fenetre())
        coin = FDialogue.Fenetre()->frameGeometry().topLeft();
    // The form keeps a reference to this world, so it is declared first and destroyed after the
    // form.
    TMondeEditionSurSelection monde(FMonde);
    auto fiche = FairePossede<TFicheEdition>(liste, monde);
    fiche->Ouvrir(coin);
    return true;
}

int32_t TEditeursSelectionTypologies::NombreElements(TypeGenreEdition AEdition)
{
    using E = TypeGenreEdition;
    TBaseXiOV& base = FMonde.Base();
    switch (AEdition) {
    case E::EditionTypologie:
        return int32_t(base.XiTypologieCours()->NombreArticles());
    case E::EditionPonderation:
        return int32_t(base.XiPonderation()->NombreArticles());
    case E::EditionCivilite:
        // The editor lists civilities and establishment kinds from rank 2, so one record is left
        // out of the count here too: 5 records give 4, and an empty table gives 0 instead of -1.
        return std::max(int32_t(base.XiCivilite()->NombreArticles()) - 1, 0);
    case E::EditionGenreEtablissement:
        return std::max(int32_t(base.XiGenreEtablissement()->NombreArticles()) - 1, 0);
    case E::EditionCalendrier:
        return int32_t(base.XiCalendrier()->NombreArticles());
    case E::EditionStatut:
        return int32_t(base.XiStatutProfesseur()->NombreArticles());
    case E::EditionSite:
        return int32_t(base.XiSite()->NombreArticles());
    case E::SansEdition:
    case E::EditionRegroupement:
        break;
    }
    return 0;
}

} // namespace orv
