#pragma once
// TRubriques: one family of merge fields, one group of the insertion menu (with a title item
// unless its title is empty). TRubriquesCourrier: the catalogue of the fields a message offers
// for a recipient kind, a message category and a medium: it fills an editor's insertion menu,
// replaces every tag of a template for one recipient through the template's holder, and lists
// the tags the spell checker must not flag.
//
//   catalogue.Init(GIM_Parent, CM_Absence, MM_Lettre);
//   catalogue.FillMenu(menu);                       // the editor's QMenu behind IMenuRubriques
//   catalogue.InstancierBalises(lettre, destinataire);
//
// `mail/rubriques` holds the merge fields: a tag is a name between "«" and "»", its French text a
// key of the language file ("RubriqueCourrierOV_…"); `TRubriquesMessageOV` builds the families of a
// recipient kind, category and medium, fills an editor's menu through `IMenuRubriques` (a `QMenu`
// behind it in the screens), and replaces the tags through the template's holder
// (`IBaliseInstanciable`); the spell checker's ignore list (`TBaliseIgnore`) is built by the
// catalogue and kept by the editor that asks for it, the identifiers-and-passwords family feeding
// only that list.

#include "domain/messages/EnumerationsMessages.h"
#include "mail/rubriques/RubriqueItem.h"
#include "platform/rtl/Possede.h"

#include <QString>
#include <QStringList>

#include <typeinfo>
#include <utility>
#include <vector>

namespace orv {

class TDestinataire;
class TRubriquesCourrier;

// The tags (not the values) that make up a postal address of a family's recipient.
struct TInfosEnveloppeAdresse
{
    QString Civilite, Nom, Prenom, Adresse1, Adresse2, Adresse3, Adresse4, Ville, Pays, CodePostal;
};

class TRubriques
{
public:
    explicit TRubriques(TRubriquesCourrier* ARubriquesCourrier) : FRubriquesCourrier(ARubriquesCourrier) {}
    virtual ~TRubriques() = default;
    TRubriques(const TRubriques&) = delete;
    TRubriques& operator=(const TRubriques&) = delete;

    // Empty in the base; the recipients' families give their address tags.
    virtual TInfosEnveloppeAdresse GetInfosEnveloppeAdresse() const { return {}; }

    // Creates a field of class I in this family (menu order is creation order).
    template <class I, class... A>
    I* Ajouter(const QString& ASousMenu, const QString& ALibelle, const QString& ABalise, A&&... AAutres)
    {
        auto i = FairePossede<I>(this, ASousMenu, ALibelle, ABalise, std::forward<A>(AAutres)...);
        I* r = i.get();
        r->AppliquerValeursInitiales();
        FListItems.AjouterItems(std::move(i));
        return r;
    }
    int NombreRubriqueItem() const { return FListItems.NombreItems(); }
    TRubriqueItem* Item(int APosition) const { return FListItems.TrouverItem(APosition); }
    TRubriqueItem* GetItem(const QString& ABalise) const { return FListItems.TrouverBalise(ABalise); }
    // The value of the field of that tag name; false (and an empty value) without such a field.
    bool GetValeur(const QString& ABalise, QString& AValeur) const;
    TypeMediaMessage GetMediaMessage() const;
    static QString BaliseAInserer(const QString& ANomBalise) { return TRubriqueItem::GetBaliseAInsererSimple(ANomBalise); }

    const QString& TitreMenu() const { return FTitreMenu; }
    void SetTitreMenu(const QString& ATitre) { FTitreMenu = ATitre; }
    TRubriquesCourrier* RubriquesCourrier() const { return FRubriquesCourrier; }

    // The family's items into the menu; end-of-menu items go to AFin instead.
    void FillMenu(IMenuRubriques& AMenu, std::vector<TRubriqueItem*>& AFin) const;
    // Each tag text, and the text less its last two characters for a tag ending with ".»".
    void FillListeBalises(QStringList& AListe) const;

private:
    TRubriquesCourrier* FRubriquesCourrier;
    TListeItems FListItems;
    QString FTitreMenu;
};

class TRubriquesCourrier
{
public:
    TRubriquesCourrier() = default;
    virtual ~TRubriquesCourrier() = default;
    TRubriquesCourrier(const TRubriquesCourrier&) = delete;
    TRubriquesCourrier& operator=(const TRubriquesCourrier&) = delete;

    // Records the three values; the application catalogue then builds its families. Here nothing
    // more is done when they are unchanged.
    virtual void Init(TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                      TypeMediaMessage AMediaMessage);
    // The family of the recipient's own fields; none here.
    virtual TRubriques* GetRubriques() const { return nullptr; }

    template <class R, class... A>
    R* AjouterFamille(A&&... AArguments)
    {
        auto r = FairePossede<R>(this, std::forward<A>(AArguments)...);
        R* p = r.get();
        FListRubriques.push_back(std::move(r));
        return p;
    }
    void Clear() { FListRubriques.clear(); }
    int NombreRubriques() const { return static_cast<int>(FListRubriques.size()); }
    TRubriques* Rubriques(int AIndex) const;
    // The first family whose class is exactly R.
    template <class R>
    R* FindRubriquesFromClassRubriques() const
    {
        for (const Possede<TRubriques>& r : FListRubriques) {
            TRubriques* famille = r.get();
            if (typeid(*famille) == typeid(R)) {
                return static_cast<R*>(famille);
            }
        }
        return nullptr;
    }

    // Families in catalogue order, then, after one separator when there are some, the
    // end-of-menu items in the order met.
    void FillMenu(IMenuRubriques& AMenu) const;
    // Every field of every family, its recipient set during the call.
    void InstancierBalises(IBaliseInstanciable& AInstanciable, TDestinataire* ADestinataire) const;
    void RemplirListeBalises(QStringList& AListe) const;

    bool IsInit() const { return FIsInit; }
    TypeGenreIndividuMessage GenreDestinataire() const { return FGenreDestinataire; }
    TypeCategorieMessage Categorie() const { return FCategorie; }
    TypeMediaMessage MediaMessage() const { return FMediaMessage; }

protected:
    void SetMediaMessage(TypeMediaMessage AMedia) { FMediaMessage = AMedia; }

private:
    std::vector<Possede<TRubriques>> FListRubriques;
    bool FIsInit = false;
    TypeGenreIndividuMessage FGenreDestinataire = TypeGenreIndividuMessage::GIM_Enseignant;
    TypeCategorieMessage FCategorie = TypeCategorieMessage::CM_MotDePasse;
    TypeMediaMessage FMediaMessage = TypeMediaMessage::MM_Lettre;
};

} // namespace orv
