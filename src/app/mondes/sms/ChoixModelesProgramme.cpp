/*
 * Lists the labels of a base's message templates for one recipient kind and category, and opens
 * the selection box over them. The box asks for its lists through a callback, which picks the
 * letter or SMS table by medium, so the labels are read from the base when the box needs them.
 */
#include "app/mondes/sms/ChoixModelesProgramme.h"

#include "controls/skin/IGestionSkin.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/SMSType.h"
#include "screens/messagerie/sms/ChoixModelesMessage.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// One body serves both template tables, which offer the same query and article access. A null
// table gives an empty list.
template <class TTable>
QStringList Libelles(TTable* ATable, const TypeInfosModele& ACle)
{
    QStringList r;
    if (!ATable)
        return r;
    const auto genre = EntierStockeEnEnum<TypeGenreIndividuMessage>(ACle._genreDestinataire);
    const auto categorie = EntierStockeEnEnum<TypeCategorieMessage>(ACle._categorie);
    for (const uint32_t n : ATable->NumerosArticlesGenreDestinataireEtCategorie(genre, categorie))
        if (const auto* a = ATable->GetArticle(n))
            r << a->Contenu.Libelle;
    return r;
}

} // namespace

QStringList LibellesModelesMessage(TBaseXiOV& ABase, TypeMediaMessage AMedia, const TypeInfosModele& ACle)
{
    // Any medium other than the letter reads the SMS table.
    return AMedia == TypeMediaMessage::MM_Lettre ? Libelles(ABase.XiLettreType(), ACle) : Libelles(ABase.XiSMSType(), ACle);
}

bool ChoisirModelesMessageProgramme(TBaseXiOV& ABase, TypeMediaMessage AMedia, const TModelesPreselectionnes& AModeles,
                                    std::vector<int32_t>& ASelection)
{
    // Held in a local for the whole call; without a skin manager the box receives null colours.
    const IPtr<IGestionSkin> skin = DonnerGestionSkin();
    return ChoisirModelesMessage(
        AMedia, AModeles, ASelection,
        [&ABase](TypeMediaMessage AMediaListe, const TypeInfosModele& ACle) { return LibellesModelesMessage(ABase, AMediaListe, ACle); },
        skin ? skin->GetSkinDataParDefaut() : nullptr);
}

} // namespace orv
