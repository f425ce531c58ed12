/*
 * Builds the pencil button and carries out the duration change behind it. The duration is asked
 * for first, so the table's current record is not touched until a choice has been made.
 */
#include "screens/parametres/typologies/DureeChoisie.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "domain/matieres/TypologieCours.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/typologies/MondeTypologies.h"
#include "timetable/base/BaseXiOV.h"

#include <cstdint>
#include <utility>

namespace orv {

TSXFlatBoutonImage* CreerCrayonDuree(QWidget& APanneau, std::function<void()> ASurClic)
{
    // The panel is the Qt parent and deletes the button, hence release(): a second owner would
    // delete it twice.
    TSXFlatBoutonImage* bouton = FairePossede<TSXFlatBoutonImage>(&APanneau).release();
    bouton->setObjectName(QStringLiteral("BtnCrayonDuree"));
    bouton->AffecterGlyphDepuisRessourcePng(QStringLiteral("CrayonPourListe"));
    bouton->setToolTip(Txt_(u"EcrAffModuleBtnCrayonDureeHint"));
    bouton->OnClick = std::move(ASurClic);
    bouton->setEnabled(false);
    return bouton;
}

std::optional<TStatut> ModifierDureeChoisie(IMondeTypologies& AMonde, QWidget* AControle,
                                            const TNumerosTypologie& ATypologies)
{
    uint32_t duree = 0;
    if (!AMonde.ChoisirDuree(AControle, duree))
        return std::nullopt;
    TGestionCourant<TypeTypologieCours>* courant = AMonde.Base().XiTypologieCours()->_Courant();
    // Sauver and Restaurer go in pairs around the write, so a return added between them would
    // leave the current record moved.
    courant->Sauver();
    const TStatut statut = ModifierDureeTypologiesCours(AMonde.Base(), ATypologies, int32_t(duree));
    (void)courant->Restaurer();
    return statut;
}

} // namespace orv
