#pragma once
// TInfosPublipostage: the description of one mail-merge run (a letter or an SMS to each
// recipient): its medium, which recipient kinds may receive which message categories, the
// template and category chosen per kind, the source data (one entry per source display) and the
// recipients with the contexts their messages are about. The run owns its entries, recipients
// and contexts; a recipient's contexts never outlive it. The base the recipients read is handed
// in at creation.
//
//   run.AjouterCategoriesGenresDestinataires({GIM_Parent}, {CM_Absence, CM_Divers});
//   run.SetArticleMessageChoisi(GIM_Parent, numeroModele);
//   run.ConstruireListeDestinataires(0, FA_Selection);   // each call starts from no recipient
//
// Threads: the user-interface thread.
//
// `mail/publipostage` is its model: a run (`TInfosPublipostage`, handed the base its recipients
// read) owns its source entries, its recipients (`TDestinataireEnseignant`,
// `TDestinataireEtudiant`, `TDestinataireResponsable`) and the contexts their messages are about; a
// mobile number is valid with 10 characters, or 9 under "+212", and the base's calling code (kept
// without its "+") is answered in its "+" form; the command that starts a run
// (`TSXActionPublipostage`) opens the dialog a screen hands in through `IDialoguePublipostage`,
// never one it fetches.

#include "domain/messages/EnumerationsMessages.h"
#include "mail/publipostage/ContextePublipostage.h"
#include "mail/publipostage/Destinataire.h"
#include "mail/publipostage/InfosPublipostageAffichage.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace orv {

class TBaseXiOV;

class TInfosPublipostage
{
public:
    using TGenre = TypeGenreIndividuMessage;

    explicit TInfosPublipostage(TBaseXiOV* ABase) : FBase(ABase) {}
    virtual ~TInfosPublipostage();
    TInfosPublipostage(const TInfosPublipostage&) = delete;
    TInfosPublipostage& operator=(const TInfosPublipostage&) = delete;

    // Fills the source data and the flags; called once by the action before the dialog opens.
    virtual void RemplirDonnees() = 0;
    // Builds the recipients of the source entry at AIndex for AFiltre; here frees every context
    // and recipient and answers 0. Children call it first, then add theirs and answer their count.
    virtual int ConstruireListeDestinataires(int AIndex, TypeFiltrageAffichage AFiltre);

    TBaseXiOV* Base() const { return FBase; }

    // Source entries.
    TInfosPublipostageAffichage* AjouterAffichageSource(Possede<TInfosPublipostageAffichage> AEntree);
    int NombreAffichagesSource() const { return static_cast<int>(FListDonneesAffichages.size()); }
    TInfosPublipostageAffichage* AffichageSource(int AIndex) const;
    int NombreFiltresAffichageSource(int AIndex) const;

    TypeMediaMessage MediaMessage() const { return FMediaMessage; }
    void SetMediaMessage(TypeMediaMessage AMedia) { FMediaMessage = AMedia; }
    // "Courrier" or "SMS", in the interface's language.
    QString StrMediaMessage() const;
    bool EstSupportLettre() const { return FMediaMessage == TypeMediaMessage::MM_Lettre; }

    bool MultiTypeDestinataire() const { return FMultiTypeDestinataire; }
    void SetMultiTypeDestinataire(bool A) { FMultiTypeDestinataire = A; }
    bool ChoixDestinataireDirect() const { return FChoixDestinataireDirect; }
    void SetChoixDestinataireDirect(bool A) { FChoixDestinataireDirect = A; }
    // Templates come per recipient from the data, not chosen per kind in the dialog.
    bool ChoixModelesIndirect() const { return FChoixModelesIndirect; }
    void SetChoixModelesIndirect(bool A) { FChoixModelesIndirect = A; }

    // The chosen template of a kind, 0 when none.
    uint32_t ArticleMessageChoisi(TGenre AGenre) const;
    void SetArticleMessageChoisi(TGenre AGenre, uint32_t ANumero) { FMapChoixArticleMessage[AGenre] = ANumero; }
    bool EstArticleMessageChoisi(TGenre AGenre) const { return FMapChoixArticleMessage.count(AGenre) != 0; }
    void ResetMessagesChoisis() { FMapChoixArticleMessage.clear(); }

    // The chosen category of a kind as its ordinal, 0 when none.
    uint32_t CategorieMessageChoisie(TGenre AGenre) const;
    void SetCategorieMessageChoisie(TGenre AGenre, TypeCategorieMessage ACategorie)
    {
        FMapChoixCategorieMessage[AGenre] = ACategorie;
    }

    // The categories a kind may receive, ascending; empty for a kind without any.
    std::vector<TypeCategorieMessage> CategoriesDuGenreDestinataire(TGenre AGenre) const;
    bool EstCategoriePossible(TGenre AGenre, TypeCategorieMessage ACategorie) const;
    // Every category of the second list for every kind of the first.
    void AjouterCategoriesGenresDestinataires(const std::vector<TGenre>& AGenres,
                                              const std::vector<TypeCategorieMessage>& ACategories);

    // The kinds of the recipients present, ascending without repeats.
    std::vector<TGenre> TableGenresDestinatairesMessage() const;
    // The kinds that may receive some category, ascending.
    std::vector<TGenre> TableGenresDestinatairesMessagePossibles() const;

    // Recipients: the run owns them.
    TDestinataire* AjouterDestinataire(Possede<TDestinataire> ADestinataire);
    // Removes and frees it.
    void SupprimerDestinataire(TDestinataire* ADestinataire);
    TDestinataire* Destinataire(int AIndex) const;
    int NombreDestinataires() const { return static_cast<int>(FListeDestinataires.size()); }
    // The first recipient in list order of that kind and number, nullptr when none.
    TDestinataire* FindDestinataire(TGenre AGenre, uint32_t ANumero) const;

    // Contexts: the run owns them.
    TContextePublipostage* AjouterDansListeContexte(Possede<TContextePublipostage> AContexte);
    template <class C, class... A>
    C* CreerContexte(A&&... AArguments)
    {
        return static_cast<C*>(AjouterDansListeContexte(FairePossede<C>(this, std::forward<A>(AArguments)...)));
    }
    int NombreContextes() const { return static_cast<int>(FListeContextes.size()); }
    // Frees every context and every recipient.
    void ViderDestinataires();

    int NombreEmailValides() const;
    int NombreSMSValides() const;

private:
    TBaseXiOV* FBase;
    std::map<TGenre, uint32_t> FMapChoixArticleMessage;
    std::map<TGenre, TypeCategorieMessage> FMapChoixCategorieMessage;
    std::vector<Possede<TInfosPublipostageAffichage>> FListDonneesAffichages;
    std::map<TGenre, std::set<TypeCategorieMessage>> FMapGenreDestinataireCategoriesMessage;
    TypeMediaMessage FMediaMessage = TypeMediaMessage::MM_Lettre;
    bool FMultiTypeDestinataire = false;
    bool FChoixDestinataireDirect = false;
    bool FChoixModelesIndirect = false;
    // Recipients before contexts in destruction: a recipient only points to its contexts.
    std::vector<Possede<TContextePublipostage>> FListeContextes;
    std::vector<Possede<TDestinataire>> FListeDestinataires;
};

} // namespace orv
