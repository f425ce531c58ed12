/*
 * Keeps one tag catalogue per recipient kind, all built on the same context. RemplirMenu picks
 * one, initialises it for the template and has it fill the menu through an adapter that carries
 * the callback.
 */
#include "screens/messagerie/modeles/RubriquesSMSParGenre.h"

#include "controls/menus/SXPopupMenu.h"
#include "controls/saisie/SXSkinMemo.h"
#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/SMSType.h"
#include "mail/rubriques/BaliseIgnore.h"
#include "mail/rubriques/RubriqueItem.h"
#include "mail/rubriques/RubriquesMessageOV.h"
#include "screens/messagerie/editeur/MenuRubriquesEditeur.h"

#include <QTextCursor>

#include <algorithm>
#include <utility>

namespace orv {

TRubriquesSMSParGenre::TRubriquesSMSParGenre(const TContexteRubriques& AContexte)
{
    for (Possede<TRubriquesMessageSMS>& r : FCatalogues)
        r = FairePossede<TRubriquesMessageSMS>(AContexte);
}

// Defined here, where TRubriquesMessageSMS is complete; the header only forward-declares it.
TRubriquesSMSParGenre::~TRubriquesSMSParGenre() = default;

Possede<TBaliseIgnore> TRubriquesSMSParGenre::ConstruireBaliseIgnore() const
{
    return FCatalogues[0]->ConstruireBaliseIgnore();
}

void TRubriquesSMSParGenre::RemplirMenu(TSXPopupMenu& AMenu, const TypeSMSType& AModele,
                                        std::function<void(TRubriqueItem*)> AChoix)
{
    AMenu.clear();
    // Keeps the index inside the array: a stored kind of 5 reads as 2, and -1 as 0.
    const int32_t genre = std::clamp(AModele._GenreDestinataire, 0, int32_t(FCatalogues.size()) - 1);
    TRubriquesMessageSMS& catalogue = *FCatalogues[size_t(genre)];
    catalogue.Init(TypeGenreIndividuMessage(genre), EntierStockeEnEnum<TypeCategorieMessage>(AModele._Categorie),
                   TypeMediaMessage::MM_SMS);
    TMenuRubriquesEditeur menu(AMenu, std::move(AChoix));
    catalogue.FillMenu(menu);
    AMenu.MenuAdded();
}

void InsererRubrique(TSXSkinMemo& AMemo, const TRubriqueItem& AItem)
{
    QTextCursor curseur = AMemo.textCursor();
    curseur.insertText(AItem.BaliseAInserer());
    // textCursor gives a copy, so it is set back for the memo's own cursor to stand after the
    // inserted tag.
    AMemo.setTextCursor(curseur);
    AMemo.setFocus();
}

} // namespace orv
