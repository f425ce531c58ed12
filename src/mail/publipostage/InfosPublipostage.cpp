/*
 * Holds the state of one run: choices and permitted categories in maps keyed by recipient kind,
 * and source entries, recipients and contexts in lists of owning pointers. The adding methods hand
 * back raw pointers that survive the growth of a list, since only the owning pointers move. Such a
 * pointer ends with its object, when a recipient is removed or the lists are emptied. Building
 * recipients starts by emptying both the recipient and context lists, while the maps and the
 * source entries stay.
 */
#include "mail/publipostage/InfosPublipostage.h"

#include "runtime/traduction/Dictionnaire.h"

#include <algorithm>

namespace orv {

TInfosPublipostage::~TInfosPublipostage()
{
    ViderDestinataires();
}

int TInfosPublipostage::ConstruireListeDestinataires(int /*AIndex*/, TypeFiltrageAffichage /*AFiltre*/)
{
    // Pointers kept from an earlier build are dead after this, so a derived class that called the
    // base method after adding its recipients would lose them.
    ViderDestinataires();
    return 0;
}

TInfosPublipostageAffichage* TInfosPublipostage::AjouterAffichageSource(Possede<TInfosPublipostageAffichage> AEntree)
{
    FListDonneesAffichages.push_back(std::move(AEntree));
    return FListDonneesAffichages.back().get();
}

TInfosPublipostageAffichage* TInfosPublipostage::AffichageSource(int AIndex) const
{
    // The sign is tested before the cast, as -1 turned into size_t would become a huge index.
    return AIndex >= 0 && AIndex < NombreAffichagesSource() ? FListDonneesAffichages[static_cast<size_t>(AIndex)].get()
                                                            : nullptr;
}

int TInfosPublipostage::NombreFiltresAffichageSource(int AIndex) const
{
    const TInfosPublipostageAffichage* a = AffichageSource(AIndex);
    // An index out of range answers 0, just like an entry whose filter set is empty.
    return a ? static_cast<int>(a->Filtre().Compter()) : 0;
}

QString TInfosPublipostage::StrMediaMessage() const
{
    // Any medium other than MM_Lettre gets the SMS text.
    return FMediaMessage == TypeMediaMessage::MM_Lettre ? Txt_(u"ActionPublipostageCourrier")
                                                        : Txt_(u"ActionPublipostageSMS");
}

uint32_t TInfosPublipostage::ArticleMessageChoisi(TGenre AGenre) const
{
    // A kind explicitly set to 0 also answers 0 here, while EstArticleMessageChoisi answers true
    // for it; only ResetMessagesChoisis takes the entry away.
    const auto i = FMapChoixArticleMessage.find(AGenre);
    return i != FMapChoixArticleMessage.end() ? i->second : 0;
}

uint32_t TInfosPublipostage::CategorieMessageChoisie(TGenre AGenre) const
{
    const auto i = FMapChoixCategorieMessage.find(AGenre);
    return i != FMapChoixCategorieMessage.end() ? static_cast<uint32_t>(i->second) : 0;
}

std::vector<TypeCategorieMessage> TInfosPublipostage::CategoriesDuGenreDestinataire(TGenre AGenre) const
{
    const auto i = FMapGenreDestinataireCategoriesMessage.find(AGenre);
    if (i == FMapGenreDestinataireCategoriesMessage.end()) {
        return {};
    }
    // Copied out of a std::set, which gives the ascending order; the caller's vector does not
    // follow later additions.
    return {i->second.begin(), i->second.end()};
}

bool TInfosPublipostage::EstCategoriePossible(TGenre AGenre, TypeCategorieMessage ACategorie) const
{
    const auto i = FMapGenreDestinataireCategoriesMessage.find(AGenre);
    return i != FMapGenreDestinataireCategoriesMessage.end() && i->second.count(ACategorie) != 0;
}

void TInfosPublipostage::AjouterCategoriesGenresDestinataires(const std::vector<TGenre>& AGenres,
                                                              const std::vector<TypeCategorieMessage>& ACategories)
{
    for (TGenre g : AGenres) {
        for (TypeCategorieMessage c : ACategories) {
            // Adds to what the kind already has, and the set absorbs repeats. The map entry is
            // created together with its first category, so an empty ACategories leaves no entry
            // behind.
            FMapGenreDestinataireCategoriesMessage[g].insert(c);
        }
    }
}

std::vector<TInfosPublipostage::TGenre> TInfosPublipostage::TableGenresDestinatairesMessage() const
{
    // The set sorts and removes repeats: recipients of kinds B, A, B, with A before B, give A, B.
    std::set<TGenre> genres;
    for (const Possede<TDestinataire>& d : FListeDestinataires) {
        genres.insert(d->GenreDestinataireMessageConverti());
    }
    return {genres.begin(), genres.end()};
}

std::vector<TInfosPublipostage::TGenre> TInfosPublipostage::TableGenresDestinatairesMessagePossibles() const
{
    std::vector<TGenre> genres;
    // Reads the permitted categories and not the recipients, so it can answer before any recipient
    // is built.
    for (const auto& [genre, categories] : FMapGenreDestinataireCategoriesMessage) {
        if (!categories.empty()) {
            genres.push_back(genre);
        }
    }
    return genres;
}

TDestinataire* TInfosPublipostage::AjouterDestinataire(Possede<TDestinataire> ADestinataire)
{
    FListeDestinataires.push_back(std::move(ADestinataire));
    return FListeDestinataires.back().get();
}

void TInfosPublipostage::SupprimerDestinataire(TDestinataire* ADestinataire)
{
    // Compared by address, so a pointer that is not in the list changes nothing. Erasing moves
    // later recipients down one index, and the contexts stay in their own list until
    // ViderDestinataires.
    const auto i = std::find_if(FListeDestinataires.begin(), FListeDestinataires.end(),
                                [ADestinataire](const Possede<TDestinataire>& d) { return d.get() == ADestinataire; });
    if (i != FListeDestinataires.end()) {
        FListeDestinataires.erase(i);
    }
}

TDestinataire* TInfosPublipostage::Destinataire(int AIndex) const
{
    return AIndex >= 0 && AIndex < NombreDestinataires() ? FListeDestinataires[static_cast<size_t>(AIndex)].get()
                                                         : nullptr;
}

TDestinataire* TInfosPublipostage::FindDestinataire(TGenre AGenre, uint32_t ANumero) const
{
    // AjouterDestinataire does not refuse repeats, so several recipients may match and the
    // earliest added wins.
    for (const Possede<TDestinataire>& d : FListeDestinataires) {
        if (d->GenreDestinataireMessageConverti() == AGenre && d->NumeroRessource() == ANumero) {
            return d.get();
        }
    }
    return nullptr;
}

TContextePublipostage* TInfosPublipostage::AjouterDansListeContexte(Possede<TContextePublipostage> AContexte)
{
    FListeContextes.push_back(std::move(AContexte));
    return FListeContextes.back().get();
}

void TInfosPublipostage::ViderDestinataires()
{
    // Recipients go first because they point to contexts; the other order would leave them holding
    // dead pointers for a moment.
    FListeDestinataires.clear();
    FListeContextes.clear();
}

int TInfosPublipostage::NombreEmailValides() const
{
    // Each recipient is asked again at every call and nothing is cached. One that is valid for
    // both media counts here and in NombreSMSValides.
    return static_cast<int>(std::count_if(FListeDestinataires.begin(), FListeDestinataires.end(),
                                          [](const Possede<TDestinataire>& d) { return d->EmailValide(); }));
}

int TInfosPublipostage::NombreSMSValides() const
{
    return static_cast<int>(std::count_if(FListeDestinataires.begin(), FListeDestinataires.end(),
                                          [](const Possede<TDestinataire>& d) { return d->SMSValide(); }));
}

} // namespace orv
