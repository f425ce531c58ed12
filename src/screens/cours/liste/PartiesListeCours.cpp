/*
 * Equips a skinned course list with its totals button and its hint callbacks, leaving to the
 * caller what a click does and which row table answers.
 */
#include "screens/cours/liste/PartiesListeCours.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "screens/cours/lignes/AffichageListeCours.h"

#include <algorithm>
#include <utility>

namespace orv {

TSXFlatBoutonImage* AjouterBoutonCumulListeCours(TSXSkinListe& AListe, std::function<void()> AClic)
{
    TSXFlatBoutonImage* bouton = AListe.AjouterUnBouton(Qt::Vertical, 0);
    bouton->SetGraphic(BandeDeSixCellules(DonnerImageDepuisCache(QStringLiteral("CumulerListe"))));
    bouton->setObjectName(QStringLiteral("BtnCumul"));
    // The button is alone in its group; allowing the whole group to be up is what lets a second
    // click release it.
    bouton->SetGroupIndex(1);
    bouton->SetAllowAllUp(true);
    bouton->OnClick = std::move(AClic);
    return bouton;
}

void BrancherBullesListeCours(TSXSkinListe& AListe, std::function<TAffichageListeCours*()> ATable)
{
    // The callbacks keep the function and not the table it returns, so a table replaced later is
    // followed without connecting again. A negative row is brought to 0 before the conversion, as
    // -1 would become 4294967295.
    AListe.SurAutoriserHint = [ATable](TSXSkinListe*, int32_t ALigne, const QString& ANomCol) {
        TAffichageListeCours* table = ATable();
        return table && table->AutoriserHint(ANomCol, uint32_t(std::max(0, ALigne)));
    };
    AListe.SurAccederHint = [ATable](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        TAffichageListeCours* table = ATable();
        return table ? table->GetHint(ANomCol, uint32_t(std::max(0, ALigne))) : QString();
    };
}

} // namespace orv
